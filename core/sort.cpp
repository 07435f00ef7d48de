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

uint64_t keyOf(double x) {
    const auto bits = std::bit_cast<uint64_t>(x);
    return (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
}

double valueOf(uint64_t key) {
    return std::bit_cast<double>((key >> 63) != 0 ? key & ~(uint64_t{1} << 63) : ~key);
}

std::size_t digitOf(uint64_t key, int shift) { return static_cast<std::size_t>((key >> shift) & (kBuckets - 1)); }

// Sorts n relative keys below 2^bits by their digits from bit 0 up, passing them
// between keys and work, and writes the values, ascending, to out.
void sortByLowDigits(uint64_t* keys, uint64_t* work, std::size_t n, int bits, uint64_t base, double* out) {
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
    for (std::size_t i = 0; i < n; ++i) out[i] = valueOf(from[i] + base);
}

// Sorts n relative keys below 2^bits: a run that fits in the cache by its low digits,
// a longer one split on its top digit into runs that are sorted in turn. A top digit
// that every key shares is passed over without moving a key.
void sortKeys(uint64_t* keys, uint64_t* work, std::size_t n, int bits, uint64_t base, double* out) {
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
                sortKeys(work + start[b], keys + start[b], next[b] - start[b], shift, base, out + start[b]);
        return;
    }
    sortByLowDigits(keys, work, n, bits, base, out);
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
        std::sort(out.begin(), out.end(), [](double a, double b) { return keyOf(a) < keyOf(b); });
        return;
    }
    uint64_t low = UINT64_MAX, high = 0;
    for (double x : in) {
        const uint64_t k = keyOf(x);
        low = std::min(low, k);
        high = std::max(high, k);
    }
    const auto bits = static_cast<int>(std::bit_width(high - low));
    if (bits == 0) {  // every value has the same bits
        std::copy(in.begin(), in.end(), out.begin());
        return;
    }
    reserveSortSpace(n);
    SortSpace& space = sortSpace();
    uint64_t* keys = space.keys.data();
    for (std::size_t i = 0; i < n; ++i) keys[i] = keyOf(in[i]) - low;
    sortKeys(keys, space.work.data(), n, bits, low, out.data());
}

void sortValues(std::span<double> values) { sortInto(values, values); }

}  // namespace core
