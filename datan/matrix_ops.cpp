// Column-major loops over the shared matrix type.
#include "matrix_ops.h"

#include <cmath>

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
    for (int32_t j = 0; j < b.cols; ++j) {
        const auto bj = b.column(j);
        for (int32_t i = 0; i < a.cols; ++i) {
            const auto ai = a.column(i);
            double s = 0;
            for (std::size_t r = 0; r < ai.size() && r < bj.size(); ++r) s += ai[r] * bj[r];
            p(i, j) = s;
        }
    }
    return p;
}

}  // namespace datan
