// Descriptive statistics of a loaded series, the histograms and the frequency-table
// expansion. Reference values: R 4.2 (mean, var, sd, median, quantile type 7, which
// is the interpolation rule used when n is not a multiple of 4) and hand computation.
#include <cmath>

#include "fixture.h"

namespace {

// One series with the answers expected for it. The values are in load order, not sorted, and the
// expected numbers must follow the field order below because the cases are filled by position.
struct StatsCase {
    const char* name;
    std::vector<double> values;
    // The deviation and variance divide by n - 1; cv is sd / mean and keeps the sign of the mean,
    // with 0 expected when the mean is 0; sem is sd / sqrt(n).
    double mean, variance, sd, cv, sem, median, q25, q75, min, max;
    int32_t classCount;
};

// Shown by name in test listings.
inline void PrintTo(const StatsCase& c, std::ostream* os) { *os << c.name; }

// R: x <- c(...); mean(x); var(x); sd(x); sd(x)/mean(x); sd(x)/sqrt(length(x));
//    median(x); quantile(x, c(.25, .75), type = 7)
const StatsCase kStats[] = {
    {"SevenValues", {12.5, 7.1, 9.8, 15.2, 11.0, 8.4, 13.7}, 11.1, 8.4199999999999982, 2.9017236257093812,
     0.26141654285670102, 1.0967484410096704, 11, 9.1000000000000014, 13.1, 7.1, 15.2, 4},
    {"SixValuesMixedSigns", {-3.2, 4.8, 0.5, 2.25, -1.75, 6.1}, 1.45, 13.25, 3.640054944640259, 2.5103827204415579,
     1.4860462083439174, 1.375, -1.1875, 4.1624999999999996, -3.2, 6.1, 4},
    // n a multiple of 4: the quartiles are the values at positions n/4 and 3n/4.
    {"EightValuesPositionalQuartiles", {2.5, 3.5, 1.0, 8.0, 4.5, 6.0, 7.5, 5.0}, 4.75, 5.7857142857142856,
     2.4053511772118195, 2.4053511772118195 / 4.75, 2.4053511772118195 / std::sqrt(8.0), 4.75, 3.5, 7.5, 1, 8, 5},
    {"OneValue", {3.25}, 3.25, 0, 0, 0, 0, 3.25, 3.25, 3.25, 3.25, 3.25, 4},
    {"AllEqual", {6, 6, 6, 6, 6}, 6, 0, 0, 0, 0, 6, 6, 6, 6, 6, 4},
    {"MeanExactlyZero", {-2, 0, 2}, 0, 4, 2, 0, 2 / std::sqrt(3.0), 0, -1, 1, -2, 2, 4},
    {"NegativeMeanGivesNegativeCv", {-1, -2, -3}, -2, 1, 1, -0.5, 1 / std::sqrt(3.0), -2, -2.5, -1.5, -3, -1, 4},
    {"FourValues", {1, 2, 3, 4}, 2.5, 5.0 / 3, std::sqrt(5.0 / 3), std::sqrt(5.0 / 3) / 2.5, std::sqrt(5.0 / 3) / 2,
     2.5, 2, 4, 1, 4, 4},
    {"FiveValues", {5, 4, 3, 2, 1}, 3, 2.5, std::sqrt(2.5), std::sqrt(2.5) / 3, std::sqrt(0.5), 3, 2, 4, 1, 5, 4},
    {"SixValues", {1, 2, 3, 4, 5, 6}, 3.5, 3.5, std::sqrt(3.5), std::sqrt(3.5) / 3.5, std::sqrt(3.5 / 6), 3.5, 2.25,
     4.75, 1, 6, 4},
};

}  // namespace

// Combines the fresh state of BaseTest with one StatsCase per run, so no series sees samples left
// by another.
class Statistics : public BaseTest, public ::testing::WithParamInterface<StatsCase> {};

// Loads the series as sample 0, checks it through the exported accessors, then looks at the stored
// record itself for what is tested beyond them.
TEST_P(Statistics, MatchReference) {
    const StatsCase& c = GetParam();
    load(c.values);
    const double tol = 1e-13;
    EXPECT_NEAR(RetM(0), c.mean, tol);
    EXPECT_NEAR(RetVar(0), c.variance, tol);
    EXPECT_NEAR(RetSd(0), c.sd, tol);
    EXPECT_NEAR(RetCV(0), c.cv, tol);
    EXPECT_NEAR(RetSEM(0), c.sem, tol);
    EXPECT_NEAR(RetMed(0), c.median, tol);
    EXPECT_NEAR(RetQ25(0), c.q25, tol);
    EXPECT_NEAR(RetQ75(0), c.q75, tol);
    // Minimum and maximum are input values passed through without arithmetic, so they are compared
    // exactly.
    EXPECT_EQ(RetMin(0), c.min);
    EXPECT_EQ(RetMax(0), c.max);
    EXPECT_EQ(RetK(0), c.classCount);
    // The class width is the range over the class count: (15.2 - 7.1) / 4 = 2.025 for the seven
    // values, and 0 when all are equal.
    EXPECT_NEAR(RetPas(0), (c.max - c.min) / c.classCount, tol);
    EXPECT_EQ(RetAsy(0), 0) << "no shape before a histogram has run";
    EXPECT_EQ(RetAp(0), 0);
    const core::Sample& s = base::state().samples.head();
    // The sum of squares is n - 1 times the variance, which scales up the rounding error too,
    // hence a wider tolerance than above.
    EXPECT_NEAR(s.ssd, (s.n - 1) * c.variance, 1e-12);
    const std::span<const double> sorted = s.ascending();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_EQ(sorted.size(), c.values.size());
    // The sorted view must not disturb the order in which the values were entered.
    EXPECT_EQ(s.entered, c.values);
}

INSTANTIATE_TEST_SUITE_P(Reference, Statistics, ::testing::ValuesIn(kStats), CaseName());

TEST(ClassCount, RoundsFiveLog10NHalfUp) {
    const struct {
        int32_t n, k;
    } cases[] = {{1, 4}, {5, 4}, {6, 4}, {10, 5}, {20, 7}, {50, 8}, {100, 10}, {8, 5}, {1048576, 30}};
    for (const auto& c : cases) EXPECT_EQ(core::classCountFor(c.n), c.k) << c.n;
}

// Quartile positions of large series, where a position held in single precision
// must still land on the exact element: values 0..n-1 make the quartile equal its
// position.
TEST(Quartiles, PositionsOfLargeSeries) {
    // Three sizes are not multiples of 4 and exercise interpolation; 1048576 takes the positional
    // rule. For 1048575 the lower quartile is 1048574 / 4 = 262143.5, halfway between two
    // elements.
    for (std::size_t n : {1048575u, 1048573u, 999999u, 1048576u}) {
        std::vector<double> v(n);
        for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<double>(i);
        const core::Quartiles q = core::quartilesOf(v);
        const double last = static_cast<double>(n - 1);
        // Counting from 0, the elements at n/4 and 3n/4 are taken as they stand. The quarters in
        // the other branch are exact in a double, so both branches can demand equality.
        if (n % 4 == 0) {
            EXPECT_EQ(q.q25, static_cast<double>(n / 4));
            EXPECT_EQ(q.q75, static_cast<double>(3 * n / 4));
        } else {
            EXPECT_EQ(q.q25, last / 4) << n;
            EXPECT_EQ(q.q75, 3 * last / 4) << n;
        }
    }
}

using Histogram = BaseTest;

TEST_F(Histogram, OneToTenInFiveClasses) {
    load({10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    // Must stop the test on failure: the arrays below have room for exactly five classes.
    ASSERT_EQ(RetK(0), 5);
    double bounds[5];
    int32_t counts[5];
    CalculSDBOEO(bounds, counts, 0);
    const double expectedBounds[] = {2.8, 4.6, 6.4, 8.2, 10.0};
    const int32_t expectedCounts[] = {2, 2, 2, 2, 2};  // 9 alone in [8.2, 10), 10 joins the last class
    for (int j = 0; j < 5; ++j) {
        EXPECT_NEAR(bounds[j], expectedBounds[j], 1e-12);
        EXPECT_EQ(counts[j], expectedCounts[j]);
    }
    // Midpoints 1.9 ... 9.1 around the mean 5.5 are symmetric: M3 = 0.
    // M4 = 0.2 (2 x 3.6^4 + 2 x 1.8^4) = 71.38368, sd^4 = (55/6)^2.
    EXPECT_NEAR(RetAsy(0), 0, 1e-12);
    // Kurtosis is reported with 3 subtracted, here about 0.850 - 3 = -2.150. The moment comes from
    // the midpoints but the deviation from the ten values, with n - 1.
    EXPECT_NEAR(RetAp(0), 71.38368 / std::pow(55.0 / 6, 2) - 3, 1e-12);
}

TEST_F(Histogram, SkewedSeriesAgainstHandComputation) {
    // 1,1,1,2,2,3,4,6,9,11: K = 5, w = 2: classes [1,3) [3,5) [5,7) [7,9) [9,11]
    load({1, 1, 1, 2, 2, 3, 4, 6, 9, 11});
    double bounds[5];
    int32_t counts[5];
    CalculSDBOEO(bounds, counts, 0);
    // The 9 lies on the limit between the last two classes and counts in the upper one, which
    // leaves the fourth class empty.
    const int32_t expected[] = {5, 2, 1, 0, 2};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(counts[j], expected[j]) << j;
    // Mean and deviation come from the values themselves; only the third and fourth moments below
    // use class midpoints, weighted by count / 10.
    const double mean = 4, sd = std::sqrt(114.0 / 9);  // sum of squared deviations 114
    const double mids[] = {2, 4, 6, 8, 10};
    double m3 = 0, m4 = 0;
    for (int j = 0; j < 5; ++j) {
        m3 += expected[j] / 10.0 * std::pow(mids[j] - mean, 3);
        m4 += expected[j] / 10.0 * std::pow(mids[j] - mean, 4);
    }
    EXPECT_NEAR(m3, 40, 1e-12);  // (5 x -8 + 1 x 8 + 2 x 216) / 10
    EXPECT_NEAR(RetAsy(0), m3 / std::pow(sd, 3), 1e-12);
    EXPECT_NEAR(RetAp(0), m4 / std::pow(sd, 4) - 3, 1e-12);
}

// The caller supplies width 2 and 4 classes. The values 2, 4 and 6 each open the next class, while
// the maximum 8 has no class above it and joins 6 and 7, making 3. The record's own count stays 5,
// from 5 log10 9 = 4.77.
TEST_F(Histogram, AValueOnAnInnerLimitFallsInTheUpperClass) {
    load({0, 1, 2, 3, 4, 5, 6, 7, 8});
    double bounds[4];
    int32_t counts[4];
    CalculSDBOEObis(bounds, counts, 2.0, 4);
    const int32_t expected[] = {2, 2, 2, 3};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(bounds[j], 2.0 * (j + 1));
        EXPECT_EQ(counts[j], expected[j]);
    }
    EXPECT_EQ(RetK(0), 5) << "the host's class count does not replace the record's";
}

// The class width is 0 here, so all limits coincide, and the deviation of 0 could not serve as a
// divisor for the shape.
TEST_F(Histogram, AllEqualValuesGoToTheLastClassWithZeroShape) {
    load({3, 3, 3, 3, 3, 3});
    double bounds[4];
    int32_t counts[4];
    CalculSDBOEO(bounds, counts, 0);
    EXPECT_EQ(counts[0] + counts[1] + counts[2], 0);
    EXPECT_EQ(counts[3], 6);
    EXPECT_EQ(RetAsy(0), 0);
    EXPECT_EQ(RetAp(0), 0);
}

// Three copies of one skewed series tell apart which record is written: first sample 2 by index,
// then sample 0 by the call that takes no index. Sample 1 must stay at 0 throughout.
TEST_F(Histogram, ShapeIsStoredOnlyOnTheRecordItRanOn) {
    load({1, 2, 3, 4, 5, 10});
    load({1, 2, 3, 4, 5, 10}, 1);
    load({1, 2, 3, 4, 5, 10}, 1);
    double bounds[8];
    int32_t counts[8];
    // Puts the cursor on sample 1, away from the sample 2 passed next, so a move by CalculSDBOEO
    // would show.
    RetM(1);
    CalculSDBOEO(bounds, counts, 2);
    EXPECT_EQ(sampleCursor(), 1u) << "CalculSDBOEO does not move the cursor";
    EXPECT_NE(RetAsy(2), 0);
    EXPECT_EQ(RetAsy(0), 0);
    EXPECT_EQ(RetAsy(1), 0);
    CalculSDBOEObis(bounds, counts, 3.0, 3);
    EXPECT_NE(RetAsy(0), 0);
    EXPECT_EQ(RetAsy(1), 0) << "CalculSDBOEObis changes only sample 0";
}

using FrequencyTable = BaseTest;

TEST_F(FrequencyTable, ClassValuesAreRepeatedByTheirTruncatedCounts) {
    load({1, 2, 3});
    load({2.9, 0, 1.2}, 1);
    // A further sample after the counts, which must disappear from the chain along with them.
    load({99}, 1);
    // Room for the expanded series exactly: 2.9, 0 and 1.2 truncate to 2 + 0 + 1 = 3 values.
    double expanded[3], values[3];
    int32_t counts[3];
    CalculSDBOEOter(expanded, values, counts, 0);
    EXPECT_EQ(std::vector<double>(expanded, expanded + 3), (std::vector<double>{1, 1, 3}));
    EXPECT_EQ(std::vector<double>(values, values + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<int32_t>(counts, counts + 3), (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(chainLength(), 1u) << "the count samples are no longer reachable";
    EXPECT_NEAR(RetM(0), 5.0 / 3, 1e-15);
    EXPECT_EQ(RetMed(0), 1);
    // Shape over the class values themselves (the series 1, 1, 3):
    // M3 = 16/27, M4 = 32/27, variance 4/3, so skewness = 2 sqrt(3) / 9, kurtosis = 2/3 - 3.
    EXPECT_NEAR(RetAsy(0), 2 * std::sqrt(3.0) / 9, 1e-14);
    // The fourth moment over the squared variance is (32/27) / (16/9) = 2/3, less 3.
    EXPECT_NEAR(RetAp(0), 2.0 / 3 - 3, 1e-14);
}

TEST_F(FrequencyTable, ClassLimitsUseTheirMidpoints) {
    load({0, 10, 20});   // lower limits
    load({10, 20, 30}, 1);  // upper limits
    load({1, 2, 1}, 1);  // counts
    double expanded[4], values[3];
    int32_t counts[3];
    // With 2 as the last argument, samples 0 and 1 are read as class limits and sample 2 as
    // counts. The midpoints 5, 15, 25 repeated 1, 2, 1 times give four values.
    CalculSDBOEOter(expanded, values, counts, 2);
    EXPECT_EQ(std::vector<double>(expanded, expanded + 4), (std::vector<double>{5, 15, 15, 25}));
    EXPECT_EQ(RetM(0), 15);
    EXPECT_NEAR(RetVar(0), 200.0 / 3, 1e-12);
    // Symmetric around 15; M4 = (2 x 10^4) / 4 = 5000 over sd^4 = (200/3)^2.
    EXPECT_NEAR(RetAsy(0), 0, 1e-14);
    EXPECT_NEAR(RetAp(0), 5000 / std::pow(200.0 / 3, 2) - 3, 1e-12);
}

// The three refusals are a count below 0, fewer counts than classes, and counts that all truncate
// to 0, as 0.5 does. After each, both samples must remain, the mean must still be 2, and the
// output must be untouched.
TEST_F(FrequencyTable, RefusesNegativeCountsMissingCountsAndEmptyTables) {
    const struct {
        const char* name;
        std::vector<double> counts;
    } cases[] = {{"negative", {1, -1, 2}}, {"too few", {1, 2}}, {"all zero", {0, 0.5, 0}}};
    for (const auto& c : cases) {
        // SetUp runs once for the whole test, so each case clears the state itself.
        base::resetState();
        load({1, 2, 3});
        load(c.counts, 1);
        // Zeroed so that a write would be seen: an accepted table would put the class value 1 in
        // values[0].
        double expanded[8] = {}, values[3] = {};
        int32_t counts[3] = {};
        CalculSDBOEOter(expanded, values, counts, 0);
        EXPECT_EQ(chainLength(), 2u) << c.name;
        EXPECT_EQ(RetM(0), 2) << c.name;
        EXPECT_EQ(values[0], 0) << c.name;
    }
}
