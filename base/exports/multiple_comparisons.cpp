// Exports of the pairwise comparisons after a one-way analysis of variance. A refused
// call (a group size below 1, a lookup outside the tables) answers 0.
#include "ZTKBase.h"
#include "core/guard.h"
#include "parametric/multiple_comparisons.h"

ZTK_EXPORT double ZTK_CALL RettLSD(double mse, double m1, double m2, int32_t n1, int32_t n2) noexcept {
    return core::guarded(0.0, [&] { return base::lsdStatistic(mse, m1, m2, n1, n2).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL RetQo(double mse, double m1, double m2, int32_t n1, int32_t n2) noexcept {
    return core::guarded(0.0, [&] { return base::studentizedRangeStatistic(mse, m1, m2, n1, n2).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL RetQl(int32_t df, int32_t k, int32_t level) noexcept {
    return core::guarded(0.0, [&] { return base::tukeyCritical(df, k, level).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ClDun(double mse, int32_t k, int32_t df, int32_t n1, int32_t n2, int32_t level) noexcept {
    return core::guarded(0.0, [&] { return base::dunnettDifference(mse, k, df, n1, n2, level).value_or(0.0); });
}
