// Column-major loops over the shared matrix type.
#include "matrix_ops.h"

#include <algorithm>

#include "pairs.h"
#include "statistics.h"

namespace datan {

Matrix add(const Matrix& a, const Matrix& b) {
    Matrix s = a;
    for (std::size_t i = 0; i < s.data.size() && i < b.data.size(); ++i) s.data[i] += b.data[i];
    return s;
}

Matrix scale(const Matrix& a, double factor) {
    Matrix s = a;
    for (double& x : s.data) x *= factor;
    return s;
}

namespace {

// out(i, j) for i in [i0, i1), j in [j0, j1), one entry at a time.
void multiplyPlain(const Matrix& a, const Matrix& b, Matrix& out, int32_t i0, int32_t i1, int32_t j0, int32_t j1) {
    for (int32_t j = j0; j < j1; ++j)
        for (int32_t i = i0; i < i1; ++i) {
            double s = 0;
            for (int32_t k = 0; k < a.cols; ++k) s += a(i, k) * b(k, j);
            out(i, j) = s;
        }
}

}  // namespace

void multiplyInto(const Matrix& a, const Matrix& b, Matrix& out) {
    out.rows = a.rows;
    out.cols = b.cols;
    out.data.resize(static_cast<std::size_t>(a.rows) * static_cast<std::size_t>(b.cols));
    // Tiles of 4 rows by 4 columns of the product, held in registers while k runs over
    // the inner dimension; the rows go by blocks so that the block of A stays in cache
    // for every group of columns. Each entry still sums k = 0 ... m - 1 in order, one
    // product at a time, from 0: the arithmetic of core::multiply.
    constexpr int32_t kRows = 256;
    const int32_t n = a.rows, m = a.cols;
    const auto stride = static_cast<std::size_t>(n);
    for (int32_t i0 = 0; i0 < n; i0 += kRows) {
        const int32_t i1 = std::min(n, i0 + kRows);
        const int32_t tiled = i0 + (i1 - i0) / 4 * 4;
        int32_t j0 = 0;
        for (; j0 + 4 <= b.cols; j0 += 4) {
            for (int32_t i = i0; i < tiled; i += 4) {
                Pair acc[2][4] = {};
                const double* in = a.data.data() + i;
                for (int32_t k = 0; k < m; ++k, in += stride) {
                    const Pair x0 = loadPair(in), x1 = loadPair(in + 2);
                    for (int32_t c = 0; c < 4; ++c) {
                        const Pair wp = broadcast(b(k, j0 + c));
                        acc[0][c] += x0 * wp;
                        acc[1][c] += x1 * wp;
                    }
                }
                for (int32_t c = 0; c < 4; ++c) {
                    double* o = out.column(j0 + c).data() + i;
                    storePair(o, acc[0][c]);
                    storePair(o + 2, acc[1][c]);
                }
            }
            multiplyPlain(a, b, out, tiled, i1, j0, j0 + 4);
        }
        multiplyPlain(a, b, out, i0, i1, j0, b.cols);
    }
}

Matrix crossProduct(const Matrix& a, const Matrix& b) {
    Matrix p(a.cols, b.cols);
    for (int32_t j = 0; j < b.cols; ++j)
        for (int32_t i = 0; i < a.cols; ++i) p(i, j) = dot(a.column(i), b.column(j));
    return p;
}

GramAccumulator::GramAccumulator(int32_t p) : p_(static_cast<std::size_t>(p)), lanes_(p_ * p_ * 4, 0.0) {}

void GramAccumulator::add(const double* block, std::size_t stride, int32_t count) {
    const int32_t whole = count / 4 * 4;
    for (std::size_t a = 0; a < p_; ++a)
        for (std::size_t b = a; b < p_; ++b) {
            const double* xa = block + a * stride;
            const double* xb = block + b * stride;
            double* acc = lanes_.data() + (a * p_ + b) * 4;
            Pair s01 = loadPair(acc), s23 = loadPair(acc + 2);
            for (int32_t i = 0; i < whole; i += 4) {
                s01 += loadPair(xa + i) * loadPair(xb + i);
                s23 += loadPair(xa + i + 2) * loadPair(xb + i + 2);
            }
            // The rows past the last multiple of 4 (last block only) go to lane 0.
            for (int32_t i = whole; i < count; ++i) s01[0] += xa[i] * xb[i];
            storePair(acc, s01);
            storePair(acc + 2, s23);
        }
}

Matrix GramAccumulator::result() const {
    const auto p = static_cast<int32_t>(p_);
    Matrix g(p, p);
    for (std::size_t b = 0; b < p_; ++b)
        for (std::size_t a = 0; a <= b; ++a) {
            const double* acc = lanes_.data() + (a * p_ + b) * 4;
            g(static_cast<int32_t>(a), static_cast<int32_t>(b)) = g(static_cast<int32_t>(b), static_cast<int32_t>(a)) =
                (acc[0] + acc[1]) + (acc[2] + acc[3]);
        }
    return g;
}

Matrix gram(const Matrix& a) {
    Matrix p(a.cols, a.cols);
    for (int32_t j = 0; j < a.cols; ++j)
        for (int32_t i = 0; i <= j; ++i) p(i, j) = p(j, i) = dot(a.column(i), a.column(j));
    return p;
}

}  // namespace datan
