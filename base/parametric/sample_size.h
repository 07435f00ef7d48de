// Planning calculators: the sample size to estimate a mean or a proportion with a given
// precision or to detect a difference between two of them, and the numbers of samples
// K and of measures n after a one-way analysis of variance with a random factor. The
// host passes the quantiles of its risks.
#pragma once

#include <cstdint>
#include <optional>

#include "ZTKBase.h"

namespace base {

// x rounded half up (truncated towards zero, plus 1 when the dropped fraction is at
// least 0.5), then capped at ZTK_SAMPLE_SIZE_CAP. x is clamped before it is converted,
// so an infinite x gives the cap; a NaN x gives 0.
int32_t roundSampleSize(double x);

// Means: mode 1 q1^2 s^2 / (d / 100)^2 and mode 2 (d + q1)^2 2 s^2 / delta^2 with s^2
// the variance of sample 0; modes 3 and 4 the same with the variance v. Any other
// mode gives 0. Refused in modes 1 and 2 when sample 0 holds no series.
std::optional<int32_t> meanSampleSize(double d, double q1, double delta, double v, int32_t mode);

// Proportions: mode 1 q1^2 p (1 - p) / d^2, mode 2 (d + q1)^2 2 p (1 - p) / (dPct / 100)^2.
int32_t proportionSampleSize(double p, double d, double q1, double dPct, int32_t mode);

struct RandomFactorPlan {
    int32_t K;
    int32_t n;
    double mean;
    double sA2;  // between-samples variance component
    double se2;  // within-sample variance
    double c1;   // cost of one sample
    double c2;   // cost of one measurement
    int32_t dPct;
    double budget;
    double t;
    double t2;
};

// Selector 1 the optimal n, 2 the K needed for the precision, 3 the K the budget
// affords, 4 the total cost, 5 the precision reached in percent of the mean, 6 the
// precision reached, absolute; any other selector 0. Unrounded. Refused where a
// divisor of the selected formula is zero or the result is not finite.
std::optional<double> randomFactorPlan(const RandomFactorPlan& plan, int32_t selector);

}  // namespace base
