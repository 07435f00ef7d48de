// Column-major loops over the shared matrix type.
#include "matrix_ops.h"

#include <algorithm>
#include <cmath>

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

Matrix columnMeans(const Matrix& a) {
    Matrix m(a.rows, a.cols);
    for (int32_t c = 0; c < a.cols; ++c) {
        double sum = 0;
        for (double x : a.column(c)) sum += x;
        const double mean = sum / a.rows;
        for (double& x : m.column(c)) x = mean;
    }
    return m;
}

Matrix scaleByRootOfRows(const Matrix& a, int32_t a0) {
    return scale(a, 1.0 / std::sqrt(static_cast<double>(a.rows - a0)));
}

void multiplyInto(const Matrix& a, const Matrix& b, Matrix& out) {
    out = Matrix(a.rows, b.cols);
    // Blocks of rows and of the inner dimension, so that a tall operand is read once
    // and not once per result column. Each entry still sums k = 0 ... m - 1 in order,
    // one product at a time: the arithmetic of core::multiply.
    constexpr int32_t kRows = 512, kInner = 256;
    for (int32_t i0 = 0; i0 < a.rows; i0 += kRows) {
        const int32_t i1 = std::min(a.rows, i0 + kRows);
        for (int32_t k0 = 0; k0 < a.cols; k0 += kInner) {
            const int32_t k1 = std::min(a.cols, k0 + kInner);
            for (int32_t j = 0; j < b.cols; ++j) {
                double* o = out.column(j).data();
                for (int32_t k = k0; k < k1; ++k) {
                    const double w = b(k, j);
                    const double* in = a.column(k).data();
                    for (int32_t i = i0; i < i1; ++i) o[i] += in[i] * w;
                }
            }
        }
    }
}

void transposeInto(const Matrix& a, Matrix& out) { out = core::transpose(a); }

Matrix crossProduct(const Matrix& a, const Matrix& b) {
    Matrix p(a.cols, b.cols);
    for (int32_t j = 0; j < b.cols; ++j)
        for (int32_t i = 0; i < a.cols; ++i) p(i, j) = dot(a.column(i), b.column(j));
    return p;
}

Matrix gram(const Matrix& a) {
    Matrix p(a.cols, a.cols);
    for (int32_t j = 0; j < a.cols; ++j)
        for (int32_t i = 0; i <= j; ++i) p(i, j) = p(j, i) = dot(a.column(i), a.column(j));
    return p;
}

}  // namespace datan
