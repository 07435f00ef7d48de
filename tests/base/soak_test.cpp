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
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = static_cast<double>((k * 7919 + static_cast<std::size_t>(round)) % 1000);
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

// One figure of each family's analysis, each 0 when a call of it was refused.
std::vector<double> oneRound(std::vector<double>& values, int round) {
    return {descriptive(values, round), outliers(values), normality(values),
            parametric(values),         qualitative(round), cells(round)};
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
