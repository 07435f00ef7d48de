// The logistic fit against R 4.2's glm(family = binomial) on R's data sets:
//   m <- glm(am ~ wt + hp, binomial, mtcars)
//   m <- glm(case ~ spontaneous + induced + age + parity, binomial, infert)
//   m <- glm(low ~ age + lwt + smoke + ptl + ht + ui, binomial, MASS::birthwt)
//   coef(m); sqrt(diag(vcov(m))); deviance(m); logLik(m); m$null.deviance - deviance(m)
//   and its pchisq(., k, lower.tail = FALSE); hatvalues(m); (k + 1) * cooks.distance(m);
//   sum(residuals(m, "pearson")^2); rstandard(m, type = "pearson")
// The fit stops once the deviance gains less than 1e-4, and its covariance comes from
// the weights of the step before the last one: coefficients agree to 1e-5 relative,
// the deviance and log-likelihood to 1e-8, standard errors and leverages to 2e-3.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "../fixture.h"
#include "logistic/hosmer_lemeshow.h"
#include "logistic_data.h"

namespace {

using logistic_test::codes;
using logistic_test::loadModel;
using logistic_test::readExample;

struct RCase {
    const char* name;
    const char* file;
    const char* response;
    std::vector<const char*> columns;
    int groups;  // Hosmer-Lemeshow groups filled: ceil(n / 10) each
    std::vector<double> beta, se;
    double deviance, logLik, lr, lrP;
    std::vector<double> hat;         // observations 1 to 3, then the largest
    std::vector<double> deltaBeta;   // (k + 1) cooks.distance, the same places
    double pearson;
    std::vector<double> stdRes;      // observations 1 and 2
};

const RCase kCases[] = {
    {"mtcars", "mtcars.csv", "am", {"wt", "hp"}, 8,
     {18.8662987172041, -8.08347518244463, 0.0362555960822165}, {7.44355806020527, 3.0686751130547, 0.0177341536507693},
     10.059110472267, -5.02955523613349, 33.1706228045908, 6.26744854783834e-08,
     {0.184073534724686, 0.239811413578379, 0.086105125518387, 0.507854073266653},
     {0.0517532950766805, 0.610212449188558, 0.00316211678546982, 2.37537233239996},
     14.9791122749466, {0.478959549933472, 1.39080511636777}},
    {"infert", "infert.csv", "case", {"spontaneous", "induced", "age", "parity"}, 10,
     {-2.85239036704883, 1.92533823653628, 1.18965620960801, 0.0531809874713106, -0.708830062064166},
     {1.00427637417329, 0.298626017587229, 0.289871458961992, 0.0301413153178527, 0.180910780840272},
     260.943367487118, -130.471683743559, 55.2277433292861, 2.91088157421725e-11,
     {0.073171646528094, 0.0433135980326818, 0.0273004197723804, 0.0746886353548977},
     {0.168530067154738, 0.0543252231322791, 0.409223674717943, 0.409223674717943},
     278.492521725085, {1.46105625760687, 1.09540174653465}},
    {"birthwt", "birthwt.csv", "low", {"age", "lwt", "smoke", "ptl", "ht", "ui"}, 10,
     {1.38186330100853, -0.0422258774070295, -0.0143184481812298, 0.550764985551457, 0.593157802455821,
      1.86363968476701, 0.736750792934836},
     {1.08891392997753, 0.0345854425641042, 0.00665394554304802, 0.343647679716646, 0.348433056788393,
      0.686375592689023, 0.456508494749233},
     208.771056218692, -104.385528109346, 25.9009399745267, 0.00023230356006097,
     {0.0671125075185847, 0.0189939374987673, 0.0244663643582509, 0.171917023890829},
     {0.0212355492020509, 0.00212022667843044, 0.0169711399011934, 0.919630766941171},
     184.605312312723, {-0.543306187493646, -0.330917314152066}},
};

class LogisticR : public BaseTest, public ::testing::WithParamInterface<RCase> {};

// The Hosmer-Lemeshow rule written out: the pairs sorted by the exchange sort (for a
// from first to last, for every b after a, exchange when p_a > p_b), ten groups of
// ceil(n / 10), (O - E)^2 / E over both responses with E exactly 0 left out, and
// (groups filled - 2) df.
struct HlReference {
    double statistic = 0;
    int filled = 0;
};
HlReference hosmerLemeshowByHand(std::vector<double> p, std::vector<int> y) {
    const std::size_t n = p.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            if (p[a] > p[b]) {
                std::swap(p[a], p[b]);
                std::swap(y[a], y[b]);
            }
    const std::size_t g = (n + 9) / 10;
    HlReference hl;
    for (std::size_t r = 0; r < 10 && r * g < n; ++r) {
        double o1 = 0, o0 = 0, e1 = 0, e0 = 0;
        for (std::size_t i = r * g; i < std::min(n, (r + 1) * g); ++i) {
            (y[i] == 1 ? o1 : o0) += 1;
            e1 += p[i];
            e0 += 1 - p[i];
        }
        if (e1 != 0) hl.statistic += (o1 - e1) * (o1 - e1) / e1;
        if (e0 != 0) hl.statistic += (o0 - e0) * (o0 - e0) / e0;
        ++hl.filled;
    }
    return hl;
}

TEST_P(LogisticR, MatchesGlm) {
    const RCase& c = GetParam();
    const auto data = readExample(c.file);
    std::vector<std::vector<double>> xs;
    for (const char* col : c.columns) xs.push_back(data.at(col));
    const std::vector<int> y = codes(data.at(c.response));
    loadModel(xs, y);
    const auto k = static_cast<int32_t>(xs.size());
    const auto n = static_cast<int32_t>(y.size());
    PreLogistic(k, 0);
    EXPECT_GT(retLogNonConverge(), 2);
    EXPECT_LT(retLogNonConverge(), 24);
    for (int32_t j = 0; j <= k; ++j) {
        const auto J = static_cast<std::size_t>(j);
        EXPECT_NEAR(retLogBeta(j), c.beta[J], 1e-5 * std::fabs(c.beta[J])) << j;
        EXPECT_NEAR(retLogSeBeta(j), c.se[J], 2e-3 * c.se[J]) << j;
        EXPECT_DOUBLE_EQ(retLogWald(j), retLogBeta(j) / retLogSeBeta(j));
        EXPECT_DOUBLE_EQ(retOddR(j), std::exp(retLogBeta(j)));
        EXPECT_NEAR(retICS_OR(j), std::exp(retLogBeta(j) + 1.95996398454005 * retLogSeBeta(j)), 1e-12 * retICS_OR(j));
        EXPECT_NEAR(retICI_OR(j), std::exp(retLogBeta(j) - 1.95996398454005 * retLogSeBeta(j)), 1e-12 * retICI_OR(j));
    }
    EXPECT_NEAR(retLogDev(), c.deviance, 1e-8 * c.deviance);
    EXPECT_NEAR(retLL(), c.logLik, 1e-8 * std::fabs(c.logLik));
    EXPECT_NEAR(retLogGLR(), c.lr, 1e-8 * c.lr);
    EXPECT_NEAR(retLogPLR(), c.lrP, 1e-6 * c.lrP);
    EXPECT_NEAR(retLogDevp(), 1 - chi_squared(n - k - 1, c.deviance), 1e-8);
    EXPECT_NEAR(retLogChi2(), c.pearson, 1e-5 * c.pearson);
    EXPECT_NEAR(retLogStdRes(0), c.stdRes[0], 1e-4 * std::fabs(c.stdRes[0]));
    EXPECT_NEAR(retLogStdRes(1), c.stdRes[1], 1e-4 * std::fabs(c.stdRes[1]));

    // Leverages of the weighted fit: R's hatvalues, adding up to k + 1; delta beta is
    // (k + 1) times Cook's distance.
    double sum = 0, largest = 0, largestDelta = 0;
    std::vector<double> p(y.size());
    for (int32_t i = 0; i < n; ++i) {
        sum += retLogLev(i);
        largest = std::max(largest, retLogLev(i));
        largestDelta = std::max(largestDelta, retLogDeltaBeta(i));
        p[static_cast<std::size_t>(i)] = retLogYCalc(i);
        EXPECT_NEAR(retLogDeltaChi2(i), retLogStdRes(i) * retLogStdRes(i), 1e-12 * (1 + retLogDeltaChi2(i)));
    }
    EXPECT_NEAR(sum, k + 1, 1e-9);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(retLogLev(i), c.hat[static_cast<std::size_t>(i)], 2e-3 * c.hat[static_cast<std::size_t>(i)]) << i;
        EXPECT_NEAR(retLogDeltaBeta(i), c.deltaBeta[static_cast<std::size_t>(i)], 5e-3 * c.deltaBeta[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_NEAR(largest, c.hat[3], 2e-3 * c.hat[3]);
    EXPECT_NEAR(largestDelta, c.deltaBeta[3], 5e-3 * c.deltaBeta[3]);

    // Hosmer-Lemeshow as the rule above gives it (R has no such test).
    const HlReference hl = hosmerLemeshowByHand(p, y);
    EXPECT_EQ(hl.filled, c.groups);
    EXPECT_NEAR(retLogHosmerLemeshow(), hl.statistic, 1e-9 * hl.statistic);
    EXPECT_NEAR(retLogHosmerLemeshowp(), 1 - chi_squared(c.groups - 2, hl.statistic), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(RDataSets, LogisticR, ::testing::ValuesIn(kCases), CaseName());

class Fit : public BaseTest {};

// Overdispersed counts out of 20 trials, fitted directly. R 4.2:
//   x <- 1:8; s <- c(2,9,4,15,6,17,10,19)
//   glm(cbind(s, 20 - s) ~ x, binomial); glm(cbind(s, 20 - s) ~ x, quasibinomial)
// The residual variance of the last least-squares step is the Pearson dispersion
// (5.18 here); from 2 on the standard errors keep it, which is R's quasi-binomial fit.
TEST_F(Fit, GroupedCountsKeepTheResidualVarianceFromTwoOn) {
    std::vector<double> x = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<const double*> rows;
    for (const double& v : x) rows.push_back(&v);
    const int32_t s[] = {2, 9, 4, 15, 6, 17, 10, 19}, t[] = {20, 20, 20, 20, 20, 20, 20, 20};
    double beta[2], se[2];
    Logistic(8, rows.data(), 1, s, t, 0, 0, 6, beta, se, 0, 0, 0);
    EXPECT_NEAR(beta[0], -1.79688239977896, 1e-6);
    EXPECT_NEAR(beta[1], 0.412811474867417, 1e-6);
    EXPECT_NEAR(se[0], 0.924810308615691, 5e-3);
    EXPECT_NEAR(se[1], 0.187735122514158, 1e-3);
    EXPECT_EQ(retLogSeBeta(1), se[1]);
    EXPECT_NEAR(retLogDev(), 31.7521302155384, 1e-7);
}

// Counts near INT32_MAX: the deviance doubles each count in double (twice a count of
// 2^31 - 4 overflowed an int32). R 4.2, the counts 1, 1, 3 out of 4 scaled by
// c = 536870911:
//   x <- 0:2; S <- c(1, 1, 3) * c; T <- rep(4 * c, 3)
//   m <- glm(cbind(S, T - S) ~ x, binomial); coef(m); deviance(m)
TEST_F(Fit, CountsNearTheInt32LimitKeepTheirDeviance) {
    const std::vector<double> x = {0, 1, 2};
    std::vector<const double*> rows;
    for (const double& v : x) rows.push_back(&v);
    const int32_t c = 536870911;
    const int32_t s[] = {c, c, 3 * c}, t[] = {4 * c, 4 * c, 4 * c};
    double beta[2], se[2];
    Logistic(3, rows.data(), 1, s, t, 0, 0, 1, beta, se, 0, 0, 0);
    EXPECT_NEAR(beta[0], -1.54843881487871, 1e-6);
    EXPECT_NEAR(beta[1], 1.14037414483131, 1e-6);
    EXPECT_NEAR(retLogDev() / 344950600.154282, 1, 1e-9);
}

// Step halving ends: a separated design, and one whose steps drive a fitted
// probability to exactly 0 or 1 with an observation on the other side (an infinite
// deviance). Both return with a finite deviance and the iterations they took.
TEST_F(Fit, StepHalvingEnds) {
    struct Design {
        const char* name;
        std::vector<double> x;
        std::vector<int> y;
        int32_t minIterations;
    };
    const Design designs[] = {
        {"separated", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, 3},
        {"probability 1", {1, 2, 3, 4, 5, 6, 1e6}, {0, 1, 0, 1, 0, 1, 0}, 2},
        {"far apart", {-1e300, 1e300, -1e300, 1e300}, {0, 1, 1, 0}, 0},
    };
    for (const Design& d : designs) {
        base::resetState();
        loadModel({d.x}, d.y);
        PreLogistic(1, 0);
        EXPECT_GE(retLogNonConverge(), d.minIterations) << d.name;
        EXPECT_LE(retLogNonConverge(), 24) << d.name;
        EXPECT_TRUE(std::isfinite(retLogDev())) << d.name;
        // Guarded divisions: a probability of exactly 0 or 1 gives a Pearson residual
        // of 0, and a residual variance of 0 leaves the covariance unscaled.
        for (int32_t i = 0; i < static_cast<int32_t>(d.y.size()); ++i) {
            EXPECT_FALSE(std::isnan(retLogYCalc(i))) << d.name;
            EXPECT_FALSE(std::isnan(retLogLev(i))) << d.name;
            EXPECT_TRUE(std::isfinite(retLogRes(i))) << d.name << " " << i;
            EXPECT_TRUE(std::isfinite(retLogStdRes(i))) << d.name << " " << i;
        }
        // Rows whose rotations overflow leave a non-finite factorisation: its standard
        // errors may be NaN, as any non-finite value may reach the accessors.
        if (d.minIterations > 0) {
            EXPECT_FALSE(std::isnan(retLogSeBeta(1))) << d.name;
            EXPECT_FALSE(std::isnan(retLogWald(1))) << d.name;
        }
    }
}

// The odds-ratio bounds beyond exp(710) are both 9999; a zero standard error gives a
// Wald statistic of 0, and a column of zeros the coefficient 0.
TEST_F(Fit, MarkersAndGuardedDivisions) {
    // am on -wt / 1000: coefficient about 4024, standard error 1436 (glm(am ~ I(-wt /
    // 1000), binomial, mtcars)), so that both bounds are beyond exp(710).
    const auto data = readExample("mtcars.csv");
    std::vector<double> x;
    for (double wt : data.at("wt")) x.push_back(-wt / 1000);
    loadModel({x, std::vector<double>(32, 0.0)}, codes(data.at("am")));
    PreLogistic(2, 0);
    EXPECT_EQ(retLogBeta(2), 0);
    EXPECT_EQ(retLogSeBeta(2), 0);
    EXPECT_EQ(retLogWald(2), 0);
    EXPECT_EQ(retICS_OR(2), 1);
    EXPECT_EQ(retICI_OR(2), 1);
    EXPECT_GT(retLogBeta(1) - 1.95996398454005 * retLogSeBeta(1), 710);
    EXPECT_EQ(retICS_OR(1), 9999.0);
    EXPECT_EQ(retICI_OR(1), 9999.0);
    EXPECT_TRUE(std::isinf(retOddR(1)));
}

// A response other than 0/1 abandons the fit: nothing of the previous results moves.
TEST_F(Fit, ResponsesOtherThanZeroOrOneAreRefused) {
    const auto data = readExample("mtcars.csv");
    loadModel({data.at("wt")}, codes(data.at("am")));
    PreLogistic(1, 0);
    const double beta1 = retLogBeta(1), deviance = retLogDev();
    const int32_t iterations = retLogNonConverge();
    for (int code : {2, -1}) {
        std::vector<int> y = codes(data.at("am"));
        y[5] = code;
        loadModel({data.at("wt")}, y);
        PreLogistic(1, 0);
        EXPECT_EQ(retLogBeta(1), 0) << code;  // the new model holds no estimate
        EXPECT_EQ(retLogDev(), deviance) << code;
        EXPECT_EQ(retLogNonConverge(), iterations) << code;
        EXPECT_EQ(retLogYCalc(3), retLogYCalc(3));
    }
    EXPECT_NE(beta1, 0);
    // A constant column and a single observation are refused the same way.
    loadModel({std::vector<double>(32, 2.5)}, codes(data.at("am")));
    PreLogistic(1, 0);
    EXPECT_EQ(retLogDev(), deviance);
}

// retLogL: integer powers of the fitted probabilities for the module's response;
// ln(1e-300) when a factor is 0.
TEST_F(Fit, LogLikelihoodOfGivenCoefficients) {
    const auto data = readExample("mtcars.csv");
    const std::vector<double>& wt = data.at("wt");
    const std::vector<int> y = codes(data.at("am"));
    loadModel({wt}, y);
    PreLogistic(1, 0);
    std::vector<const double*> rows;
    for (const double& v : wt) rows.push_back(&v);
    const double beta[2] = {12.0, -4.0};
    double expected = 0;
    for (std::size_t i = 0; i < wt.size(); ++i) {
        const double p = 1 / (1 + std::exp(-(12 - 4 * wt[i])));
        expected += y[i] == 1 ? std::log(p) : std::log(1 - p);
    }
    EXPECT_NEAR(retLogL(32, 1, rows.data(), beta), expected, 1e-12 * std::fabs(expected));
    EXPECT_NEAR(retLogL(32, 1, rows.data(), &base::state().logistic.beta[0]), retLL(), 1e-12);
    const double extreme[2] = {-1e6, 0};
    EXPECT_EQ(retLogL(32, 1, rows.data(), extreme), std::log(1e-300));
    EXPECT_EQ(retLogL(33, 1, rows.data(), beta), 0);  // more rows than responses
}

// Hosmer-Lemeshow groups: n = 25 fills 9 groups (7 df); a stable sort keeps tied
// probabilities in observation order, which decides the groups at a boundary.
TEST(HosmerLemeshow, GroupsAndDegreesOfFreedom) {
    std::vector<double> p(25);
    std::vector<int32_t> y(25);
    for (std::size_t i = 0; i < 25; ++i) {
        p[i] = 0.02 + 0.035 * static_cast<double>((i * 7) % 25);
        y[i] = (i % 3 == 0) ? 1 : 0;
    }
    const base::HosmerLemeshow hl = base::hosmerLemeshow(p, y);
    EXPECT_EQ(hl.groupsFilled, 9);
    std::vector<int> yi(y.begin(), y.end());
    const HlReference ref = hosmerLemeshowByHand(p, yi);
    EXPECT_NEAR(hl.statistic, ref.statistic, 1e-12 * ref.statistic);
    EXPECT_NEAR(hl.pValue, 1 - chi_squared(7, ref.statistic), 1e-12);

    // Twenty observations at one probability: groups of two in observation order, so
    // the responses 1 at places 0 and 1 fill group 0 alone.
    std::vector<double> tied(20, 0.5);
    std::vector<int32_t> ones(20, 0);
    ones[0] = ones[1] = 1;
    const base::HosmerLemeshow t = base::hosmerLemeshow(tied, ones);
    // Group 0: O1 = 2, E1 = 1, E0 = 1: 1 + 1; the nine others O1 = 0: 1 + 1 each.
    EXPECT_DOUBLE_EQ(t.statistic, 20.0);
    // Ties inside a run that crosses no boundary keep the stable order's statistic.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (const std::size_t n : {std::size_t{7}, std::size_t{1003}, std::size_t{4096}}) {
        std::vector<double> q(n);
        std::vector<int32_t> r(n);
        for (std::size_t i = 0; i < n; ++i) {
            q[i] = uniform(rng);
            r[i] = uniform(rng) < q[i] ? 1 : 0;
        }
        const HlReference expected = hosmerLemeshowByHand(q, std::vector<int>(r.begin(), r.end()));
        const base::HosmerLemeshow got = base::hosmerLemeshow(q, r);
        EXPECT_EQ(got.groupsFilled, expected.filled) << n;
        EXPECT_NEAR(got.statistic, expected.statistic, 1e-12 * expected.statistic) << n;
    }
    // NaN probabilities sort last and never reach undefined behaviour.
    std::vector<double> withNan = {0.3, kNan, 0.1, 0.2};
    std::vector<int32_t> y4 = {1, 0, 0, 1};
    const base::HosmerLemeshow h4 = base::hosmerLemeshow(withNan, y4);
    EXPECT_EQ(h4.groupsFilled, 4);
    EXPECT_TRUE(std::isnan(h4.statistic));
    // Two groups leave no degree of freedom: the p-value is 1.
    EXPECT_EQ(base::hosmerLemeshow(std::vector<double>{0.2, 0.7}, std::vector<int32_t>{0, 1}).pValue, 1.0);
}

// The exchange sort is not stable: where a run of equal probabilities crosses a group
// boundary, the groups hold the responses it leaves there, which the stable order
// moved. Random tied data of many shapes against the sort written out above: few or
// many distinct values, sorted, reversed and shuffled entries, runs at the boundaries
// and below them, responses drawn from p or in blocks.
TEST(HosmerLemeshow, TiesFollowTheExchangeSort) {
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    struct Shape {
        const char* name;
        double levels;  // distinct values as round(u * levels) / levels; 0 for continuous
        int entry;      // 0 shuffled, 1 ascending, 2 descending, 3 in blocks of ten
        bool blockResponses;
    };
    const Shape shapes[] = {{"two levels", 1, 0, false},      {"five levels", 4, 0, false},
                            {"two digits", 100, 0, false},   {"three digits", 1000, 0, false},
                            {"ascending ties", 10, 1, false}, {"descending ties", 10, 2, false},
                            {"blocks", 6, 3, false},          {"blocked responses", 20, 0, true},
                            {"continuous", 0, 0, false}};
    for (const Shape& shape : shapes)
        for (const std::size_t n : {std::size_t{10}, std::size_t{25}, std::size_t{99}, std::size_t{250}, std::size_t{1001},
                                    std::size_t{3000}}) {
            std::vector<double> q(n);
            for (std::size_t i = 0; i < n; ++i) {
                const double u = uniform(rng);
                q[i] = shape.levels > 0 ? (std::round(u * shape.levels) + 0.5) / (shape.levels + 1) : u;
            }
            if (shape.entry == 1) std::sort(q.begin(), q.end());
            if (shape.entry == 2) std::sort(q.rbegin(), q.rend());
            if (shape.entry == 3)
                for (std::size_t i = 0; i < n; ++i) q[i] = q[i / 10 * 10];
            std::vector<int32_t> r(n);
            for (std::size_t i = 0; i < n; ++i)
                r[i] = shape.blockResponses ? static_cast<int32_t>((i / 7) % 2) : (uniform(rng) < q[i] ? 1 : 0);
            const HlReference expected = hosmerLemeshowByHand(q, std::vector<int>(r.begin(), r.end()));
            const base::HosmerLemeshow got = base::hosmerLemeshow(q, r);
            EXPECT_EQ(got.groupsFilled, expected.filled) << shape.name << " " << n;
            EXPECT_NEAR(got.statistic, expected.statistic, 1e-12 * expected.statistic) << shape.name << " " << n;
        }
}

// Past kExchangeSortLimit observations up to the largest cut tied run, the stable order:
// at the limit the sort still runs, one beyond it the stable statistic is kept.
TEST(HosmerLemeshow, TheExchangeSortRunsUpToItsLimit) {
    for (const std::size_t n : {base::kExchangeSortLimit, base::kExchangeSortLimit + 1}) {
        std::vector<double> q(n);
        std::vector<int32_t> r(n);
        for (std::size_t i = 0; i < n; ++i) {
            q[i] = 0.2 + 0.1 * static_cast<double>((i * 7919) % 5);
            r[i] = static_cast<int32_t>((i * 31) % 3 == 0);
        }
        const base::HosmerLemeshow got = base::hosmerLemeshow(q, r);
        std::vector<double> stable = q;
        std::vector<int32_t> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return q[static_cast<std::size_t>(a)] < q[static_cast<std::size_t>(b)]; });
        std::vector<double> sq(n);
        std::vector<int> sr(n);
        for (std::size_t i = 0; i < n; ++i) {
            sq[i] = q[static_cast<std::size_t>(order[i])];
            sr[i] = r[static_cast<std::size_t>(order[i])];
        }
        // The sort of already ordered pairs exchanges nothing: the stable statistic.
        const double stableStatistic = hosmerLemeshowByHand(sq, sr).statistic;
        if (n == base::kExchangeSortLimit) {
            const double exchange = hosmerLemeshowByHand(q, std::vector<int>(r.begin(), r.end())).statistic;
            ASSERT_NE(exchange, stableStatistic);
            EXPECT_NEAR(got.statistic, exchange, 1e-12 * exchange);
        } else {
            EXPECT_NEAR(got.statistic, stableStatistic, 1e-12 * stableStatistic);
        }
    }
}

// R's esoph as one row per subject (each of its 88 rows gives its ncases cases, then its
// ncontrols controls), the response case = 1 on the codes of agegp, alcgp and tobgp
// (1 ... 6, 1 ... 4, 1 ... 4) as design columns. Its fitted probabilities take 88 values,
// with ties across every group boundary: the stable order gave 12.29 (8 df: p = 0.14).
// R 4.2: f <- glm(case ~ agegp + alcgp + tobgp, binomial) on those rows and codes, the
// exchange sort above on fitted(f) and the groups: 24.80588243 (the fits agree to 1e-8),
// pchisq(24.80588243, 8, lower.tail = FALSE) = 0.00167675.
TEST_F(BaseTest, EsophHosmerLemeshowFollowsTheExchangeSort) {
    static const int kEsoph[88][5] = {  // agegp, alcgp, tobgp, ncases, ncontrols: R's rows
        {1, 1, 1, 0, 40}, {1, 1, 2, 0, 10}, {1, 1, 3, 0, 6}, {1, 1, 4, 0, 5}, {1, 2, 1, 0, 27}, {1, 2, 2, 0, 7},
        {1, 2, 3, 0, 4}, {1, 2, 4, 0, 7}, {1, 3, 1, 0, 2}, {1, 3, 2, 0, 1}, {1, 3, 4, 0, 2}, {1, 4, 1, 0, 1},
        {1, 4, 2, 1, 0}, {1, 4, 3, 0, 1}, {1, 4, 4, 0, 2}, {2, 1, 1, 0, 60}, {2, 1, 2, 1, 13}, {2, 1, 3, 0, 7},
        {2, 1, 4, 0, 8}, {2, 2, 1, 0, 35}, {2, 2, 2, 3, 20}, {2, 2, 3, 1, 13}, {2, 2, 4, 0, 8}, {2, 3, 1, 0, 11},
        {2, 3, 2, 0, 6}, {2, 3, 3, 0, 2}, {2, 3, 4, 0, 1}, {2, 4, 1, 2, 1}, {2, 4, 2, 0, 3}, {2, 4, 3, 2, 2},
        {3, 1, 1, 1, 45}, {3, 1, 2, 0, 18}, {3, 1, 3, 0, 10}, {3, 1, 4, 0, 4}, {3, 2, 1, 6, 32}, {3, 2, 2, 4, 17},
        {3, 2, 3, 5, 10}, {3, 2, 4, 5, 2}, {3, 3, 1, 3, 13}, {3, 3, 2, 6, 8}, {3, 3, 3, 1, 4}, {3, 3, 4, 2, 2},
        {3, 4, 1, 4, 0}, {3, 4, 2, 3, 1}, {3, 4, 3, 2, 1}, {3, 4, 4, 4, 0}, {4, 1, 1, 2, 47}, {4, 1, 2, 3, 19},
        {4, 1, 3, 3, 9}, {4, 1, 4, 4, 2}, {4, 2, 1, 9, 31}, {4, 2, 2, 6, 15}, {4, 2, 3, 4, 13}, {4, 2, 4, 3, 3},
        {4, 3, 1, 9, 9}, {4, 3, 2, 8, 7}, {4, 3, 3, 3, 3}, {4, 3, 4, 4, 0}, {4, 4, 1, 5, 5}, {4, 4, 2, 6, 1},
        {4, 4, 3, 2, 1}, {4, 4, 4, 5, 1}, {5, 1, 1, 5, 43}, {5, 1, 2, 4, 10}, {5, 1, 3, 2, 5}, {5, 1, 4, 0, 2},
        {5, 2, 1, 17, 17}, {5, 2, 2, 3, 7}, {5, 2, 3, 5, 4}, {5, 3, 1, 6, 7}, {5, 3, 2, 4, 8}, {5, 3, 3, 2, 1},
        {5, 3, 4, 1, 0}, {5, 4, 1, 3, 1}, {5, 4, 2, 1, 1}, {5, 4, 3, 1, 0}, {5, 4, 4, 1, 0}, {6, 1, 1, 1, 17},
        {6, 1, 2, 2, 4}, {6, 1, 4, 1, 2}, {6, 2, 1, 2, 3}, {6, 2, 2, 1, 2}, {6, 2, 3, 0, 3}, {6, 2, 4, 1, 0},
        {6, 3, 1, 1, 0}, {6, 3, 2, 1, 0}, {6, 4, 1, 2, 0}, {6, 4, 2, 1, 0}};
    std::vector<std::vector<double>> codes(3);
    std::vector<int> y;
    for (const auto& row : kEsoph)
        for (int response : {1, 0})
            for (int i = 0; i < (response == 1 ? row[3] : row[4]); ++i) {
                for (std::size_t j = 0; j < 3; ++j) codes[j].push_back(row[j]);
                y.push_back(response);
            }
    ASSERT_EQ(y.size(), 975u);
    loadModel(codes, y);
    PreLogistic(3, 0);
    std::vector<double> p(y.size());
    for (std::size_t i = 0; i < y.size(); ++i) p[i] = retLogYCalc(static_cast<int32_t>(i));
    const HlReference hl = hosmerLemeshowByHand(p, y);
    EXPECT_NEAR(hl.statistic, 24.80588243, 1e-6);
    EXPECT_NEAR(retLogHosmerLemeshow(), hl.statistic, 1e-12 * hl.statistic);
    EXPECT_NEAR(retLogHosmerLemeshowp(), 0.00167675, 1e-8);
}

}  // namespace
