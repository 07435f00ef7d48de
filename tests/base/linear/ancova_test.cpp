// Analysis of covariance against R's sequential analyses of variance: the x:g line of
// anova(lm(y ~ x * g)) is the equality of slopes over the separate-slopes residual, the
// g line of anova(lm(y ~ x + g)) the equality of intercepts over the common-slope one.
#include <cmath>
#include <numeric>

#include "../fixture.h"

namespace {

// The pairs of one group, x being the covariate and y the response. Both vectors should have the
// same length, except where a test wants the group refused.
struct Group {
    std::vector<double> x, y;
};

class Ancova : public BaseTest {
protected:
    // Group g ends up as samples 2g (x) and 2g + 1 (y), so group 2 is samples 4 and 5. The first x
    // restarts the chain, which lets a test load new groups over old ones.
    static void loadGroups(const std::vector<Group>& groups) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            load(groups[g].x, g == 0 ? 0 : 1);
            load(groups[g].y, 1);
        }
    }
};

// Three groups of 5, 6 and 4 pairs. In R:
//   x <- c(1,2,3,4,5, 2,3,5,6,8,9, 1,4,6,7)
//   y <- c(2.1,3.9,6.2,7.8,10.1, 5.0,6.1,9.2,9.8,13.1,14.2, 1.2,5.9,9.1,10.4)
//   g <- factor(rep(c("a","b","c"), c(5,6,4)))
const std::vector<Group> kThree = {
    {{1, 2, 3, 4, 5}, {2.1, 3.9, 6.2, 7.8, 10.1}},
    {{2, 3, 5, 6, 8, 9}, {5.0, 6.1, 9.2, 9.8, 13.1, 14.2}},
    {{1, 4, 6, 7}, {1.2, 5.9, 9.1, 10.4}},
};

TEST_F(Ancova, MatchesRSequentialAnalysesOfVariance) {
    loadGroups(kThree);
    // Braced initializers are evaluated in order, and the table depends on it: AncoPente has to
    // run before RetAnco reads its results, and AncoConstante before code 2 is read. The figures
    // fit together: 15 pairs less 6 coefficients leave 9 degrees of freedom, so F = (3.4885 / 2) /
    // (0.48605 / 9) = 32.298. For the intercepts 11 remain, and F = (6.7308 / 2) / (3.97455 / 11)
    // = 9.314.
    const struct {
        const char* what;
        double got, expected;
    } cases[] = {
        {"anova(lm(y ~ x * g))['x:g', 'F value']", AncoPente(3), 32.29773720482369},
        {"anova(lm(y ~ x * g))['Residuals', 'Sum Sq']", RetAnco(0, 0), 0.48604761904761701},
        {"anova(lm(y ~ x * g))['x:g', 'Sum Sq']", RetAnco(1, 0), 3.4884973931178207},
        {"anova(lm(y ~ x + g))['Residuals', 'Sum Sq']", RetAnco(3, 0), 3.9745450121654393},
        {"coef(lm(y ~ x + g))['x']", RetAnco(4, 0), 1.49489051094890457},
        {"mean(tapply(x, g, mean))", RetAnco(5, 0), 4.333333333333333},
        {"coef(lm(y ~ x, subset = g == 'a'))[2]", RetAnco(6, 0), 1.99},
        {"coef(lm(y ~ x, subset = g == 'b'))[2]", RetAnco(6, 1), 1.3333333333333333},
        {"coef(lm(y ~ x, subset = g == 'c'))[2]", RetAnco(6, 2), 1.5476190476190479},
        {"anova(lm(y ~ x + g))['g', 'F value']", AncoConstante(3), 9.3141518235809837},
        {"anova(lm(y ~ x + g))['g', 'Sum Sq']", RetAnco(2, 0), 6.7308210314482597},
        {"bartlett.test(y ~ g)$statistic", ChkHVAnco(3, 2), 0.21646922225698548},
        {"bartlett.test(x ~ g)$statistic", ChkHVAnco(3, 1), 1.1872089567656157},
    };
    // The tolerance is relative, as the expected values range from about 0.2 to 32.
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-12 * std::fabs(c.expected)) << c.what;
}

TEST_F(Ancova, InterceptsAppendThePooledSeries) {
    loadGroups(kThree);
    AncoPente(3);
    const double f = AncoConstante(3);
    // Six samples hold the three groups, and AncoConstante appends two more, all x values as
    // sample 6 and all y values as sample 7. Sample 6 has 5 + 6 + 4 = 15 values.
    ASSERT_EQ(chainLength(), 8u);
    EXPECT_EQ(base::state().samples.records[6].n, 15);
    EXPECT_DOUBLE_EQ(RetM(6), 66.0 / 15);  // mean(x)
    EXPECT_DOUBLE_EQ(RetM(7), 114.1 / 15);  // mean(y)
    // A second run on the same groups pools them again and gives the same F.
    EXPECT_DOUBLE_EQ(AncoConstante(3), f);
    // The earlier pooled pair is not replaced, so each run lengthens the chain by two. The groups
    // stay at its head, which is why F does not change.
    EXPECT_EQ(chainLength(), 10u);
}

// The residual variances tested by Bartlett with n_g - 1 degrees of freedom each, as
// the homogeneity check does; R: sapply(split(...), function(d) deviance(lm(y ~ x, d)) / (nrow(d) - 2)).
TEST_F(Ancova, ResidualVariancesTakeBartlettsRule) {
    loadGroups(kThree);
    AncoPente(3);
    std::vector<double> v, nu;
    for (const Group& g : kThree) {
        const auto n = static_cast<double>(g.x.size());
        const double mx = std::accumulate(g.x.begin(), g.x.end(), 0.0) / n;
        const double my = std::accumulate(g.y.begin(), g.y.end(), 0.0) / n;
        double sxx = 0, syy = 0, sxy = 0;
        for (std::size_t i = 0; i < g.x.size(); ++i) {
            sxx += (g.x[i] - mx) * (g.x[i] - mx);
            syy += (g.y[i] - my) * (g.y[i] - my);
            sxy += (g.x[i] - mx) * (g.y[i] - my);
        }
        // The residual sum of squares of the group's own line is divided by n - 2, yet the weight
        // pushed next is n - 1. The two differ on purpose, since this is the rule being checked.
        v.push_back((syy - sxy * sxy / sxx) / (n - 2));
        nu.push_back(n - 1);
    }
    const double total = std::accumulate(nu.begin(), nu.end(), 0.0);
    double pooled = 0, inverse = 0, logs = 0;
    for (std::size_t g = 0; g < v.size(); ++g) {
        pooled += nu[g] * v[g] / total;
        inverse += 1 / nu[g];
        logs += nu[g] * std::log(v[g]);
    }
    // Bartlett's statistic with its correction, where 3 * 2 is 3(k - 1) for k = 3 groups. The
    // weights are 4, 5 and 3, total 12, so the divisor is 1 + (0.25 + 0.2 + 0.3333 - 0.0833) / 6 =
    // 1.1167.
    const double expected = (total * std::log(pooled) - logs) / (1 + (inverse - 1 / total) / (3 * 2));
    EXPECT_NEAR(ChkHVAnco(3, 0), expected, 1e-12 * expected);
    // A code of -4 is answered like 0, with the residual variances, and not refused.
    EXPECT_NEAR(ChkHVAnco(3, -4), expected, 1e-12 * expected);
}

TEST_F(Ancova, ParallelGroupsHaveNoSlopeDifference) {
    // The second group is the first with 10 added to y. In each, sxy = 4 and sxx = 5, so both
    // slopes are 0.8.
    loadGroups({{{1, 2, 3, 4}, {1, 3, 2, 4}}, {{1, 2, 3, 4}, {11, 13, 12, 14}}});
    EXPECT_EQ(AncoPente(2), 0.0);
    EXPECT_EQ(RetAnco(1, 0), 0.0);
    // A refused call also answers 0, so this slope is what shows that the analysis really ran.
    EXPECT_DOUBLE_EQ(RetAnco(4, 0), 0.8);
}

TEST_F(Ancova, AnObservationAtTheCovariateMeanKeepsItsValue) {
    loadGroups({{{1, 2, 3}, {1.5, 2.5, 4.5}}, {{1, 2, 3, 2}, {7, 8, 10, 9}}});
    AncoPente(2);
    // The group means of X are 2 and 2: the covariate mean is 2 whatever the sizes.
    EXPECT_EQ(RetAnco(5, 0), 2.0);
    // The arguments are the observation and the group, both counted from 0. This one has x = 2,
    // and so does observation 3 of group 1, so nothing is added to their y.
    EXPECT_EQ(ValAjustAnco(1, 0), 2.5);
    EXPECT_EQ(ValAjustAnco(3, 1), 9.0);
    const double slope = RetAnco(4, 0);
    // Here x = 1 lies one below the covariate mean, so the value moves up by exactly one common
    // slope.
    EXPECT_DOUBLE_EQ(ValAjustAnco(0, 0), 1.5 + slope);
}

TEST_F(Ancova, TwoGroupsCompareTheirVariances) {
    // Variances of Y 4 and 1 with n < 30: the larger over the smaller.
    loadGroups({{{1, 2, 3}, {0, 2, 4}}, {{1, 2, 3}, {0, 1, 2}}});
    EXPECT_EQ(ChkHVAnco(2, 2), 4.0);
    loadGroups({{{1, 2, 3}, {0, 1, 2}}, {{1, 2, 3}, {0, 2, 4}}});
    EXPECT_EQ(ChkHVAnco(2, 2), 4.0);
    // A zero variance as the divisor.
    loadGroups({{{1, 2, 3}, {0, 2, 4}}, {{1, 2, 3}, {3, 3, 3}}});
    // The ratio would divide by zero, and this fixed large value is returned in its place.
    EXPECT_EQ(ChkHVAnco(2, 2), 99999999.0);
    // Both n >= 30: |s1^2 - s2^2| / (sqrt(2/n1 + 2/n2) sp^2).
    Group a, b;
    // Group a has exactly 30 pairs, the smallest size for the large-sample formula. Group b gets a
    // 31st pair below, so the sizes differ and a mix-up of the two would change the result.
    for (int i = 0; i < 30; ++i) {
        a.x.push_back(i);
        a.y.push_back(i % 5);
        b.x.push_back(i);
        b.y.push_back(i % 3);
    }
    b.x.push_back(30);
    b.y.push_back(2);
    loadGroups({a, b});
    // Samples 1 and 3 are the y series of the two groups. They are pooled with 29 and 30 degrees
    // of freedom, 59 together.
    const double va = RetVar(1), vb = RetVar(3);
    const double sp = (29 * va + 30 * vb) / 59;
    EXPECT_NEAR(ChkHVAnco(2, 2), std::fabs(va - vb) / (std::sqrt(2.0 / 30 + 2.0 / 31) * sp), 1e-14);
}

using AncovaRefused = ::testing::TestWithParam<RefusedCall<double>>;

// These calls assume three loaded groups and a finished AncoPente(3). Four groups would need eight
// samples where the chain has six, group 0 has observations 0 to 4 only, and slopes exist for
// groups 0 to 2.
const RefusedCall<double> kRefused[] = {
    {"AncoPente with one group", [] { return AncoPente(1); }},
    {"AncoPente with more groups than the chain holds", [] { return AncoPente(4); }},
    {"AncoPente with a negative count", [] { return AncoPente(-2); }},
    {"AncoConstante with other groups than AncoPente", [] { return AncoConstante(2); }},
    {"RetAnco with code 7", [] { return RetAnco(7, 0); }},
    {"RetAnco with code -1", [] { return RetAnco(-1, 0); }},
    {"RetAnco slope of a group past the last", [] { return RetAnco(6, 3); }},
    {"ValAjustAnco past the group's values", [] { return ValAjustAnco(5, 0); }},
    {"ValAjustAnco with a negative observation", [] { return ValAjustAnco(-1, 0); }},
    {"ValAjustAnco past the chain", [] { return ValAjustAnco(0, 3); }},
    {"ChkHVAnco of residuals for other groups than AncoPente", [] { return ChkHVAnco(2, 0); }},
    {"ChkHVAnco with one group", [] { return ChkHVAnco(1, 2); }},
};

// This suite does not derive from BaseTest, so it resets the module and loads the groups itself.
// The snapshot is taken after AncoPente, so that a refused call which disturbed its stored results
// would show up as well.
TEST_P(AncovaRefused, ChangesNothing) {
    base::resetState();
    for (std::size_t g = 0; g < kThree.size(); ++g) {
        int32_t flag;
        InitData(kThree[g].x.data(), static_cast<int32_t>(kThree[g].x.size()), g == 0 ? 0 : 1, &flag);
        InitData(kThree[g].y.data(), static_cast<int32_t>(kThree[g].y.size()), 1, &flag);
    }
    AncoPente(3);
    const base::BaseState before = base::state();
    EXPECT_EQ(GetParam().call(), 0.0);
    EXPECT_TRUE(base::state() == before);
}
INSTANTIATE_TEST_SUITE_P(Calls, AncovaRefused, ::testing::ValuesIn(kRefused), CaseName());

// Groups that the analysis cannot take: each call answers 0 and leaves the state.
TEST_F(Ancova, RefusesGroupsItCannotFit) {
    // Two pairs leave a line no residual degree of freedom, and a constant covariate has sxx = 0,
    // so its slope is undefined. In each case the other group is sound, so one bad group is enough
    // for a refusal.
    const struct {
        const char* what;
        std::vector<Group> groups;
    } cases[] = {
        {"a group of two pairs", {{{1, 2}, {1, 2}}, {{1, 2, 3}, {1, 2, 4}}}},
        {"a Y shorter than its X", {{{1, 2, 3}, {1, 2}}, {{1, 2, 3}, {1, 2, 4}}}},
        {"a constant covariate", {{{2, 2, 2}, {1, 2, 3}}, {{1, 2, 3}, {1, 2, 4}}}},
    };
    for (const auto& c : cases) {
        base::resetState();
        loadGroups(c.groups);
        const base::BaseState before = base::state();
        EXPECT_EQ(AncoPente(2), 0.0) << c.what;
        // AncoConstante builds on a completed AncoPente for the same number of groups, and there
        // is none after the refusal above.
        EXPECT_EQ(AncoConstante(2), 0.0) << c.what;
        EXPECT_TRUE(base::state() == before) << c.what;
    }
}

}  // namespace
