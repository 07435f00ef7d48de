// Mann-Whitney and Wilcoxon tests: the worked cases, R's wilcox.test on its data sets,
// the telling cells of the exact tables, and the repeated signed ranking.
#include <cmath>

#include "r_data.h"

namespace {

// Each test loads its samples through a helper, which runs the exported calls in a fixed order and
// returns copies of the buffers they fill. The statistics are then read back with the Ret
// functions and ClERU, which take no arguments and so depend on state left by those calls. Another
// run before the reads would replace the results under test. Expected values come from hand
// ranking, from R, or from chosen table cells, where -1 means that the table gives no limit.
struct TwoGroups {
    std::vector<double> values, ranks, groups;
};

// Series 0 holds a and series 1 holds b, so group labels 1 and 2 follow the argument order. The
// sizes are settled first, then the pooled ranking fills the buffers, and ClUMW needs those ranks
// and labels to obtain U. The buffers hold both samples together, hence a.size() + b.size().
TwoGroups runMannWhitney(const std::vector<double>& a, const std::vector<double>& b) {
    loadAll({a, b});
    ClNMW();
    const std::size_t n = a.size() + b.size();
    TwoGroups t{std::vector<double>(n), std::vector<double>(n), std::vector<double>(n)};
    CCtMW(t.values.data(), t.ranks.data(), t.groups.data());
    ClUMW(t.ranks.data(), t.groups.data());
    return t;
}

using MannWhitney = BaseTest;

TEST_F(MannWhitney, WorkedCaseWithATie) {
    const TwoGroups t = runMannWhitney({1, 2, 3}, {2, 4});
    EXPECT_EQ(t.values, (std::vector<double>{1, 2, 2, 3, 4}));
    EXPECT_EQ(t.ranks, (std::vector<double>{1, 2.5, 2.5, 4, 5}));
    EXPECT_EQ(t.groups, (std::vector<double>{1, 1, 2, 1, 2}));
    // Group 1 has rank sum 1 + 2.5 + 4 = 7.5, less 3 * 4 / 2 = 6, giving 1.5. Group 2 has 2.5 + 5
    // = 7.5, less 3, giving 4.5. Mid-ranks are multiples of one half, so exact comparison holds.
    EXPECT_EQ(RetUa(), 1.5);
    EXPECT_EQ(RetUb(), 4.5);
    EXPECT_EQ(ClNMW(), 2);
    EXPECT_EQ(RetNDMW(), 1);
    // |1.5 - 3| / sqrt(6 * 6 / 12)
    EXPECT_DOUBLE_EQ(ClERU(), 1.5 / std::sqrt(3.0));
}

TEST_F(MannWhitney, RunOfTiesAtTheEnd) {
    const TwoGroups t = runMannWhitney({5, 1, 5}, {5, 2});
    // The three fives fill positions 3, 4 and 5 and share their mean, 4; the run reaches the last
    // element, so it must be closed without a larger value after it.
    EXPECT_EQ(t.ranks, (std::vector<double>{1, 2, 4, 4, 4}));
}

TEST_F(MannWhitney, MtcarsMileageByTransmission) {
    runMannWhitney(rdata::kMpgAutomatic, rdata::kMpgManual);
    // R: wilcox.test(mpg ~ am, mtcars, exact = FALSE, correct = FALSE)$statistic = 42
    EXPECT_EQ(RetUa(), 42);
    EXPECT_EQ(RetUa() + RetUb(), 19.0 * 13);
    // R: abs(42 - 19 * 13 / 2) / sqrt(19 * 13 * 33 / 12)
    EXPECT_NEAR(ClERU(), 3.1271073130324774, 1e-14);
    EXPECT_EQ(RetNDMW(), 6);
    EXPECT_EQ(RetUlim(), 72);  // R: max(u[pwilcox(u, 13, 19) <= 0.025])
}

TEST_F(MannWhitney, TellingCellsOfTheExactTables) {
    struct Cell { int32_t small, large, five, one; };
    const Cell cells[] = {{2, 12, 1, -1}, {3, 5, 0, -1}, {4, 4, 0, -1}, {8, 8, 13, 7},
                          {10, 10, 23, 16}, {20, 20, 127, 105}, {2, 19, 2, 0}, {2, 11, -1, -1}, {21, 21, -1, -1}};
    for (const Cell& c : cells) {
        // Constant samples serve only to set the sizes. No ranking is run, so the limits must
        // follow from the sizes alone. The larger sample is loaded first, so ClNMW has to find the
        // smaller one in second place.
        loadAll({std::vector<double>(static_cast<std::size_t>(c.large), 1.0),
                 std::vector<double>(static_cast<std::size_t>(c.small), 2.0)});
        EXPECT_EQ(ClNMW(), c.small);
        EXPECT_EQ(RetUlim(), c.five) << c.small << " " << c.large;
        EXPECT_EQ(RetUlim1(), c.one) << c.small << " " << c.large;
    }
}

TEST_F(MannWhitney, EqualSizesUseTheEqualSizeColumn) {
    loadAll({std::vector<double>(8, 1.0), std::vector<double>(8, 2.0)});
    EXPECT_EQ(ClNMW(), 8);
    EXPECT_EQ(RetNDMW(), 0);
    EXPECT_EQ(RetUlim(), 13);
}

struct SignedRanks {
    int32_t m;
    std::vector<double> absDiffs, ranks, signs;
};

// The first two series are fillers that put the differences in sample 2, where CCtW reads them.
// Buffers are sized for all differences, but only the first m entries are meaningful once zeros
// are dropped.
SignedRanks runWilcoxon(const std::vector<double>& differences) {
    loadAll({{1, 2}, {1, 2}, differences});
    SignedRanks s{0, std::vector<double>(differences.size()), std::vector<double>(differences.size()),
                  std::vector<double>(differences.size())};
    s.m = CCtW(s.absDiffs.data(), s.ranks.data(), s.signs.data());
    ClWW(s.ranks.data(), s.signs.data());
    return s;
}

using Wilcoxon = BaseTest;

TEST_F(Wilcoxon, WorkedCaseWithZerosAndTies) {
    const SignedRanks s = runWilcoxon({0, 0, 3, -1, 2, -2});
    EXPECT_EQ(s.m, 4);
    EXPECT_EQ(base::sampleAt(2)->n, 4);
    EXPECT_EQ(std::vector<double>(s.absDiffs.begin(), s.absDiffs.begin() + 4), (std::vector<double>{1, 2, 2, 3}));
    EXPECT_EQ(std::vector<double>(s.ranks.begin(), s.ranks.begin() + 4), (std::vector<double>{1, 2.5, 2.5, 4}));
    // The positive differences 3 and 2 have ranks 4 and 2.5, and the negative ones 1 and 2.5.
    // RetWRgD gives the smaller sum.
    EXPECT_EQ(RetWRgP(), 6.5);
    EXPECT_EQ(RetWRgN(), 3.5);
    EXPECT_EQ(RetWRgD(), 3.5);
    EXPECT_EQ(RetExaeq(), 1);
    EXPECT_EQ(RetWDlim5(), -1);  // m = 4 is below the table
}

TEST_F(Wilcoxon, SleepDrugsPaired) {
    std::vector<double> d(10);
    for (std::size_t i = 0; i < 10; ++i) d[i] = rdata::kSleepDrug1[i] - rdata::kSleepDrug2[i];
    const SignedRanks s = runWilcoxon(d);
    // R: wilcox.test(x, y, paired = TRUE, exact = FALSE, correct = FALSE)$statistic V = 0,
    // with 9 non-zero differences; sum(rank(abs(d))[d < 0]) = 45.
    EXPECT_EQ(s.m, 9);
    // The fifth pair is equal and drops out, leaving nine negative differences. The positive sum
    // is therefore 0 and the negative one is the full 9 * 10 / 2 = 45.
    EXPECT_EQ(RetWRgP(), 0);
    EXPECT_EQ(RetWRgN(), 45);
    EXPECT_EQ(RetWDlim5(), 6);
    EXPECT_EQ(RetWDlim1(), 2);
    // R: (0 - 9 * 10 / 4) / sqrt(9 * 10 * 19 / 24)
    EXPECT_NEAR(RetERW(), 2.6655699499159153, 1e-14);
    EXPECT_EQ(RetExaeq(), 1);
}

TEST_F(Wilcoxon, TableCells) {
    runWilcoxon({1, 2, 3, 4, 5, 6, 7, -8});
    EXPECT_EQ(RetWDlim5(), 4);
    EXPECT_EQ(RetWDlim1(), 0);
    EXPECT_EQ(RetWRgD(), 8);
    runWilcoxon({1, 2, 3, 4, 5, 6, -7});
    EXPECT_EQ(RetWDlim5(), 2);
    // With seven differences the 1% table has no limit and answers -1, unlike the 0 for eight,
    // which is a real limit.
    EXPECT_EQ(RetWDlim1(), -1);
    EXPECT_EQ(RetExaeq(), 0);
}

// Ranking twice gives the same answer: sample 2 keeps its m non-zero differences, not
// the first m of its former entries.
TEST_F(Wilcoxon, RankingAgainReadsTheSameDifferences) {
    const SignedRanks first = runWilcoxon({0, 0, 3, -1, 2, -2});
    SignedRanks again{0, std::vector<double>(6), std::vector<double>(6), std::vector<double>(6)};
    // Nothing is reloaded here, so this call works on the sample as the first ranking left it,
    // with n already reduced from 6 to 4.
    again.m = CCtW(again.absDiffs.data(), again.ranks.data(), again.signs.data());
    ClWW(again.ranks.data(), again.signs.data());
    EXPECT_EQ(again.m, 4);
    EXPECT_EQ(std::vector<double>(again.absDiffs.begin(), again.absDiffs.begin() + 4),
              std::vector<double>(first.absDiffs.begin(), first.absDiffs.begin() + 4));
    EXPECT_EQ(RetWRgP(), 6.5);
    EXPECT_EQ(RetWRgN(), 3.5);
}

TEST_F(Wilcoxon, AllDifferencesZero) {
    const SignedRanks s = runWilcoxon({0, 0, 0});
    EXPECT_EQ(s.m, 0);
    EXPECT_EQ(base::sampleAt(2)->n, 0);
}

}  // namespace
