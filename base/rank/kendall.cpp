// Kendall's score by merge counting (Knight 1966): over any series, S = N0 - T - 2D
// with D the strictly inverted pairs, found while merge-sorting, and T the tied pairs;
// the pairs tied in the ordering series are taken out group by group. O(n log n) in
// place of the count over all n(n - 1)/2 pairs, with the same S.
#include "kendall.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "core/sort.h"
#include "frame/walks.h"
#include "rank/ranks.h"
#include "rank/tables/kendall.h"

namespace base {
namespace {

// The count n of sample 0, within the interface's limit.
std::optional<std::size_t> pairCount() {
    const Sample* head = rankedSeries(0);
    if (head == nullptr || head->n > kKendallLargestN) return std::nullopt;
    return static_cast<std::size_t>(head->n);
}

bool allFinite(const double* v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

template <typename T>
int64_t tiedPairsOfSorted(std::span<const T> v) {
    int64_t pairs = 0;
    for (std::size_t i = 0; i < v.size();) {
        std::size_t end = i + 1;
        while (end < v.size() && v[end] == v[i]) ++end;
        const auto t = static_cast<int64_t>(end - i);
        pairs += t * (t - 1) / 2;
        i = end;
    }
    return pairs;
}

// Sorts v ascending, returning the pairs i < j with v[i] > v[j]. sortedEnds, when not
// empty, lists the ends of runs of v that are already ascending (the last is v's
// length): such a run is taken whole, while short runs (or single values) are joined
// into blocks of about 16 for an insertion sort. The runs are then merged pairwise,
// round after round, between v and scratch (same length).
template <typename T>
int64_t sortCountingInversions(std::span<T> v, std::span<T> scratch, std::span<const std::size_t> sortedEnds = {}) {
    constexpr std::size_t kBlock = 16;
    const std::size_t n = v.size();
    int64_t inversions = 0;
    std::vector<std::size_t> bounds{0};
    std::size_t r = 0;
    const auto nextEnd = [&](std::size_t at) { return sortedEnds.empty() ? at + 1 : sortedEnds[r]; };
    for (std::size_t lo = 0; lo < n;) {
        std::size_t hi = nextEnd(lo);
        r += sortedEnds.empty() ? 0 : 1;
        const bool wholeRun = !sortedEnds.empty() && hi - lo >= kBlock;
        while (!wholeRun && hi < n && hi - lo < kBlock && nextEnd(hi) - lo <= 2 * kBlock) {
            hi = nextEnd(hi);
            r += sortedEnds.empty() ? 0 : 1;
        }
        if (!wholeRun) {
            for (std::size_t i = lo + 1; i < hi; ++i) {
                const T x = v[i];
                std::size_t at = i;
                for (; at > lo && v[at - 1] > x; --at) v[at] = v[at - 1];
                v[at] = x;
                inversions += static_cast<int64_t>(i - at);
            }
        }
        bounds.push_back(hi);
        lo = hi;
    }
    std::span<T> from = v, to = scratch;
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t b = 0; b + 1 < bounds.size(); b += 2) {
            const std::size_t lo = bounds[b], mid = bounds[b + 1];
            const std::size_t hi = b + 2 < bounds.size() ? bounds[b + 2] : mid;
            std::size_t i = lo, j = mid, k = lo;
            // Branch-free: which side goes next is data, not control flow.
            while (i < mid && j < hi) {
                const bool right = from[j] < from[i];
                to[k++] = right ? from[j] : from[i];
                inversions += right ? static_cast<int64_t>(mid - i) : 0;
                j += right ? 1 : 0;
                i += right ? 0 : 1;
            }
            while (i < mid) to[k++] = from[i++];
            while (j < hi) to[k++] = from[j++];
            merged.push_back(hi);
        }
        bounds.swap(merged);
        std::swap(from, to);
    }
    if (from.data() != v.data()) std::copy(from.begin(), from.end(), v.begin());
    return inversions;
}

}  // namespace

bool kendallRanking(double* values, double* ranks, double* positions, int32_t sampleIndex) {
    const auto n = pairCount();
    const Sample* s = rankedSeries(sampleIndex);
    if (!n || s == nullptr || static_cast<std::size_t>(s->n) < *n || values == nullptr || ranks == nullptr ||
        positions == nullptr)
        return false;
    const std::span<const double> entered(s->entered.data(), *n);
    const std::vector<uint32_t> order = core::sortOrder(entered);
    std::vector<double> kept;
    if (sampleIndex <= 0) kept.resize(*n);
    for (std::size_t k = 0; k < *n; ++k) {
        values[k] = entered[order[k]];
        positions[k] = static_cast<double>(order[k]) + 1;
    }
    assignMidRanks(std::span<const double>(values, *n), std::span<double>(ranks, *n));
    if (sampleIndex <= 0) {
        kept.assign(ranks, ranks + *n);
        state().rank.orderingRanks.swap(kept);
    }
    return true;
}

std::optional<int32_t> kendallAlign(double* a, double* b, const double* keyOrder, double* keys) {
    const auto n = pairCount();
    if (!n || a == nullptr || b == nullptr || keyOrder == nullptr || keys == nullptr) return std::nullopt;
    // where[p] = the entry whose key is position p; both arrays must be permutations.
    std::vector<std::size_t> where(*n + 1, *n);
    std::vector<bool> ordered(*n + 1, false);
    for (std::size_t i = 0; i < *n; ++i) {
        const double key = keys[i], wanted = keyOrder[i];
        if (!(key >= 1 && key <= static_cast<double>(*n)) || key != std::floor(key)) return std::nullopt;
        if (!(wanted >= 1 && wanted <= static_cast<double>(*n)) || wanted != std::floor(wanted)) return std::nullopt;
        const auto p = static_cast<std::size_t>(key), q = static_cast<std::size_t>(wanted);
        if (where[p] != *n || ordered[q]) return std::nullopt;
        where[p] = i;
        ordered[q] = true;
    }
    std::vector<double> newA(*n), newB(*n);
    for (std::size_t i = 0; i < *n; ++i) {
        const std::size_t from = where[static_cast<std::size_t>(keyOrder[i])];
        newA[i] = a[from];
        newB[i] = b[from];
    }
    for (std::size_t i = 0; i < *n; ++i) {
        a[i] = newA[i];
        b[i] = newB[i];
        keys[i] = keyOrder[i];
    }
    return static_cast<int32_t>(*n);
}

namespace {

// S of the series y (in the order of X) given the ranks x of the ordering series, or
// none (every pair counts) when x is empty.
template <typename T>
int64_t scoreAgainst(std::vector<T>& y, const std::vector<double>& x) {
    const std::size_t n = y.size();
    std::vector<T> scratch(n);
    // Sorting Y within each group tied in X first leaves only the inversions between
    // groups for the whole sort to count; the pairs tied in X are those inside groups.
    int64_t tiedInX = 0, tiedInBoth = 0;
    std::vector<std::size_t> groupEnds;
    if (x.size() == n) {
        for (std::size_t i = 0; i < n;) {
            std::size_t end = i + 1;
            while (end < n && x[end] == x[i]) ++end;
            groupEnds.push_back(end);
            if (end - i > 1) {
                const std::span<T> group(y.data() + i, end - i);
                sortCountingInversions(group, std::span<T>(scratch.data() + i, end - i));
                const auto t = static_cast<int64_t>(end - i);
                tiedInX += t * (t - 1) / 2;
                tiedInBoth += tiedPairsOfSorted(std::span<const T>(group));
            }
            i = end;
        }
    }
    // The groups are sorted runs now: the whole sort starts from them.
    const int64_t inversions = sortCountingInversions(std::span<T>(y), std::span<T>(scratch), groupEnds);
    const auto count = static_cast<int64_t>(n);
    const int64_t untied = count * (count - 1) / 2 - tiedInX - (tiedPairsOfSorted(std::span<const T>(y)) - tiedInBoth);
    return untied - 2 * inversions;
}

}  // namespace

std::optional<int32_t> kendallScore(const double* ranks) {
    const auto n = pairCount();
    if (!n || ranks == nullptr || !allFinite(ranks, *n)) return std::nullopt;
    const std::vector<double>& x = state().rank.orderingRanks;
    // Mid-ranks are halves of whole numbers: twice them, as 32-bit integers, sort faster
    // and compare the same. Other values are counted as they are.
    bool halves = true;
    for (std::size_t i = 0; i < *n && halves; ++i) {
        const double twice = 2 * ranks[i];
        halves = std::fabs(twice) < 2147483647.0 && twice == std::floor(twice);
    }
    if (halves) {
        std::vector<int32_t> y(*n);
        for (std::size_t i = 0; i < *n; ++i) y[i] = static_cast<int32_t>(2 * ranks[i]);
        return static_cast<int32_t>(scoreAgainst(y, x));
    }
    std::vector<double> y(ranks, ranks + *n);
    return static_cast<int32_t>(scoreAgainst(y, x));
}

std::optional<int32_t> kendallTiedPairs(const double* sortedRanks) {
    const auto n = pairCount();
    if (!n || sortedRanks == nullptr) return std::nullopt;
    return static_cast<int32_t>(tiedPairsOfSorted(std::span<const double>(sortedRanks, *n)));
}

std::optional<double> kendallTau(int32_t s, int32_t tx, int32_t ty) {
    const auto n = pairCount();
    if (!n) return std::nullopt;
    const auto count = static_cast<int64_t>(*n);
    const int64_t n0 = count * (count - 1) / 2;
    if (tx < 0 || ty < 0 || tx > n0 || ty > n0 || (s < 0 ? -int64_t{s} : int64_t{s}) > n0) return std::nullopt;
    const auto dx = static_cast<double>(n0 - tx), dy = static_cast<double>(n0 - ty);
    if (!(dx > 0) || !(dy > 0)) return 0.0;
    return s / (std::sqrt(dx) * std::sqrt(dy));
}

std::optional<double> kendallTailProbability(int32_t s) {
    const auto n = pairCount();
    if (!n) return std::nullopt;
    return kendallUpperTail(static_cast<int32_t>(*n), s);
}

std::optional<double> kendallNormalScore(double tau) {
    const auto n = pairCount();
    if (!n || *n < 2 || !std::isfinite(tau)) return std::nullopt;
    const double m = static_cast<double>(*n);
    return tau / std::sqrt(2 * (2 * m + 5) / (9 * m * (m - 1)));
}

}  // namespace base
