// The simple regression with its diagnostics on a full sheet column of pairs, and the
// multiple regression with k = 11 coefficients on 100,000 observations (correlation
// matrix, fit and the row-by-row leverages): O(n) and O(n k^2) passes.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ZTKBase.h"

namespace {

void loadColumns(int32_t n, int32_t k) {
    std::mt19937_64 rng(20261224);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<std::vector<double>> x(static_cast<std::size_t>(k), std::vector<double>(static_cast<std::size_t>(n)));
    for (int32_t j = 1; j < k; ++j)
        for (double& v : x[static_cast<std::size_t>(j)]) v = normal(rng);
    for (int32_t i = 0; i < n; ++i) {
        double y = normal(rng);
        for (int32_t j = 1; j < k; ++j) y += 0.1 * j * x[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
        x[0][static_cast<std::size_t>(i)] = y;
    }
    int32_t flag;
    for (int32_t j = 0; j < k; ++j) InitData(x[static_cast<std::size_t>(j)].data(), n, j == 0 ? 0 : 1, &flag);
}

void BM_SimpleRegression(benchmark::State& state) {
    constexpr int32_t n = 1048576;
    loadColumns(n, 2);
    std::vector<double> out(5 * static_cast<std::size_t>(n));
    double* o = out.data();
    for (auto _ : state) {
        ClRCP();
        ClRCP2(o, o + n, o + 2 * n, o + 3 * n, o + 4 * n, Retb(), 1.96, 1);
        benchmark::DoNotOptimize(RetDW());
    }
}
BENCHMARK(BM_SimpleRegression)->Unit(benchmark::kMillisecond);

void BM_MultipleRegression(benchmark::State& state) {
    constexpr int32_t n = 100000, k = 11;
    loadColumns(n, k);
    std::vector<double> out(4 * static_cast<std::size_t>(n));
    double* o = out.data();
    for (auto _ : state) {
        ClMCM(k);
        benchmark::DoNotOptimize(ClMPM(k, 0));
        ClMH(o, o + n, o + 2 * n, o + 3 * n);
    }
}
BENCHMARK(BM_MultipleRegression)->Unit(benchmark::kMillisecond);

}  // namespace
