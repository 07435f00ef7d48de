// The check of the variance-covariance structure of repeated measures, before their
// analysis of variance: the library's crude homogeneity indices (max / min of the
// variances, of the covariances, and of the variances of the differences between every
// two measures) against the host's threshold. Compound symmetry holds when the
// variances and the covariances are each homogeneous; sphericity when the variances of
// the differences are.
#pragma once

#include <cstdint>
#include <vector>

#include "library.h"

namespace host {

// The largest ratio max / min an index may reach and still be called homogeneous.
inline constexpr double kHomogeneityLimit = 3.0;

struct SphericityCheck {
    double variances = 0, covariances = 0, differences = 0;  // the indices, 999 for a zero minimum
    bool compoundSymmetry = false;  // variances and covariances within the limit
    bool sphericity = false;        // variances of the differences within the limit
};

// Builds the matrix of the k series, loaded as samples 0 ... k - 1 with one subject
// per position (k >= 2), and reads the indices; the covariances count for k > 2 only.
// Throws when the library refuses the matrix.
SphericityCheck checkSphericity(const Library& base, int32_t k);

// Whether an index is within the limit: a ratio from 0 to the limit (a negative ratio
// is a negative covariance, 999 a zero minimum).
bool homogeneous(double index);

}  // namespace host
