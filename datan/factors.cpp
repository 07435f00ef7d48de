// Diagonalisation with the symmetric solver, and the accessors of the factor slots.
#include "factors.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cells.h"
#include "eigen.h"
#include "loaders.h"
#include "matrix_ops.h"
#include "state.h"

namespace datan {
namespace {

const Matrix& coordinatesOf(int32_t set) {
    const SharedSlots& s = state().slots;
    return set == 1 ? s.primaryCoords : s.secondaryCoords;
}

}  // namespace

bool diagonalise(int32_t p, int32_t mode) {
    SharedSlots& s = state().slots;
    if (p <= 0) return false;
    if (mode == 1) {
        if (s.axisMatrix.rows != p || s.axisMatrix.cols != p || s.workMatrix.cols != p) return false;
        EigenPairs e = symmetricEigen(s.axisMatrix);
        SpareStorage& spare = state().spare;
        Matrix f = spare.matrix(s.workMatrix.rows, e.vectors.cols);
        multiplyInto(s.workMatrix, e.vectors, f);
        s.eigenValues = std::move(e.values);
        s.axisMatrix = std::move(e.vectors);
        spare.give(s.setPrimaryCoords(std::move(f)).data);
        state().pca.factorsFromInertia = state().pca.varWeights.size() == static_cast<std::size_t>(p);
        return true;
    }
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

void rebuildScaledCoordinates(SharedSlots& s) {
    const double n = static_cast<double>(column(0)->n);
    state().spare.give(std::move(s.scaledPrimaryCoords.detached.data));
    s.scaledPrimaryCoords.detached = Matrix();
    s.scaledPrimaryCoords.factor = std::sqrt(std::max(n - 1, 0.0));
    s.scaledPrimaryCoords.shared = true;
}

double contribution(const double* weights, int32_t k, int32_t i, int32_t set) {
    const Matrix& m = coordinatesOf(set);
    const double lambda = eigenValue(k);
    if (weights == nullptr || i < 0 || i >= m.rows || k < 0 || k >= m.cols || lambda == 0) return 0.0;
    const double c = m(i, k);
    return c * c * weights[i] / lambda;
}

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
    if (scaled && (i == 0 || scaledCoordinatesStale(s))) rebuildScaledCoordinates(s);
    const Matrix& x = scaled ? s.scaledBase() : coordinatesOf(set);
    if (i < 0 || i >= x.rows) return 0.0;
    const double factor = s.scaledPrimaryCoords.factor;
    double sum = 0;
    for (int32_t c = 0; c < std::min(m, x.cols); ++c) {
        const double v = scaled ? x(i, c) * factor : x(i, c);
        sum += v * v;
    }
    const double d = std::sqrt(sum);
    if (i == 0) s.distanceSum = 0;
    s.distanceSum += d;
    return d;
}

double shareOfDistances(double x) {
    const double total = state().slots.distanceSum;
    return total == 0 ? 0.0 : x / total;
}

}  // namespace datan
