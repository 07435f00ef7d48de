// ROC areas: from the curve's points against pROC, from ordinal ratings against the
// published example of Hanley and McNeil (1982) and a subject-by-subject count of Q1
// and Q2, the comparison of two areas, and the number of subjects.
#include <algorithm>
#include <cmath>
#include <set>

#include "fixture.h"
#include "tables/hanley_mcneil.h"

namespace {

// Curve points of test `test` (values in sample `test`, status in table / list `test`)
// the way the host draws them: one threshold per distinct value, from the top.
void areaOfValues(int32_t test, const std::vector<double>& values) {
    std::set<double, std::greater<>> thresholds(values.begin(), values.end());
    std::vector<double> se{0}, sp{1};
    const double diseased = Med_Insp(test, 0), healthy = Med_Insp(test, 1);
    for (double t : thresholds) {
        se.push_back(Med_DenSe(0, 0, t, 1, test, 0) / diseased);   // diseased with v >= t
        sp.push_back(Med_DenSe(1, 1, t, 1, test, 0) / healthy);    // healthy with v < t
    }
    Med_AUCROCNum(se.data(), sp.data(), static_cast<int32_t>(se.size()), test);
}

TEST_F(MedTest, AreaFromPointsOfTheCurve) {
    loadLabels({"M", "S"}, 0);
    loadList({"M", "S"}, 0);
    const double se[] = {0, 0.5, 1}, sp[] = {1, 0.75, 0};
    Med_AUCROCNum(se, sp, 3, 0);
    EXPECT_DOUBLE_EQ(Med_RetAUCROC(0, 0), 0.625);  // 0.25 x 0.25 + 0.75 x 0.75
    EXPECT_DOUBLE_EQ(Med_RetAUCROC(0, 2), 0.625 / 1.375);
    EXPECT_DOUBLE_EQ(Med_RetAUCROC(0, 3), 2 * 0.625 * 0.625 / 1.625);
    EXPECT_EQ(Med_RetAUCROC(0, 4), 0.0);
    // A trapezoid sum above 1 is capped.
    const double sp2[] = {1, 0, -1};
    const double se2[] = {1, 1, 1};
    Med_AUCROCNum(se2, sp2, 3, 0);
    EXPECT_EQ(Med_RetAUCROC(0, 0), 1.0);
}

// pROC 1.18: auc(aSAH$outcome, aSAH$s100b, levels = c("Good", "Poor"), direction = "<")
// = 0.731368563686; with aSAH$ndka 0.61195799458.
TEST_F(MedTest, AreaOfAQuantitativeTestMatchesPRoc) {
    const Csv csv("asah.csv");
    const auto outcome = csv.text("outcome");
    for (int32_t t = 0; t < 2; ++t) {
        loadLabels(outcome, t);
        loadList({"Poor", "Good"}, t);
    }
    const auto s100b = csv.numbers("s100b"), ndka = csv.numbers("ndka");
    loadValues(s100b, 0);
    loadValues(ndka, 1);
    areaOfValues(0, s100b);
    areaOfValues(1, ndka);
    EXPECT_NEAR(Med_RetAUCROC(0, 0), 0.731368563686, 1e-12);
    EXPECT_NEAR(Med_RetAUCROC(1, 0), 0.61195799458, 1e-11);
    // Independent groups: |A0 - A1| / sqrt(SE0^2 + SE1^2).
    const double se0 = Med_RetAUCROC(0, 1), se1 = Med_RetAUCROC(1, 1);
    EXPECT_NEAR(Med_CompAUCROC(1, 1), std::fabs(0.731368563686 - 0.61195799458) / std::hypot(se0, se1), 1e-10);
    EXPECT_DOUBLE_EQ(Med_RetSE_AUCROC(), std::hypot(se0, se1));
    // Paired: a mean area below 0.7 has no column in the correlation table.
    EXPECT_EQ(Med_CompAUCROC(2, 1), 9999.0);
    EXPECT_DOUBLE_EQ(Med_RetSE_AUCROC(), std::hypot(se0, se1));
}

// Hanley and McNeil (1982), Table 1: 58 normal and 51 abnormal CT images rated 1
// (definitely normal) to 5 (definitely abnormal); A = 0.893, SE = 0.032.
TEST_F(MedTest, AreaOfAnOrdinalTestMatchesThePublishedExample) {
    const int normal[] = {33, 6, 6, 11, 2}, abnormal[] = {3, 2, 2, 11, 33};
    std::vector<std::string> status, rating;
    for (int c = 0; c < 5; ++c) {
        for (int i = 0; i < normal[c]; ++i) status.push_back("normal"), rating.push_back(std::to_string(c + 1));
        for (int i = 0; i < abnormal[c]; ++i) status.push_back("abnormal"), rating.push_back(std::to_string(c + 1));
    }
    status.push_back("other"), rating.push_back("3");  // neither status: ignored
    loadLabels(status, 0);
    loadList({"abnormal", "normal"}, 0);
    loadLabels(rating, 1);
    loadList({"1", "2", "3", "4", "5"}, 1);
    Med_AUCROCCat(0);
    EXPECT_NEAR(Med_RetAUCROC(0, 0), 0.893, 5e-4);
    EXPECT_NEAR(Med_RetAUCROC(0, 1), 0.032, 5e-4);

    // Q1 and Q2 by a count over subjects: Q1 averages, over one normal and two abnormal
    // subjects, 1 when both abnormal rate higher, 1/2 when one is higher and one tied,
    // 1/3 when both are tied; Q2 the same with two normal and one abnormal.
    std::vector<int> n, a;
    for (int c = 0; c < 5; ++c) {
        n.insert(n.end(), normal[c], c);
        a.insert(a.end(), abnormal[c], c);
    }
    auto score = [](int higher1, int higher2) {
        const int above = (higher1 > 0) + (higher2 > 0), tied = (higher1 == 0) + (higher2 == 0);
        if (above == 2) return 1.0;
        if (above == 1 && tied == 1) return 0.5;
        if (tied == 2) return 1.0 / 3;
        return 0.0;
    };
    double q1 = 0, q2 = 0;
    for (int y : n)
        for (int x1 : a)
            for (int x2 : a) q1 += score(x1 - y, x2 - y);
    for (int x : a)
        for (int y1 : n)
            for (int y2 : n) q2 += score(x - y1, x - y2);
    const double nn = double(n.size()), na = double(a.size());
    q1 /= nn * na * na;
    q2 /= na * nn * nn;
    EXPECT_NEAR(Med_RetAUCROC(0, 2), q1, 1e-12);
    EXPECT_NEAR(Med_RetAUCROC(0, 3), q2, 1e-12);
}

// pROC 1.18: auc(aSAH$outcome, as.numeric(aSAH$wfns), levels = c("Good", "Poor"),
// direction = "<") = 0.823678861789.
TEST_F(MedTest, AreaOfAnOrdinalTestMatchesPRoc) {
    const Csv csv("asah.csv");
    loadLabels(csv.text("outcome"), 0);
    loadList({"Poor", "Good"}, 0);
    loadLabels(csv.text("wfns"), 1);
    loadList({"1", "2", "3", "4", "5"}, 1);
    Med_AUCROCCat(0);
    EXPECT_NEAR(Med_RetAUCROC(0, 0), 0.823678861789, 1e-12);
}

// Kendall's tau-b by its definition over all pairs.
double tauByPairs(const std::vector<int>& x, const std::vector<int>& y) {
    double s = 0, tx = 0, ty = 0;
    const double n = double(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = i + 1; j < x.size(); ++j) {
            const int dx = (x[i] > x[j]) - (x[i] < x[j]), dy = (y[i] > y[j]) - (y[i] < y[j]);
            s += dx * dy;
            tx += dx == 0;
            ty += dy == 0;
        }
    const double pairs = n * (n - 1) / 2;
    return s / std::sqrt((pairs - tx) * (pairs - ty));
}

TEST_F(MedTest, PairedOrdinalComparisonUsesKendallsTauB) {
    // Two ordinal tests on the same 60 subjects, tied ratings on 5 categories.
    std::vector<std::string> status, test0, test1;
    std::vector<int> x[2], y[2];
    uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 16; };
    for (int i = 0; i < 60; ++i) {
        const int g = i % 2;
        const int base = static_cast<int>(next() % 3) + 2 * (1 - g);
        const int r0 = std::min(4, base), r1 = std::min(4, base + static_cast<int>(next() % 2));
        status.push_back(g == 0 ? "M" : "S");
        test0.push_back(std::to_string(r0 + 1));
        test1.push_back(std::to_string(r1 + 1));
        x[g].push_back(r0);
        y[g].push_back(r1);
    }
    loadLabels(status, 0);
    loadList({"M", "S"}, 0);
    loadLabels(test0, 1);
    loadList({"1", "2", "3", "4", "5"}, 1);
    loadLabels(status, 2);
    loadList({"M", "S"}, 2);
    loadLabels(test1, 3);
    loadList({"1", "2", "3", "4", "5"}, 3);
    Med_AUCROCCat(0);
    Med_AUCROCCat(1);
    const double a0 = Med_RetAUCROC(0, 0), a1 = Med_RetAUCROC(1, 0);
    const double se0 = Med_RetAUCROC(0, 1), se1 = Med_RetAUCROC(1, 1);
    ASSERT_GE((a0 + a1) / 2, 0.7);
    const double tau = (tauByPairs(x[0], y[0]) + tauByPairs(x[1], y[1])) / 2;
    const int row = std::min(45, static_cast<int>(50 * tau));
    const int column = static_cast<int>(std::floor(((a0 + a1) / 2 - 0.675) / 0.025 + 1e-12));
    const double rA = med::areaCorrelation(row, column);
    const double seDiff = std::sqrt(se0 * se0 + se1 * se1 - 2 * rA * se0 * se1);
    EXPECT_NEAR(Med_CompAUCROC(2, 2), std::fabs(a0 - a1) / seDiff, 1e-12);
    EXPECT_NEAR(Med_RetSE_AUCROC(), seDiff, 1e-15);
}

TEST_F(MedTest, PairedQuantitativeComparisonSplitsTheSamplesAndReadsRow45) {
    // Test 1 is test 0 plus a small shift: r is above 0.95 in both groups.
    std::vector<double> v0, v1;
    std::vector<std::string> status;
    for (int i = 0; i < 40; ++i) {
        const bool diseased = i % 2 == 0;
        const double v = (diseased ? 3.0 : 0.0) + (i % 7);
        v0.push_back(v);
        v1.push_back(v + 0.1 * (i % 3));
        status.push_back(diseased ? "M" : "S");
    }
    for (int32_t t = 0; t < 2; ++t) {
        loadLabels(status, t);
        loadList({"M", "S"}, t);
    }
    loadValues(v0, 0);
    loadValues(v1, 1);
    areaOfValues(0, v0);
    areaOfValues(1, v1);
    const double a0 = Med_RetAUCROC(0, 0), a1 = Med_RetAUCROC(1, 0);
    const double se0 = Med_RetAUCROC(0, 1), se1 = Med_RetAUCROC(1, 1);
    const int column = static_cast<int>(std::floor(((a0 + a1) / 2 - 0.675) / 0.025 + 1e-12));
    ASSERT_GE(column, 1);
    const double rA = med::areaCorrelation(45, column);
    EXPECT_NEAR(Med_CompAUCROC(2, 1), std::fabs(a0 - a1) / std::sqrt(se0 * se0 + se1 * se1 - 2 * rA * se0 * se1), 1e-12);
    ASSERT_EQ(med::state().samples.records.size(), 6u);
    EXPECT_EQ(med::state().samples.records[2].n, 20);
    EXPECT_EQ(med::state().samples.records[5].entered[0], 1.1);  // test 1 of the first second-label subject
    EXPECT_EQ(med::areaCorrelation(45, 1), 0.88);
    EXPECT_EQ(med::areaCorrelation(25, 12), 0.32);
    EXPECT_EQ(med::areaCorrelation(1, 8), 0.01);
    EXPECT_EQ(med::areaCorrelation(0, 3), 0.0);
}

TEST_F(MedTest, IdenticalAreasGiveTheZeroStandardErrorMarker) {
    loadLabels({"M", "S"}, 0);
    loadList({"M", "S"}, 0);
    const double se[] = {0, 1, 1}, sp[] = {1, 1, 0};  // a perfect test: A = 1, SE = 0
    Med_AUCROCNum(se, sp, 3, 0);
    Med_AUCROCNum(se, sp, 3, 1);
    EXPECT_EQ(Med_CompAUCROC(1, 1), 8888.0);
}

double power(double area1, double area2, double zAlpha, double n) {
    auto v = [](double a) { return a / (2 - a) + 2 * a * a / (1 + a) - 2 * a * a; };
    const double z = (std::fabs(area1 - area2) * std::sqrt(n) - zAlpha * std::sqrt(2 * v(area1))) / std::sqrt(v(area1) + v(area2));
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// Mend: q = 9.486 gives ceil(q^2) = 90 subjects; the truncated 9^2 = 81 reached a
// power of only 0.76 where 0.80 (zBeta = 0.84) was asked.
TEST_F(MedTest, SubjectsToCompareTwoAreasReachThePowerAsked) {
    const int32_t n = Med_CalNCompROC(0.9, 0.8, 1.96, 0.84);
    EXPECT_EQ(n, 90);
    EXPECT_GE(power(0.9, 0.8, 1.96, n), 0.7995);
    EXPECT_LT(power(0.9, 0.8, 1.96, n - 1), 0.7995);
    EXPECT_NEAR(power(0.9, 0.8, 1.96, 81), 0.76, 0.01);
}

TEST_F(MedTest, ClassFrequenciesPerStatus) {
    loadValues({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0);   // min 0, 5 classes of width 2
    loadLabels({"M", "S", "M", "S", "M", "S", "M", "S", "M", "S", "X"}, 0);
    loadList({"M", "S"}, 0);
    double bounds[5];
    int32_t first[5], second[5];
    ASSERT_EQ(Med_ClEffROC(bounds, first, second), 5);
    const double expectedBounds[] = {0, 2, 4, 6, 8};
    const int32_t expectedFirst[] = {1, 1, 1, 1, 1}, expectedSecond[] = {1, 1, 1, 1, 1};
    EXPECT_TRUE(std::equal(bounds, bounds + 5, expectedBounds));
    EXPECT_TRUE(std::equal(first, first + 5, expectedFirst));   // 0, 2, 4, 6, 8
    EXPECT_TRUE(std::equal(second, second + 5, expectedSecond)); // 1, 3, 5, 7, 9; 10 is X
}

}  // namespace

namespace {

// Found by the fuzzer: class frequencies and a paired comparison before any modality
// list was loaded count no subject and read no label.
TEST_F(MedTest, RocCountsWithoutAStatusList) {
    loadValues({1, 2, 3, 4, 5}, 0);
    loadValues({1, 2, 3, 4, 5}, 1);
    loadLabels({"M", "S", "M", "S", "M"}, 0);
    double bounds[4] = {};
    int32_t first[4] = {}, second[4] = {};
    EXPECT_EQ(Med_ClEffROC(bounds, first, second), 4);
    EXPECT_EQ(first[0] + first[1] + first[2] + first[3] + second[0] + second[1] + second[2] + second[3], 0);
    med::state().roc.auc = {0.8, 0.8};
    EXPECT_EQ(Med_CompAUCROC(2, 1), 9999.0);  // no correlation can be formed
    EXPECT_EQ(Med_CompAUCROC(2, 2), 0.0);     // no table 1, 3 or list 1: refused
}

// A range wider than the largest double: the class width is infinite and no quotient
// may reach a conversion; every subject still lands in one class.
TEST_F(MedTest, ClassFrequenciesOfARangeBeyondTheLargestDouble) {
    loadValues({-1.5e308, 1.5e308, 0, 1e308, -1e308}, 0);
    loadLabels({"M", "S", "M", "S", "M"}, 0);
    loadList({"M", "S"}, 0);
    double bounds[4];
    int32_t first[4], second[4];
    ASSERT_EQ(Med_ClEffROC(bounds, first, second), 4);
    EXPECT_EQ(first[0] + first[1] + first[2] + first[3], 3);
    EXPECT_EQ(second[0] + second[1] + second[2] + second[3], 2);
}

}  // namespace
