// The analyses of variance and the mean tests on three full sheet columns
// (1,048,576 values each): every export is one linear pass over the values, or less.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ZTKBase.h"

namespace {

constexpr int32_t kSheetRows = 1048576;

void loadThreeColumns() {
    std::mt19937_64 rng(20261222);
    std::normal_distribution<double> normal(50.0, 12.0);
    std::vector<double> v(kSheetRows);
    int32_t flag;
    for (int32_t j = 0; j < 3; ++j) {
        for (double& x : v) x = normal(rng) + j;
        InitData(v.data(), kSheetRows, j == 0 ? 0 : 1, &flag);
    }
}

void BM_RepeatedMeasures(benchmark::State& state) {
    loadThreeColumns();
    for (auto _ : state) benchmark::DoNotOptimize(ClAD(3));
}
BENCHMARK(BM_RepeatedMeasures)->Unit(benchmark::kMillisecond);

void BM_IndependentGroups(benchmark::State& state) {
    loadThreeColumns();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClVF(3));
        benchmark::DoNotOptimize(ClVR(3, 0, 0));
        benchmark::DoNotOptimize(Bartlett(3));
    }
}
BENCHMARK(BM_IndependentGroups)->Unit(benchmark::kMillisecond);

void BM_MeanTests(benchmark::State& state) {
    loadThreeColumns();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CmpM());
        benchmark::DoNotOptimize(HVar(kSheetRows, kSheetRows));
        benchmark::DoNotOptimize(ClTP());
    }
}
BENCHMARK(BM_MeanTests);

}  // namespace
