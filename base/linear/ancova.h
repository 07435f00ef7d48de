// Analysis of covariance of G groups, group g being the records 2g (the covariate X)
// and 2g + 1 (Y) of the sample chain, paired by entry position: the equality of the
// slopes, then of the intercepts under the common slope, the adjusted values, and the
// homogeneity of the group variances.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// F for the equality of the G slopes, (SSSlopes / (G - 1)) / (SSSeparate / (N - 2G)),
// storing the whole block. Refused unless 2 <= G, the chain holds the 2G records, each
// group has as many Y values as X values, at least 3 of them, and an X that varies.
// A zero divisor gives ZTK_ZERO_DIVISOR (as every F ratio), a zero dividend 0.
std::optional<double> slopesEquality(int32_t G);

// F for the equality of the intercepts, (SSIntercepts / (G - 1)) / (SSCommon / (N - G - 1)).
// Appends the pooled X and the pooled Y of the G groups to the chain as two new records.
// Refused unless the equality of slopes last ran on these G groups of N values.
std::optional<double> interceptsEquality(int32_t G);

// Fields of the block by code: 0 SSSeparate, 1 SSSlopes, 2 SSIntercepts, 3 SSCommon,
// 4 CommonSlope, 5 CovariateMean, 6 GroupSlopes[g]. Nothing for any other code or g.
std::optional<double> ancovaField(int32_t code, int32_t g);

// y_i - (x_i - CovariateMean) CommonSlope for observation i of group g.
std::optional<double> adjustedValue(int32_t i, int32_t g);

// Homogeneity of the group variances: the residual variances of the last equality of
// slopes (source <= 0, same G), the variances of X (1) or of Y (>= 2), each with n_g - 1
// degrees of freedom. G >= 3: Bartlett's chi-square; G = 2 with both n >= 30: the normal
// score of the difference; G = 2 otherwise: the larger over the smaller variance,
// ZTK_ZERO_DIVISOR when the smaller is not positive.
std::optional<double> ancovaHomogeneity(int32_t G, int32_t source);

}  // namespace base
