// Whole calling sequences of a host, loaders included, on the sheet's sizes: what a
// host pays from the values to the figures of its result sheet. bench/peers.py times
// NumPy, SciPy and statsmodels on data of the same shapes beside these. The host's
// result arrays are allocated once, outside the timed loop.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ZTKBase.h"

namespace {

// One generator fills the columns in turn, so a fixed seed gives the same values in each run with
// one standard library, and the columns differ because each continues the stream where the
// previous one stopped.
std::vector<std::vector<double>> normalSeries(int32_t count, int32_t n, uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<std::vector<double>> x(static_cast<std::size_t>(count), std::vector<double>(static_cast<std::size_t>(n)));
    for (auto& column : x)
        for (double& v : column) v = normal(rng);
    return x;
}

// Series 0 is passed with 0 and the later ones with 1, the new-head and append cases of the chain.
// Starting over at series 0 lets the timed loops call this repeatedly without the chain growing by
// a set of series per iteration.
void loadAll(const std::vector<std::vector<double>>& x) {
    int32_t flag;
    for (std::size_t j = 0; j < x.size(); ++j)
        InitData(x[j].data(), static_cast<int32_t>(x[j].size()), j == 0 ? 0 : 1, &flag);
}

void BM_SequenceDescribe(benchmark::State& state) {
    const auto x = normalSeries(1, 1048576, 1);
    for (auto _ : state) {
        loadAll(x);
        // Summing the figures makes one value depend on all the getters, so a single DoNotOptimize
        // keeps their results in use.
        benchmark::DoNotOptimize(RetM(0) + RetVar(0) + RetSd(0) + RetCV(0) + RetSEM(0) + RetMed(0) + RetQ25(0) + RetQ75(0) +
                                 RetMin(0) + RetMax(0));
    }
}
BENCHMARK(BM_SequenceDescribe)->Unit(benchmark::kMillisecond);

void BM_SequenceTTest(benchmark::State& state) {
    auto x = normalSeries(2, 524288, 2);
    // Scaling by 1.1 takes the second population's variance from 1 to 1.21 and its mean to 0.01,
    // so the two series differ in both.
    for (double& v : x[1]) v = v * 1.1 + 0.01;
    for (auto _ : state) {
        loadAll(x);
        double figures = 0;
        for (int32_t i = 0; i < 2; ++i) figures += RetM(i) + RetSd(i) + RetMed(i) + RetQ25(i) + RetQ75(i);
        benchmark::DoNotOptimize(figures + HVar(524288, 524288) + CmpM());
    }
}
BENCHMARK(BM_SequenceTTest)->Unit(benchmark::kMillisecond);

void BM_SequenceAnova(benchmark::State& state) {
    auto x = normalSeries(10, 100000, 3);
    // Group g is shifted by 0.01 g, so the population means run from 0 for the first group to 0.09
    // for the tenth, with equal variances.
    for (std::size_t g = 0; g < x.size(); ++g)
        for (double& v : x[g]) v += 0.01 * static_cast<double>(g);
    for (auto _ : state) {
        loadAll(x);
        double figures = 0;
        for (int32_t i = 0; i < 10; ++i) figures += RetM(i) + RetSd(i);
        // Both variances must exist before ClF, which takes them as arguments.
        const double between = ClVF(10), within = ClVR(10, 0, 0);
        benchmark::DoNotOptimize(figures + ClF(between, within));
    }
}
BENCHMARK(BM_SequenceAnova)->Unit(benchmark::kMillisecond);

void BM_SequenceSimpleRegression(benchmark::State& state) {
    constexpr int32_t n = 1000000;
    auto x = normalSeries(2, n, 4);  // Y, then X
    // Y becomes 0.5 X plus its own unit normal noise, so the fitted slope should lie near 0.5.
    for (std::size_t i = 0; i < x[0].size(); ++i) x[0][i] += 0.5 * x[1][i];
    // One block holds five result arrays of n values, the last starting at o + 4 * n and ending
    // with the block.
    std::vector<double> out(5 * static_cast<std::size_t>(n));
    double* o = out.data();
    for (auto _ : state) {
        loadAll(x);
        ClRCP();
        // Retb() is read here as an argument, so ClRCP has to run first in the same iteration for
        // the slope to belong to this load.
        ClRCP2(o, o + n, o + 2 * n, o + 3 * n, o + 4 * n, Retb(), 1.96, 1);
        benchmark::DoNotOptimize(Reta() + Retb() + RetR() + Rett() + Rett_a() + Rett_b() + Retamax() + Retamin() + Retbmax() +
                                 Retbmin() + RetDW());
    }
}
BENCHMARK(BM_SequenceSimpleRegression)->Unit(benchmark::kMillisecond);

void BM_SequenceMultipleRegression(benchmark::State& state) {
    constexpr int32_t n = 100000, k = 11;
    auto x = normalSeries(k, n, 5);  // Y, then X1 ... X10
    // j starts at 1 because x[0] is the Y being built. The coefficients run from 0.1 for X1 to 1.0
    // for X10, giving Y a population variance of 1 + 0.01 * 385 = 4.85.
    for (std::size_t i = 0; i < x[0].size(); ++i)
        for (std::size_t j = 1; j < x.size(); ++j) x[0][i] += 0.1 * static_cast<double>(j) * x[j][i];
    std::vector<double> out(4 * static_cast<std::size_t>(n));
    double* o = out.data();
    for (auto _ : state) {
        loadAll(x);
        // k = 11 counts Y together with its ten explanatory series, matching the number of series
        // loaded.
        ClMCM(k);
        ClMPM(k, 0);
        double figures = 0;
        for (int32_t i = 0; i < k; ++i) figures += RetMPM(i) + RetSdP(i) + RettP(i);
        figures += RetFM(1) + RetRM(1);
        ClMH(o, o + n, o + 2 * n, o + 3 * n);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_SequenceMultipleRegression)->Unit(benchmark::kMillisecond);

}  // namespace
