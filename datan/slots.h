// The result slots that the four analyses share: each analysis stores its results in
// them and the coordinate, contribution, quality and distance accessors read them.
#pragma once

#include <vector>

#include "core/matrix.h"

namespace datan {

using core::Matrix;

struct SharedSlots {
    std::vector<double> eigenValues;  // decreasing, as the solvers list them
    Matrix axisMatrix;                // PCA: the inertia matrix, then its eigenvectors; LDA: group means
    Matrix workMatrix;                // PCA: weighted standardised data; LDA: discriminant axes
    Matrix dataTranspose;             // PCA: transposed standardised data
    Matrix primaryCoords;             // PCA: observations; CA: rows; LDA: variables
    Matrix secondaryCoords;           // PCA: variables; CA: columns; LDA: observations
    Matrix scaledPrimaryCoords;       // PCA: the classical scores, built on demand
    Matrix dualMatrix;                // PCA: standardised scores; LDA: group barycentres
    double distanceSum = 0;           // running total of the distances, or the clustering heights
    bool operator==(const SharedSlots&) const = default;
};

}  // namespace datan
