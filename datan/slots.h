// The result slots that the four analyses share: each analysis stores its results in
// them and the coordinate, contribution, quality and distance accessors read them.
#pragma once

#include <utility>
#include <vector>

#include "core/matrix.h"

namespace datan {

using core::Matrix;

// The classical scores: the coordinates of the observations times a factor, both fixed
// by the call that takes them. Until a new primaryCoords replaces the one they were
// taken from they are read through it, which spares a copy of n x p doubles; the
// replaced matrix then becomes their own.
struct ScaledCoords {
    Matrix detached;
    double factor = 0;
    bool shared = false;
    bool operator==(const ScaledCoords&) const = default;
};

struct SharedSlots {
    std::vector<double> eigenValues;  // decreasing, as the solvers list them
    Matrix axisMatrix;                // PCA: the inertia matrix, then its eigenvectors; LDA: group means
    Matrix workMatrix;                // PCA: weighted standardised data; LDA: discriminant axes
    Matrix dataTranspose;             // PCA: transposed standardised data
    Matrix primaryCoords;             // PCA: observations; CA: rows; LDA: variables
    Matrix secondaryCoords;           // PCA: variables; CA: columns; LDA: observations
    ScaledCoords scaledPrimaryCoords;  // PCA: the classical scores, fixed on demand
    Matrix dualMatrix;                // PCA: standardised scores; LDA: group barycentres
    double distanceSum = 0;           // running total of the distances, or the clustering heights
    bool operator==(const SharedSlots&) const = default;

    // Every new primaryCoords goes through here: classical scores still read through the
    // matrix being replaced keep it as their own. Returns the matrix released.
    Matrix setPrimaryCoords(Matrix&& m) noexcept {
        Matrix released = std::move(m);
        std::swap(primaryCoords, released);
        if (scaledPrimaryCoords.shared) {
            std::swap(scaledPrimaryCoords.detached, released);
            scaledPrimaryCoords.shared = false;
        }
        return released;
    }
    // The matrix that the classical scores multiply.
    const Matrix& scaledBase() const {
        return scaledPrimaryCoords.shared ? primaryCoords : scaledPrimaryCoords.detached;
    }
};

}  // namespace datan
