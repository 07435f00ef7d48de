// Radix sort of doubles: a double's bits, with the sign bit flipped for positives and
// every bit flipped for negatives, compare as unsigned integers in the same order as
// the values. Keys are taken relative to the smallest one and sorted most significant
// digit first, each run by the top digit of its own range: a sheet's column splits
// into buckets that fit in the cache after one pass, and those into buckets of a few
// keys after another, whatever the spread of the values. A digit that every key of a
// run shares costs no pass.
#include "sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace core {
namespace {

// Digits are taken from the top of each run's key range: as many bits as leave about
// one key per bucket, at most 16 in the first pass over the whole series, 14 in the
// runs it makes and 8 below, so that a sheet's column splits into runs that fit in
// the cache after one pass, and those into buckets of a key or two after another.
constexpr int kMostDigitBits[] = {16, 14, 8};
constexpr int mostDigitBits(std::size_t depth) { return kMostDigitBits[std::min<std::size_t>(depth, 2)]; }
constexpr int kMinDigitBits = 4;
// Each level of the recursion takes at least kMinDigitBits bits, or all that are left.
constexpr std::size_t kMaxDepth = 64 / kMinDigitBits + 2;
// The counts of every level, one after the other.
constexpr std::size_t kCountSpace = (std::size_t{1} << 16) + (std::size_t{1} << 14) + kMaxDepth * (std::size_t{1} << 8);
constexpr std::size_t kRadixThreshold = 256;
// Runs this short are sorted by insertion.
constexpr std::size_t kInsertionRun = 16;
// The most top key bits that a selection counts at once.
constexpr int kSelectBits = 16;

int digitBitsFor(std::size_t n, int bits, std::size_t depth) {
    return std::min(bits, std::clamp(static_cast<int>(std::bit_width(n)), kMinDigitBits, mostDigitBits(depth)));
}

// Where a sort writes its result, key by key: the values (ValueSink), or the
// positions that the keys carry in their low bits (OrderSink).
struct ValueSink {
    uint64_t base;
    double* out;
    void put(std::size_t i, uint64_t key) const { out[i] = orderValue(key + base); }
    ValueSink from(std::size_t start) const { return {base, out + start}; }
};

struct OrderSink {
    int positionBits;
    uint32_t* order;
    uint64_t* high;  // the key bits above the position, when the order needs them again
    void put(std::size_t i, uint64_t key) const {
        order[i] = static_cast<uint32_t>(key & ((uint64_t{1} << positionBits) - 1));
        if (high != nullptr) high[i] = key >> positionBits;
    }
    OrderSink from(std::size_t start) const { return {positionBits, order + start, high != nullptr ? high + start : nullptr}; }
};

template <typename Sink>
void sortByInsertion(uint64_t* keys, std::size_t n, Sink out) {
    for (std::size_t i = 1; i < n; ++i) {
        const uint64_t k = keys[i];
        std::size_t j = i;
        for (; j > 0 && keys[j - 1] > k; --j) keys[j] = keys[j - 1];
        keys[j] = k;
    }
    for (std::size_t i = 0; i < n; ++i) out.put(i, keys[i]);
}

// Sorts n keys whose bits below `bits` differ (those above are the same in all), by
// their most significant digits first: one pass counts the top digit, one moves each
// key to its bucket in work, and each bucket is sorted in turn, from work back into
// keys. A top digit that every key shares is passed over without moving a key.
// counts holds the counts of this level and of every level below it (kCountSpace
// entries from the first level).
// On the first level the keys may still be whole: base is then subtracted from each as
// it is counted and moved.
template <typename Sink>
void sortKeys(uint64_t* keys, uint64_t* work, std::size_t n, int bits, Sink out, uint32_t* counts, std::size_t depth = 0,
              uint64_t base = 0) {
    for (;;) {
        if (base != 0 && (n <= kInsertionRun || bits == 0)) {
            for (std::size_t i = 0; i < n; ++i) keys[i] -= base;
            base = 0;
        }
        if (n <= kInsertionRun) return sortByInsertion(keys, n, out);
        if (bits == 0) {  // every key the same
            for (std::size_t i = 0; i < n; ++i) out.put(i, keys[i]);
            return;
        }
        const int digitBits = digitBitsFor(n, bits, depth);
        const int shift = bits - digitBits;
        const std::size_t buckets = std::size_t{1} << digitBits;
        const uint64_t mask = buckets - 1;
        uint32_t* count = counts;
        std::fill_n(count, buckets, 0);
        for (std::size_t i = 0; i < n; ++i) ++count[((keys[i] - base) >> shift) & mask];
        if (count[((keys[0] - base) >> shift) & mask] == n) {
            bits = shift;
            continue;
        }
        uint32_t offset = 0;
        for (std::size_t b = 0; b < buckets; ++b) {
            const uint32_t here = count[b];
            count[b] = offset;
            offset += here;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const uint64_t key = keys[i] - base;
            work[count[(key >> shift) & mask]++] = key;
        }
        // count[b] is now the end of bucket b. When every bucket is short, the run is
        // in order but within its buckets, and one insertion pass over it finishes it.
        uint32_t longest = count[0];
        for (std::size_t b = 1; b < buckets; ++b) longest = std::max(longest, count[b] - count[b - 1]);
        if (longest <= kInsertionRun) return sortByInsertion(work, n, out);
        std::size_t start = 0;
        for (std::size_t b = 0; b < buckets; ++b) {
            const std::size_t end = count[b];
            if (end - start == 1) out.put(start, work[start]);
            if (end - start > 1)
                sortKeys(work + start, keys + start, end - start, shift, out.from(start),
                         counts + (std::size_t{1} << mostDigitBits(depth)), depth + 1);
            start = end;
        }
        return;
    }
}

// Key arrays kept from one sort to the next: a fresh pair for every short series
// would cost more in page faults than the sort itself. They grow to the longest series
// sorted up to kKeptSortValues and are never shared, as every export runs on the
// host's one thread; a longer series' pair is released when its sort ends, so that the
// 16 bytes a value of a full sheet does not stay beside the analysis that follows.
struct SortSpace {
    std::vector<uint64_t> keys;
    std::vector<uint64_t> work;
    std::vector<uint32_t> counts;  // the counts of each level of the recursion
};

constexpr std::size_t kKeptSortValues = std::size_t{1} << 17;

SortSpace& sortSpace() {
    thread_local SortSpace space;
    return space;
}

// Ends every sort that used the key arrays.
struct SortSpaceRelease {
    ~SortSpaceRelease() {
        SortSpace& space = sortSpace();
        if (space.keys.size() > kKeptSortValues) {
            std::vector<uint64_t>().swap(space.keys);
            std::vector<uint64_t>().swap(space.work);
        }
    }
};

// The smallest key of the values, and the bits that the keys relative to it need.
struct KeyRange {
    uint64_t low;
    int bits;
};

KeyRange keyRange(std::span<const double> values) {
    uint64_t low = UINT64_MAX, high = 0;
    for (double x : values) {
        const uint64_t k = orderKey(x);
        low = std::min(low, k);
        high = std::max(high, k);
    }
    return {low, static_cast<int>(std::bit_width(high - low))};
}

}  // namespace

void reserveSortSpace(std::size_t n) {
    if (n < kRadixThreshold) return;
    SortSpace& space = sortSpace();
    if (space.counts.empty()) space.counts.resize(kCountSpace);
    if (space.keys.size() >= n) return;
    std::vector<uint64_t> keys(n), work(n);
    space.keys.swap(keys);
    space.work.swap(work);
}

void sortInto(std::span<const double> in, std::span<double> out) {
    const std::size_t n = in.size();
    if (n < kRadixThreshold) {
        std::copy(in.begin(), in.end(), out.begin());
        std::sort(out.begin(), out.end(), [](double a, double b) { return orderKey(a) < orderKey(b); });
        return;
    }
    reserveSortSpace(n);
    const SortSpaceRelease release;
    SortSpace& space = sortSpace();
    uint64_t* keys = space.keys.data();
    // The keys and their range in one pass; the first move takes them relative to the
    // smallest.
    KeyBounds range;
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = orderKey(in[i]);
        range.add(in[i]);
    }
    if (range.low == range.high) {  // every value has the same bits
        std::copy(in.begin(), in.end(), out.begin());
        return;
    }
    const auto bits = static_cast<int>(std::bit_width(range.high - range.low));
    sortKeys(keys, space.work.data(), n, bits, ValueSink{range.low, out.data()}, space.counts.data(), 0, range.low);
}

void sortValues(std::span<double> values) { sortInto(values, values); }

RankSelector::RankSelector(std::size_t n, KeyBounds bounds) : low_(bounds.low), high_(bounds.high), shift_(0) {
    // Classes of the top key bits, about as many as there are values, at most 2^16.
    const auto bits = static_cast<int>(std::bit_width(high_ - low_));
    const int classBits = std::min({bits, kSelectBits, std::max(1, static_cast<int>(std::bit_width(n)))});
    shift_ = bits - classBits;
    counts_.assign(std::size_t{1} << classBits, 0);
}

void RankSelector::select(std::span<const double> values, std::span<const std::size_t> ranks, std::span<double> out) {
    if (ranks.empty()) return;
    if (low_ == high_) {  // every value has the same bits
        std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(ranks.size()), orderValue(low_));
        return;
    }
    // The class of each rank and the rank of the first key of that class; ranks ascend,
    // so the classes wanted come in order, each once in `wanted`.
    struct Wanted {
        std::size_t start;
        std::vector<uint64_t> keys;
    };
    std::vector<Wanted> wanted;
    std::vector<std::size_t> slotOf(ranks.size());
    std::vector<std::size_t> classesWanted;
    std::size_t c = 0, below = 0;
    for (std::size_t j = 0; j < ranks.size(); ++j) {
        while (below + counts_[c] <= ranks[j]) below += counts_[c++];
        if (classesWanted.empty() || classesWanted.back() != c) {
            classesWanted.push_back(c);
            wanted.push_back({below, {}});
            wanted.back().keys.reserve(counts_[c]);
        }
        slotOf[j] = wanted.size() - 1;
    }
    // The counts become the tag of each class: 0, or the slot of a wanted one + 1.
    std::fill(counts_.begin(), counts_.end(), 0);
    for (std::size_t k = 0; k < classesWanted.size(); ++k) counts_[classesWanted[k]] = static_cast<uint32_t>(k + 1);
    for (double x : values) {
        const uint64_t key = orderKey(x);
        if (const uint32_t tag = counts_[static_cast<std::size_t>((key - low_) >> shift_)]; tag != 0)
            wanted[tag - 1].keys.push_back(key);
    }

    // Within a class, each rank is selected in the part above the one before it.
    std::size_t doneSlot = SIZE_MAX, from = 0;
    for (std::size_t j = 0; j < ranks.size(); ++j) {
        Wanted& w = wanted[slotOf[j]];
        if (slotOf[j] != doneSlot) {
            doneSlot = slotOf[j];
            from = 0;
        }
        const std::size_t at = ranks[j] - w.start;
        if (at >= from) {
            std::nth_element(w.keys.begin() + static_cast<std::ptrdiff_t>(from), w.keys.begin() + static_cast<std::ptrdiff_t>(at),
                             w.keys.end());
            from = at + 1;
        }
        out[j] = orderValue(w.keys[at]);
    }
}

void selectRanks(std::span<const double> values, std::span<const std::size_t> ranks, std::span<double> out) {
    KeyBounds bounds;
    for (double x : values) bounds.add(x);
    RankSelector selector(values.size(), bounds);
    for (double x : values) selector.count(x);
    selector.select(values, ranks, out);
}

std::vector<uint32_t> sortOrder(std::span<const double> values) {
    const std::size_t n = values.size();
    std::vector<uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<uint32_t>(i);
    const auto byValue = [&](uint32_t a, uint32_t b) { return orderKey(values[a]) < orderKey(values[b]); };
    if (n < kRadixThreshold) {
        std::stable_sort(order.begin(), order.end(), byValue);
        return order;
    }
    const auto [low, valueBits] = keyRange(values);
    if (valueBits == 0) return order;  // every value has the same bits
    // Each key carries its position below its value bits: one sort orders by value, then
    // by position. When both do not fit in 64 bits, the lowest value bits give way;
    // values that differ only there end side by side in position order and are put in
    // value order after, stably.
    const auto positionBits = static_cast<int>(std::bit_width(n - 1));
    const int dropped = std::max(0, valueBits + positionBits - 64);
    reserveSortSpace(n);
    const SortSpaceRelease release;
    SortSpace& space = sortSpace();
    uint64_t* keys = space.keys.data();
    for (std::size_t i = 0; i < n; ++i) keys[i] = (((orderKey(values[i]) - low) >> dropped) << positionBits) | i;
    std::vector<uint64_t> highs(dropped > 0 ? n : 0);
    sortKeys(keys, space.work.data(), n, valueBits - dropped + positionBits,
             OrderSink{positionBits, order.data(), dropped > 0 ? highs.data() : nullptr}, space.counts.data());
    if (dropped == 0) return order;
    for (std::size_t k = 0; k < n;) {
        std::size_t end = k + 1;
        bool mixed = false;
        for (; end < n && highs[end] == highs[k]; ++end) mixed = mixed || orderKey(values[order[end]]) != orderKey(values[order[k]]);
        if (mixed)
            std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(k), order.begin() + static_cast<std::ptrdiff_t>(end),
                             byValue);
        k = end;
    }
    return order;
}

}  // namespace core
