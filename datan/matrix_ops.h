// The operations that the multivariate analyses add to the dense-matrix kit: sum,
// product by a scalar, column means, scaling by sqrt(r - a), and the product and
// transpose written into a matrix that the caller provides.
#pragma once

#include "core/matrix.h"

namespace datan {

using core::Matrix;

Matrix add(const Matrix& a, const Matrix& b);
Matrix scale(const Matrix& a, double factor);
// Every element of column j is the mean of column j of A.
Matrix columnMeans(const Matrix& a);
// Every element divided by sqrt(rows - a), a = 0 or 1.
Matrix scaleByRootOfRows(const Matrix& a, int32_t a0);
// out = A B and out = A^T, with the arithmetic of core::multiply and core::transpose;
// out is resized to the result's shape.
void multiplyInto(const Matrix& a, const Matrix& b, Matrix& out);
void transposeInto(const Matrix& a, Matrix& out);
// A^T B without forming A^T: entry (i, j) is the dot product of columns i and j.
Matrix crossProduct(const Matrix& a, const Matrix& b);
// A^T A, each entry computed once and mirrored.
Matrix gram(const Matrix& a);

}  // namespace datan
