// Factorial discriminant analysis: within, between and total covariance (divided by
// N), the discriminant axes of B T^-1, coordinates of observations, variables and
// group barycentres, per-group statistics, Mahalanobis distances and membership
// probabilities.
#pragma once

#include <cstdint>
#include <optional>

#include "ZTKDatAn.h"

namespace datan {

// q, the number of axes; ZTK_SINGULAR_MATRIX when T is singular; nullopt when refused.
std::optional<int32_t> analyseDiscriminant(int32_t p);
double covarianceAt(int32_t j, int32_t l, int32_t which);
// Mean, sd, variance, median, q25, q75 of variable j in group g into out; the count.
std::optional<int32_t> groupStatistics(double* out, int32_t j, int32_t g);
std::optional<double> squaredDistance(int32_t p, int32_t g, int32_t i, bool supplementary);
double membershipProbability(int32_t g, int32_t i);

}  // namespace datan
