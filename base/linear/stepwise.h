// Forward stepwise selection with removal checks, driven by partial correlations
// compared with the critical values of r, over the correlation matrix of the last
// ClMCM (Y first, then X1 ... Xm).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/matrix.h"

namespace base {

// r(Y, Xc | S) from the correlation matrix: the correlation of Y and Xc once the
// variables of S are partialled out; 0 when a residual variance is not positive or
// the correlations of S are singular.
double partialCorrelation(const core::Matrix& r, int32_t c, const std::vector<int32_t>& given);

// Starts a run with the variable among 1 ... m most correlated with Y (the lowest
// number on a tie) and returns its t, r sqrt((n - 2) / (1 - r^2)) (+-1e6 when |r| = 1).
// Refused unless the correlation matrix covers m + 1 >= 2 variables.
std::optional<double> startStepwise(int32_t m);

// Runs the selection to its end and relinks the sample chain to Y followed by the
// chosen series in ascending number; returns their count. removalLevel -1, 0 and 1
// take the removal threshold at 1 %, 5 % and 10 %; the entry threshold is 5 %. A run
// whose model list comes back to one it held before is cycling: it stops there.
// Refused for another level, without a started run, or once the chain no longer holds
// the variables of the correlation matrix.
std::optional<int32_t> runStepwise(int32_t removalLevel);

}  // namespace base
