// Stable sorting with labels, mid-ranks and rank sums.
#include "ranks.h"

#include <algorithm>

#include "core/sort.h"
#include "frame/walks.h"

namespace base {

void sortWithLabels(std::span<double> values, std::span<double> labels) {
    const std::vector<uint32_t> order = core::sortOrder(values);
    std::vector<double> v(values.size()), l(labels.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        v[k] = values[order[k]];
        l[k] = labels[order[k]];
    }
    std::copy(v.begin(), v.end(), values.begin());
    std::copy(l.begin(), l.end(), labels.begin());
}

bool assignMidRanks(std::span<const double> sorted, std::span<double> ranks) {
    const std::size_t n = sorted.size();
    bool ties = false;
    for (std::size_t i = 0; i < n;) {
        std::size_t end = i + 1;
        while (end < n && sorted[end] == sorted[i]) ++end;
        // Ranks i + 1 ... end have the mean (i + 1 + end) / 2.
        const double rank = (static_cast<double>(i) + 1.0 + static_cast<double>(end)) / 2.0;
        for (std::size_t k = i; k < end; ++k) ranks[k] = rank;
        ties = ties || end - i > 1;
        i = end;
    }
    return ties;
}

double groupRankSum(std::span<const double> ranks, std::span<const double> labels, double g) {
    double sum = 0;
    if (g == 0) {
        for (double label : labels) sum += label != 0 ? 1.0 : 0.0;
        return sum;
    }
    for (std::size_t i = 0; i < ranks.size() && i < labels.size(); ++i)
        if (labels[i] == g) sum += ranks[i];
    return sum;
}

const Sample* rankedSeries(int32_t index) {
    const Sample* s = sampleAt(index);
    if (s == nullptr || s->n <= 0 || s->entered.size() < static_cast<std::size_t>(s->n)) return nullptr;
    return s;
}

std::vector<double> ascendingValues(const Sample& s) {
    const auto n = static_cast<std::size_t>(s.n);
    // A one-cell record of a two-way table keeps no sorted copy of its own.
    if (n >= 2 && s.sorted.size() == n) return s.sorted;
    std::vector<double> v(s.entered.begin(), s.entered.begin() + static_cast<std::ptrdiff_t>(n));
    core::sortValues(v);
    return v;
}

void poolSorted(std::span<const Sample* const> series, std::span<double> values, std::span<double> labels) {
    struct Entry {
        double value;
        double label;
    };
    std::vector<Entry> pooled;
    pooled.reserve(values.size());
    std::vector<std::size_t> runStart;
    for (std::size_t j = 0; j < series.size(); ++j) {
        runStart.push_back(pooled.size());
        for (double x : ascendingValues(*series[j])) pooled.push_back({x, static_cast<double>(j + 1)});
    }
    runStart.push_back(pooled.size());
    // Adjacent runs merged pairwise, round after round: each merge is stable, so a
    // lower series number stays first among equal values.
    const auto byValue = [](const Entry& a, const Entry& b) { return a.value < b.value; };
    while (runStart.size() > 2) {
        std::vector<std::size_t> merged;
        for (std::size_t r = 0; r + 1 < runStart.size(); r += 2) {
            merged.push_back(runStart[r]);
            if (r + 2 < runStart.size())
                std::inplace_merge(pooled.begin() + static_cast<std::ptrdiff_t>(runStart[r]),
                                   pooled.begin() + static_cast<std::ptrdiff_t>(runStart[r + 1]),
                                   pooled.begin() + static_cast<std::ptrdiff_t>(runStart[r + 2]), byValue);
        }
        merged.push_back(pooled.size());
        runStart.swap(merged);
    }
    for (std::size_t i = 0; i < pooled.size(); ++i) {
        values[i] = pooled[i].value;
        labels[i] = pooled[i].label;
    }
}

}  // namespace base
