// Goodness of fit over covariate patterns: ClEOLog's counts by the label-matching
// rule, and CalAjustRegLog's sums with each term written out by hand from the rule
// (R has no such grouped statistic: its terms with rounded expectations are this
// system's own).
#include <cmath>

#include "../fixture.h"

namespace {

class Grouped : public BaseTest {};

TEST_F(Grouped, PatternCountsMatchLabelsByteForByte) {
    int32_t flag = 0;
    InitDataQ_RegLog(5, 2, 0, &flag);
    const char* response[] = {"0", "1", "1", "0", "1"};
    for (int32_t i = 0; i < 5; ++i) InitTabQ(response[i], i, 0);
    InitDataQ_RegLog(5, 3, 1, &flag);
    const char* pattern[] = {"a", "b", "a", "A", "c"};
    for (int32_t i = 0; i < 5; ++i) InitTabQ(pattern[i], i, 1);
    InitMod(2, 0);
    InitTabMod("0", 0, 0);
    InitTabMod("1", 1, 0);
    InitMod(3, 1);
    InitTabMod("a", 0, 1);
    InitTabMod("b", 1, 1);
    InitTabMod("c", 2, 1);
    int32_t counts[3] = {-1, -1, -1};
    ClEOLog(counts, 1);
    EXPECT_EQ(counts[0], 2);  // "A" is not "a"
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(base::state().tables.records[1].total, 4);
    ClEOLog(counts, 1);  // the total is not reset
    EXPECT_EQ(base::state().tables.records[1].total, 8);
    ClEOLog(counts, 0);
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[1], 3);
    const base::BaseState before = base::state();
    ClEOLog(counts, 2);  // no third table
    ClEOLog(nullptr, 0);
    EXPECT_TRUE(base::state() == before);
}

TEST_F(Grouped, PearsonAndDevianceOverPatterns) {
    const double p[] = {0.2, 0.45, 0.9, 0.3, 0.0};
    const int32_t t[] = {10, 4, 5, 3, 2};
    const int32_t s[] = {3, 2, 5, 0, 1};
    // Pattern 0: E0 = 8, t - s = 7: both terms. Pattern 1: t - s = 2 = E0 and s = E1 = 2
    // (1.8 rounded): no term. Pattern 2: s = t, s = E1 = 5 (4.5 rounded up): no term.
    // Pattern 3: s = 0, t - s = 3 != E0 = 2: the failure term alone. Pattern 4: p = 0:
    // no Pearson residual, no deviance term.
    const double chi2 = 1.0 / 1.6 + 0.2 * 0.2 / (4 * 0.45 * 0.55) + 0.25 / 0.45 + 0.81 / 0.63;
    const double deviance = 2 * (3 * std::log(3 / 2.0) + 7 * std::log(7 / 8.0)) + 6 * std::log(1 / 0.7);
    CalAjustRegLog(p, 0, t, s, 5);
    EXPECT_NEAR(retLogChi2(), chi2, 1e-12);
    EXPECT_NEAR(retLogDev(), deviance, 1e-12);
    EXPECT_EQ(retLogChi2p(), 0);  // the p-values are left alone
    const base::BaseState before = base::state();
    CalAjustRegLog(p, 0, t, s, 0);
    CalAjustRegLog(nullptr, 0, t, s, 5);
    EXPECT_TRUE(base::state() == before);
}

TEST(SmallExports, EpsilonAndTheOrderedPair) {
    EXPECT_EQ(EPSILON(), std::ldexp(1.0, -52));
    EXPECT_EQ(MAXRegLog(2, 3), 3);
    EXPECT_EQ(MAXRegLog(3, 3), 3);
    EXPECT_EQ(MINRegLog(2, 3), 2);
    EXPECT_EQ(MINRegLog(-1, -4), -4);
}

}  // namespace
