// The least-squares line of Y on X over one pair of sample records, paired by entry
// position, as the comparison of two studies and the per-group fits compute it: the
// line, Pearson's r with Fisher's z and their 95 % bounds, the variances, t statistics
// and intervals of slope and intercept, and the confidence band of the line.
#pragma once

#include <optional>

#include "core/sample.h"
#include "regression_results.h"
#include "simple_regression.h"

namespace base {

// The quantile of the intervals: tQuantile below 30 pairs, kLargeSampleQuantile from 30 on.
inline double intervalQuantile(int32_t n, double tQuantile) { return n < 30 ? tQuantile : kLargeSampleQuantile; }

// The fit of y on x added to fit: Sxx and Sxy0 accumulate over the calls on one record,
// and Sxy is the accumulated Sxy0 less sum x sum y / n; every other field listed in the
// record up to varB is recomputed (the residual diagnostics are left as they are). A
// perfect fit (|r| = 1, or no residual variance) keeps r's sign in r, rHigh, rLow and
// tR = +-ZTK_PERFECT_CORRELATION_T, takes rAdj = 1, tA = ZTK_PERFECT_CORRELATION_T, tB = 0, collapses the intervals of
// a and b onto them, and leaves z and its bounds unchanged. Refused unless x and y hold
// the same n >= 4 values, both vary, and the quantile used is finite.
struct PairFit {
    RegressionResults record;
    bool perfect;  // the perfect-fit values were taken: no band
};
std::optional<PairFit> fitPair(RegressionResults fit, const core::Sample& x, const core::Sample& y, double tQuantile);

// The 95 % band of the line at each x: a x + b +- q sqrt(((x - mean x)^2 / SCE_x + 1/n) s2),
// n values into upper and lower.
void confidenceBand(const RegressionResults& fit, const core::Sample& x, double q, double* upper, double* lower);

}  // namespace base
