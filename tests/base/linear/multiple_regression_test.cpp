// Multiple regression against R 4.2 on its stackloss data (lm, summary.lm, confint,
// hatvalues, rstandard, cor, anova), the leverages against the n x n hat matrix, the
// nested-model statistics and the observation count of a frequency table.
#include <cmath>
#include <vector>

#include "../fixture.h"
#include "core/matrix.h"

namespace {

// stackloss: stack.loss explained by Air.Flow, Water.Temp and Acid.Conc.
const std::vector<double> kLoss = {42, 37, 37, 28, 18, 18, 19, 20, 15, 14, 14, 13, 11, 12, 8, 7, 8, 8, 9, 15, 15};
const std::vector<double> kAir = {80, 80, 75, 62, 62, 62, 62, 62, 58, 58, 58, 58, 58, 58, 50, 50, 50, 50, 50, 56, 70};
const std::vector<double> kWater = {27, 27, 25, 24, 22, 23, 24, 24, 23, 18, 18, 17, 18, 19, 18, 18, 19, 19, 20, 20, 20};
const std::vector<double> kAcid = {89, 88, 90, 87, 87, 87, 93, 93, 87, 80, 89, 88, 82, 93, 89, 86, 72, 79, 80, 82, 91};

class MultipleRegression : public BaseTest {
protected:
    void loadStackloss() {
        load(kLoss);
        load(kAir, 1);
        load(kWater, 1);
        load(kAcid, 1);
    }
};

TEST_F(MultipleRegression, MatchesROnStackloss) {
    loadStackloss();
    ClMCM(4);
    ASSERT_EQ(ClMPM(4, 0), 0);
    // f <- lm(stack.loss ~ ., stackloss); s <- summary(f): coefficients, standard errors, t
    const double b[] = {-39.919674420123961, 0.71564020048528332, 1.2952861243885729, -0.1521225191486526};
    const double se[] = {11.89599685064427, 0.13485818535537247, 0.36802426527270421, 0.15629404324862134};
    const double t[] = {-3.355723351419849, 5.306613006837213, 3.5195671769870178, -0.9733097691168372};
    // confint(f), with qt(0.975, 17)
    const double low[] = {-65.018033889469308, 0.43111430022418568, 0.51882279649556085, -0.48187412631714799};
    const double high[] = {-14.821314950778607, 1.0001661007463809, 2.0717494522815851, 0.17762908801984278};
    const double q = 2.1098155778333165;
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(RetMPM(i), b[i], 1e-10 * (1 + std::fabs(b[i]))) << i;
        EXPECT_NEAR(RetSdP(i), se[i], 1e-10 * se[i]) << i;
        EXPECT_NEAR(RettP(i), t[i], 1e-10 * std::fabs(t[i])) << i;
        EXPECT_NEAR(RetICP(q, i, 1), low[i], 1e-9) << i;
        EXPECT_NEAR(RetICP(q, i, 0), high[i], 1e-9) << i;
    }
    // s$r.squared, s$adj.r.squared, s$fstatistic (3 and 17 df)
    EXPECT_NEAR(base::state().multiple.RSquared, 0.91357690446068163, 1e-13);
    EXPECT_NEAR(RetRM(1), 0.89832576995374303, 1e-13);
    EXPECT_NEAR(RetFM(1), 59.902225899656621, 1e-10);
    // s$sigma^2, which anova(f) gives as the residual mean square
    EXPECT_NEAR(base::state().multiple.ResidualVariance, 10.519409505785841, 1e-11);
    // cor(stackloss[, c(4, 1, 2, 3)])
    EXPECT_EQ(RetMCM(0, 0), 1.0);
    EXPECT_NEAR(RetMCM(1, 0), 0.91966345290585527, 1e-14);
    EXPECT_NEAR(RetMCM(0, 2), 0.87550440441944699, 1e-14);
    EXPECT_NEAR(RetMCM(3, 2), 0.39093953782809027, 1e-14);
    EXPECT_EQ(RetMCM(4, 0), 0.0);  // outside the matrix
    std::vector<double> fit(21), res(21), stud(21), lev(21);
    ClMH(fit.data(), res.data(), stud.data(), lev.data());
    // hatvalues(f), rstandard(f), fitted(f)
    const struct {
        std::size_t i;
        double hat, rstd, fitted;
    } rows[] = {{0, 0.30155546893633212, 1.1933392878675444, 38.765362772959975},
                {16, 0.41212349785785951, -0.61121040412346561, 9.5199505888200715},
                {20, 0.28453346272534674, -2.6382199811638172, 22.237712859089918}};
    for (const auto& r : rows) {
        EXPECT_NEAR(lev[r.i], r.hat, 1e-12) << r.i;
        EXPECT_NEAR(stud[r.i], r.rstd, 1e-10) << r.i;
        EXPECT_NEAR(fit[r.i], r.fitted, 1e-10) << r.i;
        EXPECT_NEAR(res[r.i], kLoss[r.i] - r.fitted, 1e-10) << r.i;
    }
    EXPECT_EQ(sampleCursor(), 0u);
}

// The leverages and fitted values of the row-by-row route equal those of the n x n
// hat matrix H = X (X'X)^-1 X' built with the matrix kit, and H y.
TEST_F(MultipleRegression, LeveragesEqualTheHatMatrixDiagonal) {
    loadStackloss();
    ClMCM(4);
    ASSERT_EQ(ClMPM(4, 0), 0);
    const core::Matrix& x = base::state().multiple.design;
    const core::Matrix h = core::multiply(core::multiply(x, core::invert(core::multiply(core::transpose(x), x))),
                                          core::transpose(x));
    const core::Matrix y = base::state().matrices.SpherMatrix;
    const core::Matrix hy = core::multiply(h, y);
    std::vector<double> fit(21), res(21), stud(21), lev(21);
    ClMH(fit.data(), res.data(), stud.data(), lev.data());
    const double s = std::sqrt(base::state().multiple.ResidualVariance);
    for (int32_t i = 0; i < 21; ++i) {
        const auto u = static_cast<std::size_t>(i);
        EXPECT_NEAR(lev[u], h(i, i), 1e-13) << i;
        EXPECT_NEAR(fit[u], hy(i, 0), 1e-11) << i;
        EXPECT_NEAR(stud[u], (kLoss[u] - hy(i, 0)) / (s * std::sqrt(1 - h(i, i))), 1e-10) << i;
    }
}

// The cross product of the kit equals the product with the transpose, exactly.
TEST(CrossProduct, EqualsTheProductWithTheTranspose) {
    core::Matrix a(600, 5);  // more rows than one block
    for (int32_t c = 0; c < 5; ++c)
        for (int32_t r = 0; r < 600; ++r) a(r, c) = std::sin(r * 0.37 + c) * (c + 1) + 0.01 * r;
    EXPECT_EQ(core::crossProduct(a), core::multiply(core::transpose(a), a));
}

TEST_F(MultipleRegression, SimpleModeTakesTheLineOfTheSimpleRegression) {
    load(kLoss);
    load(kAir, 1);
    ClRCP();
    std::vector<double> o(21 * 5);
    ClRCP2(o.data(), o.data() + 21, o.data() + 42, o.data() + 63, o.data() + 84, Retb(), 2.09, 1);
    EXPECT_EQ(ClMPM(2, 1), 0);
    EXPECT_EQ(RetMPM(0), Retb());
    EXPECT_EQ(RetMPM(1), Reta());
    EXPECT_NEAR(RettP(1), Reta() / std::sqrt(base::state().regression.varA), 1e-15);
    EXPECT_NEAR(std::fabs(RettP(1)), Rett_a(), 1e-12);
}

TEST_F(MultipleRegression, AdjustedValueBelowZeroReadsZero) {
    // Y unrelated to X: R^2 tiny, the adjusted value negative.
    load({1, 2, 3, 4, 5, 6});
    load({1, -1, 1, -1, 1, -1.5}, 1);
    ClMCM(2);
    ASSERT_EQ(ClMPM(2, 0), 0);
    const double r2 = base::state().multiple.RSquared;
    ASSERT_LT((5 * r2 - 1) / 4, 0);
    EXPECT_EQ(RetRM(1), 0.0);
    EXPECT_NEAR(RetFM(1), 4 * r2 / (1 - r2), 1e-14);
}

TEST_F(MultipleRegression, SingularDesignReturnsMinusOneAndKeepsThePreviousFit) {
    loadStackloss();
    ClMCM(4);
    ASSERT_EQ(ClMPM(4, 0), 0);
    load(kAir, 1);  // X4 = X1: equal rows make exact zero pivots
    const base::BaseState before = base::state();
    EXPECT_EQ(ClMPM(5, 0), -1);
    EXPECT_TRUE(base::state() == before);
    // Two equal series of sd exactly 1: their correlation block is [[1, 1], [1, 1]].
    load({3, 1, 4, 1, 5});
    load({-1, -1, 0, 1, 1}, 1);
    load({-1, -1, 0, 1, 1}, 1);
    ClMCM(3);
    EXPECT_EQ(base::state().multiple.RSquared, -1.0);
}

TEST_F(MultipleRegression, ObservationCountOfAFrequencyTable) {
    load({1, 2, 3});
    load({2.7, 3.9, 1.5}, 1);  // 2, then trunc(2 + 3.9) = 5, then trunc(5 + 1.5) = 6
    load({10, 20}, 1);
    EXPECT_EQ(ClNStDes(1), 6);
    EXPECT_EQ(sampleCursor(), 1u);
    EXPECT_EQ(ClNStDes(2), 30);
    EXPECT_EQ(sampleCursor(), 2u);
    EXPECT_EQ(ClNStDes(7), 6);
}

// Found by the fuzzer: a fit of 21 observations, then a new Y of 5 values loaded; the
// host sizes its four arrays by the Y it holds now, and the diagnostics of the old fit
// wrote 21 entries into each.
TEST_F(MultipleRegression, DiagnosticsOfAFitOfAnotherYAreRefused) {
    loadStackloss();
    ClMCM(4);
    ASSERT_EQ(ClMPM(4, 0), 0);
    load({1, 2, 3, 4, 5});
    std::vector<double> fit(5, -1), res(5, -1), stud(5, -1), lev(5, -1);
    const base::BaseState before = base::state();
    ClMH(fit.data(), res.data(), stud.data(), lev.data());
    EXPECT_TRUE(base::state() == before);
    EXPECT_EQ(fit, std::vector<double>(5, -1));
    EXPECT_EQ(lev, std::vector<double>(5, -1));
}

TEST_F(MultipleRegression, RefusedCallsChangeNothing) {
    struct Case {
        const char* name;
        void (*call)();
    };
    static std::vector<double> out(21);
    const Case cases[] = {
        {"correlations of more series than loaded", [] { ClMCM(5); }},
        {"correlations of no series", [] { ClMCM(0); }},
        {"fit of more series than loaded", [] { ClMPM(5, 0); }},
        {"fit with as many coefficients as values", [] { ClMPM(4, 0); }},
        {"diagnostics without a fit", [] { ClMH(out.data(), out.data(), out.data(), out.data()); }},
        {"diagnostics into a null array", [] { ClMH(out.data(), nullptr, out.data(), out.data()); }},
        {"F of no tested coefficient", [] { RetFM(9); }},
        {"count of a missing table", [] { ClNStDes(2); }},
        {"count beyond 32 bits", [] { ClNStDes(1); }},
    };
    for (const Case& c : cases) {
        base::resetState();
        load({1, 2, 3, 5});
        load({3e9, 2, 1, 7}, 1);
        load({1, 0, 1, 3}, 1);
        load({5, 1, 2, 2}, 1);
        base::state().samples.cursor = 2;
        const base::BaseState before = base::state();
        c.call();
        EXPECT_TRUE(base::state() == before) << c.name;
    }
}

}  // namespace
