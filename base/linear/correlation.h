// The pieces of Pearson's correlation that every line fit and the rank correlation
// share: the cross products of a pair of series, and Fisher's z interval of r.
#pragma once

#include <cstddef>

#include "core/sample.h"
#include "regression_results.h"

namespace base {

// Sums over the first n pairs (x_i, y_i), paired by entry position: the centred
// square sum of x, the raw sum of x y, and the centred cross product.
struct CrossProducts {
    double Sxx = 0;
    double Sxy0 = 0;
    double Sxy = 0;
};
CrossProducts crossProducts(const core::Sample& x, const core::Sample& y, std::size_t n);

// Writes into f Fisher's z = atanh r of n pairs with its 95 % bounds z +- 1.96 /
// sqrt(n - 3), and the bounds of r they give back (z, zHigh, zLow, rHigh, rLow). Only
// for |r| < 1: a perfect correlation has no z.
void setFisherInterval(RegressionResults& f, double r, double n);

}  // namespace base
