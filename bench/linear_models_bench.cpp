// The analysis of covariance, the comparison of two lines and the repeated-measures
// rewrite on a full sheet (1,048,576 rows): one or two linear passes per export. The
// calls that change the chain (the pooled records, the rewritten series) reload it
// outside the timing.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ZTKBase.h"

namespace {

constexpr int32_t kSheetRows = 1048576;

// G groups sharing the sheet: X normal, Y = (1 + g / 10) X + g + noise.
void loadGroups(int32_t G) {
    std::mt19937_64 rng(20261224);
    std::normal_distribution<double> normal(50.0, 10.0);
    const int32_t n = kSheetRows / G;
    std::vector<double> x(static_cast<std::size_t>(n)), y(x.size());
    int32_t flag;
    for (int32_t g = 0; g < G; ++g) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = normal(rng);
            y[i] = (1 + g / 10.0) * x[i] + g + normal(rng) / 5;
        }
        InitData(x.data(), n, g == 0 ? 0 : 1, &flag);
        InitData(y.data(), n, 1, &flag);
    }
}

void BM_AncovaSlopes(benchmark::State& state) {
    loadGroups(4);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AncoPente(4));
        benchmark::DoNotOptimize(ChkHVAnco(4, 0));
        benchmark::DoNotOptimize(ChkHVAnco(4, 2));
    }
}
BENCHMARK(BM_AncovaSlopes)->Unit(benchmark::kMillisecond);

void BM_AncovaIntercepts(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        loadGroups(4);
        AncoPente(4);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AncoConstante(4));
    }
}
BENCHMARK(BM_AncovaIntercepts)->Unit(benchmark::kMillisecond);

void BM_AncovaAdjustedValues(benchmark::State& state) {
    loadGroups(4);
    AncoPente(4);
    for (auto _ : state) {
        double sum = 0;
        for (int32_t g = 0; g < 4; ++g)
            for (int32_t i = 0; i < kSheetRows / 4; ++i) sum += ValAjustAnco(i, g);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_AncovaAdjustedValues)->Unit(benchmark::kMillisecond);

void BM_TwoLinesCompared(benchmark::State& state) {
    std::mt19937_64 rng(20261225);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<double> x(kSheetRows), y(kSheetRows);
    int32_t flag;
    for (int32_t study = 0; study < 2; ++study) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = normal(rng);
            y[i] = (2 + study) * x[i] + normal(rng);
        }
        InitData(y.data(), kSheetRows, study == 0 ? 0 : 1, &flag);
        InitData(x.data(), kSheetRows, 1, &flag);
    }
    std::vector<double> upper(kSheetRows), lower(kSheetRows);
    for (auto _ : state) {
        ClRCPComp(upper.data(), lower.data(), 1.96, 0);
        ClRCPComp(upper.data(), lower.data(), 1.96, 1);
        benchmark::DoNotOptimize(RetRCPComp(0, 14));
    }
}
BENCHMARK(BM_TwoLinesCompared)->Unit(benchmark::kMillisecond);

// 262,144 subjects of 4 measures (Poon's treatment), or the same with the last subject
// split into a single measure and 3 more subjects of one (the subject means).
void BM_RepeatedMeasuresRewrite(benchmark::State& state) {
    const bool means = state.range(0) != 0;
    std::mt19937_64 rng(20261226);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<double> x(kSheetRows), y(kSheetRows);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double subject = static_cast<double>(i / 4);
        x[i] = subject / 1000 + normal(rng);
        y[i] = 0.5 * x[i] + normal(rng);
    }
    std::vector<int32_t> counts(kSheetRows / 4, 4);
    if (means) {
        counts.back() = 1;
        counts.insert(counts.end(), 3, 1);
    }
    std::vector<double> xs, ys;
    int32_t flag;
    for (auto _ : state) {
        state.PauseTiming();
        InitData(y.data(), kSheetRows, 0, &flag);
        InitData(x.data(), kSheetRows, 1, &flag);
        xs = x;
        ys = y;
        state.ResumeTiming();
        benchmark::DoNotOptimize(RCPMesRep(xs.data(), ys.data(), counts.data(), static_cast<int32_t>(counts.size())));
        ClRCP();
        benchmark::DoNotOptimize(RetR());
    }
}
BENCHMARK(BM_RepeatedMeasuresRewrite)->Arg(0)->Arg(1)->ArgNames({"means"})->Unit(benchmark::kMillisecond);

}  // namespace
