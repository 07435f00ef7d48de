// The library's sort of a sheet's column (1,048,576 normal doubles) beside the simple
// baselines it must beat: std::sort, plain least-significant-digit radix sorts of 11
// bits in six passes and of 16 bits in four, and std::nth_element of one quantile (the
// cost of a selection, which loading pays instead of a sort). Every sort starts from a
// copy of the same values, the copy included in its time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "core/sort.h"

namespace {

constexpr std::size_t kSheetRows = 1048576;

const std::vector<double>& normalColumn() {
    static const std::vector<double> v = [] {
        std::mt19937_64 rng(20240601);
        std::normal_distribution<double> normal(0.0, 1.0);
        std::vector<double> x(kSheetRows);
        for (double& value : x) value = normal(rng);
        return x;
    }();
    return v;
}

// A plain LSD radix sort on the order keys: one pass counts every digit, then one
// pass per digit moves the keys, from the lowest digit up.
template <int DigitBits>
void plainRadixSort(const std::vector<double>& in, std::vector<double>& out, std::vector<uint64_t>& a,
                    std::vector<uint64_t>& b) {
    constexpr int kPasses = (64 + DigitBits - 1) / DigitBits;
    constexpr std::size_t kBuckets = std::size_t{1} << DigitBits;
    const std::size_t n = in.size();
    std::vector<std::size_t> counts(kPasses * kBuckets, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const uint64_t k = core::orderKey(in[i]);
        a[i] = k;
        for (int p = 0; p < kPasses; ++p) ++counts[p * kBuckets + ((k >> (p * DigitBits)) & (kBuckets - 1))];
    }
    uint64_t* from = a.data();
    uint64_t* to = b.data();
    for (int p = 0; p < kPasses; ++p) {
        std::size_t* count = counts.data() + p * kBuckets;
        std::size_t offset = 0;
        for (std::size_t d = 0; d < kBuckets; ++d) {
            const std::size_t here = count[d];
            count[d] = offset;
            offset += here;
        }
        for (std::size_t i = 0; i < n; ++i) to[count[(from[i] >> (p * DigitBits)) & (kBuckets - 1)]++] = from[i];
        std::swap(from, to);
    }
    for (std::size_t i = 0; i < n; ++i) out[i] = core::orderValue(from[i]);
}

void BM_SortStd(benchmark::State& state) {
    std::vector<double> work(kSheetRows);
    for (auto _ : state) {
        std::copy(normalColumn().begin(), normalColumn().end(), work.begin());
        std::sort(work.begin(), work.end());
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(BM_SortStd)->Unit(benchmark::kMillisecond);

template <int DigitBits>
void BM_SortPlainRadix(benchmark::State& state) {
    std::vector<double> out(kSheetRows);
    std::vector<uint64_t> a(kSheetRows), b(kSheetRows);
    for (auto _ : state) {
        plainRadixSort<DigitBits>(normalColumn(), out, a, b);
        benchmark::DoNotOptimize(out.data());
    }
    if (!std::is_sorted(out.begin(), out.end())) state.SkipWithError("not sorted");
}
BENCHMARK(BM_SortPlainRadix<11>)->Name("BM_SortPlainRadix11x6")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPlainRadix<16>)->Name("BM_SortPlainRadix16x4")->Unit(benchmark::kMillisecond);

void BM_NthElementOneQuantile(benchmark::State& state) {
    std::vector<double> work(kSheetRows);
    for (auto _ : state) {
        std::copy(normalColumn().begin(), normalColumn().end(), work.begin());
        std::nth_element(work.begin(), work.begin() + kSheetRows / 4, work.end());
        benchmark::DoNotOptimize(work[kSheetRows / 4]);
    }
}
BENCHMARK(BM_NthElementOneQuantile)->Unit(benchmark::kMillisecond);

void BM_SortOurs(benchmark::State& state) {
    std::vector<double> out(kSheetRows);
    for (auto _ : state) {
        core::sortInto(normalColumn(), out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SortOurs)->Unit(benchmark::kMillisecond);

// The order statistics that loading needs (median, quartiles, ends), selected.
void BM_SelectLoadRanks(benchmark::State& state) {
    const std::size_t ranks[] = {0, kSheetRows / 4, kSheetRows / 2 - 1, kSheetRows / 2, 3 * kSheetRows / 4, kSheetRows - 1};
    std::vector<double> found(std::size(ranks));
    for (auto _ : state) {
        core::selectRanks(normalColumn(), ranks, found);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_SelectLoadRanks)->Unit(benchmark::kMillisecond);

// The stable order of the values (positions carried in the keys), which the rank tests
// sort by, beside std::stable_sort of the positions.
void BM_SortOrderOurs(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::sortOrder(normalColumn()).data());
}
BENCHMARK(BM_SortOrderOurs)->Unit(benchmark::kMillisecond);

void BM_SortOrderStdStable(benchmark::State& state) {
    const auto& v = normalColumn();
    std::vector<uint32_t> order(kSheetRows);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kSheetRows; ++i) order[i] = static_cast<uint32_t>(i);
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return v[a] < v[b]; });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_SortOrderStdStable)->Unit(benchmark::kMillisecond);

}  // namespace
