// The logistic fit with every diagnostic and the Hosmer-Lemeshow test on p = 10
// explanatory series and 100,000 observations (Newton iterations of O(n p^2) rotations),
// and the Hosmer-Lemeshow grouping alone from 2^14 to 2^20 observations, whose stable
// sort makes it O(n log n).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ZTKBase.h"
#include "logistic/hosmer_lemeshow.h"

namespace {

// The peers' workload: x ~ N(0, 1), eta = x (1 ... 10 - 5) / 10, y ~ Bernoulli(logistic(eta)).
void loadLogistic(int32_t n, int32_t p) {
    std::mt19937_64 rng(20261224);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<std::vector<double>> x(static_cast<std::size_t>(p), std::vector<double>(static_cast<std::size_t>(n)));
    for (auto& column : x)
        for (double& v : column) v = normal(rng);
    int32_t flag;
    for (int32_t j = 0; j < p; ++j) InitData_RegLog(x[static_cast<std::size_t>(j)].data(), n, j == 0 ? 0 : 1, &flag);
    InitDataQ_RegLog(n, 2, 0, &flag);
    for (int32_t i = 0; i < n; ++i) {
        double eta = 0;
        for (int32_t j = 0; j < p; ++j) eta += x[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] * (j + 1 - 5) / 10.0;
        InitTabQ(uniform(rng) < 1 / (1 + std::exp(-eta)) ? "1" : "0", i, 0);
    }
    InitMod(2, 0);
    InitTabMod("0", 0, 0);
    InitTabMod("1", 1, 0);
}

void BM_LogisticFit(benchmark::State& state) {
    constexpr int32_t n = 100000, p = 10;
    for (auto _ : state) {
        state.PauseTiming();
        loadLogistic(n, p);
        state.ResumeTiming();
        PreLogistic(p, 0);
        benchmark::DoNotOptimize(retLogHosmerLemeshow() + retLogDev());
    }
}
BENCHMARK(BM_LogisticFit)->Unit(benchmark::kMillisecond);

void BM_HosmerLemeshow(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<double> fitted(n);
    std::vector<int32_t> response(n);
    for (std::size_t i = 0; i < n; ++i) {
        fitted[i] = uniform(rng);
        response[i] = uniform(rng) < fitted[i] ? 1 : 0;
    }
    for (auto _ : state) benchmark::DoNotOptimize(base::hosmerLemeshow(fitted, response).statistic);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HosmerLemeshow)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);

}  // namespace
