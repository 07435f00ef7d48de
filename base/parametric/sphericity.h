// Variance-covariance matrix of k repeated measures (the first k records of the sample
// chain, one subject at the same entry position in each) and the crude homogeneity
// indices of its structure: the ratio of the largest to the smallest element of a
// set of variances, covariances or variances of differences.
#pragma once

#include <cstdint>
#include <optional>

#include "ZTKBase.h"

namespace base {

// V = D'D / (n - 1), D holding the centred entered values of the k records as
// columns, into the VarCovMatrix slot. Leaves the sample cursor on record k - 1.
// Refused unless the k records are series of one common length n >= 2.
bool varianceCovarianceMatrix(int32_t k);

// S(r, c) = V(r, r) + V(c + 1, c + 1) - 2 V(r, c + 1) for r <= c, the variance of the
// difference between measures c + 1 and r, into the SpherMatrix slot ((k - 1) x (k - 1),
// 0 below the diagonal). Refused unless VarCovMatrix holds at least k x k.
bool differenceVariances(int32_t k);

// max / min of {S(r, c) : lo <= c < hi, lo <= r <= c} of the SpherMatrix slot.
std::optional<double> sphericityRatio(int32_t lo, int32_t hi);

// The indices of a design of g groups of k' measures (variable = group k' + measure):
// mode 1 the variances of block b1, 2 its covariances, 3 the covariances between blocks
// b1 and b2, 4 the diagonal of the pooled matrix P (the mean of the g diagonal blocks,
// stored into SpherMatrix), any other mode the off-diagonal elements of the k' x k'
// matrix in SpherMatrix.
std::optional<double> homogeneityRatio(int32_t g, int32_t kPrime, int32_t b1, int32_t b2, int32_t mode);

}  // namespace base
