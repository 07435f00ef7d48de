// Loading a full sheet column (1,048,576 values) against a bare sort of the same
// values, and the cost of the accessors and of a histogram on it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ZTKBase.h"

namespace {

// Times a plain sort, the load, the accessors and the histogram on one reproducible normal column.
// The column is built on first use and kept in a static, so all four start from identical values.
// InitData leaves its sample inside the library, where the later exports find it by index, so it
// has to run before them.
constexpr int32_t kSheetRows = 1048576;

std::vector<double> sheetColumn() {
    std::mt19937_64 rng(20261222);
    std::normal_distribution<double> normal(50.0, 12.0);
    std::vector<double> v(kSheetRows);
    for (double& x : v) x = normal(rng);
    return v;
}

const std::vector<double>& column() {
    static const std::vector<double> v = sheetColumn();
    return v;
}

void BM_StdSortBaseline(benchmark::State& state) {
    std::vector<double> work(column().size());
    for (auto _ : state) {
        // The sort leaves work in order, so each iteration needs the unsorted values back; the
        // copy is part of the measured time.
        std::copy(column().begin(), column().end(), work.begin());
        std::sort(work.begin(), work.end());
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(BM_StdSortBaseline)->Unit(benchmark::kMillisecond);

void BM_InitData(benchmark::State& state) {
    int32_t flag;
    for (auto _ : state) benchmark::DoNotOptimize(InitData(column().data(), kSheetRows, 0, &flag));
}
BENCHMARK(BM_InitData)->Unit(benchmark::kMillisecond);

void BM_Accessors(benchmark::State& state) {
    int32_t flag;
    InitData(column().data(), kSheetRows, 0, &flag);
    InitData(column().data(), 1000, 1, &flag);
    for (auto _ : state) {
        // Index 1 is the 1,000-value sample loaded second. Adding up the fourteen results keeps
        // every call in use, and the time is that of all fourteen together.
        double sum = RetM(1) + RetVar(1) + RetSd(1) + RetCV(1) + RetSEM(1) + RetMed(1) + RetQ25(1) + RetQ75(1) +
                     RetMin(1) + RetMax(1) + RetPas(1) + RetAsy(1) + RetAp(1) + RetK(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Accessors);

void BM_Histogram(benchmark::State& state) {
    int32_t flag;
    InitData(column().data(), kSheetRows, 0, &flag);
    std::vector<double> bounds(static_cast<std::size_t>(RetK(0)));
    std::vector<int32_t> counts(bounds.size());
    for (auto _ : state) {
        CalculSDBOEO(bounds.data(), counts.data(), 0);
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(BM_Histogram)->Unit(benchmark::kMicrosecond);

}  // namespace

// This defines main, which an executable can have only once, so benchmark files linked with this
// one just register their cases.
BENCHMARK_MAIN();
