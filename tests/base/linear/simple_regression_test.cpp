// Simple linear regression against R 4.2 (lm, summary.lm, confint, hatvalues,
// rstandard, predict, cor.test) on its women and cars data. Where the fit follows its
// own rule (Fisher's bounds with 1.96, the fixed 2.179 from 30 pairs on, the sign
// test), the rule is written out here and checked against R where both agree.
#include <cmath>
#include <vector>

#include "../fixture.h"
#include "linear/tables/durbin_watson.h"

namespace {

// R's women: weight explained by height.
const std::vector<double> kHeight = {58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72};
const std::vector<double> kWeight = {115, 117, 120, 123, 126, 129, 132, 135, 139, 142, 146, 150, 154, 159, 164};
// R's cars: stopping distance explained by speed.
const std::vector<double> kSpeed = {4,  4,  7,  7,  8,  9,  10, 10, 10, 11, 11, 12, 12, 12, 12, 13, 13,
                                    13, 13, 14, 14, 14, 14, 15, 15, 15, 16, 16, 17, 17, 17, 18, 18, 18,
                                    18, 19, 19, 19, 20, 20, 20, 20, 20, 22, 23, 24, 24, 24, 24, 25};
const std::vector<double> kDist = {2,  10, 4,  22, 16, 10, 18, 26, 34,  17, 28, 14, 20, 24, 28, 26, 34,
                                   34, 46, 26, 36, 60, 80, 20, 26, 54,  32, 40, 32, 40, 50, 42, 56, 76,
                                   84, 36, 46, 68, 32, 48, 52, 56, 64, 66, 54, 70, 92, 93, 120, 85};

struct Diagnostics {
    std::vector<double> residuals, studentized, leverages, upper, lower;
    explicit Diagnostics(std::size_t n) : residuals(n), studentized(n), leverages(n), upper(n), lower(n) {}
    void run(double intercept, double q, int32_t withIntercept) {
        ClRCP2(residuals.data(), studentized.data(), leverages.data(), upper.data(), lower.data(), intercept, q,
               withIntercept);
    }
};

// Fisher's interval of r with the fixed 1.96: tanh(atanh(r) +- 1.96 / sqrt(n - 3)).
double fisherBound(double r, int n, double sign) { return std::tanh(std::atanh(r) + sign * 1.96 / std::sqrt(n - 3.0)); }

// Sign test: c the larger count among the m non-zero residuals, sqrt((c/m - 1/2) / sqrt(1/(4m))).
double signScore(int c, int m) { return std::sqrt((static_cast<double>(c) / m - 0.5) / std::sqrt(0.25 / m)); }

class SimpleRegression : public BaseTest {
protected:
    void loadPairs(const std::vector<double>& y, const std::vector<double>& x) {
        load(y);
        load(x, 1);
    }
};

TEST_F(SimpleRegression, MatchesROnWomenBelowThirtyPairs) {
    loadPairs(kWeight, kHeight);
    ClRCP();
    const double q = 2.1603686564627917;  // qt(0.975, 13)
    Diagnostics d(15);
    d.run(Retb(), q, 1);
    // f <- lm(weight ~ height, women); coef(f), summary(f), confint(f)
    EXPECT_NEAR(Reta(), 3.4499999999999971, 1e-12);
    EXPECT_NEAR(Retb(), -87.516666666666453, 1e-10);
    EXPECT_NEAR(Rett_a(), 37.855306837856823, 1e-9);
    EXPECT_NEAR(Rett_b(), 14.741029382420555, 1e-10);
    EXPECT_NEAR(Retamin(), 3.2531115717349524, 1e-12);
    EXPECT_NEAR(Retamax(), 3.6468884282650418, 1e-12);
    EXPECT_NEAR(Retbmin(), -100.34265450508987, 1e-10);
    EXPECT_NEAR(Retbmax(), -74.690678828243037, 1e-10);
    // cor.test(weight, height): r and t; summary(f)$adj.r.squared
    EXPECT_NEAR(RetR(), 0.99549476778421608, 1e-14);
    EXPECT_NEAR(Rett(), 37.855306837856567, 1e-9);
    EXPECT_NEAR(RetRaj(), 0.990318281353885, 1e-14);
    EXPECT_NEAR(RetRmax(), fisherBound(RetR(), 15, +1), 1e-14);
    EXPECT_NEAR(RetRmin(), fisherBound(RetR(), 15, -1), 1e-14);
    // hatvalues(f), rstandard(f), residuals(f), predict(f, interval = "confidence")[, 3]
    const double hat[] = {0.24166666666666989, 0.070238095238095169, 0.24166666666666628};
    const double rstd[] = {1.8197651291352883, -0.87273473410544611, 2.3468695113674962};
    const double res[] = {2.4166666666667584, -1.2833333333333448, 3.1166666666666836};
    const double upr[] = {114.2029326455595, 134.15647672321768, 162.50293264555944};
    const std::size_t at[] = {0, 6, 14};
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(d.leverages[at[j]], hat[j], 1e-13);
        EXPECT_NEAR(d.studentized[at[j]], rstd[j], 1e-11);
        EXPECT_NEAR(d.residuals[at[j]], res[j], 1e-11);
        EXPECT_NEAR(d.upper[at[j]], upr[j], 1e-10);
        EXPECT_NEAR(d.upper[at[j]] + d.lower[at[j]], 2 * (Reta() * kHeight[at[j]] + Retb()), 1e-10);
    }
    // e <- residuals(f); sum(diff(e)^2) / sum(e^2); n = 15 reads the first row.
    EXPECT_NEAR(RetDW(), 0.31538037486218984, 1e-12);
    EXPECT_EQ(Retdinf(), 1.08);
    EXPECT_EQ(Retdsup(), 1.36);
    // sum(e > 0) = 7, sum(e < 0) = 8, none zero.
    EXPECT_NEAR(RetZLin(), signScore(8, 15), 1e-15);
}

TEST_F(SimpleRegression, FromThirtyPairsTheIntervalsUseTheFixedConstant) {
    loadPairs(kDist, kSpeed);
    ClRCP();
    Diagnostics d(50);
    d.run(Retb(), 99.0, 1);  // the host's quantile is not used from 30 pairs on
    // f <- lm(dist ~ speed, cars); summary(f)$coefficients: estimates and standard errors
    const double seA = 0.41551277665712222, seB = 6.7584401693792335;
    EXPECT_NEAR(Reta(), 3.9324087591240855, 1e-12);
    EXPECT_NEAR(Retb(), -17.579094890510895, 1e-11);
    EXPECT_NEAR(Retamax() - Reta(), 2.179 * seA, 1e-11);
    EXPECT_NEAR(Reta() - Retamin(), 2.179 * seA, 1e-11);
    EXPECT_NEAR(Retbmax() - Retb(), 2.179 * seB, 1e-10);
    EXPECT_NEAR(Rett_a(), 9.4639899902983675, 1e-10);
    EXPECT_NEAR(Rett_b(), 2.6010580030222483, 1e-11);
    EXPECT_NEAR(RetR(), 0.80689490068921044, 1e-14);
    // max(abs(rstandard(f))), at row 49; hatvalues(f)[1]
    EXPECT_NEAR(d.studentized[48], 2.9190603831255206, 1e-11);
    EXPECT_NEAR(d.leverages[0], 0.11486131386861356, 1e-13);
    EXPECT_NEAR(RetDW(), 1.6762253234350972, 1e-12);
    EXPECT_EQ(Retdinf(), 1.50);  // n = 50 row
    EXPECT_EQ(Retdsup(), 1.59);
    EXPECT_NEAR(RetZLin(), signScore(27, 50), 1e-15);  // 23 positive, 27 negative
}

TEST_F(SimpleRegression, TheHostQuantileServesUpToTwentyNinePairs) {
    for (const int n : {29, 30}) {
        base::resetState();
        const std::vector<double> y(kDist.begin(), kDist.begin() + n);
        const std::vector<double> x(kSpeed.begin(), kSpeed.begin() + n);
        loadPairs(y, x);
        ClRCP();
        Diagnostics d(static_cast<std::size_t>(n));
        d.run(Retb(), 2.5, 1);
        const double q = n < 30 ? 2.5 : 2.179;
        // The band at x_0 is q sqrt(h_0 s2); the slope's interval q sqrt(s2 / Sxx).
        const double halfBand = (d.upper[0] - d.lower[0]) / 2;
        const double halfSlope = (Retamax() - Retamin()) / 2;
        EXPECT_NEAR(halfSlope / (Reta() / Rett_a()), q, 1e-12) << n;
        EXPECT_GT(halfBand, 0) << n;
    }
}

TEST_F(SimpleRegression, ThroughTheOriginMatchesR) {
    loadPairs(kWeight, kHeight);
    ClRCP();
    const double b = Retb();
    Diagnostics d(15);
    d.run(b, 2.1603686564627917, 0);
    // g <- lm(weight ~ 0 + height, women); coef(g), summary(g), residuals(g)
    EXPECT_NEAR(Reta(), 2.1095122142801035, 1e-13);
    EXPECT_EQ(Retb(), 0.0);
    EXPECT_NEAR(Rett_a(), 86.049024231597087, 1e-9);
    EXPECT_NEAR(Retamax() - Reta(), 2.1603686564627917 * 0.024515236902657327, 1e-12);
    EXPECT_NEAR(d.residuals[0], -7.3517084282460159, 1e-11);
    EXPECT_NEAR(d.residuals[14], 12.115120571832509, 1e-11);
    // The intercept's interval stays centred on the value passed, leverages centred.
    EXPECT_NEAR((Retbmax() + Retbmin()) / 2, b, 1e-10);
    EXPECT_NEAR(d.leverages[0], 0.24166666666666989, 1e-13);
    // The fitted line is the one through the origin until the next ClRCP.
    std::vector<double> fitted(15);
    ClYC(fitted.data());
    EXPECT_NEAR(fitted[14], 72 * 2.1095122142801035, 1e-10);
}

// A perfect line, increasing or decreasing: fixed values in place of the infinite
// statistics, r's sign kept in r, its bounds and t.
TEST_F(SimpleRegression, PerfectLinesOfEitherSlopeTakeTheFixedValues) {
    const std::vector<double> x = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (const double slope : {2.0, -2.0}) {
        base::resetState();
        std::vector<double> y;
        for (double v : x) y.push_back(slope * v + 1);
        loadPairs(y, x);
        ClRCP();
        Diagnostics d(16);
        d.run(Retb(), 2.1447866879169273, 1);  // qt(0.975, 14)
        const double sign = slope > 0 ? 1 : -1;
        EXPECT_EQ(RetR(), sign) << slope;
        EXPECT_EQ(RetRmax(), sign) << slope;
        EXPECT_EQ(RetRmin(), sign) << slope;
        EXPECT_EQ(base::state().regression.tR, sign * 1e6) << slope;
        EXPECT_EQ(Rett(), 1e6) << slope;
        EXPECT_EQ(Rett_b(), 0.0) << slope;
        EXPECT_EQ(Rett_a(), 1e6) << slope;
        EXPECT_EQ(RetDW(), 2.0) << slope;
        EXPECT_EQ(base::state().regression.z, 0.0) << slope;
        EXPECT_NEAR(Reta(), slope, 1e-14) << slope;
        EXPECT_EQ(Retamax(), Reta()) << slope;
        EXPECT_EQ(Retbmin(), Retb()) << slope;
        for (double s : d.studentized) EXPECT_EQ(s, 0.0) << slope;
        EXPECT_TRUE(std::isfinite(RetRaj())) << slope;
        // Every residual is exactly 0 on these lines: the sign test has nothing to count
        // and gives 0, not the 0 / 0 of its share.
        for (double e : d.residuals) ASSERT_EQ(e, 0.0) << slope;
        EXPECT_EQ(RetZLin(), 0.0) << slope;
    }
}

TEST_F(SimpleRegression, HalfPositiveResidualsGiveAZeroSignTest) {
    // Residuals +1, -1, -1, +1, ... around the line y = x: two of four positive.
    loadPairs({2, 1, 2, 5}, {1, 2, 3, 4});
    ClRCP();
    Diagnostics d(4);
    d.run(Retb(), 4.302652729749464, 1);
    EXPECT_EQ(base::state().regression.nPos + base::state().regression.nNeg, 4);
    EXPECT_EQ(base::state().regression.nPos, 2);
    EXPECT_EQ(RetZLin(), 0.0);
}

struct BoundsCase {
    const char* name;
    int32_t n;
    double dL, dU;
};
const BoundsCase kBounds[] = {
    {"first row", 15, 1.08, 1.36}, {"n 20", 20, 1.20, 1.41},     {"last single row", 40, 1.44, 1.54},
    {"41 reads 45", 41, 1.48, 1.57}, {"45", 45, 1.48, 1.57},     {"96 reads 100", 96, 1.65, 1.69},
    {"200 reads 100", 200, 1.65, 1.69}, {"91 reads 95", 91, 1.64, 1.69},
};
class DurbinWatsonRows : public ::testing::TestWithParam<BoundsCase> {};
TEST_P(DurbinWatsonRows, ReadTheRowAtOrAboveN) {
    const auto b = base::durbinWatsonBounds(GetParam().n);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->dL, GetParam().dL);
    EXPECT_EQ(b->dU, GetParam().dU);
}
INSTANTIATE_TEST_SUITE_P(Table, DurbinWatsonRows, ::testing::ValuesIn(kBounds), CaseName());

TEST_F(SimpleRegression, BelowFifteenPairsTheBoundsKeepTheirValues) {
    EXPECT_FALSE(base::durbinWatsonBounds(14).has_value());
    loadPairs(kWeight, kHeight);
    ClRCP();
    Diagnostics d(15);
    d.run(Retb(), 2.16, 1);
    base::resetState();
    base::state().regression.dInf = 1.08;
    base::state().regression.dSup = 1.36;
    loadPairs(std::vector<double>(kWeight.begin(), kWeight.begin() + 14),
              std::vector<double>(kHeight.begin(), kHeight.begin() + 14));
    ClRCP();
    Diagnostics e(14);
    e.run(Retb(), 2.16, 1);
    EXPECT_EQ(Retdinf(), 1.08);
    EXPECT_EQ(Retdsup(), 1.36);
}

TEST_F(SimpleRegression, FittedLineCoversEveryValueOfX) {
    loadPairs({1, 2, 3, 5}, {1, 2, 3, 4, 10});
    ClRCP();
    std::vector<double> fitted(5, -1);
    ClYC(fitted.data());
    EXPECT_NEAR(fitted[4], Reta() * 10 + Retb(), 1e-14);
}

// Calls outside the limits: each leaves the whole state as it was.
TEST_F(SimpleRegression, RefusedCallsChangeNothing) {
    std::vector<double> out(8);
    double* o = out.data();
    struct Case {
        const char* name;
        std::vector<double> y, x;
        void (*call)(double*);
    };
    const Case cases[] = {
        {"three pairs", {1, 2, 4}, {1, 2, 3}, [](double*) { ClRCP(); }},
        {"X shorter than Y", {1, 2, 4, 3, 5}, {1, 2, 3, 4}, [](double*) { ClRCP(); }},
        {"diagnostics without X", {1, 2, 4, 3, 5}, {}, [](double* p) { ClRCP2(p, p, p, p, p, 0, 2, 1); }},
        {"null residuals", {1, 2, 4, 3, 5}, {1, 2, 3, 4, 5}, [](double* p) { ClRCP2(nullptr, p, p, p, p, 0, 2, 1); }},
        {"NaN quantile", {1, 2, 4, 3, 5}, {1, 2, 3, 4, 5}, [](double* p) { ClRCP2(p, p, p, p, p, 0, kNan, 1); }},
        {"fitted line without X", {1, 2, 4, 3, 5}, {}, [](double* p) { ClYC(p); }},
        {"null fitted line", {1, 2, 4, 3, 5}, {1, 2, 3, 4, 5}, [](double*) { ClYC(nullptr); }},
    };
    for (const Case& c : cases) {
        base::resetState();
        load(c.y);
        if (!c.x.empty()) load(c.x, 1);
        base::state().regression.r = 0.5;
        const base::BaseState before = base::state();
        std::fill(out.begin(), out.end(), 7.0);
        c.call(o);
        EXPECT_TRUE(base::state() == before) << c.name;
        for (double v : out) EXPECT_EQ(v, 7.0) << c.name;
    }
}

// Each further ClRCP2 adds to the sign counts; the call that would carry them past
// 32 bits is refused.
TEST_F(SimpleRegression, AccumulatedSignCountsStayWithin32Bits) {
    loadPairs(kWeight, kHeight);
    ClRCP();
    base::state().regression.nNeg = INT32_MAX - 10;
    const base::BaseState before = base::state();
    Diagnostics d(15);
    d.run(Retb(), 2.16, 1);
    EXPECT_TRUE(base::state() == before);
    base::state().regression.nNeg = INT32_MAX - 15;
    d.run(Retb(), 2.16, 1);
    EXPECT_EQ(base::state().regression.nNeg, INT32_MAX - 7);
}

}  // namespace
