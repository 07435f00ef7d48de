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

std::span<const double> ascendingView(const Sample& s, std::vector<double>& spare) {
    const auto n = static_cast<std::size_t>(s.n);
    if (n >= 2 && s.sorted.size() == n) return s.sorted;
    spare = ascendingValues(s);
    return spare;
}

void poolSorted(std::span<const Sample* const> series, std::span<double> values, std::span<double> labels) {
    const std::size_t k = series.size();
    std::vector<std::vector<double>> spares(k);
    std::vector<std::span<const double>> runs(k);
    for (std::size_t j = 0; j < k; ++j) runs[j] = ascendingView(*series[j], spares[j]);
    std::size_t out = 0;
    if (k == 2) {
        // Two series: a plain merge, the first taken on a tie.
        const std::span<const double> a = runs[0], b = runs[1];
        std::size_t i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            const bool second = b[j] < a[i];
            values[out] = second ? b[j] : a[i];
            labels[out++] = second ? 2.0 : 1.0;
            j += second ? 1 : 0;
            i += second ? 0 : 1;
        }
        for (; i < a.size(); ++i, ++out) values[out] = a[i], labels[out] = 1.0;
        for (; j < b.size(); ++j, ++out) values[out] = b[j], labels[out] = 2.0;
        return;
    }
    // More series: a heap of their next values, the lower series first on a tie.
    struct Head {
        double value;
        std::size_t series;
        std::size_t at;
    };
    const auto later = [](const Head& x, const Head& y) {
        return x.value > y.value || (x.value == y.value && x.series > y.series);
    };
    std::vector<Head> heap;
    for (std::size_t j = 0; j < k; ++j)
        if (!runs[j].empty()) heap.push_back({runs[j][0], j, 0});
    std::make_heap(heap.begin(), heap.end(), later);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Head& h = heap.back();
        values[out] = h.value;
        labels[out++] = static_cast<double>(h.series + 1);
        if (++h.at < runs[h.series].size()) {
            h.value = runs[h.series][h.at];
            std::push_heap(heap.begin(), heap.end(), later);
        } else {
            heap.pop_back();
        }
    }
}

}  // namespace base
