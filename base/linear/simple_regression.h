// Simple linear regression Y = a X + b with Pearson's correlation, on the first two
// series of the sample chain (Y the head, X the next), paired by entry position.
#pragma once

#include <cstdint>

#include "regression_results.h"
#include "ZTKBase.h"

namespace base {

// The interval constant used from 30 pairs on, in place of the host's quantile.
inline constexpr double kLargeSampleQuantile = 2.179;

// The line and the correlation (the fields of the block that the fit writes; dInf and
// dSup keep their values). Refused unless Y has at least 4 values and X as many.
bool fitLine();

// The output arrays of the diagnostics, n doubles each (n the count of Y).
struct LineDiagnostics {
    double* residuals;
    double* studentized;
    double* leverages;
    double* upperBand;
    double* lowerBand;
};

// Residuals, leverages, studentized residuals and the 95 % band, the intervals of
// slope and intercept, Durbin-Watson with its bounds and the sign test. With
// withIntercept = 0 the line is refitted through the origin. q is tQuantile below 30
// pairs and kLargeSampleQuantile from 30 on. The sums and sign counts add to those in
// the block (a second call without a new fit adds twice). Refused on a null array, a
// non-finite argument, data outside the limits of fitLine, or sign counts that would
// pass the 32-bit range.
bool diagnoseLine(const LineDiagnostics& out, double intercept, double tQuantile, int32_t withIntercept);

// a x + b for every value of X, in entry order. Refused without an X series.
bool fittedLine(double* fitted);

}  // namespace base
