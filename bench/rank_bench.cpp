// The rank tests at sheet scale, each with its loaders as the host calls them: two
// groups of half a sheet, the paired differences of a sheet, ten groups, a
// hundred thousand Friedman blocks, Spearman on a sheet of pairs, Kendall at the
// 65,536 pairs its 32-bit interface holds, and the agreement table of two raters over
// a full sheet. Sizes run from n/64 to n, so that the growth shows O(n log n).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ZTKBase.h"

namespace {

// Times whole rank-test sequences on reproducible columns. Apart from the agreement table, which
// is loaded once, each iteration reloads its series, lets the library write ranks and labels into
// buffers owned by the benchmark, and passes those buffers on to the exports that reduce them to a
// statistic. Each step reads what the one before left in the buffers or in the library, so the
// calls cannot be reordered freely. The buffers are allocated before the loop and overwritten in
// each iteration.
constexpr int32_t kSheetRows = 1048576;

// Values rounded to two decimals, so that the rankings meet ties.
std::vector<double> column(std::size_t n, uint64_t seed, double shift = 0) {
    std::mt19937_64 rng(seed);
    std::normal_distribution<double> normal(50.0 + shift, 12.0);
    std::vector<double> v(n);
    for (double& x : v) x = std::round(normal(rng) * 100) / 100;
    return v;
}

// An append of 0 begins a new set of series and 1 adds to it, so the order of the loads fixes the
// index of each series, counted from 0.
void load(const std::vector<double>& v, int32_t append) {
    int32_t flag;
    InitData(v.data(), static_cast<int32_t>(v.size()), append, &flag);
}

void BM_MannWhitney(benchmark::State& state) {
    const auto half = static_cast<std::size_t>(state.range(0)) / 2;
    const std::vector<double> a = column(half, 1), b = column(half, 2, 0.5);
    std::vector<double> values(2 * half), ranks(2 * half), groups(2 * half);
    for (auto _ : state) {
        load(a, 0);
        load(b, 1);
        ClNMW();
        CCtMW(values.data(), ranks.data(), groups.data());
        ClUMW(ranks.data(), groups.data());
        benchmark::DoNotOptimize(ClERU());
    }
}
// From the smallest to the largest size n grows 64 times; n log n then grows about 91 times (64 x
// 20 / 14).
BENCHMARK(BM_MannWhitney)->Arg(kSheetRows / 64)->Arg(kSheetRows / 8)->Arg(kSheetRows)->Unit(benchmark::kMillisecond);

void BM_SignedRanks(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::vector<double> x = column(n, 3), y = column(n, 4);
    std::vector<double> d(n), absDiffs(n), ranks(n), signs(n);
    // Subtracting two-decimal values leaves binary residues, so differences that should be equal
    // may differ in their last bits. Rounding again makes them the same double, and they tie.
    for (std::size_t i = 0; i < n; ++i) d[i] = std::round((x[i] - y[i]) * 100) / 100;
    for (auto _ : state) {
        load(x, 0);
        load(y, 1);
        // The differences must be the third series, because the signed-rank code reads sample 2.
        // Ranking cuts that sample down to its non-zero differences, so every iteration has to
        // load it afresh.
        load(d, 1);
        CCtW(absDiffs.data(), ranks.data(), signs.data());
        ClWW(ranks.data(), signs.data());
        benchmark::DoNotOptimize(RetERW());
    }
}
BENCHMARK(BM_SignedRanks)->Arg(kSheetRows / 64)->Arg(kSheetRows / 8)->Arg(kSheetRows)->Unit(benchmark::kMillisecond);

void BM_KruskalWallis(benchmark::State& state) {
    const auto each = static_cast<std::size_t>(state.range(0)) / 10;
    std::vector<std::vector<double>> groups;
    for (uint64_t g = 0; g < 10; ++g) groups.push_back(column(each, 10 + g, static_cast<double>(g) / 10));
    // The division by 10 drops a remainder, so the buffers follow 10 * each and not the argument:
    // 16,384 gives ten groups of 1,638, or 16,380 values.
    std::vector<double> values(10 * each), ranks(10 * each), labels(10 * each);
    for (auto _ : state) {
        for (std::size_t g = 0; g < 10; ++g) load(groups[g], g == 0 ? 0 : 1);
        CCtKW(values.data(), ranks.data(), labels.data(), 10);
        const double n = static_cast<double>(values.size());
        // n (n + 1) / 2 is the sum of all ranks, 10 for n = 4. It is computed in double because at
        // sheet size it is far beyond 32 bits.
        const double overall = RetRKW(n * (n + 1) / 2, 10);
        double s = 0;
        // Groups count from 1 here, although the series were loaded from index 0.
        for (int32_t g = 1; g <= 10; ++g) s += ClSEKW(ClRKW(ClTKW(ranks.data(), labels.data(), 10, g), g), overall, g);
        benchmark::DoNotOptimize(RetKW(values.data(), s, 10));
    }
}
BENCHMARK(BM_KruskalWallis)->Arg(kSheetRows / 64)->Arg(kSheetRows / 8)->Arg(kSheetRows)->Unit(benchmark::kMillisecond);

void BM_Friedman(benchmark::State& state) {
    const auto blocks = static_cast<std::size_t>(state.range(0));
    std::vector<std::vector<double>> treatments;
    for (uint64_t j = 0; j < 5; ++j) treatments.push_back(column(blocks, 20 + j));
    double values[5], ranks[5], labels[5];
    for (auto _ : state) {
        for (std::size_t j = 0; j < 5; ++j) load(treatments[j], j == 0 ? 0 : 1);
        double sums[5] = {0, 0, 0, 0, 0};
        for (std::size_t b = 0; b < blocks; ++b) {
            // The library counts blocks from 1 while treatments[j][b] counts from 0. The three
            // small arrays hold one block at a time, so its ranks must be added to the sums before
            // the next call.
            CCtF(values, ranks, labels, 5, static_cast<int32_t>(b + 1));
            for (std::size_t j = 0; j < 5; ++j) sums[j] += ClRF(values, ranks, treatments[j][b], 0);
        }
        double s = 0;
        for (double r : sums) s += ClR2F(r);
        benchmark::DoNotOptimize(ClFN(s, 5));
    }
}
BENCHMARK(BM_Friedman)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Spearman(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::vector<double> x = column(n, 30), y = column(n, 31);
    std::vector<double> rx(n), ry(n);
    for (auto _ : state) {
        load(x, 0);
        load(y, 1);
        CCtRCS(rx.data(), 0);
        CCtRCS(ry.data(), 1);
        // Both rank columns must be finished before this load, which replaces the raw series.
        // ClRCS then works on the ranks, since Spearman's coefficient is the linear correlation of
        // ranks.
        load(rx, 0);
        load(ry, 1);
        ClRCS();
        benchmark::DoNotOptimize(RetR());
    }
}
BENCHMARK(BM_Spearman)->Arg(kSheetRows / 64)->Arg(kSheetRows / 8)->Arg(kSheetRows)->Unit(benchmark::kMillisecond);

void BM_Kendall(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<double> x = column(n, 40), y = column(n, 41);
    // Whole numbers give y long runs of ties, and the quarter of x gives the pair a correlation of
    // about 0.24.
    for (std::size_t i = 0; i < n; ++i) y[i] = std::round(x[i] / 4 + y[i]);
    std::vector<double> vx(n), rx(n), px(n), vy(n), ry(n), py(n);
    for (auto _ : state) {
        load(x, 0);
        load(y, 1);
        ClKen(vx.data(), rx.data(), px.data(), 0);
        ClKen(vy.data(), ry.data(), py.data(), 1);
        // The ties of y are taken before ry goes to Cl2Ken, and ClSKen reads ry only after that
        // call. rx is not passed to Cl2Ken, so its ties can wait until the last line.
        const int32_t ty = ClExKen(ry.data());
        Cl2Ken(vy.data(), ry.data(), px.data(), py.data());
        const int32_t s = ClSKen(ry.data());
        benchmark::DoNotOptimize(RetZK(ClTKen(s, ClExKen(rx.data()), ty)));
    }
}
// 65,536 observations form 2,147,450,880 pairs, just under INT32_MAX; one more observation would
// exceed it.
BENCHMARK(BM_Kendall)->Arg(1024)->Arg(8192)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_AgreementTable(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    const char* categories[] = {"faible", "moyen", "fort", "tres fort"};
    // One generator feeds both tables in turn, so the raters agree only by chance and each of the
    // 16 cells expects about n / 16 observations, 65,536 for a full sheet.
    std::mt19937 rng(50);
    std::uniform_int_distribution<int> pick(0, 3);
    int32_t flag;
    for (int32_t t = 0; t < 2; ++t) {
        InitDataQ(n, 4, t, &flag);
        for (int32_t s = 0; s < n; ++s) InitTabQ(categories[pick(rng)], s, t);
    }
    InitMod(4, 0);
    for (int32_t j = 0; j < 4; ++j) InitTabMod(categories[j], j, 0);
    for (auto _ : state)
        for (int32_t i = 1; i <= 4; ++i)
            for (int32_t j = 1; j <= 4; ++j) benchmark::DoNotOptimize(ClKCcd(i, j));
}
BENCHMARK(BM_AgreementTable)->Arg(kSheetRows)->Unit(benchmark::kMillisecond);

}  // namespace
