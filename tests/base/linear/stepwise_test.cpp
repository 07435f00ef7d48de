// Stepwise selection: the rule written out again here, with partial correlations
// from the inverse of the correlation block (a route independent of the library's),
// run beside the library on R's stackloss and mtcars data. Partial correlations
// against R 4.2: cor(resid(lm(y ~ S)), resid(lm(x ~ S))).
#include <algorithm>
#include <cmath>
#include <vector>

#include "../fixture.h"
#include "core/matrix.h"
#include "frame/state.h"
#include "linear/stepwise.h"
#include "linear/tables/pearson_r.h"

namespace {

using core::Matrix;

// mtcars, columns in R's order: mpg cyl disp hp drat wt qsec vs am gear carb.
const std::vector<std::vector<double>> kMtcars = {
    {21.0, 21.0, 22.8, 21.4, 18.7, 18.1, 14.3, 24.4, 22.8, 19.2, 17.8, 16.4, 17.3, 15.2, 10.4, 10.4, 14.7, 32.4, 30.4, 33.9, 21.5, 15.5, 15.2, 13.3, 19.2, 27.3, 26.0, 30.4, 15.8, 19.7, 15.0, 21.4},  // mpg
    {6, 6, 4, 6, 8, 6, 8, 4, 4, 6, 6, 8, 8, 8, 8, 8, 8, 4, 4, 4, 4, 8, 8, 8, 8, 4, 4, 4, 8, 6, 8, 4},  // cyl
    {160.0, 160.0, 108.0, 258.0, 360.0, 225.0, 360.0, 146.7, 140.8, 167.6, 167.6, 275.8, 275.8, 275.8, 472.0, 460.0, 440.0, 78.7, 75.7, 71.1, 120.1, 318.0, 304.0, 350.0, 400.0, 79.0, 120.3, 95.1, 351.0, 145.0, 301.0, 121.0},  // disp
    {110, 110, 93, 110, 175, 105, 245, 62, 95, 123, 123, 180, 180, 180, 205, 215, 230, 66, 52, 65, 97, 150, 150, 245, 175, 66, 91, 113, 264, 175, 335, 109},  // hp
    {3.90, 3.90, 3.85, 3.08, 3.15, 2.76, 3.21, 3.69, 3.92, 3.92, 3.92, 3.07, 3.07, 3.07, 2.93, 3.00, 3.23, 4.08, 4.93, 4.22, 3.70, 2.76, 3.15, 3.73, 3.08, 4.08, 4.43, 3.77, 4.22, 3.62, 3.54, 4.11},  // drat
    {2.620, 2.875, 2.320, 3.215, 3.440, 3.460, 3.570, 3.190, 3.150, 3.440, 3.440, 4.070, 3.730, 3.780, 5.250, 5.424, 5.345, 2.200, 1.615, 1.835, 2.465, 3.520, 3.435, 3.840, 3.845, 1.935, 2.140, 1.513, 3.170, 2.770, 3.570, 2.780},  // wt
    {16.46, 17.02, 18.61, 19.44, 17.02, 20.22, 15.84, 20.00, 22.90, 18.30, 18.90, 17.40, 17.60, 18.00, 17.98, 17.82, 17.42, 19.47, 18.52, 19.90, 20.01, 16.87, 17.30, 15.41, 17.05, 18.90, 16.70, 16.90, 14.50, 15.50, 14.60, 18.60},  // qsec
    {0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1},  // vs
    {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1},  // am
    {4, 4, 4, 3, 3, 3, 3, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 4, 4, 4, 3, 3, 3, 3, 3, 4, 5, 5, 5, 5, 5, 4},  // gear
    {4, 4, 1, 1, 2, 1, 4, 2, 2, 4, 4, 3, 3, 3, 4, 4, 4, 1, 2, 1, 1, 2, 2, 4, 2, 1, 2, 2, 4, 6, 8, 2},  // carb
};
// The response leads here: row 0 is stack.loss, and rows 1 to 3 are Air.Flow, Water.Temp and
// Acid.Conc. PartialCorrelationsMatchR ties its expected values to these positions.
const std::vector<std::vector<double>> kStackloss = {
    {42, 37, 37, 28, 18, 18, 19, 20, 15, 14, 14, 13, 11, 12, 8, 7, 8, 8, 9, 15, 15},
    {80, 80, 75, 62, 62, 62, 62, 62, 58, 58, 58, 58, 58, 58, 50, 50, 50, 50, 50, 56, 70},
    {27, 27, 25, 24, 22, 23, 24, 24, 23, 18, 18, 17, 18, 19, 18, 18, 19, 19, 20, 20, 20},
    {89, 88, 90, 87, 87, 87, 93, 93, 87, 80, 89, 88, 82, 93, 89, 86, 72, 79, 80, 82, 91},
};

// r(0, c | S) = -P_0c / sqrt(P_00 P_cc), P the inverse of the correlations of {0, c} + S.
double precisionPartial(const Matrix& r, int32_t c, const std::vector<int32_t>& s) {
    // Y and c go in front so that their entries in the inverse sit at (0, 0), (0, 1) and (1, 1)
    // whatever the size of s. c must not be in s, or the block would have two equal rows and no
    // inverse.
    std::vector<int32_t> t = {0, c};
    t.insert(t.end(), s.begin(), s.end());
    const auto k = static_cast<int32_t>(t.size());
    Matrix block(k, k);
    for (int32_t i = 0; i < k; ++i)
        for (int32_t j = 0; j < k; ++j) block(i, j) = r(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(j)]);
    // With s empty the result is the plain correlation: for r = 0.6 the inverse has 1.5625 on the
    // diagonal and -0.9375 off it, and 0.9375 / 1.5625 = 0.6.
    const Matrix p = core::invert(block);
    // The negated comparison also catches a NaN on the diagonal. An answer of 0 falls below the
    // critical values, so such a variable is neither entered nor kept.
    if (p.empty() || !(p(0, 0) * p(1, 1) > 0)) return 0;
    return -p(0, 1) / std::sqrt(p(0, 0) * p(1, 1));
}

struct SelectionRun {
    std::vector<int32_t> model;
    // An event fills either entered or removed and leaves 0 in the other, which is free for this
    // because 0 is Y's number. Its r is the correlation that decided the step.
    std::vector<base::StepEvent> trace;
    bool cycled = false;
};

// The selection rule, step by step. Without stopOnRepeat a cycling run is cut after
// 200 rounds and reported as cycling.
SelectionRun referenceStepwise(const Matrix& r, int n, base::CriticalLevel removal, bool stopOnRepeat) {
    const int32_t m = r.rows - 1;
    // The first variable is the one with the largest absolute correlation with Y, and it enters
    // without a test against a critical value. The strict comparison leaves a tie with the lower
    // number.
    int32_t first = 1;
    for (int32_t v = 2; v <= m; ++v)
        if (std::fabs(r(v, 0)) > std::fabs(r(first, 0))) first = v;
    SelectionRun run{{first}, {{first, 0, r(first, 0)}}, false};
    std::vector<std::vector<int32_t>> seen = {run.model};
    // A reference, so edits to list are edits to the result, while seen holds copies that they
    // don't reach.
    auto& list = run.model;
    for (int round = 0; static_cast<int32_t>(list.size()) < m; ++round) {
        if (round == 200) {
            run.cycled = true;
            break;
        }
        int32_t c = 0;
        double best = 0;
        for (int32_t v = 1; v <= m; ++v) {
            if (std::count(list.begin(), list.end(), v) != 0) continue;
            const double pr = precisionPartial(r, v, list);
            // Refuses a correlation of size 1 or more, and NaN. The c == 0 part admits the first
            // usable candidate even when its correlation is 0; after that, a tie stays with the
            // lower number.
            if (std::fabs(pr) < 1 && (c == 0 || std::fabs(pr) > std::fabs(best))) {
                c = v;
                best = pr;
            }
        }
        if (c == 0) break;
        // Two degrees of freedom go to the correlation and one to each variable held constant:
        // stackloss has 21 rows, so with one variable in the list df = 21 - 1 - 2 = 18.
        const int df = std::min(n - static_cast<int>(list.size()) - 2, 100);
        // Entry is tested at 5 percent whatever the removal level. best is the strongest
        // candidate, so if it fails the others would too.
        if (std::fabs(best) < base::criticalR(base::CriticalLevel::fivePercent, df)) break;
        // Set once per round from the df of the entry test, and used for both the swap and the
        // removals that follow it.
        const double d = base::criticalR(removal, df);
        // Logged before the removals it may cause, because the test compares the two traces event
        // by event.
        run.trace.push_back({c, 0, best});
        bool swapped = false;
        // Each member is tested as if c had taken its place: with list {1, 2} and c = 3, the first
        // trial is {3, 2} and ro relates Y to 1 given 3 and 2. The first member to fall below d
        // gives up its slot to c.
        for (std::size_t j = 0; j < list.size(); ++j) {
            std::vector<int32_t> trial = list;
            const int32_t o = trial[j];
            trial[j] = c;
            const double ro = precisionPartial(r, o, trial);
            if (std::fabs(ro) >= d) continue;
            list = trial;
            run.trace.push_back({0, o, ro});
            swapped = true;
            std::size_t i = 0;
            while (i < list.size()) {
                // With c in, a member can become superfluous; it is tested given the others still
                // in the list.
                std::vector<int32_t> rest = list;
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
                const int32_t v = list[i];
                const double rv = precisionPartial(r, v, rest);
                if (std::fabs(rv) < d) {
                    list = rest;
                    run.trace.push_back({0, v, rv});
                }
                ++i;
            }
            // One swap per round: list has been replaced and may be shorter, so j no longer
            // matches the members the loop set out to test.
            break;
        }
        // Nobody gave way, so c joins at the end and the list grows by one.
        if (!swapped) list.push_back(c);
        // A round depends only on the list, so a list seen before would bring the same rounds back
        // forever. Order counts in the comparison because the search for a swap walks the list in
        // that order.
        if (std::find(seen.begin(), seen.end(), list) != seen.end()) {
            run.cycled = true;
            if (stopOnRepeat) break;
        }
        seen.push_back(list);
    }
    // Sorted only after the last round, since order matters until then; RetLV and the chain are
    // compared in ascending order.
    std::sort(list.begin(), list.end());
    return run;
}

struct StepCase {
    const char* name;
    const std::vector<std::vector<double>>* data;
    std::vector<int32_t> columns;  // Y first
    // Handed to ClRPS unchanged: -1, 0 and 1 select 1, 5 and 10 percent.
    int32_t removalLevel;
    bool cycles;
};

// Variable numbers are places in columns, not in the data: variable 1 is cyl in the mpg cases but
// mpg in the carb cases.
const StepCase kCases[] = {
    {"stackloss at 5 percent", &kStackloss, {0, 1, 2, 3}, 0, false},
    {"stackloss at 1 percent", &kStackloss, {0, 1, 2, 3}, -1, false},
    {"mpg at 5 percent", &kMtcars, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, false},
    {"mpg at 10 percent", &kMtcars, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, false},
    {"mpg at 1 percent", &kMtcars, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, -1, false},
    {"carb at 5 percent", &kMtcars, {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, false},
    // Removal at 1 % stricter than entry at 5 %: the lists come back without end.
    {"carb at 1 percent cycles", &kMtcars, {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, -1, true},
};

class Stepwise : public BaseTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Stepwise, FollowsTheRuleAndEnds) {
    const StepCase& c = GetParam();
    // Position 0 starts a new chain with Y and 1 appends, so a variable's number is also its place
    // in the chain.
    for (std::size_t j = 0; j < c.columns.size(); ++j)
        load((*c.data)[static_cast<std::size_t>(c.columns[j])], j == 0 ? 0 : 1);
    const auto k = static_cast<int32_t>(c.columns.size());
    const int n = static_cast<int>((*c.data)[0].size());
    ClMCM(k);
    const Matrix r = base::state().multiple.CorrMatrix;
    // Copied before the selection runs, because ClRPS cuts the chain down to Y and the chosen
    // series.
    const std::vector<base::Sample> records = base::state().samples.records;
    const base::CriticalLevel level = c.removalLevel == -1  ? base::CriticalLevel::onePercent
                                      : c.removalLevel == 0 ? base::CriticalLevel::fivePercent
                                                            : base::CriticalLevel::tenPercent;
    const SelectionRun endless = referenceStepwise(r, n, level, false);
    const SelectionRun expected = referenceStepwise(r, n, level, true);
    EXPECT_EQ(endless.cycled, c.cycles);
    if (!c.cycles) {
        // A run that ends by itself is the same with or without the stop on a repeat.
        EXPECT_EQ(endless.model, expected.model);
        EXPECT_EQ(endless.trace.size(), expected.trace.size());
    }
    // ClSR picks the first variable and ClRPS carries on from it, so the order of the calls
    // matters. k - 1 leaves out Y.
    ClSR(k - 1);
    const int32_t p = ClRPS(c.removalLevel);
    // Fatal on a mismatch, because p bounds the indexing into expected.model below.
    ASSERT_EQ(p, static_cast<int32_t>(expected.model.size()));
    for (int32_t i = 0; i < p; ++i) EXPECT_EQ(RetLV(i), expected.model[static_cast<std::size_t>(i)]) << i;
    const int32_t ne = RetNE();
    ASSERT_EQ(ne, static_cast<int32_t>(expected.trace.size()));
    std::vector<double> values(static_cast<std::size_t>(ne));
    std::vector<int32_t> entered(values.size()), removed(values.size());
    RetTE(values.data(), entered.data(), removed.data());
    for (std::size_t e = 0; e < values.size(); ++e) {
        EXPECT_EQ(entered[e], expected.trace[e].entered) << e;
        EXPECT_EQ(removed[e], expected.trace[e].removed) << e;
        EXPECT_NEAR(values[e], expected.trace[e].r, 1e-12) << e;
    }
    // The chain is Y followed by the chosen series in ascending number.
    ASSERT_EQ(chainLength(), static_cast<std::size_t>(p) + 1);
    // Places in the old chain equal variable numbers, so the numbers in expected.model index the
    // copied records directly.
    EXPECT_TRUE(base::state().samples.records[0] == records[0]);
    for (int32_t i = 0; i < p; ++i)
        EXPECT_TRUE(base::state().samples.records[static_cast<std::size_t>(i) + 1] ==
                    records[static_cast<std::size_t>(expected.model[static_cast<std::size_t>(i)])])
            << i;
    EXPECT_EQ(sampleCursor(), 0u);
}
INSTANTIATE_TEST_SUITE_P(RData, Stepwise, ::testing::ValuesIn(kCases), CaseName());

class StepwiseSteps : public BaseTest {};

TEST_F(StepwiseSteps, PartialCorrelationsMatchR) {
    for (std::size_t j = 0; j < 4; ++j) load(kStackloss[j], j == 0 ? 0 : 1);
    ClMCM(4);
    const Matrix& r = base::state().multiple.CorrMatrix;
    // cor(resid(lm(stack.loss ~ Air.Flow)), resid(lm(Water.Temp ~ Air.Flow)))
    EXPECT_NEAR(base::partialCorrelation(r, 2, {1}), 0.63904649929495261, 1e-13);
    // ... given Air.Flow + Water.Temp, for Acid.Conc.
    EXPECT_NEAR(base::partialCorrelation(r, 3, {1, 2}), -0.22974768033154716, 1e-13);
    EXPECT_NEAR(base::partialCorrelation(r, 1, {}), r(1, 0), 1e-15);
    // cor.test(stack.loss, Air.Flow)$statistic: the first variable's t.
    EXPECT_NEAR(ClSR(3), 10.20790452513741, 1e-11);
    EXPECT_EQ(RetLV(0), 1);
    // ClSR logs the first entry itself, so one event exists before ClRPS has run.
    EXPECT_EQ(RetNE(), 1);
}

TEST_F(StepwiseSteps, TiesGoToTheLowerNumberAndCollinearCandidatesStayOut) {
    // X1 and X2 equally correlated with Y (mirror images); X3 a copy of X1.
    load({1, 2, 3, 4, 6, 7});
    // This series and its reverse correlate with Y equally strongly but with opposite signs, so
    // only the number can decide between them.
    load({1, 2, 3, 4, 5, 6}, 1);
    load({6, 5, 4, 3, 2, 1}, 1);
    load({1, 2, 3, 4, 5, 6}, 1);
    ClMCM(4);
    ClSR(3);
    EXPECT_EQ(RetLV(0), 1);
    const Matrix& r = base::state().multiple.CorrMatrix;
    // Nothing of X3 is left once X1 is held constant, so the quotient may degenerate to 0 / 0. The
    // negated comparison accepts a NaN, which EXPECT_LE would not.
    EXPECT_FALSE(std::fabs(base::partialCorrelation(r, 3, {1})) > 0.5);
    ClRPS(0);
    // The whole trace is searched because a variable that entered and was later removed would not
    // show in the final model.
    for (int32_t i = 0; i < RetNE(); ++i) {
        std::vector<double> v(static_cast<std::size_t>(RetNE()));
        std::vector<int32_t> e(v.size()), d(v.size());
        RetTE(v.data(), e.data(), d.data());
        EXPECT_NE(e[static_cast<std::size_t>(i)], 3) << i;
    }
}

TEST_F(StepwiseSteps, CriticalValuesOfRReadTheTabulatedRowBelow) {
    using base::CriticalLevel;
    // A df between two tabulated rows takes the lower one: 23 and 24 answer 0.4227 as 20 does.
    // That is the stricter choice, since the limits fall as df grows. Past 100 the row for 100
    // serves.
    const struct {
        CriticalLevel level;
        int32_t df;
        double r;
    } telling[] = {
        {CriticalLevel::fivePercent, 1, 0.9969},  {CriticalLevel::fivePercent, 2, 0.95},
        {CriticalLevel::fivePercent, 20, 0.4227}, {CriticalLevel::fivePercent, 23, 0.4227},
        {CriticalLevel::fivePercent, 24, 0.4227}, {CriticalLevel::fivePercent, 100, 0.1946},
        {CriticalLevel::fivePercent, 250, 0.1946}, {CriticalLevel::onePercent, 1, 0.9999},
        {CriticalLevel::onePercent, 100, 0.254},  {CriticalLevel::tenPercent, 100, 0.1638},
    };
    for (const auto& t : telling) EXPECT_EQ(base::criticalR(t.level, t.df), t.r) << t.df;
    // Every tabulated value is t / sqrt(t^2 + df) rounded to 4 decimals; R:
    // t <- qt(1 - 0.05 / 2, 45); round(t / sqrt(t^2 + 45), 4) = 0.2876
    EXPECT_EQ(base::criticalR(CriticalLevel::fivePercent, 45), 0.2876);
    // With no degrees of freedom the limit is 1, which no candidate below 1 can reach, so
    // referenceStepwise stops there.
    EXPECT_EQ(base::criticalR(CriticalLevel::fivePercent, 0), 1.0);
}

TEST_F(StepwiseSteps, RefusedCallsChangeNothing) {
    for (std::size_t j = 0; j < 4; ++j) load(kStackloss[j], j == 0 ? 0 : 1);
    ClMCM(4);
    ClSR(3);
    // Taken after ClSR, so a refused call that disturbed the selection already begun would show as
    // well.
    const base::BaseState before = base::state();
    EXPECT_EQ(ClRPS(2), 0);  // no such removal level
    EXPECT_EQ(ClSR(4), 0.0);  // more variables than the correlation matrix holds
    EXPECT_EQ(ClSR(0), 0.0);
    EXPECT_EQ(ClSR(INT32_MAX), 0.0);  // found by the fuzzer: m + 1 overflowed before the check
    EXPECT_TRUE(base::state() == before);
    // The same state accepts a valid level, so the refusal of 2 above was due to its argument.
    ASSERT_GT(ClRPS(0), 0);
    const base::BaseState after = base::state();
    EXPECT_EQ(ClRPS(0), 0);  // the chain no longer holds every variable
    EXPECT_TRUE(base::state() == after);
}

}  // namespace
