// Result block of one simple-regression fit: the line, Pearson's r with Fisher's z and
// their bounds, the variances of slope and intercept, and the residual diagnostics.
// The simple regression fills the module's instance; the multiple regression reads it,
// the comparison of lines and the rank correlation fill it too.
#pragma once

#include <cstdint>

namespace base {

// Fields in their order in the record. `a` is the slope and `b` the intercept.
struct RegressionResults {
    double Sxx = 0;    // sum of (x - mean x)^2, recomputed from the values
    double Sxy0 = 0;   // sum of x y (raw cross products)
    double Sxy = 0;    // sum of (x - mean x)(y - mean y)
    double a = 0;      // slope
    double aHigh = 0;  // confidence bounds of the slope
    double aLow = 0;
    double tA = 0;     // |t| of the slope
    double b = 0;      // intercept
    double bHigh = 0;  // confidence bounds of the intercept
    double bLow = 0;
    double tB = 0;     // |t| of the intercept
    double r = 0;      // Pearson's correlation coefficient
    double rHigh = 0;  // 95 % bounds of r
    double rLow = 0;
    double rAdj = 0;   // adjusted coefficient of determination
    double tR = 0;     // significance statistic of r, signed
    double z = 0;      // Fisher's z of r and its 95 % bounds
    double zHigh = 0;
    double zLow = 0;
    double s2 = 0;     // residual variance of the fit with intercept
    double varA = 0;   // variance of the slope
    double varB = 0;   // variance of the intercept
    double ssRes = 0;  // sum of squared residuals (accumulated)
    double s2Res = 0;  // residual variance from the residuals
    double dwNum = 0;  // sum of (e[i+1] - e[i])^2 (accumulated)
    double dw = 0;     // Durbin-Watson statistic
    double dInf = 0;   // its lower and upper 5 % bounds, written only by the diagnostics
    double dSup = 0;
    double zLin = 0;   // sign-test statistic of the residuals
    int32_t nPos = 0;  // residuals > 0 and < 0 (accumulated)
    int32_t nNeg = 0;
    bool operator==(const RegressionResults&) const = default;
};

}  // namespace base
