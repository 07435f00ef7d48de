// The operations that the multivariate analyses add to the dense-matrix kit: sum,
// product by a scalar, column means, scaling by sqrt(r - a), and the product and
// transpose written into a matrix that the caller provides.
#pragma once

#include <cstddef>
#include <vector>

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

// A^T A over a tall A that is never formed: A arrives by blocks of consecutive rows,
// and each entry is summed as gram sums it (datan::dot over whole columns: four
// interleaved partial sums), so that both give the same matrix bit for bit. Every
// block but the last holds a multiple of 4 rows.
class GramAccumulator {
public:
    explicit GramAccumulator(int32_t p);
    // count rows of the p columns, column j starting at block + j * stride.
    void add(const double* block, std::size_t stride, int32_t count);
    Matrix result() const;

private:
    std::size_t p_;
    std::vector<double> lanes_;  // per pair (a <= b), the four partial sums
};

}  // namespace datan
