// A host runs thousands of analyses in one session: each new analysis resets the
// chains, and what the reset made unreachable must be released.
#include <unistd.h>

#include <cstdio>
#include <numeric>

#include "../resident_size.h"
#include "fixture.h"

namespace {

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

void oneAnalysis(std::vector<double>& values, int round) {
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = static_cast<double>((k * 7919 + round) % 1000);
    if (round % 4 == 0) logisticModels(values, round);
    linearModels(values);
    int32_t flag;
    InitData(values.data(), static_cast<int32_t>(values.size()), 0, &flag);
    InitData(values.data(), 500, 1, &flag);
    InitData(values.data(), 250, 1, &flag);
    InitDataQ(200, 4, 0, &flag);
    InitDataQ(100, 3, 1, &flag);
    for (int32_t s = 0; s < 200; ++s) InitTabQ(s % 2 ? "traité" : "témoin", s, 0);
    InitMod(2, 0);
    InitTabMod("traité", 0, 0);
    InitTabMod("témoin", 1, 0);
    const double cell = 1.5;
    InitDataA2NoRep(&cell, 1);
    std::vector<double> bounds(static_cast<std::size_t>(RetK(1)));
    std::vector<int32_t> counts(bounds.size());
    CalculSDBOEO(bounds.data(), counts.data(), 1);
    volatile double sink = RetM(0) + RetSd(1) + RetQ75(2) + RetAsy(1);
    (void)sink;
}

}  // namespace

using Soak = BaseTest;

TEST_F(Soak, TenThousandAnalysesKeepTheResidentSizeFlat) {
    std::vector<double> values(2000);
    for (int round = 0; round < 1000; ++round) oneAnalysis(values, round);
    const long warm = residentKiB();
    for (int round = 1000; round < 10000; ++round) oneAnalysis(values, round);
    const long after = residentKiB();
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's quarantine holds freed blocks back; its leak check covers this run.
    (void)warm;
    (void)after;
#else
    EXPECT_LT(after - warm, 512) << "resident size grew from " << warm << " KiB to " << after << " KiB";
#endif
    EXPECT_EQ(chainLength(), 4u);
    EXPECT_EQ(base::state().tables.size(), 2u);
}
