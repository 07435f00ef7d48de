// Exports of the logistic regression: the planar-rotation kernel and its distribution
// functions, the fit with its accessors, the goodness of fit over covariate patterns,
// and the stepwise procedure with its history.
#include <cstdint>
#include <span>
#include <vector>

#include "ZTKBase.h"
#include "core/guard.h"
#include "frame/state.h"
#include "logistic/distributions.h"
#include "logistic/fit.h"
#include "logistic/grouped_fit.h"
#include "logistic/model.h"
#include "logistic/stepwise.h"

namespace {

// One kernel lives in the module state, and the rotation exports and Logistic share it. The host
// should not count on rows gathered through includ surviving a call to Logistic.
base::QrKernel& kernel() { return base::state().kernel; }
// The accessors get a read-only view; Logistic goes to the module state directly for its writable
// record.
const base::LogisticFit& fit() { return base::state().logistic; }

// Element i of a result array, 0 outside it.
template <typename T>
T element(const std::vector<T>& values, int32_t i) {
    // The sign is tested before the cast, so a negative index never reaches the unsigned
    // comparison. With three values, index 2 reads the last one, while 3 and -1 answer 0; an empty
    // vector answers 0 for every index.
    return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : T{};
}

// A requested count must lie between 1 and the kernel's column count. The initialized test comes
// first, so ncol is consulted only on a kernel that has been set up.
bool validCount(const base::QrKernel& q, int32_t nreq) { return q.initialized && nreq >= 1 && nreq <= q.ncol; }

// n rows of k values gathered from the host's row pointers, or nothing when one is missing.
std::optional<std::vector<double>> gatherRows(const double* const* x, int32_t n, int32_t k) {
    // The cap on k bounds both the allocation and the number of variables handed on. A k of 0 is
    // accepted and gives an empty design.
    if (x == nullptr || n < 0 || k < 0 || k > base::kKernelMaxVariables) return std::nullopt;
    const auto rows = static_cast<std::size_t>(n), cols = static_cast<std::size_t>(k);
    // The values are laid out row after row: with k = 3, row 2, column 1 lands at index 2 * 3 + 1
    // = 7.
    std::vector<double> design(rows * cols);
    for (std::size_t i = 0; i < rows; ++i) {
        // A null row pointer is tolerated only when k is 0, because then nothing is read through
        // it.
        if (x[i] == nullptr && cols > 0) return std::nullopt;
        for (std::size_t j = 0; j < cols; ++j) design[i * cols + j] = x[i][j];
    }
    return design;
}

}  // namespace

// ---- the planar-rotation kernel ----

ZTK_EXPORT void ZTK_CALL startup(int32_t nvar, uint8_t fitConstant) noexcept {
    // This is the one kernel export that does not test initialized; the others do nothing, or
    // answer 0, until the kernel is set up.
    core::guarded([&] { base::startup(kernel(), nvar, fitConstant != 0); });
}

ZTK_EXPORT void ZTK_CALL includ(double weight, double* xrow, double y) noexcept {
    core::guarded([&] {
        // The row goes out through a writable pointer, so the host should refill it before each
        // call and not rely on its contents afterwards.
        if (xrow == nullptr || !kernel().initialized) return;
        base::includ(kernel(), weight, xrow, y);
    });
}

// The unnamed integer is ignored. It has to stay in the signature because the host passes it; the
// same goes for the unnamed parameters of regcf, cov, hdiag and Logistic.
ZTK_EXPORT void ZTK_CALL sing(uint8_t* lindep, int32_t) noexcept {
    core::guarded([&] {
        if (lindep != nullptr && kernel().initialized) base::sing(kernel(), lindep);
    });
}

ZTK_EXPORT void ZTK_CALL tolset(void) noexcept {
    core::guarded([&] {
        if (kernel().initialized) base::tolset(kernel());
    });
}

ZTK_EXPORT void ZTK_CALL regcf(double* beta, int32_t nreq, int32_t) noexcept {
    core::guarded([&] {
        // The count is checked against the kernel but the length of beta cannot be, so the host
        // must give it room for nreq coefficients.
        if (beta != nullptr && validCount(kernel(), nreq)) base::regcf(kernel(), beta, nreq);
    });
}

ZTK_EXPORT void ZTK_CALL ss(void) noexcept {
    core::guarded([&] { if (kernel().initialized) base::ss(kernel()); });
}

ZTK_EXPORT void ZTK_CALL inv(int32_t nreq, double* rinv) noexcept {
    core::guarded([&] { if (rinv != nullptr && validCount(kernel(), nreq)) base::inv(kernel(), nreq, rinv); });
}

ZTK_EXPORT double ZTK_CALL cov(int32_t nreq, double* covmat, int32_t, double* sterr, int32_t) noexcept {
    return core::guarded(0.0, [&] {
        if (covmat == nullptr || sterr == nullptr || !validCount(kernel(), nreq)) return 0.0;
        // The residual variance has to come first because the covariance step takes it as input.
        // It is also the answer, while the matrix and the standard errors go back through the
        // host's arrays.
        const double var = base::residualVariance(kernel(), nreq);
        base::covariance(kernel(), nreq, var, covmat, sterr);
        return var;
    });
}

ZTK_EXPORT double ZTK_CALL hdiag(const double* xrow, int32_t nreq, int32_t) noexcept {
    return core::guarded(0.0, [&] {
        if (xrow == nullptr || !validCount(kernel(), nreq)) return 0.0;
        return base::hdiag(kernel(), xrow, nreq);
    });
}

// ---- distribution functions ----

ZTK_EXPORT double ZTK_CALL chi_squared(int32_t ndf, double chi2) noexcept {
    // Degrees of freedom below 1 are refused, and that 0 must not be read as a probability.
    return core::guarded(0.0, [&] { return ndf < 1 ? 0.0 : base::chiSquared(ndf, chi2); });
}

ZTK_EXPORT double ZTK_CALL lngamma(double z) noexcept {
    // Both comparisons are false for NaN, so NaN answers 0 too. The upper limit keeps the result
    // finite: near 1e305 the logarithm is about 7e307, while at 1e306 it would exceed the range of
    // a double. Since ln gamma is exactly 0 at 1 and 2, an answer of 0 is not always a refusal.
    return core::guarded(0.0, [&] { return z > 0 && z < 1e305 ? base::lnGamma(z) : 0.0; });
}

ZTK_EXPORT double ZTK_CALL alnorm(double x, uint8_t upper) noexcept {
    return core::guarded(0.0, [&] { return base::alnorm(x, upper != 0); });
}

// ---- the logistic fit ----

ZTK_EXPORT void ZTK_CALL PreLogistic(int32_t nQuant, int32_t nQual) noexcept {
    core::guarded([&] { base::preLogistic(nQuant, nQual); });
}

ZTK_EXPORT void ZTK_CALL Logistic(int32_t nGroups, const double* const* x, int32_t k, const int32_t* successes,
                                  const int32_t* trials, double, double, int32_t ndf, double* beta, double* seBeta,
                                  int32_t, int32_t, int32_t) noexcept {
    core::guarded([&] {
        // At least two groups are required, which also makes the cast of nGroups below valid. The
        // range of k is left to gatherRows.
        if (successes == nullptr || trials == nullptr || beta == nullptr || seBeta == nullptr || nGroups < 2) return;
        const auto design = gatherRows(x, nGroups, k);
        if (!design) return;
        const auto n = static_cast<std::size_t>(nGroups);
        // The fit writes straight into the module's record, which is where the retLog accessors
        // read. The host's beta and seBeta are touched only after the fit has been accepted.
        base::LogisticFit& out = base::state().logistic;
        if (!base::fitLogistic({*design, nGroups, k, std::span(successes, n), std::span(trials, n), ndf}, out,
                               kernel()))
            return;
        // The copy lengths come from the fitted vectors and not from k, so the host's arrays must
        // hold every fitted coefficient.
        std::copy(out.beta.begin(), out.beta.end(), beta);
        std::copy(out.seBeta.begin(), out.seBeta.end(), seBeta);
    });
}

ZTK_EXPORT double ZTK_CALL retLogL(int32_t n, int32_t k, const double* const* x, const double* beta) noexcept {
    return core::guarded(0.0, [&] {
        // The responses come from the last fit and not from the host, so a fit must have stored
        // them first. With 40 stored responses, n may run from 1 to 40.
        if (beta == nullptr || n < 1 || static_cast<std::size_t>(n) > fit().response.size()) return 0.0;
        const auto design = gatherRows(x, n, k);
        if (!design) return 0.0;
        // The host must supply k + 1 coefficients, one more than the number of variables: k = 2
        // reads three. gatherRows has already refused a negative k, so the span is never empty.
        return base::logLikelihood(*design, n, k, std::span(beta, static_cast<std::size_t>(k) + 1), fit().response, {});
    });
}

ZTK_EXPORT double ZTK_CALL retLogBeta(int32_t j) noexcept {
    return core::guarded(0.0, [&] { return element(fit().beta, j); });
}
ZTK_EXPORT double ZTK_CALL retLogSeBeta(int32_t j) noexcept {
    return core::guarded(0.0, [&] { return element(fit().seBeta, j); });
}
ZTK_EXPORT double ZTK_CALL retLogWald(int32_t j) noexcept {
    return core::guarded(0.0, [&] { return element(fit().wald, j); });
}
ZTK_EXPORT double ZTK_CALL retOddR(int32_t j) noexcept {
    return core::guarded(0.0, [&] { return element(fit().oddsRatio, j); });
}
// ICS is the upper limit of the odds ratio and ICI, just below, the lower one.
ZTK_EXPORT double ZTK_CALL retICS_OR(int32_t j) noexcept {
    return core::guarded(0.0, [&] { return element(fit().orUpper, j); });
}
ZTK_EXPORT double ZTK_CALL retICI_OR(int32_t j) noexcept {
    return core::guarded(0.0, [&] { return element(fit().orLower, j); });
}
ZTK_EXPORT double ZTK_CALL retLogChi2(void) noexcept {
    return core::guarded(0.0, [&] { return fit().chi2; });
}
ZTK_EXPORT double ZTK_CALL retLogChi2p(void) noexcept {
    return core::guarded(0.0, [&] { return fit().chi2P; });
}
ZTK_EXPORT double ZTK_CALL retLogDev(void) noexcept {
    return core::guarded(0.0, [&] { return fit().deviance; });
}
ZTK_EXPORT double ZTK_CALL retLogDevp(void) noexcept {
    return core::guarded(0.0, [&] { return fit().devianceP; });
}
ZTK_EXPORT double ZTK_CALL retLL(void) noexcept {
    return core::guarded(0.0, [&] { return fit().logLik; });
}
ZTK_EXPORT double ZTK_CALL retLogGLR(void) noexcept {
    return core::guarded(0.0, [&] { return fit().lrStat; });
}
ZTK_EXPORT double ZTK_CALL retLogPLR(void) noexcept {
    return core::guarded(0.0, [&] { return fit().lrP; });
}
ZTK_EXPORT double ZTK_CALL retLogHosmerLemeshow(void) noexcept {
    return core::guarded(0.0, [&] { return fit().hlStat; });
}
ZTK_EXPORT double ZTK_CALL retLogHosmerLemeshowp(void) noexcept {
    return core::guarded(0.0, [&] { return fit().hlP; });
}
ZTK_EXPORT double ZTK_CALL retLogYCalc(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return element(fit().fitted, i); });
}
// Reads pearsonSq, whereas retLogStdRes reads stdRes; the two accessors are not interchangeable.
ZTK_EXPORT double ZTK_CALL retLogRes(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return element(fit().pearsonSq, i); });
}
ZTK_EXPORT double ZTK_CALL retLogStdRes(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return element(fit().stdRes, i); });
}
ZTK_EXPORT double ZTK_CALL retLogLev(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return element(fit().leverage, i); });
}
ZTK_EXPORT double ZTK_CALL retLogDeltaChi2(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return element(fit().deltaChi2, i); });
}
ZTK_EXPORT double ZTK_CALL retLogDeltaDev(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return element(fit().deltaDev, i); });
}
ZTK_EXPORT double ZTK_CALL retLogDeltaBeta(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return element(fit().deltaBeta, i); });
}
// The name suggests a yes or no flag, but the answer is the iterations member, so a nonzero value
// is not in itself a sign of failure.
ZTK_EXPORT int32_t ZTK_CALL retLogNonConverge(void) noexcept {
    return core::guarded(int32_t{0}, [&] { return fit().iterations; });
}

// ---- goodness of fit over covariate patterns ----

ZTK_EXPORT void ZTK_CALL ClEOLog(int32_t* counts, int32_t k) noexcept {
    core::guarded([&] { base::countPatterns(counts, k); });
}

// Trials come before successes here, the reverse of Logistic. Both are const int32_t*, so a swap
// would compile unnoticed.
ZTK_EXPORT void ZTK_CALL CalAjustRegLog(const double* p, int32_t, const int32_t* trials, const int32_t* successes,
                                        int32_t m) noexcept {
    core::guarded([&] { base::groupedFit(p, trials, successes, m); });
}

// ---- small helpers ----

ZTK_EXPORT double ZTK_CALL EPSILON(void) noexcept {
    // The gap between 1.0 and the next larger double, 2 to the power -52.
    return core::guarded(0.0, [&] { return 2.220446049250313e-16; });
}
ZTK_EXPORT double ZTK_CALL MAXRegLog(double a, double b) noexcept {
    // When either argument is NaN the comparison is false and b is returned: a NaN in a is
    // dropped, a NaN in b comes through. MINRegLog behaves the same way.
    return core::guarded(0.0, [&] { return a >= b ? a : b; });
}
ZTK_EXPORT double ZTK_CALL MINRegLog(double a, double b) noexcept {
    return core::guarded(0.0, [&] { return a <= b ? a : b; });
}

// ---- stepwise logistic regression ----

ZTK_EXPORT void ZTK_CALL StepwiseLogistic(int32_t nQuant, int32_t nQual, double pEnter, double pRemove) noexcept {
    core::guarded([&] { base::stepwiseLogistic(nQuant, nQual, pEnter, pRemove); });
}

ZTK_EXPORT int32_t ZTK_CALL retLogNbStep(void) noexcept {
    return core::guarded(int32_t{0}, [&] { return fit().nbStep; });
}
ZTK_EXPORT int32_t ZTK_CALL retLogNbvarSW(void) noexcept {
    return core::guarded(int32_t{0}, [&] { return fit().nbVar; });
}
ZTK_EXPORT int32_t ZTK_CALL retLogIndVarSW(int32_t i) noexcept {
    return core::guarded(int32_t{0}, [&] { return element(fit().indVar, i); });
}
ZTK_EXPORT int32_t ZTK_CALL retLogIndVarSW2(int32_t i) noexcept {
    return core::guarded(int32_t{0}, [&] { return element(fit().indVar2, i); });
}
ZTK_EXPORT double ZTK_CALL retLogPval(int32_t s, int32_t j) noexcept {
    return core::guarded(0.0, [&]() -> double {
        // The step is checked against the table here and the column against that step's own row in
        // element, so rows of different lengths are handled. Either index out of range answers 0.
        return s >= 0 && static_cast<std::size_t>(s) < fit().pTable.size()
                   ? element(fit().pTable[static_cast<std::size_t>(s)], j)
                   : 0.0;
    });
}
ZTK_EXPORT uint8_t ZTK_CALL jDiffAll(int32_t value, const int32_t* list, int32_t n) noexcept {
    // An answer of 0 can mean that the value matched an entry or that the guard fell back.
    return core::guarded(uint8_t{0}, [&]() -> uint8_t { return base::differsFromAll(value, list, n) ? 1 : 0; });
}
