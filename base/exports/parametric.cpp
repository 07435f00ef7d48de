// Exports of the tests on means and variances and of the one-way analysis of variance.
// A refused call (a missing series, a selector or count outside its range) answers 0
// and leaves the result block as it was.
#include <cmath>
#include <optional>

#include "ZTKBase.h"
#include "parametric/anova.h"
#include "parametric/means.h"

namespace {
double orZero(std::optional<double> value) { return value.value_or(0.0); }
}  // namespace

ZTK_EXPORT double ZTK_CALL ClTMT(double mu0) { return orZero(base::oneMeanStatistic(mu0)); }
ZTK_EXPORT double ZTK_CALL CmpM() { return orZero(base::twoMeansStatistic()); }
ZTK_EXPORT double ZTK_CALL HVar(int32_t nA, int32_t nB) { return orZero(base::twoVariancesStatistic(nA, nB)); }
ZTK_EXPORT double ZTK_CALL ClTP() { return orZero(base::pairedStatistic()); }
ZTK_EXPORT double ZTK_CALL ClTP2(double v) { return orZero(base::pairedStatisticWithVariance(v)); }

ZTK_EXPORT double ZTK_CALL ClVF(int32_t k) { return orZero(base::betweenGroupsMeanSquare(k)); }

ZTK_EXPORT double ZTK_CALL ClVR(int32_t k, int32_t set, int32_t mode) {
    const std::optional<base::SampleChainId> chain = base::chainOfSelector(set);
    if (!chain) return 0.0;
    if (mode == 0) return orZero(base::withinGroupsMeanSquare(k, *chain));
    return orZero(base::repeatedMeasures(k, *chain, false));
}

ZTK_EXPORT int32_t ZTK_CALL ClAD(int32_t k) {
    return base::repeatedMeasures(k, base::SampleChainId::samples, true) ? k - 1 : 0;
}

ZTK_EXPORT double ZTK_CALL ClF(double a, double b) { return base::fRatio(a, b); }
ZTK_EXPORT double ZTK_CALL Bartlett(int32_t k) { return orZero(base::bartlett(k)); }

ZTK_EXPORT double ZTK_CALL RetVF() { return std::fabs(base::state().anova.VF); }
ZTK_EXPORT double ZTK_CALL RetVS() { return std::fabs(base::state().anova.VS); }
ZTK_EXPORT double ZTK_CALL RetVR() { return std::fabs(base::state().anova.VR); }
ZTK_EXPORT int32_t ZTK_CALL Retdf() { return base::state().anova.df; }

ZTK_EXPORT double ZTK_CALL TTM(double v, double mA, double mB, int32_t nA, int32_t nB) {
    return orZero(base::groupMeansT(v, mA, mB, nA, nB));
}

ZTK_EXPORT double ZTK_CALL PPDS(double v, double q, int32_t n) {
    return orZero(base::leastSignificantDifference(v, q, n));
}
