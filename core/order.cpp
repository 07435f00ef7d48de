// Least-significant-digit radix sort of (key, index) pairs: each pass is a stable
// counting sort on 11 bits of the order-preserving integer image of the key, taken
// relative to the smallest key; a pass where every key shares the digit is skipped,
// which is common for the low mantissa bits of whole numbers. Short series use
// std::stable_sort.
#include "order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace core {
namespace {

constexpr int kDigitBits = 11;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
constexpr std::size_t kRadixThreshold = 512;

// -0.0 and +0.0 are equal keys, so both map to the image of +0.0.
uint64_t imageOf(double x) {
    const auto bits = std::bit_cast<uint64_t>(x == 0 ? 0.0 : x);
    return (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
}

struct Entry {
    uint64_t key;
    uint32_t index;
};

}  // namespace

void stableOrderBy(std::span<const double> keys, std::span<uint32_t> order) {
    const std::size_t n = order.size();
    if (n < kRadixThreshold) {
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return imageOf(keys[a]) < imageOf(keys[b]); });
        return;
    }
    std::vector<Entry> from(n), to(n);
    uint64_t low = UINT64_MAX, high = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const uint64_t k = imageOf(keys[order[i]]);
        from[i] = {k, order[i]};
        low = std::min(low, k);
        high = std::max(high, k);
    }
    for (auto& e : from) e.key -= low;
    const auto bits = static_cast<int>(std::bit_width(high - low));
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        std::array<std::size_t, kBuckets> count{};
        auto digit = [shift](uint64_t k) { return static_cast<std::size_t>((k >> shift) & (kBuckets - 1)); };
        for (const auto& e : from) ++count[digit(e.key)];
        if (count[digit(from[0].key)] == n) continue;
        std::size_t offset = 0;
        for (auto& c : count) {
            const std::size_t here = c;
            c = offset;
            offset += here;
        }
        for (const auto& e : from) to[count[digit(e.key)]++] = e;
        from.swap(to);
    }
    for (std::size_t i = 0; i < n; ++i) order[i] = from[i].index;
}

}  // namespace core
