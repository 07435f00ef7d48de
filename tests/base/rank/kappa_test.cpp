// Kappa building blocks: the agreement table of two raters, and the arithmetic
// exports on the cases worked by hand, with the refusals of their limits.
#include <cmath>

#include "../qualitative/tables.h"

namespace {

using Kappa = QualitativeTest;

TEST_F(Kappa, AgreementTableOverTheShorterRater) {
    // Rater A has one subject more than rater B; "D" is no category.
    loadTables({{"a", "b", "a", "c", "b", "a"}, {"a", "a", "a", "c", "D"}}, 3);
    loadModalities({"a", "b", "c"});
    InitMod(1, 1);  // a second list: the cell still reads the head's categories
    base::state().modalityLists.cursor = 1;
    const int32_t expected[3][3] = {{2, 1, 0}, {0, 0, 0}, {0, 0, 1}};  // [B's i][A's j]
    int32_t total = 0;
    for (int32_t i = 1; i <= 3; ++i)
        for (int32_t j = 1; j <= 3; ++j) {
            EXPECT_EQ(ClKCcd(i, j), expected[i - 1][j - 1]) << i << " " << j;
            total += ClKCcd(i, j);
        }
    EXPECT_EQ(total, 4);  // subject 5 ("b" by A, "D" by B) is in no cell
    EXPECT_EQ(base::state().modalityLists.cursor, 0u);
    EXPECT_EQ(ClKCcd(0, 1), 0);
    EXPECT_EQ(ClKCcd(1, 4), 0);
}

TEST_F(Kappa, WithoutASecondRaterTheCellIsRefused) {
    loadTables({{"a", "b"}}, 2);
    loadModalities({"a", "b"});
    EXPECT_EQ(ClKCcd(1, 1), 0);
}

TEST_F(Kappa, Arithmetic) {
    EXPECT_EQ(ClKK(1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(ClKK(0, 0.2, 0), 0.8);
    EXPECT_DOUBLE_EQ(ClKK(0.5, 0.8, 1), 0.6);
    EXPECT_DOUBLE_EQ(ClKK(0.4, 0.1, 2), 0.75);
    EXPECT_EQ(ClKm(1, 3), 4);
    EXPECT_EQ(ClKm(3, 1), 4);
    EXPECT_EQ(ClKm(INT32_MIN, INT32_MAX), std::pow(4294967295.0, 2));
    EXPECT_EQ(ClKNt(2, 3), 5);
    EXPECT_EQ(ClKSC(2, 3), 5);
    EXPECT_EQ(ClKSL(2, 3), 5);
    EXPECT_EQ(ClKNt(INT32_MAX, 1), 0);  // beyond 32 bits: refused
    EXPECT_EQ(ClKEC(46341, 46341, 2), 46341.0 * 46341 / 2);
    EXPECT_EQ(ClKEC(1, 2, 0), 0);
    EXPECT_EQ(ClKPo(0.25, 2), 2.25);
    EXPECT_EQ(ClKP(3, 0.25, 4, 1), 0.75);
    EXPECT_EQ(ClKP(3, 0.25, 4, 2), 0.75);
    EXPECT_EQ(ClKP(3, 0.25, 0, 1), 0);
    EXPECT_EQ(ClKq(1, 2, 3, 4, 1), 13);
    EXPECT_EQ(ClKq(1, 2, 3, 4, 0), 7);
    EXPECT_EQ(ClKPa(1.5, 2), 3.5);
    EXPECT_EQ(ClKd(1.5, 2), 3.5);
    EXPECT_EQ(ClQK(3, 4), 0.75);
    EXPECT_EQ(ClQK(3, 0), 0);
    EXPECT_EQ(ClKPa(kNan, 1), 0);
    EXPECT_EQ(ClKK(kInf, 0.5, 1), 0);
}

}  // namespace
