// Rosner's test at 125,000 ... 1,000,000 values (a normal sample with three planted
// outliers): the selection of the ten largest deviations and the reduced samples are
// linear, so the time per value stays flat across the sizes. Also the two-way analysis
// on a full sheet column of cells and the variance-covariance matrix of four columns.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ZTKBase.h"

namespace {

constexpr int32_t kSheetRows = 1048576;

void BM_Rosner(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::mt19937_64 rng(20261224);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<double> x(n);
    for (double& v : x) v = normal(rng);
    x[n / 5] = 9;
    x[n / 2] = -8.5;
    x[n - 2] = 8;
    int32_t flag;
    InitData(x.data(), static_cast<int32_t>(n), 0, &flag);
    double outliers[10];
    int32_t positions[10];
    int32_t found = 0;
    for (auto _ : state) benchmark::DoNotOptimize(found = ClRosner(outliers, positions));
    if (found != 3) state.SkipWithError("the three planted outliers were not found");
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Rosner)->RangeMultiplier(2)->Range(125000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// 2 x 4 cells of 131,072 values: a full sheet column in the long format.
void BM_TwoWayAnova(benchmark::State& state) {
    constexpr int32_t a = 2, b = 4, r = kSheetRows / 8;
    std::mt19937_64 rng(7);
    std::normal_distribution<double> normal(50.0, 10.0);
    std::vector<double> cell(r);
    int32_t flag;
    for (int32_t c = 0; c < a * b; ++c) {
        for (double& v : cell) v = normal(rng) + c;
        InitData(cell.data(), r, c == 0 ? 0 : 1, &flag);
    }
    for (auto _ : state) {
        for (int32_t g = 0; g < a; ++g) IDF1(r, b, g);
        for (int32_t h = 0; h < b; ++h) IDF2(r, a, b, h);
        ClA2(a, b, r, 2, 1);
        benchmark::DoNotOptimize(RetA2F1());
    }
}
BENCHMARK(BM_TwoWayAnova)->Unit(benchmark::kMillisecond);

void BM_VarianceCovariance(benchmark::State& state) {
    std::mt19937_64 rng(11);
    std::normal_distribution<double> normal(50.0, 10.0);
    std::vector<double> v(kSheetRows);
    int32_t flag;
    for (int32_t j = 0; j < 4; ++j) {
        for (double& x : v) x = normal(rng);
        InitData(v.data(), kSheetRows, j == 0 ? 0 : 1, &flag);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalMatVarCov(4));
        CalScores(4);
        benchmark::DoNotOptimize(CalSpher(0, 3));
    }
}
BENCHMARK(BM_VarianceCovariance)->Unit(benchmark::kMillisecond);

}  // namespace
