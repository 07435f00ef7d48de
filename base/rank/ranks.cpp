// Stable sorting with labels, mid-ranks and rank sums.
#include "ranks.h"

#include <algorithm>

#include "core/sort.h"
#include "frame/walks.h"

namespace base {

// Works through a permutation: order[k] is the old position of the k-th smallest value, and both
// arrays are read through it. Values 3, 1, 3 with labels 1, 2, 3 give order 1, 0, 2, hence 1, 3, 3
// with labels 2, 1, 3.
void sortWithLabels(std::span<double> values, std::span<double> labels) {
    const std::vector<uint32_t> order = core::sortOrder(values);
    // Filled apart and copied back, since writing in place would overwrite entries that later
    // positions of order still have to read.
    std::vector<double> v(values.size()), l(labels.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        v[k] = values[order[k]];
        l[k] = labels[order[k]];
    }
    std::copy(v.begin(), v.end(), values.begin());
    std::copy(l.begin(), l.end(), labels.begin());
}

// Walks run by run in one pass; equal values must already be adjacent. For 2, 5, 5, 7 the run at i
// = 1 ends at 3 and gets (1 + 1 + 3) / 2 = 2.5, so the ranks are 1, 2.5, 2.5, 4.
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
    // Group 0 switches from summing to counting; the ranks are not read at all.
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
    // The sign of n is tested before the cast, which would turn a negative count into a huge size.
    // Callers may then read n entries of entered unchecked.
    if (s == nullptr || s->n <= 0 || s->entered.size() < static_cast<std::size_t>(s->n)) return nullptr;
    return s;
}

std::vector<double> ascendingValues(const Sample& s) {
    const auto n = static_cast<std::size_t>(s.n);
    // A one-cell record of a two-way table keeps no sorted copy of its own.
    if (n >= 2 && s.holdsSeries()) {
        const std::span<const double> sorted = s.ascending();
        return {sorted.begin(), sorted.end()};
    }
    // Only the first n entries belong to the series; entered may be longer.
    std::vector<double> v(s.entered.begin(), s.entered.begin() + static_cast<std::ptrdiff_t>(n));
    core::sortValues(v);
    return v;
}

std::span<const double> ascendingView(const Sample& s, std::vector<double>& spare) {
    const auto n = static_cast<std::size_t>(s.n);
    if (n >= 2 && s.holdsSeries()) return s.ascending();
    // The returned view now points into spare, so spare must outlive it and stay unchanged while
    // it is read.
    spare = ascendingValues(s);
    return spare;
}

namespace {

// Merges the ascending runs a and b into out, a's entries first among equal values,
// with the label of each entry (aLabel(i), bLabel(j)) into outLabels.
template <typename LabelA, typename LabelB>
void mergeRuns(std::span<const double> a, LabelA aLabel, std::span<const double> b, LabelB bLabel, double* out,
               double* outLabels) {
    std::size_t i = 0, j = 0, k = 0;
    while (i < a.size() && j < b.size()) {
        // Strictly less: on a tie a's entry goes first, which keeps the merge stable.
        const bool second = b[j] < a[i];
        out[k] = second ? b[j] : a[i];
        outLabels[k++] = second ? bLabel(j) : aLabel(i);
        j += second ? 1 : 0;
        i += second ? 0 : 1;
    }
    for (; i < a.size(); ++i, ++k) out[k] = a[i], outLabels[k] = aLabel(i);
    for (; j < b.size(); ++j, ++k) out[k] = b[j], outLabels[k] = bLabel(j);
}

}  // namespace

void poolSorted(std::span<const Sample* const> series, std::span<double> values, std::span<double> labels) {
    const std::size_t k = series.size();
    if (k == 2) {
        // Both views are alive during the merge, so each needs its own spare.
        std::vector<double> spareA, spareB;
        mergeRuns(ascendingView(*series[0], spareA), [](std::size_t) { return 1.0; }, ascendingView(*series[1], spareB),
                  [](std::size_t) { return 2.0; }, values.data(), labels.data());
        return;
    }
    // More series laid end to end, each sorted, then adjacent runs merged pairwise, round
    // after round, between the host's arrays and a scratch pair: each merge is stable.
    std::vector<std::size_t> bounds{0};
    // One spare is enough here, because each run is copied out before the next call may overwrite
    // it.
    std::vector<double> spare;
    for (std::size_t j = 0; j < k; ++j) {
        const std::span<const double> run = ascendingView(*series[j], spare);
        std::copy(run.begin(), run.end(), values.begin() + static_cast<std::ptrdiff_t>(bounds.back()));
        std::fill_n(labels.begin() + static_cast<std::ptrdiff_t>(bounds.back()), run.size(), static_cast<double>(j + 1));
        // Run r occupies bounds[r] up to, not including, bounds[r + 1]: sizes 3, 2, 4 give 0, 3,
        // 5, 9.
        bounds.push_back(bounds.back() + run.size());
    }
    if (k < 2) return;
    const std::size_t n = bounds.back();
    std::vector<double> scratchValues(n), scratchLabels(n);
    double* fromV = values.data();
    double* fromL = labels.data();
    double* toV = scratchValues.data();
    double* toL = scratchLabels.data();
    // More than two bounds means more than one run: 0, 3, 5, 9 becomes 0, 5, 9, then 0, 9.
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t r = 0; r + 1 < bounds.size(); r += 2) {
            const std::size_t lo = bounds[r], mid = bounds[r + 1];
            // An odd last run is merged with an empty one, which copies it across; otherwise it
            // would be missing from the target after the swap.
            const std::size_t hi = r + 2 < bounds.size() ? bounds[r + 2] : mid;
            mergeRuns({fromV + lo, mid - lo}, [&](std::size_t i) { return fromL[lo + i]; }, {fromV + mid, hi - mid},
                      [&](std::size_t j) { return fromL[mid + j]; }, toV + lo, toL + lo);
            merged.push_back(hi);
        }
        bounds.swap(merged);
        std::swap(fromV, toV);
        std::swap(fromL, toL);
    }
    // After an odd number of rounds the result lies in the scratch pair: five series take three
    // rounds and need this copy, three series take two and do not.
    if (fromV != values.data()) {
        std::copy(fromV, fromV + n, values.begin());
        std::copy(fromL, fromL + n, labels.begin());
    }
}

}  // namespace base
