// Column-major loops over the shared matrix type.
#include "matrix_ops.h"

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

void multiplyInto(const Matrix& a, const Matrix& b, Matrix& out) { out = core::multiply(a, b); }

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
