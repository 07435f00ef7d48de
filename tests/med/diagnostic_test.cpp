// Indices of the two-by-two table against hand formulas, the single-point ROC indices,
// and the mends: products of cells in double, Yule's Q with one zero product.
#include <cmath>

#include "fixture.h"

namespace {

// a = 40 true negatives, b = 10 false negatives, c = 20 false positives, d = 30 true
// positives, N = 100. Each figure is the hand formula beside it.
struct IndexCase {
    const char* name;
    int32_t selector;
    double expected;
};

const double kOrSpread = 1.96 * std::sqrt(1 / 40.0 + 1 / 10.0 + 1 / 20.0 + 1 / 30.0);
const double kRrSpread = 1.96 * std::sqrt(40.0 / (50 * 10) + 20.0 / (50 * 30));

const IndexCase kIndexCases[] = {
    {"N", 0, 100},
    {"Se", 1, 0.75},                  // 30 / 40
    {"Sp", 2, 40.0 / 60},
    {"one minus Sp", 3, 20.0 / 60},
    {"one minus Se", 4, 0.25},
    {"PPV", 5, 0.6},                  // 30 / 50
    {"NPV", 6, 0.8},                  // 40 / 50
    {"odds ratio", 7, 6},             // (30 / 20) / (10 / 40)
    {"relative risk", 8, 3},          // (30 / 50) / (10 / 50)
    {"prevalence", 9, 0.4},
    {"accuracy", 10, 0.7},
    {"OR lower", 11, 6 * std::exp(-kOrSpread)},
    {"OR upper", 12, 6 * std::exp(kOrSpread)},
    {"RR lower", 13, 3 * std::exp(-kRrSpread)},
    {"RR upper", 14, 3 * std::exp(kRrSpread)},
    {"Se lower", 15, 0.75 - 1.96 * std::sqrt(0.75 * 0.25 / 40)},
    {"Se upper", 16, 0.75 + 1.96 * std::sqrt(0.75 * 0.25 / 40)},
    {"Sp lower", 17, 40.0 / 60 - 1.96 * std::sqrt((40.0 / 60) * (20.0 / 60) / 60)},
    {"Sp upper", 18, 40.0 / 60 + 1.96 * std::sqrt((40.0 / 60) * (20.0 / 60) / 60)},
    {"LR positive", 19, 2.25},        // 0.75 / (1/3)
    {"LR negative", 20, 0.375},       // 0.25 / (2/3)
    {"Youden", 21, 0.75 + 40.0 / 60 - 1},
    {"Yule Q", 22, 1000.0 / 1400},    // (1200 - 200) / (1200 + 200)
    {"kappa", 23, 0.4},               // Po 0.7, Pe (20 + 30) / 100
    {"McNemar", 24, 100.0 / 30},      // (20 - 10)^2 / 30
    {"prevalence lower", 25, 0.4 - 1.96 * std::sqrt(0.4 * 0.6 / 100)},
    {"prevalence upper", 26, 0.4 + 1.96 * std::sqrt(0.4 * 0.6 / 100)},
    {"unknown selector", 27, 0},
};

class DiagnosticIndex : public MedTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(DiagnosticIndex, MatchesItsHandFormula) {
    for (int32_t s : {1, 2, 7, 8, 9}) Med_RetSeSp(40, 10, 20, 30, s);
    EXPECT_NEAR(Med_RetSeSp(40, 10, 20, 30, GetParam().selector), GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(HandFormulas, DiagnosticIndex, ::testing::ValuesIn(kIndexCases), CaseName());

TEST_F(MedTest, UndefinedRatiosGiveTheMarkerAndKeepOrResetTheStoredIndices) {
    EXPECT_EQ(Med_RetSeSp(10, 0, 0, 5, 1), 1.0);
    EXPECT_EQ(Med_RetSeSp(10, 0, 0, 5, 2), 1.0);
    EXPECT_EQ(Med_RetSeSp(10, 0, 0, 5, 19), 9999.0);  // Sp = 1
    EXPECT_EQ(Med_RetSeSp(0, 0, 0, 0, 1), 9999.0);    // b + d = 0: Se stays 1
    EXPECT_EQ(Med_RetSeSp(0, 0, 0, 0, 4), 0.0);
    EXPECT_EQ(Med_RetSeSp(40, 10, 20, 30, 7), 6.0);
    EXPECT_EQ(Med_RetSeSp(40, 0, 20, 30, 7), 9999.0);  // b = 0 sets the stored odds ratio to 0
    EXPECT_EQ(med::state().indices.oddsRatio, 0.0);
    EXPECT_EQ(Med_RetSeSp(40, 0, 20, 30, 8), 9999.0);
    EXPECT_EQ(med::state().indices.relativeRisk, 0.0);
    EXPECT_EQ(Med_RetSeSp(1, 3, 7, 1, 24), 1.6);        // (7 - 3)^2 / 10
    EXPECT_EQ(Med_RetSeSp(1, 0, 0, 1, 24), 9999.0);
}

// Mend: with exactly one of ad and bc equal to 0, Q is the defined -1 or +1.
TEST_F(MedTest, YuleQWithOneZeroProductIsPlusOrMinusOne) {
    EXPECT_EQ(Med_RetSeSp(5, 0, 3, 4, 22), 1.0);    // bc = 0
    EXPECT_EQ(Med_RetSeSp(0, 2, 3, 4, 22), -1.0);   // ad = 0
    EXPECT_EQ(Med_RetSeSp(0, 0, 3, 4, 22), 9999.0); // ad = bc = 0
}

// Mend: a 32-bit product of cells overflows from 46,341 subjects per cell and turned
// the odds ratio and Q negative; in double they stay what the table says.
TEST_F(MedTest, LargeCellsDoNotOverflowTheProducts) {
    EXPECT_NEAR(Med_RetSeSp(50000, 1, 1, 50000, 22), (2.5e9 - 1) / (2.5e9 + 1), 1e-15);
    EXPECT_EQ(Med_RetROC(50000, 1, 1, 50000, 2), 2.5e9);
    EXPECT_EQ(Med_RetROC(100000, 100000, 100000, 100000, 2), 1.0);
}

TEST_F(MedTest, SinglePointRocIndices) {
    EXPECT_EQ(Med_RetROC(40, 10, 20, 30, 0), 0.75);
    EXPECT_NEAR(Med_RetROC(40, 10, 20, 30, 1), 40.0 / 60, 1e-15);
    EXPECT_EQ(Med_RetROC(40, 10, 20, 30, 2), 6.0);  // 40 x 30 / (10 x 20)
    EXPECT_NEAR(Med_RetROC(40, 10, 20, 30, 3), (0.75 + 40.0 / 60) / 2, 1e-15);
    EXPECT_NEAR(Med_RetROC(40, 10, 20, 30, 4), 2.25, 1e-14);
    EXPECT_NEAR(Med_RetROC(40, 10, 20, 30, 5), (40.0 / 60) / 0.25, 1e-14);  // Sp / (1 - Se), as the host reads it
    EXPECT_EQ(Med_RetROC(10, 0, 0, 5, 4), 9999.0);  // Sp = 1
    EXPECT_EQ(Med_RetROC(10, 0, 0, 5, 5), 9999.0);  // Se = 1
    EXPECT_EQ(Med_RetROC(0, 1, 0, 4, 4), 9999.0);   // a + c = 0: no Sp
    EXPECT_EQ(Med_RetROC(0, 3, 0, 0, 0), 0.0);      // Se = 0 / 3
    EXPECT_EQ(Med_RetROC(40, 10, 20, 30, 6), 0.0);
}

}  // namespace
