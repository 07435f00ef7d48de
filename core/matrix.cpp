// Dense-matrix kit: plain loops over column-major storage. The inverse is Gauss-Jordan
// elimination on [A | I], the pivot being the first row of largest modulus.
#include "matrix.h"

#include <cmath>
#include <utility>

namespace core {

Matrix transpose(const Matrix& a) {
    Matrix t(a.cols, a.rows);
    for (int32_t c = 0; c < a.cols; ++c)
        for (int32_t r = 0; r < a.rows; ++r) t(c, r) = a(r, c);
    return t;
}

Matrix multiply(const Matrix& a, const Matrix& b) {
    // Operands that do not conform would be read past their storage.
    if (a.cols != b.rows) return {};
    Matrix p(a.rows, b.cols);
    // Column j of the product accumulates A's columns weighted by B(k, j), k ascending,
    // so each entry is the sum in the stated order while the inner loop runs down a
    // contiguous column.
    for (int32_t j = 0; j < b.cols; ++j) {
        const std::span<double> out = p.column(j);
        for (int32_t k = 0; k < a.cols; ++k) {
            const double w = b(k, j);
            const std::span<const double> in = a.column(k);
            for (std::size_t i = 0; i < out.size(); ++i) out[i] += in[i] * w;
        }
    }
    return p;
}

Matrix crossProduct(const Matrix& a) {
    return crossProductOfRows(a.rows, a.cols, [&](int32_t start, int32_t count, double* block) {
        const auto cols = static_cast<std::size_t>(a.cols);
        for (std::size_t c = 0; c < cols; ++c) {
            const double* in = a.column(static_cast<int32_t>(c)).data() + start;
            for (int32_t i = 0; i < count; ++i) block[static_cast<std::size_t>(i) * cols + c] = in[i];
        }
    });
}

Matrix subtract(const Matrix& a, const Matrix& b) {
    Matrix d = b;
    for (std::size_t i = 0; i < d.data.size() && i < a.data.size(); ++i) d.data[i] -= a.data[i];
    return d;
}

Matrix invert(const Matrix& a) {
    if (a.rows != a.cols) return {};
    const int32_t n = a.rows;
    Matrix w(n, 2 * n);
    for (int32_t c = 0; c < n; ++c) {
        for (int32_t r = 0; r < n; ++r) w(r, c) = a(r, c);
        w(c, n + c) = 1.0;
    }
    auto swapRows = [&](int32_t x, int32_t y, int32_t from) {
        for (int32_t c = from; c < 2 * n; ++c) std::swap(w(x, c), w(y, c));
    };
    // Row r minus f times row c, over the columns from c on.
    auto eliminate = [&](int32_t r, int32_t c) {
        const double f = w(r, c);
        if (f == 0.0) return;
        for (int32_t k = c; k < 2 * n; ++k) w(r, k) -= f * w(c, k);
    };
    for (int32_t c = 0; c < n; ++c) {
        int32_t p = c;
        double best = std::fabs(w(c, c));
        for (int32_t r = c + 1; r < n; ++r)
            if (std::fabs(w(r, c)) > best) {
                best = std::fabs(w(r, c));
                p = r;
            }
        // Only exact zeros make the matrix singular; NaN compares false and is kept.
        if (best == 0.0) return {};
        if (p != c) swapRows(p, c, c);
        const double pivot = w(c, c);
        if (pivot != 1.0)
            for (int32_t k = c; k < 2 * n; ++k) w(c, k) /= pivot;
        for (int32_t r = c + 1; r < n; ++r) eliminate(r, c);
    }
    for (int32_t c = n - 1; c >= 1; --c)
        for (int32_t r = 0; r < c; ++r) eliminate(r, c);
    Matrix inv(n, n);
    for (int32_t c = 0; c < n; ++c)
        for (int32_t r = 0; r < n; ++r) inv(r, c) = w(r, n + c);
    return inv;
}

Matrix covToCorr2(const Matrix& q) {
    if (q.rows != 2 || q.cols != 2) return {};
    const double d0 = q(0, 0) > 0 ? 1.0 / std::sqrt(q(0, 0)) : 0.0;
    const double d1 = q(1, 1) > 0 ? 1.0 / std::sqrt(q(1, 1)) : 0.0;
    Matrix r(2, 2);
    r(0, 0) = d0 * q(0, 0) * d0;
    r(0, 1) = d0 * q(0, 1) * d1;
    r(1, 0) = d1 * q(1, 0) * d0;
    r(1, 1) = d1 * q(1, 1) * d1;
    return r;
}

}  // namespace core
