// The probability functions of the logistic fits: the incomplete gamma integral
// (AS 239, 1988, without its large-p normal approximation), the chi-square
// distribution function built on it, ln Gamma by a Lanczos approximation (g = 7), and
// the normal tail area (AS 66, 1973).
#pragma once

#include <cstdint>

namespace base {

// P(p, x), the regularised lower incomplete gamma integral. 0 for x <= 0, 1 for
// x = +inf and, for x > 0, 1 when p <= 0 (the limit of the integral); NaN for a NaN
// argument.
double incompleteGamma(double x, double p);

// Q(p, x) = 1 - P(p, x), the regularised upper incomplete gamma integral, computed
// without the cancellation of 1 - P: by the continued fraction where it converges
// (x > 1 and x >= p), accurate to the last digits down to about 1e-300 and 0 only
// where the double underflows. 1 for x <= 0, 0 for x = +inf or p <= 0; NaN for a NaN.
double upperIncompleteGamma(double x, double p);

// P(chi-square with ndf degrees of freedom <= chi2) = P(ndf / 2, chi2 / 2).
double chiSquared(double ndf, double chi2);

// The upper tail 1 - P(ndf / 2, chi2 / 2) as Q(ndf / 2, chi2 / 2), the p-value of a
// chi-square statistic.
double chiSquareUpper(double ndf, double chi2);

// ln Gamma(z) for z > 0.
double lnGamma(double z);

// The normal tail area beyond x: upper (x to +inf) or lower (-inf to x).
double alnorm(double x, bool upper);

}  // namespace base
