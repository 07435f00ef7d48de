// Friedman's statistic from the within-block ranks of each treatment.
#include "friedman.h"

#include <cmath>
#include <span>

#include "frame/walks.h"
#include "rank/ranks.h"

namespace base {

bool friedmanBlock(double* values, double* ranks, double* treatments, int32_t k, int32_t block) {
    const Sample* head = rankedSeries(0);
    if (head == nullptr || values == nullptr || ranks == nullptr || treatments == nullptr || k < 1 ||
        static_cast<std::size_t>(k) > state().samples.size() || block < 1 || block > head->n)
        return false;
    // All k series are checked before the first write, so a refusal leaves the arrays and the kept
    // count as they were.
    for (int32_t j = 0; j < k; ++j) {
        const Sample* s = rankedSeries(j);
        if (s == nullptr || s->n < block) return false;
    }
    const auto count = static_cast<std::size_t>(k);
    for (int32_t j = 0; j < k; ++j) {
        // The samples are paired by index: entry block - 1 of each one belongs to the same block.
        values[j] = rankedSeries(j)->entered[static_cast<std::size_t>(block - 1)];
        treatments[j] = j + 1;
    }
    // A block holds a few values: insertion sort, stable like the exchange sort.
    for (std::size_t i = 1; i < count; ++i) {
        const double v = values[i], t = treatments[i];
        std::size_t at = i;
        // The strict comparison stops at an equal value, so ties stay in treatment order: 5, 3, 3
        // becomes 3, 3, 5 with treatments 2, 3, 1.
        for (; at > 0 && values[at - 1] > v; --at) {
            values[at] = values[at - 1];
            treatments[at] = treatments[at - 1];
        }
        values[at] = v;
        treatments[at] = t;
    }
    assignMidRanks(std::span<const double>(values, count), std::span<double>(ranks, count));
    // friedmanRank takes no length and scans this many entries, so its arrays must come from the
    // latest successful block.
    state().rank.friedmanTreatments = k;
    return true;
}

std::optional<double> friedmanRank(const double* values, const double* ranks, double x) {
    if (values == nullptr || ranks == nullptr) return std::nullopt;
    for (int32_t i = 0; i < state().rank.friedmanTreatments; ++i)
        if (values[i] == x) return ranks[i];
    return std::nullopt;
}

std::optional<double> squaredRankSum(double x) {
    // A finite x can still overflow when squared, as 1e200 does.
    if (!std::isfinite(x * x)) return std::nullopt;
    return x * x;
}

std::optional<double> friedmanStatistic(double s, int32_t k) {
    const Sample* head = rankedSeries(0);
    if (head == nullptr || k < 1 || !std::isfinite(s)) return std::nullopt;
    const double n = head->n;
    // For k = 3, n = 4 and s = 224 (rank sums 4, 8, 12) this is 56 - 48 = 8.
    return 12 * s / (k * n * (k + 1.0)) - 3 * n * (k + 1.0);
}

}  // namespace base
