// Two-way analysis of variance. Reference values from R 4.2, summary(aov()) with the
// error strata of each layout: warpbreaks and ToothGrowth for independent values, a
// 2 x 3 table of 4 subjects measured in every cell, and a split plot of 3 subjects
// per level of factor 1; and the small cases worked by hand.
#include <cmath>

#include "../fixture.h"

namespace {

// R: warpbreaks$breaks[order(wool, tension)], cells (wool A, tension L), (A, M) ...
const std::vector<double> kWarpbreaks = {
    26, 30, 54, 25, 70, 52, 51, 26, 67, 18, 21, 29, 17, 12, 18, 35, 30, 36, 36, 21, 24, 18, 10, 43, 28, 15, 26,
    27, 14, 29, 19, 29, 31, 41, 20, 44, 42, 26, 19, 16, 39, 28, 21, 39, 29, 20, 21, 24, 17, 13, 15, 15, 16, 28};
// R: ToothGrowth$len[order(supp, dose)], cells (OJ, 0.5), (OJ, 1) ... (VC, 2)
const std::vector<double> kToothGrowth = {
    15.2, 21.5, 17.6, 9.7,  14.5, 10,   8.2,  9.4,  16.5, 9.7,  19.7, 23.3, 23.6, 26.4, 20,   25.2, 25.8, 21.2, 14.5, 27.3,
    25.5, 26.4, 22.4, 24.5, 24.8, 30.9, 26.4, 27.3, 29.4, 23,   4.2,  11.5, 7.3,  5.8,  6.4,  10,   11.2, 11.2, 5.2,  7,
    16.5, 16.5, 15.2, 17.3, 22.5, 17.3, 13.6, 14.5, 18.8, 15.5, 23.6, 18.5, 33.9, 25.5, 26.4, 32.5, 26.7, 21.5, 23.3, 29.5};
// set.seed(13); d <- expand.grid(s = factor(1:4), B = factor(1:3), A = factor(1:2));
// d$y <- round(10 + 1.5 A + 0.7 B + 2 rnorm(4)[s] + rnorm(24), 1), ordered by A, B, s:
// subject k is the k-th value of every cell.
const std::vector<double> kSameSubjects = {14.5, 12.1, 17,   12.8, 13.6, 13.4, 15.4, 13.7, 13.3, 11.2, 16.7, 13.8,
                                           16.2, 13.2, 17.1, 14.8, 15.8, 15.7, 18.3, 13.7, 16.8, 14.7, 17.2, 13.4};
// set.seed(7); e <- expand.grid(k = 1:3, B = factor(1:3), A = factor(1:2)); subject
// s = (A, k); e$y <- round(20 + 2 A + B + 1.5 rnorm(6)[s] + rnorm(18), 1), by A, B, k.
const std::vector<double> kSplitPlot = {27.2, 21.1, 22.1, 29.6, 22.6, 25.7, 30.7, 23.5, 25.9,
                                        24.8, 22.7, 23.3, 25.4, 25.5, 25.4, 27.1, 26.8, 24.2};

struct Expected {
    double VF1, VF2, VI, VR, VResF1, VResF2, F1, F2, FI;
    int32_t dfF1, dfF2, dfI, dfR, dfResF1, dfResF2;
};

struct Case {
    const char* name;
    const std::vector<double>* values;
    int32_t a, b, r, layout, interaction;
    Expected e;
};

const Case kCases[] = {
    // summary(aov(breaks ~ wool * tension, warpbreaks))
    {"warpbreaks", &kWarpbreaks, 2, 3, 9, 1, 1,
     {450.666666667, 1017.12962963, 501.388888889, 119.689814815, 0, 0, 3.76529, 8.49805, 4.18907, 1, 2, 2, 48, 0, 0}},
    // summary(aov(breaks ~ wool + tension, warpbreaks))
    {"warpbreaks additive", &kWarpbreaks, 2, 3, 9, 1, 0,
     {450.666666667, 1017.12962963, 0, 134.957777778, 0, 0, 3.33932, 7.53665, 0, 1, 2, 0, 50, 0, 0}},
    // summary(aov(len ~ supp * factor(dose), ToothGrowth))
    {"ToothGrowth", &kToothGrowth, 2, 3, 10, 1, 1,
     {205.35, 1213.21716667, 54.1595, 13.1871481481, 0, 0, 15.57198, 91.99996, 4.10699, 1, 2, 2, 54, 0, 0}},
    {"ToothGrowth additive", &kToothGrowth, 2, 3, 10, 1, 0,
     {205.35, 1213.21716667, 0, 14.6504464286, 0, 0, 14.01664, 82.81093, 0, 1, 2, 0, 56, 0, 0}},
    // summary(aov(y ~ A * B + Error(s / (A * B)), d)): strata s:A, s:B, s:A:B
    {"same subjects", &kSameSubjects, 2, 3, 4, 2, 1,
     {15.6816666667, 0.212916666667, 0.232916666667, 0.964027777778, 1.28277777778, 0.708472222222, 12.22477,
      0.30053, 0.24161, 1, 2, 2, 6, 3, 6}},
    // summary(aov(y ~ A + B + Error(s / (A + B)), d)): the interaction joins the residual
    {"same subjects additive", &kSameSubjects, 2, 3, 4, 2, 0,
     {15.6816666667, 0.212916666667, 0, 0.78125, 1.28277777778, 0.708472222222, 12.22477, 0.30053, 0, 1, 2, 0, 8, 3,
      6}},
    // summary(aov(y ~ A * B + Error(s / B), e)): strata s and s:B
    {"subjects in factor 1", &kSplitPlot, 2, 3, 3, 3, 1,
     {0.568888888889, 13.1666666667, 0.275555555556, 0.681944444444, 18.7177777778, 0, 0.03039, 19.30754, 0.40407,
      1, 2, 2, 8, 4, 0}},
    {"subjects in factor 1 additive", &kSplitPlot, 2, 3, 3, 3, 0,
     {0.568888888889, 13.1666666667, 0, 0.600666666667, 18.7177777778, 0, 0.03039, 21.92009, 0, 1, 2, 0, 10, 4, 0}},
};

class TwoWay : public BaseTest {
protected:
    // Loads the a b cells of r values each, factor-1-major, and builds both factor chains.
    static void loadCells(const std::vector<double>& values, int32_t a, int32_t b, int32_t r) {
        for (int32_t c = 0; c < a * b; ++c) {
            const std::vector<double> cell(values.begin() + c * r, values.begin() + (c + 1) * r);
            load(cell, c == 0 ? 0 : 1);
        }
        for (int32_t g = 0; g < a; ++g) IDF1(r, b, g);
        for (int32_t h = 0; h < b; ++h) IDF2(r, a, b, h);
    }
};

class TwoWayAgainstR : public TwoWay, public ::testing::WithParamInterface<Case> {};

TEST_P(TwoWayAgainstR, MeanSquaresRatiosAndDegreesOfFreedom) {
    const Case& c = GetParam();
    loadCells(*c.values, c.a, c.b, c.r);
    ClA2(c.a, c.b, c.r, c.layout, c.interaction);
    const Expected& e = c.e;
    auto near = [](double expected, double actual, double digits) {
        EXPECT_NEAR(actual, expected, std::fabs(expected) * digits + 1e-12);
    };
    near(e.VF1, RetA2VF1(), 1e-10);
    near(e.VF2, RetA2VF2(), 1e-10);
    near(e.VI, RetA2VI(), 1e-10);
    near(e.VR, RetA2VR(), 1e-10);
    near(e.VResF1, RetA2VResF1(), 1e-10);
    near(e.VResF2, RetA2VResF2(), 1e-10);
    // R prints the F values to 5 decimals.
    EXPECT_NEAR(RetA2F1(), e.F1, 6e-6);
    EXPECT_NEAR(RetA2F2(), e.F2, 6e-6);
    EXPECT_NEAR(RetA2FI(), e.FI, 6e-6);
    EXPECT_EQ(RetA2ddlF1(), e.dfF1);
    EXPECT_EQ(RetA2ddlF2(), e.dfF2);
    EXPECT_EQ(RetA2ddlI(), e.dfI);
    EXPECT_EQ(RetA2ddlR(), e.dfR);
    EXPECT_EQ(RetA2ddlResF1(), e.dfResF1);
    EXPECT_EQ(RetA2ddlResF2(), e.dfResF2);
    near(e.VF1 * e.dfF1 + e.VF2 * e.dfF2 + e.VI * e.dfI, RetA2VC(), 1e-10);
}

INSTANTIATE_TEST_SUITE_P(R, TwoWayAgainstR, ::testing::ValuesIn(kCases), CaseName{});

TEST_F(TwoWay, WorkedExampleWithAndWithoutInteraction) {
    // Cells (0,0) = 1, 3; (0,1) = 5, 7; (1,0) = 2, 4; (1,1) = 6, 8.
    loadCells({1, 3, 5, 7, 2, 4, 6, 8}, 2, 2, 2);
    ClA2(2, 2, 2, 1, 1);
    EXPECT_DOUBLE_EQ(RetA2VC(), 34);
    EXPECT_DOUBLE_EQ(RetA2VR(), 2);
    EXPECT_EQ(RetA2ddlR(), 4);
    EXPECT_DOUBLE_EQ(RetA2F1(), 1);
    EXPECT_DOUBLE_EQ(RetA2F2(), 16);
    EXPECT_DOUBLE_EQ(RetA2FI(), 0);
    ClA2(2, 2, 2, 1, 0);
    EXPECT_EQ(RetA2ddlI(), 0);
    EXPECT_EQ(RetA2ddlR(), 5);
    EXPECT_DOUBLE_EQ(RetA2VR(), 1.6);
    EXPECT_DOUBLE_EQ(RetA2F1(), 1.25);
    EXPECT_DOUBLE_EQ(RetA2F2(), 20);
}

TEST_F(TwoWay, FactorGroupsPoolTheCellsAndServeTheBoxPlot) {
    loadCells({1, 2, 3, 4, 5, 6, 7, 8, 2, 3, 4, 5, 6, 7, 8, 90}, 2, 2, 4);
    EXPECT_EQ(RetF1N(0), 8);
    EXPECT_DOUBLE_EQ(RetF1M(0), 4.5);
    EXPECT_DOUBLE_EQ(RetF1M(1), 125.0 / 8);
    EXPECT_DOUBLE_EQ(RetF2M(0), 3);  // 1, 2, 3, 4, 2, 3, 4, 5
    EXPECT_DOUBLE_EQ(RetF2Med(-3), 3);
    EXPECT_DOUBLE_EQ(RetF1Sd(0), std::sqrt(6.0));
    EXPECT_EQ(RetF2N(2), 0);  // no such group
    EXPECT_LT(RetF2Q25(1), RetF2Q75(1));
    // Factor 2, level 1 holds 5, 6, 7, 8, 6, 7, 8, 90: with c = 1.5 on the quartiles,
    // 90 is an extreme; so it is in factor 1, level 1.
    EXPECT_EQ(RetNExtUp(1.5, 1, 0, 3), 1);
    EXPECT_DOUBLE_EQ(RettExtUp(1, 0, 3), 90);
    EXPECT_EQ(RetNExtUp(1.5, 1, 0, 2), 1);
    EXPECT_DOUBLE_EQ(RetMaxOutUp(1.5, 1, 0, 2), 8);
    // With set 4 the exports keep working on the factor record the last one reached.
    EXPECT_EQ(RetNExtUp(1.5, 0, 0, 4), 1);
    EXPECT_EQ(RetNExtUp(1.5, 0, 0, 2), 0);
}

TEST_F(TwoWay, FactorWalksLeaveTheCursorAfterTheirLastCell) {
    loadCells({1, 2, 3, 4, 5, 6}, 2, 3, 1);
    IDF1(1, 3, 0);
    EXPECT_EQ(sampleCursor(), 3u);
    IDF2(1, 2, 3, 1);  // cells 1 and 4, then 3 further links
    EXPECT_EQ(sampleCursor(), 7u);
    EXPECT_EQ(RetF2N(1), 2);
}

TEST_F(TwoWay, WithoutRepetitionReadsTheCellRecords) {
    // Cells 1, 2, 3 / 2, 4, 6 loaded one value each.
    const double cells[] = {1, 2, 3, 2, 4, 6};
    for (int32_t c = 0; c < 6; ++c) InitDataA2NoRep(&cells[c], c);
    for (int32_t g = 0; g < 2; ++g) IDF1(1, 3, g);
    for (int32_t h = 0; h < 3; ++h) IDF2(1, 2, 3, h);
    EXPECT_DOUBLE_EQ(RetF1M(1), 4);
    ClA2NoRep(2, 3);
    EXPECT_DOUBLE_EQ(RetA2VF1(), 6);
    EXPECT_DOUBLE_EQ(RetA2VF2(), 4.5);
    EXPECT_DOUBLE_EQ(RetA2VR(), 0.5);
    EXPECT_DOUBLE_EQ(RetA2F1(), 12);
    EXPECT_DOUBLE_EQ(RetA2F2(), 9);
    EXPECT_DOUBLE_EQ(RetA2VC(), 0);
    // The cells hold no statistics: the analysis with repetition refuses them.
    const base::TwoWayAnovaResults before = base::state().twoWay;
    ClA2(2, 3, 1, 1, 0);
    EXPECT_EQ(base::state().twoWay, before);
}

TEST_F(TwoWay, PerfectFitGivesTheMarkers) {
    // Additive cells without noise: the residual is 0.
    const double cells[] = {1, 2, 3, 2, 3, 4};
    for (int32_t c = 0; c < 6; ++c) InitDataA2NoRep(&cells[c], c);
    for (int32_t g = 0; g < 2; ++g) IDF1(1, 3, g);
    for (int32_t h = 0; h < 3; ++h) IDF2(1, 2, 3, h);
    ClA2NoRep(2, 3);
    EXPECT_DOUBLE_EQ(RetA2F1(), 99999999.0);
    EXPECT_DOUBLE_EQ(RetA2F2(), 99999999.0);
    // With repetition: every value of a cell equal, factor 1 without effect.
    loadCells({1, 1, 5, 5, 1, 1, 5, 5}, 2, 2, 2);
    ClA2(2, 2, 2, 1, 1);
    EXPECT_DOUBLE_EQ(RetA2VR(), 0);
    EXPECT_DOUBLE_EQ(RetA2F1(), 0);
    EXPECT_DOUBLE_EQ(RetA2F2(), 99999999.0);
    EXPECT_DOUBLE_EQ(RetA2FI(), 0);
}

TEST_F(TwoWay, ServesAFullSheet) {
    // 2 x 4 cells of 131,072 values, 1,048,576 in all; cell c holds c + (k mod 7).
    constexpr int32_t a = 2, b = 4, r = base::kSheetRows / 8;
    std::vector<double> cell(static_cast<std::size_t>(r));
    for (int32_t c = 0; c < a * b; ++c) {
        for (int32_t k = 0; k < r; ++k) cell[static_cast<std::size_t>(k)] = c + k % 7;
        load(cell, c == 0 ? 0 : 1);
    }
    for (int32_t g = 0; g < a; ++g) IDF1(r, b, g);
    for (int32_t h = 0; h < b; ++h) IDF2(r, a, b, h);
    EXPECT_EQ(RetF1N(1), b * r);
    ClA2(a, b, r, 2, 1);
    // Every subject k shifts all cells alike, so the cell effects are purely additive:
    // factor 1 moves by 4 and factor 2 by 1 per level, no interaction, no residual.
    EXPECT_EQ(RetA2ddlR(), (r - 1) * (a - 1) * (b - 1));
    // SS1: 2 levels of b r values, each 2 from the grand mean, on 1 df.
    EXPECT_NEAR(RetA2VF1(), 8.0 * b * r, 1e-9 * 8.0 * b * r);
    EXPECT_NEAR(RetA2VI(), 0, 1e-6);
    EXPECT_NEAR(RetA2VR(), 0, 1e-6);
}

TEST_F(TwoWay, RefusedCallsChangeNothing) {
    loadCells({1, 3, 5, 7, 2, 4, 6, 8}, 2, 2, 2);
    ClA2(2, 2, 2, 1, 1);
    const base::BaseState before = base::state();
    ClA2(2, 2, 3, 1, 1);    // cells hold 2 values, not 3
    ClA2(3, 2, 2, 1, 1);    // no third level
    ClA2(1, 2, 2, 1, 1);    // one level
    ClA2(2, 2, 1, 2, 1);    // repeated layout with one subject
    ClA2(2, 2, 2, 1, 1);    // same call twice is allowed: compare below
    ClA2NoRep(2, 2);        // groups of 4 values, not 2
    IDF1(3, 2, 0);          // cells hold 2 values
    IDF1(2, 2, 2);          // no cells (2, 0), (2, 1)
    IDF2(2, 2, 2, -1);
    IDF1(2, INT32_MAX, 1);
    IDF2(2, INT32_MAX, INT32_MAX, 0);
    IDF1(2, 0, 0);
    // Found by the fuzzer: a b r overflowed 64 bits before the size check, and a group
    // of INT32_MAX - 1 values was allocated before its cells were found too short.
    ClA2(INT32_MAX, INT32_MAX, INT32_MAX, 1, 1);
    ClA2(65536, 65536, 2, 1, 1);
    IDF1(INT32_MAX - 1, 1, 0);
    IDF2(INT32_MAX - 1, 1, 1, 0);
    EXPECT_EQ(base::state(), before);
}

}  // namespace
