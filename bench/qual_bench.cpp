// Counting a full sheet of observation labels (1,048,576) against 50 modalities: the
// hashed count of ClEO against the plain comparison of every label with every
// modality, which it replaces; and Fisher's exact test on sheet-sized and on the
// largest tables.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ZTKBase.h"
#include "frame/state.h"

namespace {

constexpr int32_t kSheetRows = 1048576;
constexpr int32_t kModalities = 50;

// Labels of one shape, "Groupe 1" to "Groupe 50", which share their first bytes as
// the categories of a real column often do; one observation in 64 matches none.
std::string modality(int32_t j) {
    char text[32];
    std::snprintf(text, sizeof text, "Groupe %d", j + 1);
    return text;
}

// Table 0 holds the sheet, the list its 50 modalities.
void loadSheet() {
    static bool loaded = false;
    if (loaded) return;
    std::mt19937 rng(5);
    int32_t flag;
    InitDataQ(kSheetRows, kModalities, 0, &flag);
    for (int32_t s = 0; s < kSheetRows; ++s) {
        const std::string label = modality(rng() % 64 == 0 ? kModalities : static_cast<int32_t>(rng() % kModalities));
        InitTabQ(label.c_str(), s, 0);
    }
    InitMod(kModalities, 0);
    for (int32_t j = 0; j < kModalities; ++j) InitTabMod(modality(j).c_str(), j, 0);
    loaded = true;
}

// The count of each modality as the number of labels equal to it, one comparison per
// label and modality.
void BM_CountByComparingEveryModality(benchmark::State& state) {
    loadSheet();
    const base::QualTable& table = base::state().tables.head();
    const base::QualTable& list = base::state().modalityLists.head();
    std::vector<int32_t> counts(kModalities);
    for (auto _ : state) {
        for (int32_t j = 0; j < kModalities; ++j) {
            int32_t n = 0;
            const char* modalityLabel = list.labels[static_cast<std::size_t>(j)].data();
            for (const auto& label : table.labels) n += std::strcmp(label.data(), modalityLabel) == 0;
            counts[static_cast<std::size_t>(j)] = n;
        }
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(BM_CountByComparingEveryModality)->Unit(benchmark::kMillisecond);

void BM_ClEO(benchmark::State& state) {
    loadSheet();
    std::vector<int32_t> counts(kModalities);
    for (auto _ : state) {
        // Counting adds to the running total; keep it from filling up.
        base::state().tables.head().total = 0;
        benchmark::DoNotOptimize(ClEO(counts.data(), 0));
    }
}
BENCHMARK(BM_ClEO)->Unit(benchmark::kMillisecond);

// Two-sided tests: a table of a full sheet, and one of about INT32_MAX counts.
void BM_CalFisher(benchmark::State& state) {
    const auto quarter = static_cast<int32_t>(state.range(0) / 4);
    for (auto _ : state) benchmark::DoNotOptimize(CalFisher(quarter, quarter + 37, quarter - 41, quarter, 2));
}
BENCHMARK(BM_CalFisher)->Arg(kSheetRows)->Arg(INT32_MAX)->Unit(benchmark::kMicrosecond);

}  // namespace

