// Multiple regression against R 4.2 on its stackloss data (lm, summary.lm, confint,
// hatvalues, rstandard, cor, anova), the leverages against the n x n hat matrix, the
// nested-model statistics and the observation count of a frequency table.
#include <cmath>
#include <vector>

#include "../fixture.h"
#include "../logistic/logistic_data.h"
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
    // The design: the constant's column of 1, then the explanatory columns the fit keeps.
    const core::Matrix& explanatory = base::state().multiple.design;
    core::Matrix x(explanatory.rows, explanatory.cols + 1);
    for (int32_t i = 0; i < x.rows; ++i) x(i, 0) = 1.0;
    for (int32_t j = 0; j < explanatory.cols; ++j)
        for (int32_t i = 0; i < x.rows; ++i) x(i, j + 1) = explanatory(i, j);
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

// A fit to reproduce: Y then X1 ... Xm, and lm's figures with the R call that gives them.
struct FitCase {
    const char* name;
    std::vector<std::vector<double>> series;
    std::vector<double> b, se, t;  // t left empty: b / se
    double s2;
    double rtol;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// NIST StRD, Longley (1967): total employment on the GNP deflator, GNP, unemployment,
// armed forces, population and year, 1947 ... 1962.
const std::vector<std::vector<double>> kLongley = {
    {60323, 61122, 60171, 61187, 63221, 63639, 64989, 63761, 66019, 67857, 68169, 66513, 68655, 69564, 69331, 70551},
    {83, 88.5, 88.2, 89.5, 96.2, 98.1, 99, 100, 101.2, 104.6, 108.4, 110.8, 112.6, 114.2, 115.7, 116.9},
    {234289, 259426, 258054, 284599, 328975, 346999, 365385, 363112, 397469, 419180, 442769, 444546, 482704, 502601,
     518173, 554894},
    {2356, 2325, 3682, 3351, 2099, 1932, 1870, 3578, 2904, 2822, 2936, 4681, 3813, 3931, 4806, 4007},
    {1590, 1456, 1616, 1650, 3099, 3594, 3547, 3350, 3048, 2857, 2798, 2637, 2552, 2514, 2572, 2827},
    {107608, 108632, 109773, 110929, 112075, 113270, 115094, 116219, 117388, 118734, 120445, 121950, 123366, 125368,
     127852, 130081},
    {1947, 1948, 1949, 1950, 1951, 1952, 1953, 1954, 1955, 1956, 1957, 1958, 1959, 1960, 1961, 1962}};

// R's trees: Volume on Girth and Height.
const std::vector<double> kVolume = {10.3, 10.3, 10.2, 16.4, 18.8, 19.7, 15.6, 18.2, 22.6, 19.9, 24.2,
                                     21,   21.4, 21.3, 19.1, 22.2, 33.8, 27.4, 25.7, 24.9, 34.5, 31.7,
                                     36.3, 38.3, 42.6, 55.4, 55.7, 58.3, 51.5, 51,   77};
const std::vector<double> kGirth = {8.3,  8.6,  8.8,  10.5, 10.7, 10.8, 11, 11, 11.1, 11.2, 11.3,
                                    11.4, 11.4, 11.7, 12,   12.9, 12.9, 13.3, 13.7, 13.8, 14, 14.2,
                                    14.5, 16,   16.3, 17.3, 17.5, 17.9, 18, 18, 20.6};
const std::vector<double> kHeight = {70, 65, 63, 72, 81, 83, 66, 75, 80, 75, 79, 76, 76, 69, 75, 74,
                                     85, 86, 71, 64, 78, 80, 74, 72, 77, 81, 82, 80, 80, 80, 87};

std::vector<std::vector<double>> mtcarsSeries() {
    const auto cars = logistic_test::readExample("mtcars.csv");
    std::vector<std::vector<double>> out;
    for (const char* name : {"mpg", "cyl", "disp", "hp", "drat", "wt", "qsec", "vs", "am", "gear", "carb"})
        out.push_back(cars.at(name));
    return out;
}

const FitCase kFits[] = {
    // s <- summary(lm(stack.loss ~ ., stackloss)): coef(s)[, 1:3], s$sigma^2
    {"stackloss", {kLoss, kAir, kWater, kAcid},
     {-39.919674420123961, 0.71564020048528332, 1.2952861243885729, -0.1521225191486526},
     {11.89599685064427, 0.13485818535537247, 0.36802426527270421, 0.15629404324862134},
     {-3.355723351419849, 5.306613006837213, 3.5195671769870178, -0.9733097691168372}, 10.519409505785841, 1e-12},
    // the same for lm(mpg ~ cyl + disp + hp + drat + wt + qsec + vs + am + gear + carb, mtcars)
    {"mtcars", mtcarsSeries(),
     {12.303374155996185, -0.11144047788686268, 0.013335239913341082, -0.021482118989136323, 0.7871109722361157,
      -3.7153039283274749, 0.82104074967462848, 0.31776281418542285, 2.5202268872084224, 0.65541301708179189,
      -0.19941925485626746},
     {18.717884428721455, 1.0450233625100227, 0.017857500314128361, 0.021768579252703247, 1.6353730686050894,
      1.8944142995327087, 0.73084479602344876, 2.1045086057077427, 2.0566505534822657, 1.4932599610727977,
      0.82875249768176806},
     {0.6573058084020118, -0.10663922155691889, 0.74675848684099466, -0.98684065412622868, 0.48130361649375286,
      -1.9611887057883386, 1.1234132802777539, 0.15099145393067173, 1.2254035489603432, 0.43891421063143338,
      -0.24062582666609625},
     7.0235442865071818, 1e-12},
    // the same for lm(Volume ~ Girth + Height, trees)
    {"trees", {kVolume, kGirth, kHeight}, {-57.987658918380951, 4.7081605030175115, 0.33925123424470127},
     {8.6382258653024113, 0.26426460942098762, 0.13015118070017481},
     {-6.7129130243402004, 17.816084088343288, 2.6065935969203666}, 15.06861997223027, 1e-12},
    // NIST's certified values for Longley (15 digits; the residual SD 304.854073561965):
    // the data are exact in binary, and the fit keeps 13 digits of them.
    {"Longley (NIST)", kLongley,
     {-3482258.63459582, 15.0618722713733, -0.358191792925910e-01, -2.02022980381683, -1.03322686717359,
      -0.511041056535807e-01, 1829.15146461355},
     {890420.383607373, 84.9149257747669, 0.334910077722432e-01, 0.488399681651699, 0.214274163161675,
      0.226073200069370, 455.478499142212},
     {}, 304.854073561965 * 304.854073561965, 1e-12},
};

class MultipleFit : public BaseTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(MultipleFit, MatchesTheReference) {
    const FitCase& c = GetParam();
    for (std::size_t j = 0; j < c.series.size(); ++j) load(c.series[j], j == 0 ? 0 : 1);
    const auto k = static_cast<int32_t>(c.series.size());
    ASSERT_EQ(ClMPM(k, 0), 0);
    for (int32_t i = 0; i < k; ++i) {
        const auto u = static_cast<std::size_t>(i);
        EXPECT_NEAR(RetMPM(i), c.b[u], c.rtol * std::fabs(c.b[u])) << i;
        EXPECT_NEAR(RetSdP(i), c.se[u], c.rtol * c.se[u]) << i;
        const double t = c.t.empty() ? c.b[u] / c.se[u] : c.t[u];
        EXPECT_NEAR(RettP(i), t, c.rtol * std::fabs(t)) << i;
    }
    EXPECT_NEAR(base::state().multiple.ResidualVariance, c.s2, c.rtol * c.s2);
}

INSTANTIATE_TEST_SUITE_P(R, MultipleFit, ::testing::ValuesIn(kFits), CaseName());

// Moving an explanatory series changes only the intercept's row: X'X of values near 1e9
// holds 1e18 beside their spread, and its inverse had Girth at 12.43 (SE 2.37) for 4.708
// on trees with 1e8 added to Girth and Height. The shifted values are rounded to their
// own precision (ulp(1e9) = 1.2e-7 of a spread of 3), so the rest agrees to 1e-6.
TEST_F(MultipleRegression, ShiftingTheSeriesMovesOnlyTheIntercept) {
    const struct {
        const char* name;
        double girth, height;
    } shifts[] = {{"Lambert-93 eastings", 6.5e5, 6.8e6}, {"1e8 on both", 1e8, 1e8}, {"1e9 on Girth", 1e9, 0},
                  {"1e9 on both", 1e9, -1e9}};
    auto fit = [&](double dg, double dh) {
        std::vector<double> g = kGirth, h = kHeight;
        for (double& v : g) v += dg;
        for (double& v : h) v += dh;
        base::resetState();
        load(kVolume);
        load(g, 1);
        load(h, 1);
        EXPECT_EQ(ClMPM(3, 0), 0);
        std::vector<double> out(4 * 31);
        ClMH(out.data(), out.data() + 31, out.data() + 62, out.data() + 93);
        return std::pair{base::state().multiple, out};
    };
    const auto [plain, plainOut] = fit(0, 0);
    for (const auto& c : shifts) {
        const auto [moved, out] = fit(c.girth, c.height);
        for (std::size_t j = 1; j < 3; ++j) {
            EXPECT_NEAR(moved.Coefficients[j], plain.Coefficients[j], 1e-6 * std::fabs(plain.Coefficients[j])) << c.name;
            EXPECT_NEAR(moved.CoefVariances[j], plain.CoefVariances[j], 1e-6 * plain.CoefVariances[j]) << c.name;
            EXPECT_NEAR(moved.CoefT[j], plain.CoefT[j], 1e-6 * std::fabs(plain.CoefT[j])) << c.name;
        }
        const double b0 = plain.Coefficients[0] - plain.Coefficients[1] * c.girth - plain.Coefficients[2] * c.height;
        EXPECT_NEAR(moved.Coefficients[0], b0, 1e-6 * std::fabs(b0) + 1e-9) << c.name;
        EXPECT_NEAR(moved.ResidualVariance, plain.ResidualVariance, 1e-6 * plain.ResidualVariance) << c.name;
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], plainOut[i], 1e-6 * (1 + std::fabs(plainOut[i]))) << c.name << " " << i;
    }
}

// The variance-covariance matrix of repeated measures shares the slot of (X'X)^-1: after
// it, the diagnostics read the matrix it left, x_i' V x_i, as the slot is documented.
TEST_F(MultipleRegression, DiagnosticsReadTheSharedSlotAsItStands) {
    loadStackloss();
    ASSERT_EQ(ClMPM(4, 0), 0);
    ASSERT_EQ(CalMatVarCov(4), 4);
    const core::Matrix v = base::state().matrices.VarCovMatrix;
    ASSERT_EQ(v.rows, 4);
    std::vector<double> fit(21), res(21), stud(21), lev(21);
    ClMH(fit.data(), res.data(), stud.data(), lev.data());
    // Row i of the design: 1, then the explanatory values the fit keeps.
    const core::Matrix& explanatory = base::state().multiple.design;
    const auto x = [&](int32_t i, int32_t j) { return j == 0 ? 1.0 : explanatory(i, j - 1); };
    for (int32_t i = 0; i < 21; ++i) {
        double h = 0;
        for (int32_t r = 0; r < 4; ++r)
            for (int32_t c = 0; c < 4; ++c) h += x(i, r) * v(r, c) * x(i, c);
        EXPECT_NEAR(lev[static_cast<std::size_t>(i)], h, 1e-12 * std::fabs(h)) << i;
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

// Y alone (k = 1): the intercept-only model, b0 the mean, with no explanatory column
// to index (the sanitizers stop on an index into the empty one). R: lm(y ~ 1).
TEST_F(MultipleRegression, InterceptOnlyModelIsTheMean) {
    load({3, 1, 4, 1, 5, 9});
    ASSERT_EQ(ClMPM(1, 0), 0);
    EXPECT_DOUBLE_EQ(RetMPM(0), 23.0 / 6);
    // sd(y) / sqrt(6): the standard error of the mean.
    EXPECT_NEAR(RetSdP(0), 2.9944392908634274 / std::sqrt(6.0), 1e-14);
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
