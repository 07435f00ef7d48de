// Radix sort of doubles: a double's bits, with the sign bit flipped for positives and
// every bit flipped for negatives, compare as unsigned integers in the same order as
// the values. Keys are taken relative to the smallest one. Passes on the top digits
// split a long series into runs that fit in the cache, and each run is then sorted
// by least-significant-digit passes of 8 bits; a digit that every key of a run
// shares costs no pass.
#include "sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace core {
namespace {

constexpr int kDigitBits = 8;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
constexpr std::size_t kRadixThreshold = 256;
// A run of keys this long and its work space stay in the cache.
constexpr std::size_t kCacheRun = 1 << 14;
// The most top key bits that a selection counts at once.
constexpr int kSelectBits = 16;

std::size_t digitOf(uint64_t key, int shift) { return static_cast<std::size_t>((key >> shift) & (kBuckets - 1)); }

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

// Sorts n relative keys below 2^bits by their digits from bit 0 up, passing them
// between keys and work, and writes them, ascending, to out.
template <typename Sink>
void sortByLowDigits(uint64_t* keys, uint64_t* work, std::size_t n, int bits, Sink out) {
    const int digits = (bits + kDigitBits - 1) / kDigitBits;
    std::array<std::array<std::size_t, kBuckets>, (64 + kDigitBits - 1) / kDigitBits> counts{};
    for (std::size_t i = 0; i < n; ++i)
        for (int d = 0; d < digits; ++d) ++counts[static_cast<std::size_t>(d)][digitOf(keys[i], d * kDigitBits)];
    uint64_t* from = keys;
    uint64_t* to = work;
    for (int d = 0; d < digits; ++d) {
        auto& count = counts[static_cast<std::size_t>(d)];
        const int shift = d * kDigitBits;
        if (count[digitOf(from[0], shift)] == n) continue;
        std::size_t offset = 0;
        for (auto& c : count) {
            const std::size_t here = c;
            c = offset;
            offset += here;
        }
        for (std::size_t i = 0; i < n; ++i) to[count[digitOf(from[i], shift)]++] = from[i];
        std::swap(from, to);
    }
    for (std::size_t i = 0; i < n; ++i) out.put(i, from[i]);
}

// Sorts n relative keys below 2^bits: a run that fits in the cache by its low digits,
// a longer one split on its top digit into runs that are sorted in turn. A top digit
// that every key shares is passed over without moving a key.
template <typename Sink>
void sortKeys(uint64_t* keys, uint64_t* work, std::size_t n, int bits, Sink out) {
    while (n > kCacheRun && bits > kDigitBits) {
        const int shift = bits - kDigitBits;
        std::array<std::size_t, kBuckets> start{};
        for (std::size_t i = 0; i < n; ++i) ++start[digitOf(keys[i], shift)];
        if (start[digitOf(keys[0], shift)] == n) {
            bits = shift;
            continue;
        }
        std::size_t offset = 0;
        for (auto& c : start) {
            const std::size_t here = c;
            c = offset;
            offset += here;
        }
        std::array<std::size_t, kBuckets> next = start;
        for (std::size_t i = 0; i < n; ++i) work[next[digitOf(keys[i], shift)]++] = keys[i];
        for (std::size_t b = 0; b < kBuckets; ++b)
            if (next[b] > start[b])
                sortKeys(work + start[b], keys + start[b], next[b] - start[b], shift, out.from(start[b]));
        return;
    }
    sortByLowDigits(keys, work, n, bits, out);
}

// Key arrays kept from one sort to the next: a fresh pair for every series would
// cost more in page faults than the sort itself. They grow to the longest series
// sorted and are never shared, as every export runs on the host's one thread.
struct SortSpace {
    std::vector<uint64_t> keys;
    std::vector<uint64_t> work;
};

SortSpace& sortSpace() {
    thread_local SortSpace space;
    return space;
}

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
    const auto [low, bits] = keyRange(in);
    if (bits == 0) {  // every value has the same bits
        std::copy(in.begin(), in.end(), out.begin());
        return;
    }
    reserveSortSpace(n);
    SortSpace& space = sortSpace();
    uint64_t* keys = space.keys.data();
    for (std::size_t i = 0; i < n; ++i) keys[i] = orderKey(in[i]) - low;
    sortKeys(keys, space.work.data(), n, bits, ValueSink{low, out.data()});
}

void sortValues(std::span<double> values) { sortInto(values, values); }

void selectRanks(std::span<const double> values, std::span<const std::size_t> ranks, std::span<double> out) {
    const std::size_t n = values.size();
    if (ranks.empty()) return;
    const auto [low, bits] = keyRange(values);
    if (bits == 0) {  // every value has the same bits
        std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(ranks.size()), values[0]);
        return;
    }
    // Classes of the top key bits, about as many as there are values, at most 2^16.
    const int classBits = std::min({bits, kSelectBits, std::max(1, static_cast<int>(std::bit_width(n)))});
    const int shift = bits - classBits;
    auto classOf = [&](double x) { return static_cast<std::size_t>((orderKey(x) - low) >> shift); };
    std::vector<uint32_t> count((std::size_t{1} << classBits));
    for (double x : values) ++count[classOf(x)];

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
        while (below + count[c] <= ranks[j]) below += count[c++];
        if (classesWanted.empty() || classesWanted.back() != c) {
            classesWanted.push_back(c);
            wanted.push_back({below, {}});
            wanted.back().keys.reserve(count[c]);
        }
        slotOf[j] = wanted.size() - 1;
    }
    // The count array becomes the tag of each class: 0, or the slot of a wanted one + 1.
    std::fill(count.begin(), count.end(), 0);
    for (std::size_t k = 0; k < classesWanted.size(); ++k) count[classesWanted[k]] = static_cast<uint32_t>(k + 1);
    for (double x : values)
        if (const uint32_t tag = count[classOf(x)]; tag != 0) wanted[tag - 1].keys.push_back(orderKey(x));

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
    SortSpace& space = sortSpace();
    uint64_t* keys = space.keys.data();
    for (std::size_t i = 0; i < n; ++i) keys[i] = (((orderKey(values[i]) - low) >> dropped) << positionBits) | i;
    std::vector<uint64_t> highs(dropped > 0 ? n : 0);
    sortKeys(keys, space.work.data(), n, valueBits - dropped + positionBits,
             OrderSink{positionBits, order.data(), dropped > 0 ? highs.data() : nullptr});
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
