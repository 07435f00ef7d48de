// Tests on means and on two variances. Reference values from R 4.2 on its sleep and
// iris data, and from hand computation where the rule departs from R.
#include <cmath>
#include <limits>

#include "../fixture.h"

namespace {

const std::vector<double> kSleep1 = {0.7, -1.6, -0.2, -1.2, -0.1, 3.4, 3.7, 0.8, 0, 2};
const std::vector<double> kSleep2 = {1.9, 0.8, 1.1, 0.1, -0.1, 4.4, 5.5, 1.6, 4.6, 3.4};

std::vector<double> difference(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> d(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) d[i] = a[i] - b[i];
    return d;
}

std::vector<double> ramp(int n, double start, double step) {
    std::vector<double> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = start + step * i;
    return v;
}

class Means : public BaseTest {};

TEST_F(Means, MatchRonTheSleepData) {
    load(kSleep1);
    load(kSleep2, 1);
    load(difference(kSleep2, kSleep1), 1);
    EXPECT_NEAR(CmpM(), 1.860813467486853, 1e-13);             // t.test(x, y, var.equal = TRUE)
    EXPECT_NEAR(ClTP(), 4.062127683382037, 1e-13);             // t.test(y, x, paired = TRUE)
    EXPECT_NEAR(HVar(10, 10), 1 / 0.7983426179983925, 1e-13);  // 1 / var.test(x, y)$statistic
    EXPECT_NEAR(ClTMT(0.5), 0.4419033802379405, 1e-13);        // t.test(x, mu = 0.5)
    // ClTP2 with the differences' own variance is ClTP.
    EXPECT_NEAR(ClTP2(RetVar(2)), ClTP(), 1e-13);
}

TEST_F(Means, LargeSamplesUseSeparateVariances) {
    // iris Sepal.Length, setosa and versicolor (50 each): t.test(s, v)$statistic.
    const std::vector<double> setosa = {5.1, 4.9, 4.7, 4.6, 5, 5.4, 4.6, 5, 4.4, 4.9, 5.4, 4.8, 4.8,
                                        4.3, 5.8, 5.7, 5.4, 5.1, 5.7, 5.1, 5.4, 5.1, 4.6, 5.1, 4.8, 5,
                                        5, 5.2, 5.2, 4.7, 4.8, 5.4, 5.2, 5.5, 4.9, 5, 5.5, 4.9, 4.4,
                                        5.1, 5, 4.5, 4.4, 5, 5.1, 4.8, 5.1, 4.6, 5.3, 5};
    const std::vector<double> versicolor = {7, 6.4, 6.9, 5.5, 6.5, 5.7, 6.3, 4.9, 6.6, 5.2, 5, 5.9, 6,
                                            6.1, 5.6, 6.7, 5.6, 5.8, 6.2, 5.6, 5.9, 6.1, 6.3, 6.1, 6.4, 6.6,
                                            6.8, 6.7, 6, 5.7, 5.5, 5.5, 5.8, 6, 5.4, 6, 6.7, 6.3, 5.6,
                                            5.5, 5.5, 6.1, 5.8, 5, 5.6, 5.7, 5.7, 6.2, 5.1, 5.7};
    load(setosa);
    load(versicolor, 1);
    EXPECT_NEAR(CmpM(), 10.52098626754911, 1e-12);
}

TEST_F(Means, SizeThresholdOfThirtyChoosesTheFormula) {
    // Sample 0: 0..29 (mean 14.5, variance 77.5); sample 1: 29 or 30 values 1, 3, 5, ...
    const struct {
        int n1;
        bool separate;
    } cases[] = {{29, false}, {30, true}};
    for (const auto& c : cases) {
        base::resetState();
        const std::vector<double> a = ramp(30, 0, 1);
        const std::vector<double> b = ramp(c.n1, 1, 2);
        load(a);
        load(b, 1);
        const double diff = std::fabs(RetM(0) - RetM(1));
        const double va = RetVar(0), vb = RetVar(1);
        const double pooled = ((30 - 1) * va + (c.n1 - 1) * vb) / (30 + c.n1 - 2) * (1.0 / 30 + 1.0 / c.n1);
        const double expected = diff / std::sqrt(c.separate ? va / 30 + vb / c.n1 : pooled);
        EXPECT_NEAR(CmpM(), expected, 1e-12 * expected) << c.n1;
    }
}

TEST_F(Means, EdgeCasesOfTheStatistics) {
    // Mean 12, variance 16, n 16: eight pairs 12 +- sqrt(15), each deviation squared 15.
    std::vector<double> x;
    for (int i = 0; i < 8; ++i) {
        x.push_back(12 + std::sqrt(15.0));
        x.push_back(12 - std::sqrt(15.0));
    }
    load(x);
    EXPECT_NEAR(ClTMT(10), 2.0, 1e-12);

    base::resetState();
    load({5, 5, 5});
    load({7, 7, 7}, 1);
    EXPECT_EQ(CmpM(), 0.0);                                        // two constant series: v = 0
    EXPECT_EQ(ClTMT(6), std::numeric_limits<double>::infinity());  // variance 0
    EXPECT_EQ(ClTMT(5), 0.0);  // and no difference at all: 0, not NaN
    load({2, 2, 2}, 1);
    EXPECT_EQ(ClTP(), 0.0);    // constant differences: sd 0
    EXPECT_EQ(ClTP2(4), 0.0);  // the test is on sd2, not on v
}

TEST_F(Means, VarianceComparisons) {
    // Variances 4 and 1 in either order give 4; 3 against 0 the marker.
    const std::vector<double> var4 = {-2, 2, -2, 2, 0};    // variance 16/4 = 4
    const std::vector<double> var1 = {-1, 1, -1, 1, 0};    // variance 1
    const std::vector<double> var3 = {0, 3, 0, 3};         // variance 9/3 = 3
    load(var4);
    load(var1, 1);
    EXPECT_DOUBLE_EQ(HVar(5, 5), 4.0);
    base::resetState();
    load(var1);
    load(var4, 1);
    EXPECT_DOUBLE_EQ(HVar(5, 5), 4.0);
    // Large samples of equal variances: 0.
    base::resetState();
    load(ramp(40, 0, 1));
    load(ramp(40, 100, 1), 1);
    EXPECT_EQ(HVar(40, 40), 0.0);
    // The size test reads the arguments, the formula the records: 40 and 40 with
    // records of 5 values use the large-sample form on the records' counts.
    base::resetState();
    load(var4);
    load(var1, 1);
    const double pooled = (4 * 4.0 + 4 * 1.0) / 8;
    EXPECT_NEAR(HVar(40, 40), 3.0 / (pooled * std::sqrt(2.0 / 5 + 2.0 / 5)), 1e-14);
    base::resetState();
    load(var3);
    load({8, 8, 8, 8}, 1);
    EXPECT_EQ(HVar(4, 4), 99999999.0);
}

TEST_F(Means, RefusedWithoutTheirSeries) {
    // No series loaded at all, then too few records: each answers 0.
    EXPECT_EQ(ClTMT(1), 0.0);
    EXPECT_EQ(CmpM(), 0.0);
    EXPECT_EQ(HVar(5, 5), 0.0);
    EXPECT_EQ(ClTP(), 0.0);
    load({1, 2, 3});
    EXPECT_EQ(CmpM(), 0.0);
    EXPECT_EQ(HVar(5, 5), 0.0);
    load({1, 5, 3}, 1);
    EXPECT_EQ(ClTP(), 0.0);
    EXPECT_EQ(ClTP2(1), 0.0);
    load({1, 2, 4}, 1);
    EXPECT_EQ(ClTP2(-1), 0.0);
    EXPECT_EQ(ClTP2(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(ClTMT(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_GT(ClTP2(1), 0.0);
}

}  // namespace
