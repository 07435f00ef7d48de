// A host runs thousands of analyses in one session: each new analysis resets the
// chains, and what the reset made unreachable must be released. Each round runs one
// analysis of every family through the exports, in the order its dialog calls them.
#include <cstdio>
#include <vector>

#include "../footprint.h"
#include "fixture.h"

namespace {

// Descriptive statistics with both histograms, and a frequency table expanded.
double descriptive(std::vector<double>& values, int round) {
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = static_cast<double>((k * 7919 + static_cast<std::size_t>(round)) % 1000);
    int32_t flag;
    InitData(values.data(), static_cast<int32_t>(values.size()), 0, &flag);
    InitData(values.data(), 500, 1, &flag);
    InitData(values.data(), 250, 1, &flag);
    std::vector<double> bounds(static_cast<std::size_t>(RetK(1)));
    std::vector<int32_t> counts(bounds.size());
    CalculSDBOEO(bounds.data(), counts.data(), 1);
    std::vector<double> custom(8);
    std::vector<int32_t> customCounts(8);
    CalculSDBOEObis(custom.data(), customCounts.data(), 125.0, 8);
    volatile double sink = RetM(0) + RetSd(1) + RetQ75(2) + RetAsy(1);
    (void)sink;

    const double classes[] = {10, 20, 30, 40}, tally[] = {3, 5, 4, static_cast<double>(round % 5 + 1)};
    InitData(classes, 4, 0, &flag);
    InitData(tally, 4, 1, &flag);
    std::vector<double> expanded(static_cast<std::size_t>(12 + round % 5 + 1)), classValues(4);
    std::vector<int32_t> classCounts(4);
    CalculSDBOEOter(expanded.data(), classValues.data(), classCounts.data(), 1);
    return RetSd(0) * RetAsy(0);
}

// The box plot: outliers and extremes of both sides, read back.
double outliers(const std::vector<double>& values) {
    std::vector<double> series(values.begin(), values.begin() + 300);
    series.insert(series.end(), {-5000, 9000, 12000});
    int32_t flag;
    InitData(series.data(), static_cast<int32_t>(series.size()), 0, &flag);
    RetMaxOutUp(1.5, 0, 0, 1);
    RetMinOutLo(1.5, 0, 0, 1);
    RetNExtUp(1.5, 0, 0, 1);
    RetNExtLo(1.5, 0, 0, 1);
    return RettExtUp(0, 0, 1) * RettExtLo(0, 0, 1);
}

// Shapiro-Wilk, Kolmogorov-Smirnov and the chi-square fit of the classes.
double normality(const std::vector<double>& values) {
    int32_t flag;
    InitData(values.data(), 40, 0, &flag);
    std::vector<double> d(20), a(20);
    std::vector<double> F(40), Z(40), D(40), host(values.begin(), values.begin() + 40);
    CalFR(F.data(), Z.data(), 0, 1, 0);
    ClData(host.data(), 0, 0);
    const double w = CalW(d.data(), a.data(), 20, 0) * CalDM(F.data(), Z.data(), D.data());

    InitData(values.data(), 400, 0, &flag);
    const auto k = static_cast<std::size_t>(RetK(0));
    std::vector<double> bounds(k), z(k - 1), P(k - 1), expected(k);
    std::vector<int32_t> observed(k);
    CalculSDBOEO(bounds.data(), observed.data(), 0);
    CalZ(z.data(), bounds.data(), 0);
    for (std::size_t j = 0; j < P.size(); ++j) P[j] = static_cast<double>(j + 1) / static_cast<double>(k);
    CalEC(P.data(), expected.data(), 0);
    ChkEO(bounds.data(), expected.data(), observed.data(), 0);
    return w * CalChi2(expected.data(), observed.data(), 0);
}

// Tests on means, the one-way analysis of variance and its repeated-measures form.
double parametric(const std::vector<double>& values) {
    int32_t flag;
    InitData(values.data(), 60, 0, &flag);
    InitData(values.data() + 60, 60, 1, &flag);
    InitData(values.data() + 120, 60, 1, &flag);
    const double means = ClTMT(500) * CmpM() * HVar(60, 60) * ClTP() * ClTP2(4.0);
    return means * ClVF(3) * ClVR(3, 0, 0) * Bartlett(3) * ClAD(3) * RetVF() * Retdf();
}

// Two qualitative series counted against their modalities, the chi-square tests and
// Fisher's exact test.
double qualitative(int round) {
    int32_t flag;
    InitDataQ(200, 2, 0, &flag);
    InitDataQ(100, 2, 1, &flag);
    for (int32_t s = 0; s < 200; ++s) InitTabQ((s + round) % 3 ? "trait\xe9" : "t\xe9moin", s, 0);
    for (int32_t s = 0; s < 100; ++s) InitTabQ(s % 2 ? "trait\xe9" : "t\xe9moin", s, 1);
    InitMod(2, 0);
    InitTabMod("trait\xe9", 0, 0);
    InitTabMod("t\xe9moin", 1, 0);
    int32_t obsA[2], obsB[2], totals[2], obs[2];
    double expA[2], expB[2], expected[2];
    const int32_t n = CalEOQ(obsA, obsB, totals);
    CalECQ(expA, expB, totals, 200, 100, n);
    ClEO(obs, 1);
    ClEC(expected, totals, 100, n, 1);
    return n * CalChi2Q(1) * ClChi2() * CalFisher(obsA[0], obsA[1], obsB[0], obsB[1], 2);
}

// The cells of a two-way table without repetition.
double cells(int round) {
    for (int c = 0; c < 6; ++c) {
        const double cell = 1.5 + c + round % 7;
        InitDataA2NoRep(&cell, c == 0 ? 0 : 1);
    }
    return base::state().samples.records[5].entered.at(0);
}

// Simple and multiple regression with their diagnostics, and a stepwise run.
double regression(const std::vector<double>& values) {
    int32_t flag;
    std::vector<double> y(100), x1(values.begin(), values.begin() + 100), x2(values.begin() + 100, values.begin() + 200);
    for (std::size_t k = 0; k < y.size(); ++k) y[k] = 3 * x1[k] - x2[k] + static_cast<double>(k % 7);
    InitData(y.data(), 100, 0, &flag);
    InitData(x1.data(), 100, 1, &flag);
    ClRCP();
    std::vector<double> residuals(100), studentized(100), leverages(100), upper(100), lower(100), fitted(100);
    ClRCP2(residuals.data(), studentized.data(), leverages.data(), upper.data(), lower.data(), 0, 1.984, 1);
    ClYC(fitted.data());
    const double r = RetR();
    InitData(x2.data(), 100, 1, &flag);
    ClMCM(3);
    ClMPM(3, 0);
    ClMH(fitted.data(), residuals.data(), studentized.data(), leverages.data());
    ClSR(2);
    const int32_t chosen = ClRPS(0);
    std::vector<double> steps(static_cast<std::size_t>(RetNE()));
    std::vector<int32_t> entered(steps.size()), removed(steps.size());
    RetTE(steps.data(), entered.data(), removed.data());
    return r * chosen;
}

// The rank tests: Mann-Whitney, Wilcoxon, Kruskal-Wallis, Friedman, Spearman, Kendall.
double ranks(const std::vector<double>& values) {
    int32_t flag;
    for (int32_t g = 0; g < 3; ++g) InitData(values.data() + 50 * g, 50, g == 0 ? 0 : 1, &flag);
    std::vector<double> pooled(150), rank(150), group(150);
    ClNMW();
    CCtMW(pooled.data(), rank.data(), group.data());
    ClUMW(rank.data(), group.data());
    const double u = RetUa() + ClERU();
    CCtKW(pooled.data(), rank.data(), group.data(), 3);
    double s = 0;
    for (int32_t g = 1; g <= 3; ++g) {
        const double mean = ClRKW(ClTKW(rank.data(), group.data(), 3, g), g);
        s += ClSEKW(mean, RetRKW(ClTKW(rank.data(), group.data(), 3, 1) + ClTKW(rank.data(), group.data(), 3, 2) +
                                     ClTKW(rank.data(), group.data(), 3, 3),
                                 3),
                    g);
    }
    const double h = RetKW(pooled.data(), s, 3);
    double block[3], blockRanks[3], treatments[3];
    for (int32_t b = 1; b <= 50; ++b) CCtF(block, blockRanks, treatments, 3, b);
    std::vector<double> diffs(50), diffRanks(50), signs(50);
    const int32_t m = CCtW(diffs.data(), diffRanks.data(), signs.data());
    ClWW(diffRanks.data(), signs.data());
    std::vector<double> sorted(50), kendallRanks(50), positions(50);
    ClKen(sorted.data(), kendallRanks.data(), positions.data(), 0);
    const int32_t score = ClSKen(kendallRanks.data());
    CCtRCS(rank.data(), 0);
    CCtRCS(rank.data() + 50, 1);
    InitData(rank.data(), 50, 0, &flag);
    InitData(rank.data() + 50, 50, 1, &flag);
    ClRCS();
    return u * h * m * (score != 0 ? 1 : 0) * RetR();
}

// Designs: a two-way analysis of variance of 2 x 3 cells, the covariance matrices of
// repeated measures, and the outlier tests of Dixon and Rosner.
double designs(const std::vector<double>& values, int round) {
    int32_t flag;
    for (int32_t cell = 0; cell < 6; ++cell) InitData(values.data() + 10 * cell, 10, cell == 0 ? 0 : 1, &flag);
    for (int32_t g = 0; g < 2; ++g) IDF1(10, 3, g);
    for (int32_t h = 0; h < 3; ++h) IDF2(10, 2, 3, h);
    ClA2(2, 3, 10, 1, 1);
    const double f = RetA2F1() + RetA2FI();
    CalMatVarCov(4);
    CalScores(4);
    const double spher = CalSpher(1, 4) + HomVarCov(2, 2, 1, 1, 1);
    std::vector<double> series(values.begin(), values.begin() + 20);
    series[static_cast<std::size_t>(round % 20)] = 5000;
    InitData(series.data(), 20, 0, &flag);
    double suspect = 0, outliers[10];
    int32_t positions[10];
    const double dixon = ClDix(&suspect);
    return f * spher * dixon * ClRosner(outliers, positions);
}

// The linear models that grow the chain or keep per-group records: the covariance
// (which appends the pooled series), the per-group fits, two lines compared and the
// repeated-measures rewrite; the next analysis's reset drops all of it.
void linearModels(std::vector<double>& values) {
    int32_t flag;
    for (int32_t g = 0; g < 4; ++g) InitData(values.data() + 100 * g, 100, g == 0 ? 0 : 1, &flag);
    AncoPente(2);
    AncoConstante(2);
    InitParal(2);
    ClParal(2.0, 0);
    ClParal(2.0, 1);
    std::vector<double> upper(100), lower(100);
    ClRCPComp(upper.data(), lower.data(), 2.0, 1);
    std::vector<double> x(values.begin(), values.begin() + 100), y(values.begin() + 100, values.begin() + 200);
    InitData(y.data(), 100, 0, &flag);
    InitData(x.data(), 100, 1, &flag);
    const std::vector<int32_t> counts(25, 4);
    RCPMesRep(x.data(), y.data(), counts.data(), 25);
    InitDataQMesRep(100, 0, &flag);
}

// Every fourth analysis: a logistic fit and a stepwise choice, each replacing the last
// fit's arrays, and a problem of the least-squares kernel, which replaces the last one's.
void logisticModels(std::vector<double>& values, int round) {
    int32_t flag;
    constexpr int32_t n = 60;
    for (int pass = 0; pass < 2; ++pass) {
        InitData_RegLog(values.data(), n, 0, &flag);
        InitData_RegLog(values.data() + n, n, 1, &flag);
        InitDataQ_RegLog(n, 2, 0, &flag);
        for (int32_t i = 0; i < n; ++i) InitTabQ((i * 31 + round) % 3 == 0 ? "1" : "0", i, 0);
        InitMod(2, 0);
        InitTabMod("0", 0, 0);
        InitTabMod("1", 1, 0);
        if (pass == 0)
            PreLogistic(2, 0);
        else
            StepwiseLogistic(2, 0, 0.5, 0.9);
    }
    startup(round % 5 + 1, 1);
    std::vector<double> row(static_cast<std::size_t>(round % 5 + 2), 1.0);
    includ(1.0, row.data(), 2.0);
}

// One figure of each family's analysis, each 0 when a call of it was refused.
std::vector<double> oneRound(std::vector<double>& values, int round) {
    if (round % 4 == 0) logisticModels(values, round);
    linearModels(values);
    const std::vector<double> figures{descriptive(values, round), outliers(values),   normality(values),
                                      parametric(values),         qualitative(round), cells(round),
                                      regression(values),         ranks(values),      designs(values, round)};
    cells(round);  // the two-way cells last, as the chain-length check below expects
    return figures;
}

}  // namespace

using Soak = BaseTest;

TEST_F(Soak, TenThousandAnalysesOfEveryFamilyKeepTheFootprintFlat) {
    std::vector<double> values(2000);
    const std::vector<double> first = oneRound(values, 0);
    for (std::size_t f = 0; f < first.size(); ++f) EXPECT_NE(first[f], 0.0) << "family " << f;
    for (int round = 1; round < 1000; ++round) oneRound(values, round);
    const ztk_test::Footprint warm = ztk_test::footprint();
    for (int round = 1000; round < 10000; ++round) oneRound(values, round);
    const ztk_test::Footprint after = ztk_test::footprint();
    std::printf("ZTKBase soak, rounds 1,000 to 10,000: %s %ld KiB -> %ld KiB (%+ld KiB)\n", after.measure, warm.kib,
                after.kib, after.kib - warm.kib);
    EXPECT_LT(after.kib - warm.kib, 512) << after.measure << " grew from " << warm.kib << " KiB to " << after.kib << " KiB";
    EXPECT_EQ(chainLength(), 6u);
    EXPECT_EQ(base::state().tables.size(), 2u);
}
