// The operations that the multivariate analyses add to the dense-matrix kit: sum,
// product by a scalar, and the product written into a matrix that the caller provides.
#pragma once

#include <cstddef>
#include <vector>

#include "core/matrix.h"

namespace datan {

using core::Matrix;

Matrix add(const Matrix& a, const Matrix& b);
Matrix scale(const Matrix& a, double factor);
// out = A B, with the arithmetic of core::multiply; out is resized to the result's shape.
void multiplyInto(const Matrix& a, const Matrix& b, Matrix& out);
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
