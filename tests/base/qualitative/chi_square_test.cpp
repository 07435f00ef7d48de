// Frequency tables and chi-square statistics, through the exports in the host's
// calling orders. Reference values: R 4.2 (chisq.test, whose Yates correction
// min(0.5, |O - E|) equals ours where every |O - E| >= 0.5) and hand computation
// where our correction differs from R's.
#include <cmath>
#include <limits>
#include <numeric>

#include "tables.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

int32_t sumOf(const std::vector<int32_t>& v) { return std::accumulate(v.begin(), v.end(), 0); }

struct ChiSquareCase {
    const char* name;
    std::vector<std::vector<int32_t>> counts;  // one row per table, one column per modality
    double twoTables;                          // CalChi2Q(1); kNone unless there are two rows
    double rTables;                            // ClChi2
};

// Shown by name in test listings.
inline void PrintTo(const ChiSquareCase& c, std::ostream* os) { *os << c.name; }

const ChiSquareCase kChiSquare[] = {
    // R: chisq.test(matrix(c(10, 30, 20, 40), 2), correct = FALSE)
    {"NoExpectedCountBelowFive", {{10, 20}, {30, 40}}, 0.79365079365079361, 0.79365079365079361},
    // Expected 3.2, 6.8 / 28.8, 61.2, so every term is corrected; |O - E| = 1.2.
    // R: chisq.test(matrix(c(2, 30, 8, 60), 2), correct = TRUE)
    {"TwoByTwoWithAnExpectedCountBelowFive", {{2, 8}, {30, 60}}, 0.25020424836601318, 0.25020424836601318},
    // CalChi2Q never corrects a table of three modalities; ClChi2 does, and one cell
    // has |O - E| = 0.108. R: O <- matrix(c(3, 7, 4, 12, 2, 9), 2)
    // E <- outer(rowSums(O), colSums(O)) / sum(O); chisq.test(O)$statistic; sum((abs(O - E) - 0.5)^2 / E)
    {"TwoByThreeWithSmallExpectedCounts", {{3, 4, 2}, {7, 12, 9}}, 0.40443722943722948, 0.069867198773448783},
    // Smallest expected count 20.67. R: chisq.test(matrix(c(20, 15, 30, 25, 35, 18, 40, 22, 27, 12, 28, 33), 3))
    {"ThreeByFour", {{20, 25, 40, 12}, {15, 35, 22, 28}, {30, 18, 27, 33}}, kNone, 26.169832164144488},
    // R: O <- matrix(c(8, 3, 12, 2, 9, 4, 15, 6, 1), 3), E as above, sum((abs(O - E) - 0.5)^2 / E)
    {"ThreeByThreeWithSmallExpectedCounts", {{8, 2, 15}, {3, 9, 6}, {12, 4, 1}}, kNone, 18.127713193314218},
};

}  // namespace

class ChiSquare : public QualitativeTest, public ::testing::WithParamInterface<ChiSquareCase> {
protected:
    // Two observed distributions: CalEOQ, CalECQ with the column and table totals,
    // CalChi2Q with mode 1.
    static double twoTables(const Counts& counts) {
        loadCounts(counts);
        const std::size_t M = counts[0].size();
        std::vector<int32_t> obsA(M), obsB(M), totals(M);
        const int32_t n = CalEOQ(obsA.data(), obsB.data(), totals.data());
        EXPECT_EQ(obsA, counts[0]);
        EXPECT_EQ(obsB, counts[1]);
        EXPECT_EQ(n, sumOf(counts[0]) + sumOf(counts[1]));
        std::vector<double> expA(M), expB(M);
        CalECQ(expA.data(), expB.data(), totals.data(), sumOf(counts[0]), sumOf(counts[1]), n);
        EXPECT_EQ(expA, table(0).expected);
        return CalChi2Q(1);
    }

    // r distributions: ClEO per table, the host's column and table totals, ClEC per
    // table, ClChi2.
    static double rTables(const Counts& counts) {
        loadCounts(counts);
        const std::size_t M = counts[0].size();
        std::vector<int32_t> totals(M, 0), sizes;
        for (std::size_t t = 0; t < counts.size(); ++t) {
            std::vector<int32_t> obs(M);
            ClEO(obs.data(), static_cast<int32_t>(t));
            EXPECT_EQ(obs, counts[t]);
            for (std::size_t j = 0; j < M; ++j) totals[j] += obs[j];
            sizes.push_back(sumOf(obs));
        }
        const int32_t n = sumOf(sizes);
        for (std::size_t t = 0; t < counts.size(); ++t) {
            std::vector<double> expected(M);
            ClEC(expected.data(), totals.data(), sizes[t], n, static_cast<int32_t>(t));
            for (std::size_t j = 0; j < M; ++j)
                EXPECT_NEAR(expected[j], static_cast<double>(totals[j]) * sizes[t] / n, 1e-12 * expected[j]);
        }
        return ClChi2();
    }
};

TEST_P(ChiSquare, MatchesReference) {
    const ChiSquareCase& c = GetParam();
    if (!std::isnan(c.twoTables)) {
        EXPECT_NEAR(twoTables(c.counts), c.twoTables, 1e-13 * c.twoTables);
        base::resetState();
    }
    EXPECT_NEAR(rTables(c.counts), c.rTables, 1e-13 * c.rTables);
}

INSTANTIATE_TEST_SUITE_P(Reference, ChiSquare, ::testing::ValuesIn(kChiSquare), CaseName());

using FrequencyTables = ChiSquare;

TEST_F(FrequencyTables, ExpectedCountsOfATwoByTwoTable) {
    twoTables({{10, 20}, {30, 40}});
    EXPECT_EQ(table(0).expected, (std::vector<double>{12, 18}));
    EXPECT_EQ(table(1).expected, (std::vector<double>{28, 42}));
}

TEST_F(FrequencyTables, CountingAgainAddsToTheTotalsAndKeepsTheCounts) {
    loadCounts({{10, 20}, {30, 40}});
    int32_t obsA[2], obsB[2], totals[2];
    EXPECT_EQ(CalEOQ(obsA, obsB, totals), 100);
    EXPECT_EQ(CalEOQ(obsA, obsB, totals), 200);
    EXPECT_EQ(table(0).total, 60);
    EXPECT_EQ(table(1).total, 140);
    EXPECT_EQ(totals[0], 40);
    EXPECT_EQ(totals[1], 60);
    EXPECT_EQ(table(1).observed, (std::vector<int32_t>{30, 40}));
    int32_t obs[2];
    EXPECT_EQ(ClEO(obs, 1), 40);
    EXPECT_EQ(table(1).total, 210);
    const int32_t given[] = {1, 2};
    EXPECT_EQ(CalEOQEff(given, given, totals), 60 + 3 + 210 + 3);
}

// Table A is the table under the cursor, not the head, and the list is the one under
// its cursor; no computation moves either.
TEST_F(FrequencyTables, ComputationsStartFromTheCursorsAndLeaveThem) {
    loadTables({{"x"}, {"oui", "non", "non"}, {"oui"}, {"non", "non"}}, 2);
    loadModalities({"a", "b"});
    loadModalities({"oui", "non"}, 1);
    base::state().tables.cursor = 1;
    base::state().modalityLists.cursor = 1;
    int32_t obsA[2], obsB[2], totals[2];
    EXPECT_EQ(CalEOQ(obsA, obsB, totals), 4);
    EXPECT_EQ(obsA[1], 2);
    EXPECT_EQ(obsB[0], 1);
    int32_t obs[2];
    EXPECT_EQ(ClEO(obs, 2), 2) << "t counts from table A";
    EXPECT_EQ(ClEO(obs, -3), 2) << "t <= 0 is table A itself";
    EXPECT_EQ(table(1).total, 3 + 3);
    const int32_t all[] = {2, 3};
    double expected[2];
    ClEC(expected, all, 3, 6, 2);
    CalECQ(expected, expected, all, 3, 1, 6);
    EXPECT_DOUBLE_EQ(table(2).expected[1], 0.5);
    EXPECT_DOUBLE_EQ(table(3).expected[0], 1.0);
    EXPECT_TRUE(std::isfinite(ClChi2() + CalChi2Q(1)));
    EXPECT_EQ(base::state().tables.cursor, 1u);
    EXPECT_EQ(base::state().modalityLists.cursor, 1u);
    EXPECT_EQ(table(0).total, 0);
}

// Table A holds the given counts, table B the observed ones.
TEST_F(FrequencyTables, ObservedAgainstGivenCounts) {
    int32_t sum = 0;
    EXPECT_EQ(enterGivenAndObserved({25, 25, 50}, {20, 30, 50}, &sum), (std::vector<int32_t>{45, 55, 100}));
    EXPECT_EQ(sum, 200);
    // R: chisq.test(c(20, 30, 50), p = c(.25, .25, .5))
    for (int32_t mode : {0, 2, -1, 7}) EXPECT_DOUBLE_EQ(CalChi2Q(mode), 2.0) << mode;
}

// With two modalities the correction follows the expected counts stored in table A,
// zero until CalECQ or ClEC writes them.
TEST_F(FrequencyTables, ObservedAgainstGivenCountsOfTwoModalities) {
    const std::vector<int32_t> totals = enterGivenAndObserved({30, 70}, {40, 60});
    EXPECT_DOUBLE_EQ(CalChi2Q(2), 9.5 * 9.5 / 30 + 9.5 * 9.5 / 70);
    double expA[2], expB[2];
    CalECQ(expA, expB, totals.data(), 100, 100, 200);
    EXPECT_DOUBLE_EQ(CalChi2Q(2), 100.0 / 30 + 100.0 / 70);
}

TEST_F(FrequencyTables, EnteredCountsUseTableAsOwnModalityCountWithoutAList) {
    int32_t flag;
    InitDataQ(1, 3, 0, &flag);
    InitDataQ(1, 4, 1, &flag);
    const int32_t a[] = {1, 2, 3}, b[] = {4, 5, 6};
    int32_t totals[4] = {-1, -1, -1, -1};
    EXPECT_EQ(CalEOQEff(a, b, totals), 21);
    EXPECT_EQ(std::vector<int32_t>(totals, totals + 4), (std::vector<int32_t>{5, 7, 9, -1}));
    EXPECT_EQ(table(1).observed, (std::vector<int32_t>{4, 5, 6, 0}));
}

// The products totals[j] x nA reach 60,000 x 60,000, beyond 32 bits.
TEST_F(FrequencyTables, ExpectedCountsOfSheetSizedTotalsAreExact) {
    int32_t flag;
    InitDataQ(1, 2, 0, &flag);
    InitDataQ(1, 2, 1, &flag);
    loadModalities({"a", "b"});
    const int32_t totals[] = {60000, 40000};
    double expA[2], expB[2];
    CalECQ(expA, expB, totals, 40000, 60000, 100000);
    EXPECT_EQ(std::vector<double>(expA, expA + 2), (std::vector<double>{24000, 16000}));
    EXPECT_EQ(std::vector<double>(expB, expB + 2), (std::vector<double>{36000, 24000}));
    double expected[2];
    ClEC(expected, totals, 60000, 100000, 1);
    EXPECT_EQ(std::vector<double>(expected, expected + 2), (std::vector<double>{36000, 24000}));
    EXPECT_EQ(table(1).expected, (std::vector<double>{36000, 24000}));
}

// A whole sheet of labels in two tables, counted and tested in the host's order.
TEST_F(FrequencyTables, ASheetOfLabels) {
    const int32_t counts[2][2] = {{400000, 100000}, {440000, 108576}};
    int32_t flag;
    for (int t = 0; t < 2; ++t) {
        ASSERT_EQ(InitDataQ(counts[t][0] + counts[t][1], 2, t, &flag), counts[t][0] + counts[t][1]);
        for (int32_t s = 0; s < counts[t][0] + counts[t][1]; ++s) InitTabQ(s < counts[t][0] ? "oui" : "non", s, t);
    }
    loadModalities({"oui", "non"});
    int32_t obsA[2], obsB[2], totals[2];
    const int32_t n = CalEOQ(obsA, obsB, totals);
    EXPECT_EQ(n, 1048576);
    EXPECT_EQ(totals[0], 840000);
    double expA[2], expB[2];
    CalECQ(expA, expB, totals, 500000, 548576, n);
    EXPECT_DOUBLE_EQ(expA[0], 840000.0 * 500000 / 1048576);
    // R: chisq.test(matrix(c(400000, 440000, 100000, 108576), 2), correct = FALSE)
    EXPECT_NEAR(CalChi2Q(1), 7.0792858083790628, 1e-11);
}

// A modality that no table holds has expected and observed counts 0; it adds
// nothing, where 0/0 would make the statistic NaN.
TEST_F(FrequencyTables, AModalityThatNoTableHoldsAddsNothing) {
    // Three modalities: CalChi2Q does not correct.
    EXPECT_NEAR(twoTables({{10, 20, 0}, {30, 40, 0}}), 0.79365079365079361, 1e-14);
    base::resetState();
    // Its expected count 0 is below 5 and switches ClChi2's correction on; |O - E| = 2
    // everywhere else. R: chisq.test(matrix(c(10, 30, 20, 40), 2), correct = TRUE)
    EXPECT_NEAR(rTables({{10, 20, 0}, {30, 40, 0}}), 0.44642857142857145, 1e-14);
    base::resetState();
    enterGivenAndObserved({25, 0, 75}, {20, 0, 80});
    EXPECT_DOUBLE_EQ(CalChi2Q(2), 25.0 / 25 + 25.0 / 75);
}

TEST_F(FrequencyTables, AZeroExpectedCountUnderObservationsIsInfinite) {
    loadCounts({{10, 20}, {30, 40}});
    int32_t obsA[2], obsB[2], totals[2];
    CalEOQ(obsA, obsB, totals);
    const int32_t noSecondColumn[] = {40, 0};
    double expA[2], expB[2];
    CalECQ(expA, expB, noSecondColumn, 30, 70, 100);
    EXPECT_EQ(CalChi2Q(1), kInfinity);
    ClEC(expA, noSecondColumn, 30, 100, 0);
    ClEC(expB, noSecondColumn, 70, 100, 1);
    EXPECT_EQ(ClChi2(), kInfinity);
    const int32_t given[] = {0, 50}, observed[] = {5, 45};
    CalEOQEff(given, observed, totals);
    EXPECT_EQ(CalChi2Q(0), kInfinity);
}
