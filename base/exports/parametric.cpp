// Exports of the tests on means and variances and of the one-way analysis of variance.
// A refused call (a missing series, a selector or count outside its range) answers 0
// and leaves the result block as it was.
#include <cmath>
#include <optional>

#include "ZTKBase.h"
#include "core/guard.h"
#include "parametric/anova.h"
#include "parametric/means.h"

// Forwards host calls to the computations on the loaded series, each inside core::guarded, whose
// first argument is the answer when a call fails. The exports are noexcept, so an exception that
// got past the guard would end the host process. ClF takes two figures the host already has, such
// as the mean squares from ClVF and ClVR. RetVF, RetVS, RetVR and Retdf compute nothing and show
// what state().anova holds at that moment, so the analysis has to run before them.
ZTK_EXPORT double ZTK_CALL ClTMT(double mu0) noexcept {
    return core::guarded(0.0, [&] { return base::oneMeanStatistic(mu0).value_or(0.0); });
}

// Two equal means also give a statistic of 0, so the host cannot take 0 alone as a sign of
// refusal.
ZTK_EXPORT double ZTK_CALL CmpM() noexcept {
    return core::guarded(0.0, [&] { return base::twoMeansStatistic().value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL HVar(int32_t nA, int32_t nB) noexcept {
    return core::guarded(0.0, [&] { return base::twoVariancesStatistic(nA, nB).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ClTP() noexcept {
    return core::guarded(0.0, [&] { return base::pairedStatistic().value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ClTP2(double v) noexcept {
    return core::guarded(0.0, [&] { return base::pairedStatisticWithVariance(v).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ClVF(int32_t k) noexcept {
    return core::guarded(0.0, [&] { return base::betweenGroupsMeanSquare(k).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ClVR(int32_t k, int32_t set, int32_t mode) noexcept {
    return core::guarded(0.0, [&]() -> double {
        const std::optional<base::SampleChainId> chain = base::chainOfSelector(set);
        // An unknown set answers 0 before mode is looked at.
        if (!chain) return 0.0;
        // Only mode 0 takes this path; 1, 7 or -1 all go on to repeatedMeasures.
        if (mode == 0) return base::withinGroupsMeanSquare(k, *chain).value_or(0.0);
        return base::repeatedMeasures(k, *chain, false).value_or(0.0);
    });
}

// Tests whether repeatedMeasures gave a result, not the value of it, so a computed 0.0 still
// counts as success: k = 4 answers 3, or 0 when refused. It stays on the loaded series and passes
// true where ClVR passes false.
ZTK_EXPORT int32_t ZTK_CALL ClAD(int32_t k) noexcept {
    return core::guarded(int32_t{0},
                         [&] { return base::repeatedMeasures(k, base::SampleChainId::samples, true) ? k - 1 : 0; });
}

// fRatio returns a plain double, so there is no empty result to replace here and its own answer
// goes out as it is.
ZTK_EXPORT double ZTK_CALL ClF(double a, double b) noexcept {
    return core::guarded(0.0, [&] { return base::fRatio(a, b); });
}

ZTK_EXPORT double ZTK_CALL Bartlett(int32_t k) noexcept {
    return core::guarded(0.0, [&] { return base::bartlett(k).value_or(0.0); });
}

// The sign is dropped on reading only: a stored -2.5 answers 2.5 and the record keeps -2.5.
ZTK_EXPORT double ZTK_CALL RetVF() noexcept {
    return core::guarded(0.0, [&] { return std::fabs(base::state().anova.VF); });
}

ZTK_EXPORT double ZTK_CALL RetVS() noexcept {
    return core::guarded(0.0, [&] { return std::fabs(base::state().anova.VS); });
}

ZTK_EXPORT double ZTK_CALL RetVR() noexcept {
    return core::guarded(0.0, [&] { return std::fabs(base::state().anova.VR); });
}

ZTK_EXPORT int32_t ZTK_CALL Retdf() noexcept {
    return core::guarded(int32_t{0}, [&] { return base::state().anova.df; });
}

ZTK_EXPORT double ZTK_CALL TTM(double v, double mA, double mB, int32_t nA, int32_t nB) noexcept {
    return core::guarded(0.0, [&] { return base::groupMeansT(v, mA, mB, nA, nB).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL PPDS(double v, double q, int32_t n) noexcept {
    return core::guarded(0.0, [&] { return base::leastSignificantDifference(v, q, n).value_or(0.0); });
}
