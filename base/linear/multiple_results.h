// Module state of the multiple regression and of the stepwise selection.
#pragma once

#include <cstdint>
#include <vector>

#include "core/matrix.h"

namespace base {

// One event of a stepwise run: a variable entered or removed (0 for none) and the
// partial correlation that decided it.
struct StepEvent {
    int32_t entered = 0;
    int32_t removed = 0;
    double r = 0;
    bool operator==(const StepEvent&) const = default;
};

// The correlation matrix and R^2 of the last ClMCM, the design and coefficients of
// the last ClMPM ((X'X)^-1 and y live in the shared matrix slots), and the model list
// with the trace of the last stepwise run.
struct MultipleRegression {
    core::Matrix CorrMatrix;  // k x k
    double RSquared = 0;
    core::Matrix design;  // n x (k - 1): column j - 1 the series j (the constant's column of 1 implied)
    std::vector<double> Coefficients;  // b0 first
    double ResidualVariance = 0;
    std::vector<double> CoefVariances;
    std::vector<double> CoefT;
    // The means of y and of the X_j, and the (X'X)^-1 of the last fit as it was put in
    // its shared slot: while the slot still holds it, the diagnostics work on the
    // centred columns.
    std::vector<double> means;
    core::Matrix inverse;
    std::vector<int32_t> ModelList;  // variable numbers 1 ... m
    std::vector<StepEvent> StepTrace;
    bool operator==(const MultipleRegression&) const = default;
};

}  // namespace base
