// Exports of the sample-size calculators. Sizes are rounded half up and capped at
// 2147438647; a refused call answers 0.
#include "ZTKBase.h"
#include "core/guard.h"
#include "parametric/sample_size.h"

// Computes study sizes from the arguments alone, without loading a series first; each call stands
// by itself, and a size of 0 means refusal.
ZTK_EXPORT int32_t ZTK_CALL CalNSA(double d, double q1, double delta, double v, int32_t mode) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::meanSampleSize(d, q1, delta, v, mode).value_or(0); });
}

ZTK_EXPORT int32_t ZTK_CALL CalNSB(double p, double d, double q1, double dPct, int32_t mode) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::proportionSampleSize(p, d, q1, dPct, mode); });
}

ZTK_EXPORT double ZTK_CALL ClAnoAle(int32_t K, int32_t n, double mean, double sA2, double se2, double c1, double c2,
                                    int32_t dPct, double budget, double t, double t2, int32_t selector) noexcept {
    return core::guarded(0.0, [&] {
        // The braces fill the plan by position, so this order must follow the one RandomFactorPlan
        // declares; swapping neighbours of the same type, such as c1 and c2, would compile
        // unnoticed.
        const base::RandomFactorPlan plan{K, n, mean, sA2, se2, c1, c2, dPct, budget, t, t2};
        return base::randomFactorPlan(plan, selector).value_or(0.0);
    });
}
