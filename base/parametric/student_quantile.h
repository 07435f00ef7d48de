// Upper quantiles of the normal and Student distributions for the exact critical
// values of Rosner's test, where the library cannot lean on a distribution library.
#pragma once

namespace base {

// z with P[Z > z] = q, for 0 < q < 1.
double normalUpperQuantile(double q);

// t with P[T > t] = q on df degrees of freedom, by the Cornish-Fisher expansion of t
// around z to the fourth order in 1 / df: within 1e-9 of the exact quantile at the
// df (490 and more) and tail areas of Rosner's test above 500 values, within 1e-7
// from df = 100.
double studentUpperQuantile(double q, double df);

}  // namespace base
