// Two regression lines compared and the per-group fits, against R's lm on mtcars split
// by transmission (mpg on wt; automatic am == 0: 19 cars, manual am == 1: 13 cars):
//   a <- subset(mtcars, am == 0); fit <- lm(mpg ~ wt, a); s <- summary(fit)
// The bounds of r follow Fisher's z with 1.96, written out in the test.
#include <cmath>

#include "../fixture.h"

namespace {

const std::vector<double> kMpgAuto = {21.4, 18.7, 18.1, 14.3, 24.4, 22.8, 19.2, 17.8, 16.4, 17.3,
                                      15.2, 10.4, 10.4, 14.7, 21.5, 15.5, 15.2, 13.3, 19.2};
const std::vector<double> kWtAuto = {3.215, 3.44, 3.46, 3.57, 3.19, 3.15, 3.44,  3.44,  4.07, 3.73,
                                     3.78,  5.25, 5.424, 5.345, 2.465, 3.52, 3.435, 3.84, 3.845};
const std::vector<double> kMpgManual = {21, 21, 22.8, 32.4, 30.4, 33.9, 27.3, 26, 30.4, 15.8, 19.7, 15, 21.4};
const std::vector<double> kWtManual = {2.62, 2.875, 2.32, 2.2, 1.615, 1.835, 1.935, 2.14, 1.513, 3.17, 2.77, 3.57, 2.78};
const double kQAuto = 2.1098155778333165;    // qt(0.975, 17)
const double kQManual = 2.2009851600916388;  // qt(0.975, 11)

// Fisher's bounds of r: tanh(atanh(r) +- 1.96 / sqrt(n - 3)).
double fisherBound(double r, int n, double sign) { return std::tanh(std::atanh(r) + sign * 1.96 / std::sqrt(n - 3.0)); }

class LineComparison : public BaseTest {
protected:
    void loadStudies() {
        load(kMpgAuto);
        load(kWtAuto, 1);
        load(kMpgManual, 1);
        load(kWtManual, 1);
    }
    std::vector<double> upper = std::vector<double>(19, -1), lower = std::vector<double>(19, -1);
};

struct Expected {
    int32_t code;
    const char* r;
    double value;
};

TEST_F(LineComparison, EachStudyMatchesR) {
    loadStudies();
    ClRCPComp(upper.data(), lower.data(), kQAuto, 0);
    std::vector<double> upper2(13), lower2(13);
    ClRCPComp(upper2.data(), lower2.data(), kQManual, 1);
    const Expected automatic[] = {
        {0, "cor(wt, mpg)", -0.76765541893745126},        {1, "s$adj.r.squared", 0.56513571529603635},
        {4, "|cor.test(wt, mpg)$statistic|", 4.9388484762337725},
        {5, "coef(fit)[1]", 31.416055395523159},          {6, "s$coefficients[1, 3]", 10.661359602453812},
        {7, "coef(fit)[2]", -3.7859075327813585},         {8, "|s$coefficients[2, 3]|", 4.9388484762337752},
        {9, "confint(fit)[2, 2]", -2.1686142047241073},   {10, "confint(fit)[2, 1]", -5.4032008608386093},
        {11, "confint(fit)[1, 2]", 37.633093891466373},   {12, "confint(fit)[1, 1]", 25.199016899579949},
        {15, "s$sigma^2", 6.3921998172291712},            {16, "vcov(fit)[2, 2]", 0.58760921871711891},
        {17, "vcov(fit)[1, 1]", 8.6831664021917341},
    };
    for (const auto& e : automatic) EXPECT_NEAR(RetRCPComp(0, e.code), e.value, 1e-12 * std::fabs(e.value)) << e.r;
    const Expected manual[] = {
        {0, "cor(wt, mpg)", -0.90891478837149797}, {7, "coef(fit)[2]", -9.0842680247530865},
        {9, "confint(fit)[2, 2]", -6.3185700698761593}, {12, "confint(fit)[1, 1]", 39.427797744385678},
        {17, "vcov(fit)[1, 1]", 9.7332842980339702},
    };
    for (const auto& e : manual) EXPECT_NEAR(RetRCPComp(1, e.code), e.value, 1e-12 * std::fabs(e.value)) << e.r;
    EXPECT_NEAR(RetRCPComp(0, 2), fisherBound(-0.76765541893745126, 19, 1), 1e-13);
    EXPECT_NEAR(RetRCPComp(0, 3), fisherBound(-0.76765541893745126, 19, -1), 1e-13);
    // Study 1 is the simple-regression record.
    EXPECT_EQ(base::state().regression.a, RetRCPComp(0, 7));

    // Comparisons: |a1 - a2| / sqrt(varA1 + varA2) and the same of b, from R's figures;
    // Fisher's z difference over sqrt(1/10 + 1/16).
    EXPECT_NEAR(RetRCPComp(7, 14), 3.599595586611533, 1e-12);
    EXPECT_NEAR(RetRCPComp(0, 18), 3.4670006244379179, 1e-12);
    const double zDiff = std::fabs(std::atanh(-0.76765541893745126) - std::atanh(-0.90891478837149797));
    EXPECT_NEAR(RetRCPComp(1, 13), zDiff / std::sqrt(1.0 / 10 + 1.0 / 16), 1e-12);

    // The band is R's confidence interval of the fitted line:
    // predict(fit, interval = "confidence")[c(1, 12), c("upr", "lwr")].
    EXPECT_NEAR(upper[0], 20.760951348170906, 1e-12);
    EXPECT_NEAR(lower[0], 17.727774007091277, 1e-12);
    EXPECT_NEAR(upper[11], 14.229914166587564, 1e-12);
    EXPECT_NEAR(lower[11], 8.8501675302544935, 1e-12);
    EXPECT_EQ(RetRCPComp(0, 19), 0.0);
    EXPECT_EQ(RetRCPComp(0, -1), 0.0);
}

TEST_F(LineComparison, IdenticalStudiesDoNotDiffer) {
    load(kMpgAuto);
    load(kWtAuto, 1);
    load(kMpgAuto, 1);
    load(kWtAuto, 1);
    ClRCPComp(upper.data(), lower.data(), kQAuto, 0);
    ClRCPComp(upper.data(), lower.data(), kQAuto, 2);
    for (int32_t code : {13, 14, 18}) EXPECT_EQ(RetRCPComp(0, code), 0.0) << code;
}

// From 30 pairs on the intervals take 2.179 whatever the host passes; below, its quantile.
TEST_F(LineComparison, ThirtyPairsTakeTheFixedQuantile) {
    for (int n : {29, 30}) {
        std::vector<double> x, y;
        for (int i = 0; i < n; ++i) {
            x.push_back(i);
            y.push_back(0.5 * i + (i % 4) - 1.5);
        }
        load(y);
        load(x, 1);
        std::vector<double> up(30), low(30);
        ClRCPComp(up.data(), low.data(), 5.0, 0);
        const double q = n < 30 ? 5.0 : 2.179;
        EXPECT_NEAR(RetRCPComp(0, 9) - RetRCPComp(0, 7), q * std::sqrt(RetRCPComp(0, 16)), 1e-12) << n;
        EXPECT_NEAR(RetRCPComp(0, 7) - RetRCPComp(0, 10), q * std::sqrt(RetRCPComp(0, 16)), 1e-12) << n;
        EXPECT_NEAR(RetRCPComp(0, 11) - RetRCPComp(0, 5), q * std::sqrt(RetRCPComp(0, 17)), 1e-12) << n;
    }
}

// A perfect line, increasing or decreasing, takes the fixed values; r keeps its sign in
// r, its bounds and t (the decreasing line would otherwise divide by 1 - r^2 = 0).
TEST_F(LineComparison, PerfectLinesTakeTheFixedValues) {
    const struct {
        const char* name;
        double slope, r;
    } cases[] = {{"increasing", 2, 1}, {"decreasing", -3, -1}};
    for (const auto& c : cases) {
        const std::vector<double> x = {1, 3, 4, 6, 6};  // r is exactly +-1 in doubles
        std::vector<double> y;
        for (double v : x) y.push_back(c.slope * v + 1);
        load(y);
        load(x, 1);
        std::vector<double> up(5, -7), low(5, -7);
        ClRCPComp(up.data(), low.data(), 3.18, 0);
        EXPECT_EQ(RetRCPComp(0, 0), c.r) << c.name;
        EXPECT_EQ(RetRCPComp(0, 2), c.r) << c.name;
        EXPECT_EQ(RetRCPComp(0, 3), c.r) << c.name;
        EXPECT_EQ(base::state().regression.tR, 1000000.0 * c.r) << c.name;
        EXPECT_EQ(RetRCPComp(0, 4), 1000000.0) << c.name;
        EXPECT_EQ(RetRCPComp(0, 1), 1.0) << c.name;
        EXPECT_EQ(RetRCPComp(0, 6), 0.0) << c.name;
        EXPECT_EQ(RetRCPComp(0, 8), 1000000.0) << c.name;
        EXPECT_DOUBLE_EQ(RetRCPComp(0, 7), c.slope) << c.name;
        EXPECT_EQ(RetRCPComp(0, 9), RetRCPComp(0, 7)) << c.name;
        EXPECT_EQ(RetRCPComp(0, 10), RetRCPComp(0, 7)) << c.name;
        EXPECT_EQ(RetRCPComp(0, 11), RetRCPComp(0, 5)) << c.name;
        EXPECT_EQ(RetRCPComp(0, 12), RetRCPComp(0, 5)) << c.name;
        EXPECT_EQ(base::state().regression.z, 0.0) << c.name;
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(up[i], -7.0) << c.name << " band not written";
        EXPECT_TRUE(std::isfinite(base::state().regression.varA)) << c.name;
    }
}

// Group g is X then Y: the automatic cars as group 0 and the manual ones as group 1
// give the two studies' fits.
TEST_F(LineComparison, GroupFitsMatchTheStudies) {
    load(kWtAuto);
    load(kMpgAuto, 1);
    load(kWtManual, 1);
    load(kMpgManual, 1);
    EXPECT_EQ(InitParal(2), 2);
    ClParal(kQAuto, 0);
    ClParal(kQManual, 1);
    EXPECT_NEAR(RetParal(7, 0), -3.7859075327813585, 1e-13);  // coef(fit)[2]
    EXPECT_NEAR(RetParal(11, 0), 37.633093891466373, 1e-12);  // confint(fit)[1, 2]
    EXPECT_NEAR(RetParal(0, 1), -0.90891478837149797, 1e-14);  // cor(wt, mpg), manual
    EXPECT_NEAR(RetParal(8, 1), 7.2294008380485888, 1e-12);   // |s$coefficients[2, 3]|, manual
    EXPECT_EQ(RetParal(13, 0), 0.0);
    EXPECT_EQ(RetParal(0, 2), 0.0);
    // A second fit of the same group adds to its sums and so changes the line.
    const double slope = RetParal(7, 0);
    const double sxx = base::state().lines.groups[0].Sxx;
    ClParal(kQAuto, 0);
    EXPECT_NE(RetParal(7, 0), slope);
    EXPECT_EQ(base::state().lines.groups[0].Sxx, 2 * sxx);
    // A new start zeroes every record.
    EXPECT_EQ(InitParal(1), 1);
    EXPECT_EQ(RetParal(7, 0), 0.0);
    EXPECT_EQ(RetParal(7, 1), 0.0);
}

using LineComparisonRefused = ::testing::TestWithParam<RefusedCall<double>>;

double gBand[20];

const RefusedCall<double> kRefused[] = {
    {"ClRCPComp without study 2", [] { ClRCPComp(gBand, gBand, 2.0, 1); return 0.0; }},
    {"ClRCPComp with a null band", [] { ClRCPComp(nullptr, gBand, 2.0, 0); return 0.0; }},
    {"ClRCPComp with a non-finite quantile", [] { ClRCPComp(gBand, gBand, kNan, 0); return 0.0; }},
    {"RetRCPComp comparing without study 2", [] { return RetRCPComp(0, 13); }},
    {"InitParal with no group", [] { return double(InitParal(0)); }},
    {"InitParal with more groups than pairs loaded", [] { return double(InitParal(2)); }},
    {"ClParal before InitParal", [] { ClParal(2.0, 0); return 0.0; }},
    {"RetParal of a group that does not exist", [] { return RetParal(0, 0); }},
};

TEST_P(LineComparisonRefused, ChangesNothing) {
    base::resetState();
    int32_t flag;
    InitData(kMpgAuto.data(), 19, 0, &flag);
    InitData(kWtAuto.data(), 19, 1, &flag);
    for (double& v : gBand) v = -5;
    const base::BaseState before = base::state();
    EXPECT_EQ(GetParam().call(), 0.0);
    EXPECT_TRUE(base::state() == before);
    for (double v : gBand) EXPECT_EQ(v, -5.0);
}
INSTANTIATE_TEST_SUITE_P(Calls, LineComparisonRefused, ::testing::ValuesIn(kRefused), CaseName());

TEST_F(LineComparison, RefusesPairsItCannotFit) {
    const struct {
        const char* what;
        std::vector<double> y, x;
    } cases[] = {
        {"three pairs", {1, 2, 4}, {1, 2, 3}},
        {"an X shorter than Y", {1, 2, 4, 3, 5}, {1, 2, 3, 4}},
        {"a constant X", {1, 2, 4, 3}, {2, 2, 2, 2}},
        {"a constant Y", {3, 3, 3, 3}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        base::resetState();
        load(c.y);
        load(c.x, 1);
        const base::BaseState before = base::state();
        ClRCPComp(upper.data(), lower.data(), 2.0, 0);
        EXPECT_TRUE(base::state() == before) << c.what;
        EXPECT_EQ(upper[0], -1.0) << c.what;
    }
}

}  // namespace
