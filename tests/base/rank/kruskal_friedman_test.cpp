// Kruskal-Wallis and Friedman tests: the worked cases, R's kruskal.test and
// friedman.test on their data, and the small-sample tables.
#include <cmath>

#include "r_data.h"

namespace {

// Three parallel columns in ascending order of value: entry i of each belongs to the same
// observation. Group numbers start at 1 and are stored as doubles.
struct Pooled {
    std::vector<double> values, ranks, groups;
};

// The host's Kruskal-Wallis sequence; returns H.
double runKruskal(const std::vector<std::vector<double>>& groups, Pooled* out = nullptr) {
    loadAll(groups);
    const auto k = static_cast<int32_t>(groups.size());
    std::size_t n = 0;
    for (const auto& g : groups) n += g.size();
    // CCtKW writes through bare pointers, so all three columns need their full length beforehand.
    Pooled p{std::vector<double>(n), std::vector<double>(n), std::vector<double>(n)};
    CCtKW(p.values.data(), p.ranks.data(), p.groups.data(), k);
    const double dn = static_cast<double>(n);
    // Ties share a mean rank, which leaves the sum of all ranks at n(n + 1) / 2. For five values
    // that is 15, and the overall mean rank is 3.
    const double overall = RetRKW(dn * (dn + 1) / 2, k);
    double s = 0;
    // Each group goes from rank sum to mean rank to its weighted squared distance from the overall
    // mean. In the worked case group 1 gives 3.5, then 1.75, then 2 x 1.5625 = 3.125.
    for (int32_t g = 1; g <= k; ++g) s += ClSEKW(ClRKW(ClTKW(p.ranks.data(), p.groups.data(), k, g), g), overall, g);
    // The pooled values are passed along because the tie correction is found from runs of equal
    // values, which the sorted order puts side by side.
    const double h = RetKW(p.values.data(), s, k);
    if (out != nullptr) *out = p;
    return h;
}

using KruskalWallis = BaseTest;

TEST_F(KruskalWallis, WorkedCaseWithATie) {
    Pooled p;
    const double h = runKruskal({{1, 2}, {2, 3}, {4}}, &p);
    EXPECT_EQ(p.values, (std::vector<double>{1, 2, 2, 3, 4}));
    EXPECT_EQ(p.ranks, (std::vector<double>{1, 2.5, 2.5, 4, 5}));
    // The pair of 2s is the single tie. It gives C = 1 - (8 - 2) / (125 - 5) = 0.95.
    EXPECT_EQ(RetExaeq(), 1);
    // Mean ranks 1.75, 3.25, 5 around 3: S = 2 (1.5625 + 0.0625) + 4 = 7.25; C = 0.95.
    EXPECT_DOUBLE_EQ(h, 12 * 7.25 / 30 / 0.95);
}

TEST_F(KruskalWallis, PlantGrowth) {
    // R: kruskal.test(weight ~ group, PlantGrowth)$statistic
    EXPECT_NEAR(runKruskal(rdata::kPlantGrowth), 7.9882287494437154, 1e-13);
}

// With all five values tied C would be 1 - 120 / 120 = 0, and dividing by it would be 0 / 0. Every
// mean rank is 3, so the uncorrected H is 0.
TEST_F(KruskalWallis, AllValuesEqualGiveTheUncorrectedH) {
    EXPECT_EQ(runKruskal({{3, 3}, {3, 3}, {3}}), 0);
    EXPECT_EQ(RetExaeq(), 0);
}

TEST_F(KruskalWallis, MoreGroupsThanAMergeRound) {
    // Five groups pool through three merge rounds; ranks agree with a plain ranking.
    Pooled p;
    runKruskal({{5, 1}, {4, 4}, {2}, {9, 0, 4}, {3}}, &p);
    EXPECT_EQ(p.values, (std::vector<double>{0, 1, 2, 3, 4, 4, 4, 5, 9}));
    // The three 4s keep their group order 2, 2, 4, so merging must be stable. They share ranks 5,
    // 6 and 7, hence 6 each.
    EXPECT_EQ(p.groups, (std::vector<double>{4, 1, 3, 5, 2, 2, 4, 1, 4}));
    EXPECT_EQ(p.ranks, (std::vector<double>{1, 2, 3, 4, 6, 6, 6, 8, 9}));
}

TEST_F(KruskalWallis, SmallSampleTables) {
    EXPECT_EQ(RetKWp(5.251, 2, 5, 3), 0.049);
    EXPECT_EQ(RetKWp(5.2, 2, 5, 3), 0.05);
    EXPECT_EQ(RetKWp(5.0, 2, 5, 3), 1);
    EXPECT_EQ(RetKWp(9.0, 5, 5, 5), 0.009);
    EXPECT_EQ(RetKWp(9.0, 2, 2, 2), 1);
    EXPECT_EQ(RetKWp(9.0, 6, 5, 5), 1);
    // H cannot exceed n - 1 = 5 with six observations, so a limit of 100 is never reached. The 0
    // expected for sizes without an entry is different: a caller must test for it before
    // comparing.
    EXPECT_EQ(RetKWH(3, 2, 1), 100);
    EXPECT_EQ(RetKWH(2, 3, 3), 5.361);
    EXPECT_EQ(RetKWH(5, 5, 5), 5.66);
    EXPECT_EQ(RetKWH(6, 2, 2), 0);
    EXPECT_EQ(RetKWH(2, 2, 2), 0);
}

using Friedman = BaseTest;

// The host's Friedman sequence over blocks given row by row; returns Fr.
double runFriedman(const std::vector<std::vector<double>>& blocks) {
    const std::size_t k = blocks[0].size();
    // Turns the rows around, since the module is loaded with one series per treatment. Every block
    // must be at least as long as the first.
    std::vector<std::vector<double>> treatments(k);
    for (const auto& b : blocks)
        for (std::size_t j = 0; j < k; ++j) treatments[j].push_back(b[j]);
    loadAll(treatments);
    std::vector<double> rankSum(k, 0.0), values(k), ranks(k), groups(k);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        // Blocks are numbered from 1. The output is sorted by value, so position j no longer means
        // treatment j, and ClRF finds the rank again by value. Equal values share one rank, which
        // keeps that lookup unambiguous.
        CCtF(values.data(), ranks.data(), groups.data(), static_cast<int32_t>(k), static_cast<int32_t>(b + 1));
        for (std::size_t j = 0; j < k; ++j) rankSum[j] += ClRF(values.data(), ranks.data(), blocks[b][j], 0);
    }
    double s = 0;
    for (double r : rankSum) s += ClR2F(r);
    // For rank sums 53, 47 and 32 the squares add up to 6042, and 12 x 6042 / 264 - 264 = 10.636.
    return ClFN(s, static_cast<int32_t>(k));
}

TEST_F(Friedman, RoundingTimesWithoutTieCorrection) {
    // R: R <- colSums(t(apply(RT, 1, rank))) = 53 47 32;
    // 12 / (22 * 3 * 4) * sum(R^2) - 3 * 22 * 4. friedman.test(RT) gives 11.142857142857142
    // with its tie correction, which this statistic does not apply.
    EXPECT_NEAR(runFriedman(rdata::kRoundingTimes), 10.636363636363626, 1e-12);
}

TEST_F(Friedman, BlockWithTwoEqualValues) {
    // Block 1 is the first entry of each series: 7, 3, 7. The two 7s share ranks 2 and 3 and stay
    // in treatment order.
    loadAll({{7, 1}, {3, 2}, {7, 3}});
    double values[3], ranks[3], groups[3];
    CCtF(values, ranks, groups, 3, 1);
    EXPECT_EQ(std::vector<double>(values, values + 3), (std::vector<double>{3, 7, 7}));
    EXPECT_EQ(std::vector<double>(ranks, ranks + 3), (std::vector<double>{1, 2.5, 2.5}));
    EXPECT_EQ(std::vector<double>(groups, groups + 3), (std::vector<double>{2, 1, 3}));
    EXPECT_EQ(ClRF(values, ranks, 7, 0), 2.5);
    EXPECT_EQ(ClRF(values, ranks, 3, 0), 1);
    EXPECT_EQ(ClRF(values, ranks, 5, 0), 0);  // not in the block: refused
}

TEST_F(Friedman, CriticalValues) {
    EXPECT_EQ(RetFlim5(3, 3), 6.0);
    // Three treatments in three blocks reach at most Fr = 6, with probability 1/36, so no value is
    // significant at 1%. The same 0 also answers sizes outside the table, as in the last two
    // checks.
    EXPECT_EQ(RetFlim1(3, 3), 0);
    EXPECT_EQ(RetFlim5(3, 14), 5.99);
    EXPECT_EQ(RetFlim1(4, 9), 10.34);
    EXPECT_EQ(RetFlim1(5, 6), 13.28);
    EXPECT_EQ(RetFlim5(4, 2), 6.0);
    EXPECT_EQ(RetFlim1(4, 2), 0);
    EXPECT_EQ(RetFlim5(6, 3), 0);
    EXPECT_EQ(RetFlim5(3, 15), 0);
}

}  // namespace
