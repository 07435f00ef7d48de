// Correspondence analysis through the eigenpairs of S S^T (or of S^T S when the table
// has fewer columns than rows: the same non-zero eigenvalues, U = S v / sqrt(lambda)).
#include "correspondence.h"

#include <algorithm>
#include <cmath>

#include "cells.h"
#include "contingency.h"
#include "eigen.h"
#include "loaders.h"
#include "memory_budget.h"
#include "matrix_ops.h"
#include "state.h"

namespace datan {

// Works on the smaller of S S^T and S^T S, then derives the other side's axes from S. The shared
// state is written only at the end, so a refused table leaves the previous results in place. A
// table with a single row or column is accepted and gives 0 factors.
std::optional<int32_t> analyseCorrespondence() {
    // Every record in the chain counts as active here, so supplementary records have to be
    // appended after this call.
    std::optional<Contingency> t = readContingency(0, -1);
    if (!t) return std::nullopt;
    const int32_t n = t->f.rows, l = t->f.cols;
    Matrix s(n, l);
    for (int32_t j = 0; j < l; ++j)
        for (int32_t i = 0; i < n; ++i) {
            const double rc = t->r[static_cast<std::size_t>(i)] * t->c[static_cast<std::size_t>(j)];
            // Residual from independence: f = 0.4 with both masses 0.5 gives (0.4 - 0.25) / 0.5 =
            // 0.3. An empty row or column gives 0 instead of 0 / 0.
            s(i, j) = rc > 0 ? (t->f(i, j) - rc) / std::sqrt(rc) : 0.0;
        }
    // Centring makes S lose one rank, so one eigenvalue is trivially 0. Keeping the first k pairs
    // relies on that one coming last.
    const int32_t k = std::min(n, l) - 1;
    const auto small = static_cast<uint64_t>(std::min(n, l));
    // The products are taken in 64 bits, since n * l can exceed the range of int32_t.
    if (!doublesFit(small * small + 3 * static_cast<uint64_t>(n) * static_cast<uint64_t>(l))) return std::nullopt;
    Matrix u;
    std::vector<double> lambda;
    if (n <= l) {
        EigenPairs e = symmetricEigen(core::multiply(s, core::transpose(s)));
        u = std::move(e.vectors);
        lambda = std::move(e.values);
    } else {
        EigenPairs e = symmetricEigen(crossProduct(s, s));
        u = core::multiply(s, e.vectors);
        for (int32_t c = 0; c < l; ++c) {
            const double root = e.values[static_cast<std::size_t>(c)] > 0 ? std::sqrt(e.values[static_cast<std::size_t>(c)]) : 0.0;
            // S v has length sqrt(lambda), so the division restores unit columns.
            for (double& x : u.column(c)) x = root > 0 ? x / root : 0.0;
        }
        orientColumns(u);
        lambda = std::move(e.values);
    }
    // The profiles need no centring: axes of non-zero eigenvalue are orthogonal to the roots of
    // the row masses. The full u is used, so g has one column more than the k eigenvalues kept.
    Matrix g = core::multiply(columnProfiles(*t), u);
    Matrix uk(n, k);
    for (int32_t c = 0; c < k; ++c)
        for (int32_t i = 0; i < n; ++i) uk(i, c) = u(i, c);
    lambda.resize(static_cast<std::size_t>(k));
    // V = S^T U_K Lambda^-1/2; a factor of eigenvalue 0 (a table of lower rank, such as
    // one with a row of zeros) has coordinates 0, not 0 / 0.
    Matrix v = crossProduct(s, uk);
    for (int32_t c = 0; c < k; ++c) {
        const double lam = lambda[static_cast<std::size_t>(c)];
        for (double& x : v.column(c)) x = lam > 0 ? x / std::sqrt(lam) : 0.0;
    }
    Matrix f = core::multiply(rowProfiles(*t), v);

    DatAnState& st = state();
    // The masses are moved out only now because both profile computations above read them.
    st.correspondence.rowMasses = std::move(t->r);
    st.correspondence.columnMasses = std::move(t->c);
    st.correspondence.rowAxes = std::move(uk);
    st.correspondence.columnAxes = std::move(v);
    st.slots.secondaryCoords = std::move(g);
    st.slots.primaryCoords = std::move(f);
    st.pca.factorsFromInertia = false;
    st.slots.eigenValues = std::move(lambda);
    return k;
}

namespace {

// Profile of each supplementary element (its counts over its own total) times the
// active standard coordinates axes(e, k) / sqrt(mass e): the transition formula.
Matrix project(const Matrix& counts, const Matrix& axes, const std::vector<double>& masses) {
    Matrix out(counts.cols, axes.cols);
    for (int32_t j = 0; j < counts.cols; ++j) {
        double total = 0;
        for (double x : counts.column(j)) total += x;
        // An element without counts has no profile, so it is skipped before the division by its
        // total.
        if (!(total > 0)) continue;
        for (int32_t k = 0; k < axes.cols; ++k) {
            double sum = 0;
            for (int32_t i = 0; i < counts.rows; ++i) {
                const double m = masses[static_cast<std::size_t>(i)];
                // A count of 3 out of 4 on an axis value of 0.5 with mass 0.25 adds 0.75 * 0.5 /
                // 0.5 = 0.75.
                if (m > 0) sum += counts(i, j) / total * axes(i, k) / std::sqrt(m);
            }
            out(j, k) = sum;
        }
    }
    return out;
}

// Records first ... first + count - 1 of n values each, one column per record.
std::optional<Matrix> records(int32_t first, int32_t count, int32_t n) {
    // Subtracting count from the chain length avoids overflow in first + count.
    if (first < 0 || count < 0 || first > columnCount() - count) return std::nullopt;
    Matrix m(n, count);
    for (int32_t j = 0; j < count; ++j) {
        const Sample* s = column(first + j);
        if (s->n != n || s->entered.size() != static_cast<std::size_t>(n)) return std::nullopt;
        std::copy(s->entered.begin(), s->entered.end(), m.column(j).begin());
    }
    return m;
}

}  // namespace

// The q supplementary columns are the records right after the l active ones, each with one value
// per active row. l must match the stored column masses, which ties the call to an earlier
// analysis.
bool projectSupplementaryColumns(int32_t l, int32_t q) {
    DatAnState& st = state();
    const CorrespondenceResults& ca = st.correspondence;
    if (l <= 0 || static_cast<std::size_t>(l) != ca.columnMasses.size()) return false;
    std::optional<Matrix> counts = records(l, q, static_cast<int32_t>(ca.rowMasses.size()));
    if (!counts) return false;
    st.correspondence.supplementaryColumns = project(*counts, ca.rowAxes, ca.rowMasses);
    return true;
}

bool projectSupplementaryRows(int32_t l, int32_t q, int32_t m) {
    DatAnState& st = state();
    const CorrespondenceResults& ca = st.correspondence;
    // The last test keeps l + q, the first supplementary row's record, within int32_t.
    if (l <= 0 || q < 0 || static_cast<std::size_t>(l) != ca.columnMasses.size() || q > INT32_MAX - l) return false;
    // Supplementary rows follow the q supplementary columns and hold l values each, so they
    // project on the column axes.
    std::optional<Matrix> counts = records(l + q, m, l);
    if (!counts) return false;
    st.correspondence.supplementaryRows = project(*counts, ca.columnAxes, ca.columnMasses);
    return true;
}

double supplementaryCoordinate(int32_t k, int32_t e, int32_t which) {
    const CorrespondenceResults& ca = state().correspondence;
    // The factor k is the matrix column and the element e its row; indices outside the matrix give
    // 0.
    return cell(which == 1 ? ca.supplementaryColumns : ca.supplementaryRows, k, e);
}

}  // namespace datan
