// Multiple linear regression of the head of the sample chain (Y) on the next series
// (X1 ... Xm): the correlation matrix with R^2, the least-squares coefficients with
// their variances and t, the F and adjusted R^2 of nested models, and the diagnostics.
#pragma once

#include <cstdint>
#include <optional>

#include "ZTKBase.h"

namespace base {

// The correlation matrix of the first k series and R^2 of the head on the others (-1
// when their correlation matrix is singular). Refused unless the chain holds k >= 1
// series of at least n >= 2 values, n the count of the head.
bool correlateSeries(int32_t k);

// The fit on the first k series (0), -1 when X'X is singular (nothing is changed), or
// nullopt when refused (n <= k, a series too short). The slopes come from the centred
// columns, the intercept and its variance from the means; a centred column whose part
// independent of the columns before it is within the kernel's tolerance or within the
// rounding of its own values (16 epsilon sqrt(n) max |x|) makes X'X singular. With
// simple != 0 the coefficients are the intercept and slope of the simple regression.
std::optional<int32_t> fitModel(int32_t k, int32_t simple);

// F of the regression with k coefficients tested on q = k - j of them:
// (n - q - 1) R^2 / ((1 - R^2) q). Refused when q <= 0 or no fit has run.
std::optional<double> nestedF(int32_t j);
// ((n - 1) R^2 - (k - j)) / (n - k), a negative value read as 0. Refused when n <= k.
std::optional<double> adjustedRSquared(int32_t j);

// The output arrays of the diagnostics, n doubles each.
struct ModelDiagnostics {
    double* fitted;
    double* residuals;
    double* studentized;
    double* leverages;
};

// Fitted values X b, residuals, leverages h_i = x_i' (X'X)^-1 x_i and studentized
// residuals of the last fit, in O(n k^2) time without the n x n hat matrix; on the
// centred rows (h_i = 1/n + z_i' C^-1 z_i) while the slot holds the fit's own inverse,
// with the matrix as it stands once another computation has replaced it. Refused on a
// null array, without a fit, or when the slots no longer have the fit's shapes.
bool diagnoseModel(const ModelDiagnostics& out);

// The number of observations of a frequency table: the sum of the values of sample 2
// when which = 2, otherwise of sample 1, truncated toward zero after each addition.
// The sample cursor goes to that sample. Refused when the sample is missing or the
// sum leaves the 32-bit range.
std::optional<int32_t> tableCount(int32_t which);

}  // namespace base
