// Result block of the analysis of covariance: the per-group slopes and residual
// variances, the sums of squares behind the two F ratios, the common slope and the
// covariate mean that the adjusted values use.
#pragma once

#include <cstdint>
#include <vector>

namespace base {

struct AncovaResults {
    std::vector<double> GroupSlopes;             // S_xy,g / SCE_x,g
    std::vector<double> GroupResidualVariances;  // residual SS of group g / (n_g - 2)
    double SSSeparate = 0;    // residual SS with one slope per group
    double SSSlopes = 0;      // SSCommon - SSSeparate
    double SSIntercepts = 0;  // residual SS of the pooled line - SSCommon
    double SSCommon = 0;      // residual SS with a common slope
    double CommonSlope = 0;   // sum of S_xy,g / sum of SCE_x,g
    double CovariateMean = 0; // unweighted mean of the group means of X
    int32_t groups = 0;       // G of the last equality-of-slopes run, 0 before any
    int64_t total = 0;        // N of that run
    bool operator==(const AncovaResults&) const = default;
};

}  // namespace base
