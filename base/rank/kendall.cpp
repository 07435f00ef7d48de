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
#include "rank/run_index.h"
#include "rank/tables/kendall.h"

namespace base {
namespace {

// The count n of sample 0, within the interface's limit.
std::optional<std::size_t> pairCount() {
    const Sample* head = rankedSeries(0);
    if (head == nullptr || head->n > kKendallLargestN) return std::nullopt;
    return static_cast<std::size_t>(head->n);
}

// Work arrays kept from call to call: fresh ones would cost more in page faults than
// the work. They grow to the longest series met; every export runs on the host's one
// thread.
struct Scratch {
    std::vector<uint32_t> where;
    std::vector<uint8_t> wanted;
    std::vector<double> a, b;
    std::vector<int32_t> scoreY, scoreWork;
    std::vector<double> scoreYd, scoreWorkd;
    std::vector<std::size_t> groupEnds, bounds, merged;
    std::vector<uint32_t> dense, below, counts;
};

Scratch& scratch() {
    thread_local Scratch w;
    return w;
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
// round after round, between v and scratch (same length). bounds and merged are work
// lists, reused from call to call.
template <typename T>
int64_t sortCountingInversions(std::span<T> v, std::span<T> scratch, std::vector<std::size_t>& bounds,
                               std::vector<std::size_t>& merged, std::span<const std::size_t> sortedEnds = {}) {
    constexpr std::size_t kBlock = 16;
    const std::size_t n = v.size();
    int64_t inversions = 0;
    bounds.assign(1, 0);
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
    T* from = v.data();
    T* to = scratch.data();
    while (bounds.size() > 2) {
        merged.assign(1, 0);
        for (std::size_t b = 0; b + 1 < bounds.size(); b += 2) {
            const std::size_t lo = bounds[b], mid = bounds[b + 1];
            const std::size_t hi = b + 2 < bounds.size() ? bounds[b + 2] : mid;
            std::size_t i = lo, j = mid, k = lo;
            // Branch-free: which side goes next is data, not control flow.
            while (i < mid && j < hi) {
                const T left = from[i], next = from[j];
                const bool right = next < left;
                to[k++] = right ? next : left;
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
    if (from != v.data()) std::copy(from, from + n, v.data());
    return inversions;
}

// The ends of the runs of equal consecutive values of x (the groups tied in X), into
// ends.
void groupEndsOf(const std::vector<double>& x, std::vector<std::size_t>& ends) {
    ends.clear();
    for (std::size_t i = 0; i < x.size();) {
        std::size_t end = i + 1;
        while (end < x.size() && x[end] == x[i]) ++end;
        ends.push_back(end);
        i = end;
    }
}

}  // namespace

bool kendallRanking(double* values, double* ranks, double* positions, int32_t sampleIndex) {
    const auto n = pairCount();
    const Sample* s = rankedSeries(sampleIndex);
    if (!n || s == nullptr || static_cast<std::size_t>(s->n) < *n || values == nullptr || ranks == nullptr ||
        positions == nullptr)
        return false;
    const std::span<const double> entered(s->entered.data(), *n);
    std::vector<double>& kept = state().rank.orderingRanks;
    if (sampleIndex <= 0) kept.reserve(*n);
    const std::span<const double> sorted =
        s->holdsSeries() && static_cast<std::size_t>(s->n) == *n ? s->ascending() : std::span<const double>{};
    if (!sorted.empty() && RunIndex::serves(sorted)) {
        // The record's sorted copy holds the values in order already: when they have
        // many ties, each entry only has to find its place.
        RunIndex& index = sharedRunIndex();
        index.build(sorted);
        std::copy(sorted.begin(), sorted.end(), values);
        index.placeStably(entered, [&](std::size_t k, std::size_t i) { positions[k] = static_cast<double>(i) + 1; });
    } else {
        const std::vector<uint32_t> order = core::sortOrder(entered);
        for (std::size_t k = 0; k < *n; ++k) {
            values[k] = entered[order[k]];
            positions[k] = static_cast<double>(order[k]) + 1;
        }
    }
    assignMidRanks(std::span<const double>(values, *n), std::span<double>(ranks, *n));
    if (sampleIndex <= 0) kept.assign(ranks, ranks + *n);
    return true;
}

std::optional<int32_t> kendallAlign(double* a, double* b, const double* keyOrder, double* keys) {
    const auto n = pairCount();
    if (!n || a == nullptr || b == nullptr || keyOrder == nullptr || keys == nullptr) return std::nullopt;
    // where[p - 1] = the entry whose key is position p, and wanted[p - 1] whether p is in
    // keyOrder: both arrays must be permutations.
    Scratch& w = scratch();
    w.where.assign(*n, UINT32_MAX);
    w.wanted.assign(*n, 0);
    w.a.assign(a, a + *n);
    w.b.assign(b, b + *n);
    // Plain pointers: a store through the byte array could otherwise alias the vectors.
    uint32_t* where = w.where.data();
    uint8_t* wanted = w.wanted.data();
    const auto size = static_cast<double>(*n);
    // A whole number 1 ... n as a double, converted to its 0-based place, or none.
    const auto placeOf = [size](double v) -> std::optional<std::size_t> {
        if (!(v >= 1 && v <= size)) return std::nullopt;
        const auto p = static_cast<uint32_t>(v);
        if (static_cast<double>(p) != v) return std::nullopt;
        return p - 1;
    };
    for (std::size_t i = 0; i < *n; ++i) {
        const std::optional<std::size_t> p = placeOf(keys[i]), q = placeOf(keyOrder[i]);
        if (!p || !q || where[*p] != UINT32_MAX || wanted[*q] != 0) return std::nullopt;
        where[*p] = static_cast<uint32_t>(i);
        wanted[*q] = 1;
    }
    const double* fromA = w.a.data();
    const double* fromB = w.b.data();
    for (std::size_t i = 0; i < *n; ++i) {
        const double key = keyOrder[i];
        const std::size_t from = where[static_cast<std::size_t>(key) - 1];
        a[i] = fromA[from];
        b[i] = fromB[from];
        keys[i] = key;
    }
    return static_cast<int32_t>(*n);
}

namespace {

// S of the series y (in the order of X) given the ends of X's tied groups, or none
// (every pair counts) when groupEnds is empty. y is sorted on the way.
template <typename T>
int64_t scoreByMerging(std::span<T> y, std::span<T> work, std::span<const std::size_t> groupEnds, Scratch& w) {
    const std::size_t n = y.size();
    // Sorting Y within each group tied in X first leaves only the inversions between
    // groups for the whole sort to count; the pairs tied in X are those inside groups.
    int64_t tiedInX = 0, tiedInBoth = 0;
    for (std::size_t g = 0, i = 0; g < groupEnds.size(); i = groupEnds[g++]) {
        const std::size_t end = groupEnds[g];
        if (end - i > 1) {
            const std::span<T> group = y.subspan(i, end - i);
            sortCountingInversions(group, work.subspan(i, end - i), w.bounds, w.merged);
            const auto t = static_cast<int64_t>(end - i);
            tiedInX += t * (t - 1) / 2;
            tiedInBoth += tiedPairsOfSorted(std::span<const T>(group));
        }
    }
    // The groups are sorted runs now: the whole sort starts from them.
    const int64_t inversions = sortCountingInversions(y, work, w.bounds, w.merged, groupEnds);
    const auto count = static_cast<int64_t>(n);
    const int64_t untied = count * (count - 1) / 2 - tiedInX - (tiedPairsOfSorted(std::span<const T>(y)) - tiedInBoth);
    return untied - 2 * inversions;
}

// S by counting, for an X and a Y of few distinct values: dense[i] is the place of
// y[i] among the yValues distinct values of Y. Going through X's tied groups in order,
// below[d] counts the entries of the earlier groups whose Y is below the d-th value:
// each entry gains those below it and loses those above it. O(n + gx gy) for gx
// groups and gy values, in place of the merge's O(n log gx).
int64_t scoreByCounting(std::span<const uint32_t> dense, std::size_t yValues, std::span<const std::size_t> groupEnds,
                        Scratch& w) {
    w.below.assign(yValues + 1, 0);
    w.counts.assign(yValues, 0);
    uint32_t* below = w.below.data();
    uint32_t* counts = w.counts.data();
    int64_t s = 0, earlier = 0;
    for (std::size_t g = 0, i = 0; g < groupEnds.size(); i = groupEnds[g++]) {
        const std::size_t end = groupEnds[g];
        for (std::size_t k = i; k < end; ++k) {
            const uint32_t d = dense[k];
            s += int64_t{below[d]} + int64_t{below[d + 1]} - earlier;
        }
        if (end == dense.size()) break;
        for (std::size_t k = i; k < end; ++k) ++counts[dense[k]];
        earlier += static_cast<int64_t>(end - i);
        uint32_t running = 0;
        for (std::size_t d = 0; d < yValues; ++d) {
            running += counts[d];
            below[d + 1] = running;
        }
    }
    return s;
}

// The counting pass costs about one step per group and value of Y, the merge about
// this many per entry and round of merging (measured: its comparisons mispredict).
constexpr double kMergeStepCost = 16;

// S of the doubled mid-ranks y in the order of X, by counting when X and Y take few
// distinct values, by merging otherwise.
int64_t scoreOfWholeRanks(std::span<int32_t> y, const std::vector<double>& x, Scratch& w) {
    const std::size_t n = y.size();
    const bool grouped = x.size() == n;
    if (grouped) groupEndsOf(x, w.groupEnds);
    const std::size_t groups = grouped ? w.groupEnds.size() : n;
    int32_t low = y[0], high = y[0];
    for (int32_t v : y) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    const auto span = static_cast<std::size_t>(int64_t{high} - low) + 1;
    if (span <= 4 * n + 4) {
        // Y's distinct values by direct address: w.counts[v - low] becomes the place of v.
        w.counts.assign(span, 0);
        for (int32_t v : y) w.counts[static_cast<std::size_t>(v - low)] = 1;
        uint32_t values = 0;
        for (uint32_t& c : w.counts) {
            const uint32_t present = c;
            c = values;
            values += present;
        }
        const double merging = kMergeStepCost * static_cast<double>(n) * std::log2(static_cast<double>(groups) + 1);
        if (static_cast<double>(groups) * (values + 1.0) <= merging) {
            w.dense.resize(n);
            for (std::size_t i = 0; i < n; ++i) w.dense[i] = w.counts[static_cast<std::size_t>(y[i] - low)];
            if (!grouped) {
                w.groupEnds.resize(n);
                for (std::size_t i = 0; i < n; ++i) w.groupEnds[i] = i + 1;
            }
            return scoreByCounting(w.dense, values, w.groupEnds, w);
        }
    }
    if (!grouped) w.groupEnds.clear();
    w.scoreWork.resize(n);
    return scoreByMerging(y, std::span<int32_t>(w.scoreWork.data(), n), w.groupEnds, w);
}

}  // namespace

std::optional<int32_t> kendallScore(const double* ranks) {
    const auto n = pairCount();
    if (!n || ranks == nullptr) return std::nullopt;
    const std::vector<double>& x = state().rank.orderingRanks;
    Scratch& w = scratch();
    // Mid-ranks are halves of whole numbers: twice them, as 32-bit integers, sort faster
    // and compare the same. Other values are counted as they are.
    w.scoreY.resize(*n);
    int32_t* y = w.scoreY.data();
    bool halves = true;
    for (std::size_t i = 0; i < *n && halves; ++i) {
        const double twice = 2 * ranks[i];
        halves = std::fabs(twice) < 2147483647.0;  // false for a non-finite value too
        y[i] = halves ? static_cast<int32_t>(twice) : 0;
        halves = halves && static_cast<double>(y[i]) == twice;
    }
    if (halves) return static_cast<int32_t>(scoreOfWholeRanks(std::span<int32_t>(y, *n), x, w));
    if (!allFinite(ranks, *n)) return std::nullopt;
    w.scoreYd.assign(ranks, ranks + *n);
    w.scoreWorkd.resize(*n);
    if (x.size() == *n)
        groupEndsOf(x, w.groupEnds);
    else
        w.groupEnds.clear();
    return static_cast<int32_t>(scoreByMerging(std::span<double>(w.scoreYd.data(), *n),
                                               std::span<double>(w.scoreWorkd.data(), *n), w.groupEnds, w));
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
