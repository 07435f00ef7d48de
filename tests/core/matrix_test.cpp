// The matrix kit: the inverse against hand-worked cases and the invariant A^-1 A = I,
// the singular cases, and the products and differences against their definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "../case_name.h"
#include "core/matrix.h"

namespace {

using core::Matrix;

Matrix fromRows(std::initializer_list<std::initializer_list<double>> rows) {
    const auto r = static_cast<int32_t>(rows.size());
    const auto c = static_cast<int32_t>(rows.begin()->size());
    Matrix m(r, c);
    int32_t i = 0;
    for (const auto& row : rows) {
        int32_t j = 0;
        for (double x : row) m(i, j++) = x;
        ++i;
    }
    return m;
}

struct InverseCase {
    const char* name;
    Matrix a;
    Matrix expected;  // empty: singular
};

const InverseCase kInverseCases[] = {
    {"exchange at the first pivot", fromRows({{0, 1}, {1, 0}}), fromRows({{0, 1}, {1, 0}})},
    {"diagonal", fromRows({{2, 0}, {0, 4}}), fromRows({{0.5, 0}, {0, 0.25}})},
    {"zero column", fromRows({{1, 0}, {2, 0}}), Matrix{}},
    {"zero matrix", fromRows({{0, 0}, {0, 0}}), Matrix{}},
    {"dependent rows", fromRows({{1, 2}, {2, 4}}), Matrix{}},
    // Pivots of equal modulus: the upper row is taken, so the rows are not exchanged.
    {"tied pivots", fromRows({{-2, 1}, {2, 3}}), fromRows({{-0.375, 0.125}, {0.25, 0.25}})},
    {"one by one", fromRows({{8}}), fromRows({{0.125}})},
    {"three by three", fromRows({{4, -2, 1}, {-2, 4, -2}, {1, -2, 4}}),
     // R: solve(matrix(c(4, -2, 1, -2, 4, -2, 1, -2, 4), 3)) * 36 = (12 6 0; 6 15 6; 0 6 12)
     fromRows({{1.0 / 3.0, 1.0 / 6.0, 0.0}, {1.0 / 6.0, 5.0 / 12.0, 1.0 / 6.0}, {0.0, 1.0 / 6.0, 1.0 / 3.0}})},
};

class Inverse : public ::testing::TestWithParam<InverseCase> {};

TEST_P(Inverse, MatchesTheHandWorkedResult) {
    const InverseCase& c = GetParam();
    const Matrix before = c.a;
    const Matrix inv = core::invert(c.a);
    EXPECT_EQ(c.a, before);
    if (c.expected.empty()) {
        EXPECT_TRUE(inv.empty());
        EXPECT_EQ(inv.rows, 0);
        EXPECT_EQ(inv.cols, 0);
        return;
    }
    ASSERT_EQ(inv.rows, c.expected.rows);
    ASSERT_EQ(inv.cols, c.expected.cols);
    for (std::size_t i = 0; i < inv.data.size(); ++i) EXPECT_NEAR(inv.data[i], c.expected.data[i], 1e-15) << i;
}

INSTANTIATE_TEST_SUITE_P(HandWorked, Inverse, ::testing::ValuesIn(kInverseCases), CaseName());

TEST(MatrixKit, InverseTimesMatrixIsTheIdentity) {
    std::mt19937_64 rng(7);
    std::normal_distribution<double> d(0, 1);
    for (int32_t n : {1, 2, 3, 5, 11, 24}) {
        Matrix a(n, n);
        for (double& x : a.data) x = d(rng);
        const Matrix p = core::multiply(core::invert(a), a);
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = 0; j < n; ++j) EXPECT_NEAR(p(i, j), i == j ? 1.0 : 0.0, 1e-10) << n;
    }
    EXPECT_TRUE(core::invert(Matrix{}).empty());
}

TEST(MatrixKit, ProductsTransposesAndDifferences) {
    const Matrix a = fromRows({{1, 2, 3}, {4, 5, 6}});
    const Matrix b = fromRows({{7, 8}, {9, 10}, {11, 12}});
    EXPECT_EQ(core::multiply(a, b), fromRows({{58, 64}, {139, 154}}));
    EXPECT_EQ(core::transpose(a), fromRows({{1, 4}, {2, 5}, {3, 6}}));
    // A 1 x n row vector times an n x 1 column is their inner product.
    EXPECT_EQ(core::multiply(fromRows({{1, 2, 3}}), core::transpose(fromRows({{4, 5, 6}}))), fromRows({{32}}));
    // The second operand minus the first.
    EXPECT_EQ(core::subtract(fromRows({{1, 2}}), fromRows({{10, 20}})), fromRows({{9, 18}}));
}

TEST(MatrixKit, CovarianceToCorrelation) {
    EXPECT_EQ(core::covToCorr2(fromRows({{4, 2}, {2, 1}})), fromRows({{1, 1}, {1, 1}}));
    EXPECT_EQ(core::covToCorr2(fromRows({{0, 0}, {0, 1}})), fromRows({{0, 0}, {0, 1}}));
}

}  // namespace

namespace {

// Operands that do not conform give the empty matrix instead of a read past them.
TEST(MatrixKit, NonConformingOperandsGiveTheEmptyMatrix) {
    const Matrix a(2, 3), b(2, 2), column(3, 1);
    EXPECT_TRUE(core::multiply(a, b).empty());
    EXPECT_EQ(core::multiply(a, column).rows, 2);
    EXPECT_TRUE(core::invert(a).empty());
    EXPECT_TRUE(core::covToCorr2(column).empty());
    EXPECT_TRUE(core::covToCorr2(Matrix(3, 3)).empty());
}

}  // namespace
