// Exports of the variance-covariance matrix of repeated measures and its homogeneity
// indices. A refused call answers 0 and leaves both matrix slots as they were.
#include "ZTKBase.h"
#include "core/guard.h"
#include "parametric/sphericity.h"

ZTK_EXPORT int32_t ZTK_CALL CalMatVarCov(int32_t k) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::varianceCovarianceMatrix(k) ? k : 0; });
}

ZTK_EXPORT void ZTK_CALL CalScores(int32_t k) noexcept {
    core::guarded([&] { base::differenceVariances(k); });
}

ZTK_EXPORT double ZTK_CALL CalSpher(int32_t lo, int32_t hi) noexcept {
    return core::guarded(0.0, [&] { return base::sphericityRatio(lo, hi).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL HomVarCov(int32_t g, int32_t kPrime, int32_t b1, int32_t b2, int32_t mode) noexcept {
    return core::guarded(0.0, [&] { return base::homogeneityRatio(g, kPrime, b1, b2, mode).value_or(0.0); });
}
