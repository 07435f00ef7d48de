// Principal component analysis on the standardised variables, with observation and
// variable weights.
#include "pca.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "cells.h"
#include "loaders.h"
#include "matrix_ops.h"
#include "state.h"

namespace datan {
namespace {

// Records first ... first + count - 1, each of n values, standardised column by column
// with their own mean and sd; nullopt when a record is missing or of another length.
std::optional<Matrix> standardised(int32_t first, int32_t count, int32_t n, int32_t statisticsFrom) {
    if (first < 0 || count <= 0 || n <= 0 || first > columnCount() - count) return std::nullopt;
    Matrix x(n, count);
    for (int32_t j = 0; j < count; ++j) {
        const Sample* s = column(first + j);
        const Sample* stats = column(statisticsFrom < 0 ? first + j : statisticsFrom + j);
        if (s->n != n || s->entered.size() != static_cast<std::size_t>(n)) return std::nullopt;
        const std::span<double> out = x.column(j);
        for (int32_t i = 0; i < n; ++i)
            out[static_cast<std::size_t>(i)] = (s->entered[static_cast<std::size_t>(i)] - stats->mean) / stats->sd;
    }
    return x;
}

}  // namespace

bool buildInertiaMatrix(const double* varWeights, const double* obsWeights, int32_t p) {
    const int32_t n = column(0)->n;
    if (n < 2 || p <= 0 || !validWeights(varWeights, p) || !validWeights(obsWeights, n)) return false;
    std::optional<Matrix> xs = standardised(0, p, n, -1);
    if (!xs) return false;
    const double root = std::sqrt(static_cast<double>(n - 1));
    Matrix r = gram(*xs);
    for (double& v : r.data) v /= root * root;
    Matrix z = std::move(*xs);
    for (double& v : z.data) v /= root;
    Matrix transposed = core::transpose(z);
    for (int32_t j = 0; j < p; ++j) {
        const double weightRoot = std::sqrt(varWeights[j]);
        for (double& v : z.column(j)) v *= weightRoot;
    }
    const bool unitWeights = std::all_of(obsWeights, obsWeights + n, [](double w) { return w == 1.0; });
    Matrix c;
    if (unitWeights) {
        // Z^T Z = D R D: the correlations already summed, scaled by the roots of the
        // variable weights.
        c = r;
        for (int32_t j = 0; j < p; ++j)
            for (int32_t i = 0; i < p; ++i) c(i, j) *= std::sqrt(varWeights[i]) * std::sqrt(varWeights[j]);
    } else {
        Matrix wz = z;
        for (int32_t j = 0; j < p; ++j) {
            const std::span<double> col = wz.column(j);
            for (int32_t i = 0; i < n; ++i) col[static_cast<std::size_t>(i)] *= obsWeights[i];
        }
        c = crossProduct(z, wz);
    }

    DatAnState& st = state();
    st.pca.correlation = std::move(r);
    st.pca.varWeights.assign(varWeights, varWeights + p);
    st.pca.obsWeights.assign(obsWeights, obsWeights + n);
    st.slots.workMatrix = std::move(z);
    st.slots.dataTranspose = std::move(transposed);
    st.slots.axisMatrix = std::move(c);
    st.pca.factorsFromInertia = false;
    return true;
}

bool scaleFactors(int32_t k, int32_t rowsG, int32_t rowsS) {
    DatAnState& st = state();
    const Matrix& f = st.slots.primaryCoords;
    const std::vector<double>& w = st.pca.obsWeights;
    if (f.empty() || st.slots.dataTranspose.cols != f.rows || w.size() != static_cast<std::size_t>(f.rows))
        return false;
    std::vector<double> rootW(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) rootW[i] = std::sqrt(w[i]);
    Matrix rootWf = f;
    for (int32_t c = 0; c < f.cols; ++c) {
        const std::span<double> col = rootWf.column(c);
        for (std::size_t i = 0; i < col.size(); ++i) col[i] *= rootW[i];
    }
    // G = dataTranspose W F. Right after the diagonalisation, with V the eigenvectors
    // of C = Z^T W Z and Z = dataTranspose^T D: G = D^-1 Z^T W Z V = D^-1 V Lambda,
    // p x p work instead of n x p x p. Otherwise (or with a variable of weight 0) the
    // product itself.
    const std::vector<double>& vw = st.pca.varWeights;
    const Matrix& v = st.slots.axisMatrix;
    const bool closedForm = st.pca.factorsFromInertia && v.rows == f.cols && v.cols == f.cols &&
                            st.slots.eigenValues.size() == static_cast<std::size_t>(f.cols) &&
                            std::all_of(vw.begin(), vw.end(), [](double x) { return x > 0; });
    Matrix g;
    if (closedForm) {
        g = Matrix(v.rows, v.cols);
        for (int32_t c = 0; c < v.cols; ++c)
            for (int32_t j = 0; j < v.rows; ++j)
                g(j, c) = v(j, c) * st.slots.eigenValues[static_cast<std::size_t>(c)] / std::sqrt(vw[static_cast<std::size_t>(j)]);
    } else {
        Matrix wf = f;
        for (int32_t c = 0; c < f.cols; ++c)
            for (int32_t i = 0; i < f.rows; ++i) wf(i, c) *= w[static_cast<std::size_t>(i)];
        multiplyInto(st.slots.dataTranspose, wf, g);
    }
    // A factor of eigenvalue 0 has no scale: its scaled coordinates are 0.
    auto divide = [&](Matrix& m, int32_t rows) {
        const int32_t cols = std::min({std::max(k, 0), m.cols, static_cast<int32_t>(st.slots.eigenValues.size())});
        rows = std::min(std::max(rows, 0), m.rows);
        for (int32_t c = 0; c < cols; ++c) {
            const double lambda = st.slots.eigenValues[static_cast<std::size_t>(c)];
            for (int32_t i = 0; i < rows; ++i) m(i, c) = lambda > 0 ? m(i, c) / std::sqrt(lambda) : 0.0;
        }
    };
    divide(g, rowsG);
    divide(rootWf, rowsS);
    st.slots.secondaryCoords = std::move(g);
    st.slots.dualMatrix = std::move(rootWf);
    return true;
}

double correlationAt(int32_t j, int32_t l) {
    const Matrix& r = state().pca.correlation;
    if (j < 0 || l < 0 || j >= r.rows || l >= r.cols) return 0.0;
    if (j == l) return 1.0;
    const double v = r(j, l);
    return v > 1 ? 1.0 : v < -1 ? -1.0 : v;
}

bool projectSupplementaryObservations(int32_t p) {
    DatAnState& st = state();
    const Matrix& v = st.slots.axisMatrix;
    if (p <= 0 || p > columnCount() / 2 || v.rows != p || st.pca.varWeights.size() != static_cast<std::size_t>(p))
        return false;
    std::optional<Matrix> xs = standardised(p, p, column(p)->n, 0);
    if (!xs) return false;
    for (int32_t j = 0; j < p; ++j)
        for (double& x : xs->column(j)) x *= std::sqrt(st.pca.varWeights[static_cast<std::size_t>(j)]);
    st.pca.supplementaryObs = core::multiply(*xs, v);
    return true;
}

bool projectSupplementaryVariables(int32_t first, int32_t q) {
    DatAnState& st = state();
    const Matrix& s = st.slots.dualMatrix;
    const std::vector<double>& w = st.pca.obsWeights;
    const int32_t n = s.rows;
    if (n < 2 || first < 0 || first >= columnCount() || w.size() != static_cast<std::size_t>(n) ||
        column(first)->n != n)
        return false;
    std::optional<Matrix> xs = standardised(first, q, n, -1);
    if (!xs) return false;
    // (Xs / sqrt(n - 1))^T W F / sqrt(lambda) = (Xs / sqrt(n - 1))^T sqrt(W) S: the
    // weights of the active variables' coordinates.
    const double root = std::sqrt(static_cast<double>(n - 1));
    for (int32_t j = 0; j < q; ++j) {
        const std::span<double> c = xs->column(j);
        for (int32_t i = 0; i < n; ++i) c[static_cast<std::size_t>(i)] *= std::sqrt(w[static_cast<std::size_t>(i)]) / root;
    }
    st.pca.supplementaryVars = crossProduct(*xs, s);
    return true;
}

}  // namespace datan
