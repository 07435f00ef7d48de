// Repeated measures per subject: the subject means, and Poon's treatment written out
// again below; where every subject has the same X mean and spread and the same Y
// spread, Poon's correlation is the within-subject correlation of R's
//   fit <- lm(y ~ s + x); a <- anova(fit)
//   sign(coef(fit)["x"]) * sqrt(a["x", "Sum Sq"] / (a["x", "Sum Sq"] + a["Residuals", "Sum Sq"]))
#include <cmath>
#include <numeric>

#include "../fixture.h"

namespace {

class RepeatedMeasures : public BaseTest {
protected:
    void loadPairs(const std::vector<double>& x, const std::vector<double>& y) {
        load(y);
        load(x, 1);
        xs = x;
        ys = y;
    }
    int32_t rewrite(const std::vector<int32_t>& counts) {
        return RCPMesRep(xs.data(), ys.data(), counts.data(), static_cast<int32_t>(counts.size()));
    }
    static std::vector<double> entered(std::size_t k) { return base::state().samples.records[k].entered; }
    std::vector<double> xs, ys;
};

double meanOf(const std::vector<double>& v, std::size_t from, std::size_t m) {
    return std::accumulate(v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(from + m), 0.0) /
           static_cast<double>(m);
}

double sdOf(const std::vector<double>& v, std::size_t from, std::size_t m) {
    const double mean = meanOf(v, from, m);
    double ss = 0;
    for (std::size_t i = from; i < from + m; ++i) ss += (v[i] - mean) * (v[i] - mean);
    return std::sqrt(ss / static_cast<double>(m - 1));
}

// Poon's treatment as published: standardise Y within each subject, rescale by the
// subject's X spread over the mean spread, shift by the subject's X mean, and return
// to the mean Y spread and the mean of the subject means.
std::vector<double> poon(const std::vector<double>& x, const std::vector<double>& y, const std::vector<int32_t>& counts) {
    const double S = static_cast<double>(counts.size());
    double sx = 0, sy = 0, mx = 0, my = 0;
    std::size_t at = 0;
    for (int32_t c : counts) {
        const auto m = static_cast<std::size_t>(c);
        sx += sdOf(x, at, m) / S;
        sy += sdOf(y, at, m) / S;
        mx += meanOf(x, at, m) / S;
        my += meanOf(y, at, m) / S;
        at += m;
    }
    std::vector<double> out;
    at = 0;
    for (int32_t c : counts) {
        const auto m = static_cast<std::size_t>(c);
        for (std::size_t i = at; i < at + m; ++i) {
            const double sdY = sdOf(y, at, m);
            const double z = sdY > 0 ? (y[i] - meanOf(y, at, m)) / sdY : 0.0;
            out.push_back((sdOf(x, at, m) * z / sx + (meanOf(x, at, m) - mx) / sx) * sy + my);
        }
        at += m;
    }
    return out;
}

// A subject measured once: each subject becomes one pair, its means or its measure.
TEST_F(RepeatedMeasures, ASingleMeasureTakesTheSubjectMeans) {
    loadPairs({1, 3, 7, 2, 4, 9}, {10, 14, 30, 5, 6, 13});
    EXPECT_EQ(rewrite({2, 1, 3}), 3);
    const std::vector<double> x = {2, 7, 5}, y = {12, 30, 8};
    EXPECT_EQ(entered(0), y);
    EXPECT_EQ(entered(1), x);
    EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 3), x);
    EXPECT_EQ(std::vector<double>(ys.begin(), ys.begin() + 3), y);
    EXPECT_EQ(base::state().samples.records[0].n, 3);
    EXPECT_EQ(base::state().samples.records[1].n, 3);
    EXPECT_DOUBLE_EQ(RetM(0), 50.0 / 3);
}

// ChickWeight's first three chicks (weight on Time), 12, 12 and 12 measures cut to 4, 5, 3.
TEST_F(RepeatedMeasures, PoonRescalesYSubjectBySubject) {
    const std::vector<double> x = {0, 2, 4, 6, 0, 2, 4, 6, 8, 0, 2, 4};
    const std::vector<double> y = {42, 51, 59, 64, 40, 49, 58, 72, 84, 43, 39, 55};
    const std::vector<int32_t> counts = {4, 5, 3};
    loadPairs(x, y);
    EXPECT_EQ(rewrite(counts), 12);
    const std::vector<double> expected = poon(x, y, counts);
    for (std::size_t i = 0; i < y.size(); ++i) {
        EXPECT_NEAR(ys[i], expected[i], 1e-12 * std::fabs(expected[i])) << i;
        EXPECT_EQ(entered(0)[i], ys[i]) << i;
    }
    EXPECT_EQ(entered(1), x);
    EXPECT_EQ(xs, x);
}

TEST_F(RepeatedMeasures, PoonGivesTheWithinSubjectCorrelationOfR) {
    // Four subjects measured at x = 1, 2, 3, each Y with spread 1.
    loadPairs({1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}, {1, 3, 2, 5, 4, 6, 2, 4, 3, 10, 12, 11});
    EXPECT_EQ(rewrite({3, 3, 3, 3}), 12);
    // Equal X means and spreads: the rescaling and the shift change nothing.
    EXPECT_NEAR(ys[0], -1 + 5.25, 1e-14);  // (1 - 2) / 1 * 1 + mean(2, 5, 3, 11)
    ClRCP();
    EXPECT_NEAR(RetR(), 0.49999999999999972, 1e-14);
    EXPECT_EQ(RCPMesRep(xs.data(), ys.data(), std::vector<int32_t>{2, 2}.data(), 2), 0);
}

// A subject whose Y does not vary has no deviation to standardise: its measures sit at
// the subject's place on the common scale, not at their raw value run through the
// rescaling (which would move them by y sd x_s / mean sd x).
TEST_F(RepeatedMeasures, ASubjectWithConstantYSitsAtItsMean) {
    const std::vector<double> x = {1, 2, 3, 2, 4, 6};
    const std::vector<double> y = {5, 5, 5, 4, 8, 9};
    loadPairs(x, y);
    EXPECT_EQ(rewrite({3, 3}), 6);
    const double sx = (1 + 2) / 2.0, sy = (0 + sdOf(y, 3, 3)) / 2, mx = (2 + 4) / 2.0, my = (5 + 7) / 2.0;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(ys[i], (2 - mx) / sx * sy + my, 1e-12) << i;
    const std::vector<double> expected = poon(x, y, {3, 3});
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(ys[i], expected[i], 1e-12) << i;
}

TEST_F(RepeatedMeasures, TwoSubjectsOfTwoTakePoonsPath) {
    loadPairs({1, 2, 3, 5}, {2, 4, 3, 9});
    EXPECT_EQ(rewrite({2, 2}), 4);
    EXPECT_EQ(base::state().samples.records[0].n, 4);
}

TEST_F(RepeatedMeasures, SubjectLabelsGetATableOfTheirOwn) {
    int32_t flag = 5;
    EXPECT_EQ(InitDataQMesRep(4, 0, &flag), 4);
    EXPECT_EQ(flag, 0);
    InitTabQ("sujet 1", 0, 0);
    flag = 5;
    EXPECT_EQ(InitDataQMesRep(2, 1, &flag), 2);
    EXPECT_EQ(flag, 0);
    const auto& tables = base::state().tables;
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables.records[0].nObs, 4);
    EXPECT_EQ(tables.records[0].labels.size(), 4u);
    EXPECT_STREQ(tables.records[0].labels[0].data(), "sujet 1");
    EXPECT_EQ(tables.records[1].labels.size(), 2u);
    EXPECT_EQ(tables.cursor, 0u);
    EXPECT_EQ(InitDataQMesRep(3, 0, &flag), 3);
    EXPECT_EQ(tables.size(), 1u);
}

using RepeatedRefused = ::testing::TestWithParam<RefusedCall<int32_t>>;

double gX[6] = {1, 2, 3, 4, 5, 6};
double gY[6] = {2, 1, 4, 3, 6, 5};
int32_t gFlag;

const RefusedCall<int32_t> kRefused[] = {
    {"counts adding up to less than N", [] { const int32_t c[] = {2, 3}; return RCPMesRep(gX, gY, c, 2); }},
    {"counts adding up to more than N", [] { const int32_t c[] = {4, 3}; return RCPMesRep(gX, gY, c, 2); }},
    {"a subject without measures", [] { const int32_t c[] = {3, 0, 3}; return RCPMesRep(gX, gY, c, 3); }},
    {"a negative count", [] { const int32_t c[] = {7, -1}; return RCPMesRep(gX, gY, c, 2); }},
    {"no subject", [] { const int32_t c[] = {6}; return RCPMesRep(gX, gY, c, 0); }},
    {"a null array", [] { const int32_t c[] = {3, 3}; return RCPMesRep(nullptr, gY, c, 2); }},
    {"null counts", [] { return RCPMesRep(gX, gY, nullptr, 2); }},
    {"InitDataQMesRep with no label", [] { return InitDataQMesRep(0, 0, &gFlag); }},
    {"InitDataQMesRep past a sheet", [] { return InitDataQMesRep(1048577, 0, &gFlag); }},
    {"InitDataQMesRep without a flag", [] { return InitDataQMesRep(3, 0, nullptr); }},
};

TEST_P(RepeatedRefused, ChangesNothing) {
    base::resetState();
    int32_t flag;
    InitData(gY, 6, 0, &flag);
    InitData(gX, 6, 1, &flag);
    const base::BaseState before = base::state();
    const std::vector<double> x(gX, gX + 6), y(gY, gY + 6);
    EXPECT_EQ(GetParam().call(), 0);
    EXPECT_TRUE(base::state() == before);
    EXPECT_EQ(std::vector<double>(gX, gX + 6), x);
    EXPECT_EQ(std::vector<double>(gY, gY + 6), y);
}
INSTANTIATE_TEST_SUITE_P(Calls, RepeatedRefused, ::testing::ValuesIn(kRefused), CaseName());

TEST_F(RepeatedMeasures, RefusesWithoutTwoMatchingSeries) {
    load({1, 2, 3, 4});
    std::vector<double> x = {1, 2, 3, 4}, y = {1, 2, 3, 4};
    const int32_t counts[] = {2, 2};
    EXPECT_EQ(RCPMesRep(x.data(), y.data(), counts, 2), 0);
    load({1, 2, 3}, 1);
    EXPECT_EQ(RCPMesRep(x.data(), y.data(), counts, 2), 0);
}

}  // namespace
