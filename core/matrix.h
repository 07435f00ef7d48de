// Dense matrices of doubles, stored by columns, with the products, differences and
// the Gauss-Jordan inverse that the linear models and the multivariate analyses share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace core {

// rows x cols doubles, column after column: element (r, c) is entry r of column c.
// An empty matrix has rows = cols = 0.
struct Matrix {
    int32_t rows = 0;
    int32_t cols = 0;
    std::vector<double> data;

    Matrix() = default;
    Matrix(int32_t r, int32_t c) : rows(r), cols(c), data(static_cast<std::size_t>(r) * static_cast<std::size_t>(c)) {}

    bool empty() const { return rows == 0 || cols == 0; }
    double& operator()(int32_t r, int32_t c) { return data[index(r, c)]; }
    double operator()(int32_t r, int32_t c) const { return data[index(r, c)]; }
    std::span<double> column(int32_t c) {
        return {data.data() + index(0, c), static_cast<std::size_t>(rows)};
    }
    std::span<const double> column(int32_t c) const {
        return {data.data() + index(0, c), static_cast<std::size_t>(rows)};
    }
    bool operator==(const Matrix&) const = default;

private:
    std::size_t index(int32_t r, int32_t c) const {
        return static_cast<std::size_t>(c) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(r);
    }
};

// Each operation returns a new matrix and leaves its operands unchanged. Shapes are
// the callers' to make conform; operands that do not (A's columns against B's rows in
// a product, a matrix that is not square for the inverse, not 2 x 2 for covToCorr2)
// give the empty matrix rather than a read past their storage.
Matrix transpose(const Matrix& a);
// (i, j) = sum over k = 0 ... m - 1, in that order, of A(i, k) B(k, j).
Matrix multiply(const Matrix& a, const Matrix& b);
// B - A: the second operand minus the first.
Matrix subtract(const Matrix& a, const Matrix& b);
// A^-1 by Gauss-Jordan elimination with partial pivoting, or the empty matrix when a
// pivot column holds only exact zeros. There is no tolerance.
Matrix invert(const Matrix& a);
// A'A, equal entry for entry to multiply(transpose(a), a) (the same products summed in
// the same order) without forming the transpose: O(rows cols^2) time, O(cols^2) memory.
Matrix crossProduct(const Matrix& a);

// Calls f(i, row) for i = 0 ... rows - 1 in order, row pointing at the cols entries of
// row i laid side by side. Rows are gathered a block at a time, so that a pass over a
// tall matrix reads each column sequentially.
template <typename F>
void forEachRow(const Matrix& a, F&& f) {
    constexpr int32_t kBlock = 256;
    const auto cols = static_cast<std::size_t>(a.cols);
    std::vector<double> block(kBlock * cols);
    for (int32_t start = 0; start < a.rows; start += kBlock) {
        const int32_t count = std::min(kBlock, a.rows - start);
        for (std::size_t c = 0; c < cols; ++c) {
            const double* in = a.column(static_cast<int32_t>(c)).data() + start;
            for (int32_t i = 0; i < count; ++i) block[static_cast<std::size_t>(i) * cols + c] = in[i];
        }
        for (int32_t i = 0; i < count; ++i) f(start + i, block.data() + static_cast<std::size_t>(i) * cols);
    }
}

// crossProduct of the rows x cols matrix whose rows fill(start, count, block) writes a
// block at a time, row after row (count rows of cols entries), without the matrix
// itself. Entry (r, c) gathers A(i, r) A(i, c) for i ascending; (c, r) would add the
// same products in the same order, so only the upper triangle is summed, then mirrored.
template <typename Fill>
Matrix crossProductOfRows(int32_t rows, int32_t cols, Fill&& fill) {
    constexpr int32_t kBlock = 256;
    const auto k = static_cast<std::size_t>(cols);
    std::vector<double> block(kBlock * k), g(k * k);
    for (int32_t start = 0; start < rows; start += kBlock) {
        const int32_t count = std::min(kBlock, rows - start);
        fill(start, count, block.data());
        for (int32_t i = 0; i < count; ++i) {
            const double* row = block.data() + static_cast<std::size_t>(i) * k;
            for (std::size_t r = 0; r < k; ++r) {
                const double w = row[r];
                double* out = g.data() + r * k;
                for (std::size_t c = r; c < k; ++c) out[c] += w * row[c];
            }
        }
    }
    Matrix p(cols, cols);
    for (std::size_t r = 0; r < k; ++r)
        for (std::size_t c = r; c < k; ++c)
            p(static_cast<int32_t>(r), static_cast<int32_t>(c)) = p(static_cast<int32_t>(c), static_cast<int32_t>(r)) =
                g[r * k + c];
    return p;
}

// D Q D for a 2 x 2 block, d_i = 1 / sqrt(Q_ii) when Q_ii > 0 and 0 otherwise.
Matrix covToCorr2(const Matrix& q);

}  // namespace core
