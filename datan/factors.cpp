// Diagonalisation with the symmetric solver, and the accessors of the factor slots.
#include "factors.h"

#include <algorithm>
#include <cmath>

#include "cells.h"
#include "eigen.h"
#include "loaders.h"
#include "matrix_ops.h"
#include "state.h"

namespace datan {
namespace {

// Any set other than 1, negative values included, selects secondaryCoords. The result refers to
// the shared slot itself, so it shows whatever the last analysis stored there.
const Matrix& coordinatesOf(int32_t set) {
    const SharedSlots& s = state().slots;
    return set == 1 ? s.primaryCoords : s.secondaryCoords;
}

// The classical scores: with unit variable weights, the standardised data times the
// eigenvectors.
void rebuildScaledCoordinates() {
    SharedSlots& s = state().slots;
    const double n = static_cast<double>(column(0)->n);
    s.scaledPrimaryCoords = s.primaryCoords;
    // Clamping at 0 keeps the root real; with n = 10 each coordinate is multiplied by 3.
    const double factor = std::sqrt(std::max(n - 1, 0.0));
    for (double& x : s.scaledPrimaryCoords.data) x *= factor;
}

// Only shapes are compared, so new coordinates of the same size pass as current. That is why the
// accessors also rebuild when asked for their first element.
bool scaledCoordinatesStale() {
    const SharedSlots& s = state().slots;
    return s.scaledPrimaryCoords.rows != s.primaryCoords.rows || s.scaledPrimaryCoords.cols != s.primaryCoords.cols;
}

}  // namespace

bool diagonalise(int32_t p, int32_t mode) {
    SharedSlots& s = state().slots;
    if (p <= 0) return false;
    if (mode == 1) {
        // Both operands are checked before anything is written, so a refused call leaves the slots
        // as they were.
        if (s.axisMatrix.rows != p || s.axisMatrix.cols != p || s.workMatrix.cols != p) return false;
        EigenPairs e = symmetricEigen(s.axisMatrix);
        Matrix f;
        multiplyInto(s.workMatrix, e.vectors, f);
        s.eigenValues = std::move(e.values);
        // The eigenvectors overwrite the matrix they came from, so axisMatrix must be filled again
        // before another mode 1 call. The product above has to be formed before this move empties
        // e.vectors.
        s.axisMatrix = std::move(e.vectors);
        s.primaryCoords = std::move(f);
        // Lets scaleFactors use its closed form, which needs one variable weight per axis;
        // buildInertiaMatrix clears the flag.
        state().pca.factorsFromInertia = state().pca.varWeights.size() == static_cast<std::size_t>(p);
        return true;
    }
    // dualMatrix may be taller than p, as scaleFactors leaves it with one row per observation;
    // only its first p rows enter the block. The eigenvalues of this branch are not stored, so
    // eigenValues keeps its earlier content.
    if (s.dualMatrix.cols != p || s.dualMatrix.rows < p || s.dataTranspose.cols != p) return false;
    Matrix block(p, p);
    for (int32_t c = 0; c < p; ++c)
        for (int32_t r = 0; r < p; ++r) block(r, c) = s.dualMatrix(r, c);
    EigenPairs e = symmetricEigen(block);
    Matrix g = core::multiply(s.dataTranspose, e.vectors);
    s.dualMatrix = std::move(e.vectors);
    s.secondaryCoords = std::move(g);
    return true;
}

double eigenValue(int32_t k) { return entry(state().slots.eigenValues, k); }

double eigenVectorComponent(int32_t k, int32_t j) { return cell(state().slots.axisMatrix, k, j); }

double coordinate(int32_t k, int32_t i, int32_t set) {
    if (set == 0) {
        // Reading from (0, 0) onwards refreshes the copy once, and later elements reuse it.
        if ((k == 0 && i == 0) || scaledCoordinatesStale()) rebuildScaledCoordinates();
        return cell(state().slots.scaledPrimaryCoords, k, i);
    }
    return cell(coordinatesOf(set), k, i);
}

double contribution(const double* weights, int32_t k, int32_t i, int32_t set) {
    const Matrix& m = coordinatesOf(set);
    const double lambda = eigenValue(k);
    // A zero eigenvalue would divide by zero, so it yields 0. Otherwise a coordinate 2 with weight
    // 0.5 and eigenvalue 4 gives 4 * 0.5 / 4 = 0.5.
    if (weights == nullptr || i < 0 || i >= m.rows || k < 0 || k >= m.cols || lambda == 0) return 0.0;
    const double c = m(i, k);
    return c * c * weights[i] / lambda;
}

// Squared cosine of row i with axis k over the first m axes: coordinates 3 and 4 with m = 2 give 9
// / 25 = 0.36 for k = 0. It is a share of the whole only when k < m.
double quality(int32_t m, int32_t k, int32_t i, int32_t set) {
    const Matrix& x = coordinatesOf(set);
    if (i < 0 || i >= x.rows || k < 0 || k >= x.cols) return 0.0;
    double s = 0;
    for (int32_t c = 0; c < std::min(m, x.cols); ++c) s += x(i, c) * x(i, c);
    return s == 0 ? 0.0 : x(i, k) * x(i, k) / s;
}

double distanceToCentre(int32_t m, int32_t i, int32_t set, int32_t raw) {
    SharedSlots& s = state().slots;
    const bool scaled = set == 1 && raw == 0;
    if (scaled && (i == 0 || scaledCoordinatesStale())) rebuildScaledCoordinates();
    const Matrix& x = scaled ? s.scaledPrimaryCoords : coordinatesOf(set);
    if (i < 0 || i >= x.rows) return 0.0;
    double sum = 0;
    for (int32_t c = 0; c < std::min(m, x.cols); ++c) sum += x(i, c) * x(i, c);
    const double d = std::sqrt(sum);
    // Row 0 restarts the running total, so rows must be read from 0 upwards, once each, before
    // shareOfDistances is called. Distances 3 and 1 then give shares 0.75 and 0.25.
    if (i == 0) s.distanceSum = 0;
    s.distanceSum += d;
    return d;
}

double shareOfDistances(double x) {
    const double total = state().slots.distanceSum;
    return total == 0 ? 0.0 : x / total;
}

}  // namespace datan
