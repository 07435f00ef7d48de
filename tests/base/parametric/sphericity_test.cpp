// Variance-covariance matrix and sphericity indices. Reference values from R 4.2:
// cov(m) and var(m[, j] - m[, i]) on a 6 x 4 repeated-measures table, and the small
// cases worked by hand.
#include "../fixture.h"
#include "repeated_table.h"

namespace {

// Six subjects (positions) under four measures.
const std::vector<std::vector<double>>& kMeasures = kRepeatedTable;

class Sphericity : public BaseTest {
protected:
    static void loadMeasures(const std::vector<std::vector<double>>& m) {
        for (std::size_t j = 0; j < m.size(); ++j) load(m[j], j == 0 ? 0 : 1);
    }
    static const core::Matrix& varCov() { return base::state().matrices.VarCovMatrix; }
};

TEST_F(Sphericity, MatrixAndIndicesMatchR) {
    loadMeasures(kMeasures);
    EXPECT_EQ(CalMatVarCov(4), 4);
    EXPECT_EQ(sampleCursor(), 3u);
    // cov(m)
    const double expected[4][4] = {{51.5, 39.5, 46.6, 35.3},
                                   {39.5, 66.1666666666667, 60.4, 60.1},
                                   {46.6, 60.4, 59.6, 56.2},
                                   {35.3, 60.1, 56.2, 61.9}};
    ASSERT_EQ(varCov().rows, 4);
    for (int32_t r = 0; r < 4; ++r)
        for (int32_t c = 0; c < 4; ++c) EXPECT_NEAR(varCov()(r, c), expected[r][c], 1e-12) << r << "," << c;
    CalScores(4);
    // max / min of var(m[, j] - m[, i]) over i < j, then over measures 1 ... 3
    EXPECT_NEAR(CalSpher(0, 3), 8.61744966442953, 1e-12);
    EXPECT_NEAR(CalSpher(1, 3), 1.83221476510067, 1e-12);
    // Two groups of two measures: variances of block 1, covariances between the blocks,
    // and the pooled matrix (V[1:2, 1:2] + V[3:4, 3:4]) / 2.
    EXPECT_NEAR(HomVarCov(2, 2, 1, 0, 1), 1.03859060402685, 1e-12);
    EXPECT_NEAR(HomVarCov(2, 2, 0, 1, 3), 1.71104815864023, 1e-12);
    EXPECT_NEAR(HomVarCov(2, 2, 0, 0, 4), 1.15271527152715, 1e-12);
    EXPECT_DOUBLE_EQ(HomVarCov(2, 2, 0, 0, 5), 1.0);  // one pooled covariance, 47.85
    // After mode 4 the sphericity index reads the pooled matrix: P(0, 0) .. P(1, 1).
    EXPECT_NEAR(CalSpher(0, 2), 64.0333333333333 / 47.85, 1e-12);
}

TEST_F(Sphericity, WorkedExamples) {
    loadMeasures({{1, 2, 3}, {2, 4, 6}});
    CalMatVarCov(2);
    EXPECT_DOUBLE_EQ(HomVarCov(1, 2, 0, 0, 1), 4);
    CalScores(2);
    EXPECT_DOUBLE_EQ(CalSpher(0, 1), 1);
    // V = [[4, 2, 1], [2, 5, 3], [1, 3, 6]]: S(0, 0) = 5, S(0, 1) = 8, S(1, 1) = 5.
    core::Matrix v(3, 3);
    const double values[] = {4, 2, 1, 2, 5, 3, 1, 3, 6};
    v.data.assign(values, values + 9);
    base::state().matrices.VarCovMatrix = v;
    CalScores(3);
    EXPECT_DOUBLE_EQ(CalSpher(0, 2), 1.6);
    // Covariances inside the block: 2, 1, 3 -> 3; a zero minimum gives 999, a negative
    // one a negative ratio.
    EXPECT_DOUBLE_EQ(HomVarCov(1, 3, 0, 0, 2), 3);
    base::state().matrices.VarCovMatrix(2, 0) = 0;
    EXPECT_DOUBLE_EQ(HomVarCov(1, 3, 0, 0, 2), 999.0);
    base::state().matrices.VarCovMatrix(2, 0) = -1;
    EXPECT_DOUBLE_EQ(HomVarCov(1, 3, 0, 0, 2), -3);
}

TEST_F(Sphericity, RefusedCallsChangeNothing) {
    loadMeasures(kMeasures);
    CalMatVarCov(4);
    CalScores(4);
    const base::BaseState before = base::state();
    EXPECT_EQ(CalMatVarCov(5), 0);  // four series only
    EXPECT_EQ(CalMatVarCov(0), 0);
    CalScores(5);
    CalScores(1);
    EXPECT_EQ(CalSpher(2, 2), 0);   // empty set
    EXPECT_EQ(CalSpher(0, 4), 0);   // S is 3 x 3
    EXPECT_EQ(CalSpher(-1, 2), 0);
    EXPECT_EQ(HomVarCov(2, 2, 2, 0, 1), 0);    // block 2 lies outside V
    EXPECT_EQ(HomVarCov(3, 2, 0, 0, 4), 0);    // 3 blocks of 2 need a 6 x 6 V
    EXPECT_EQ(HomVarCov(1, 1, 0, 0, 2), 0);    // no covariance in a block of one
    EXPECT_EQ(HomVarCov(1, 0, 0, 0, 1), 0);
    EXPECT_EQ(HomVarCov(1, INT32_MAX, 0, 0, 1), 0);
    EXPECT_EQ(HomVarCov(INT32_MAX, 2, 0, 0, 4), 0);
    EXPECT_EQ(HomVarCov(1, 4, 0, 0, 6), 0);    // S is 3 x 3
    EXPECT_EQ(base::state(), before);
    // Series of unequal length are refused.
    load({1, 2, 3}, 1);
    EXPECT_EQ(CalMatVarCov(5), 0);
}

TEST_F(Sphericity, ServesAFullSheet) {
    std::vector<double> a(static_cast<std::size_t>(base::kSheetRows));
    std::vector<double> b(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<double>(i % 1000);
        b[i] = 2 * a[i];
    }
    load(a);
    load(b, 1);
    EXPECT_EQ(CalMatVarCov(2), 2);
    EXPECT_DOUBLE_EQ(HomVarCov(1, 2, 0, 0, 1), 4);
}

}  // namespace
