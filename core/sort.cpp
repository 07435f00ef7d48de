// Radix sort of doubles: a double's bits, with the sign bit flipped for positives and
// every bit flipped for negatives, compare as unsigned integers in the same order as
// the values. Six passes of 11 bits each, skipping a pass where every key shares the
// digit, which is common for the exponent bits of real data.
#include "sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace core {
namespace {

constexpr int kDigitBits = 11;
constexpr int kPasses = 6;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
constexpr std::size_t kRadixThreshold = 512;

uint64_t keyOf(double x) {
    const auto bits = std::bit_cast<uint64_t>(x);
    return (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
}

double valueOf(uint64_t key) {
    return std::bit_cast<double>((key >> 63) != 0 ? key & ~(uint64_t{1} << 63) : ~key);
}

std::size_t digitOf(uint64_t key, int pass) {
    return static_cast<std::size_t>((key >> (pass * kDigitBits)) & (kBuckets - 1));
}

// LSD radix sort of the keys, one pass per digit that the keys do not all share.
void radixSort(std::vector<uint64_t>& keys) {
    const std::size_t n = keys.size();
    std::vector<uint64_t> scratch(n);
    std::vector<std::array<std::size_t, kBuckets>> counts(kPasses);
    for (auto& c : counts) c.fill(0);
    for (uint64_t key : keys)
        for (int p = 0; p < kPasses; ++p) ++counts[static_cast<std::size_t>(p)][digitOf(key, p)];
    for (int p = 0; p < kPasses; ++p) {
        auto& count = counts[static_cast<std::size_t>(p)];
        if (count[digitOf(keys[0], p)] == n) continue;
        std::size_t offset = 0;
        for (auto& c : count) {
            const std::size_t here = c;
            c = offset;
            offset += here;
        }
        for (uint64_t key : keys) scratch[count[digitOf(key, p)]++] = key;
        keys.swap(scratch);
    }
}

}  // namespace

void sortValues(std::span<double> values) {
    const std::size_t n = values.size();
    if (n < kRadixThreshold) {
        std::sort(values.begin(), values.end());
        return;
    }
    std::vector<uint64_t> keys(n);
    for (std::size_t i = 0; i < n; ++i) keys[i] = keyOf(values[i]);
    radixSort(keys);
    for (std::size_t i = 0; i < n; ++i) values[i] = valueOf(keys[i]);
}

std::vector<uint32_t> sortOrder(std::span<const double> values) {
    const std::size_t n = values.size();
    std::vector<uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<uint32_t>(i);
    if (n < kRadixThreshold) {
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return values[a] < values[b]; });
        return order;
    }
    // Each key carries its position in its low bits, in place of the lowest bits of the
    // value: one sort of 64-bit words orders by value, then by position. Values that
    // differ only in the bits given up land side by side in position order, and are put
    // in value order afterwards, stably.
    const auto positionBits = static_cast<int>(std::bit_width(n - 1));
    const uint64_t positionMask = (uint64_t{1} << positionBits) - 1;
    std::vector<uint64_t> keys(n);
    for (std::size_t i = 0; i < n; ++i) keys[i] = (keyOf(values[i]) & ~positionMask) | i;
    radixSort(keys);
    for (std::size_t k = 0; k < n; ++k) order[k] = static_cast<uint32_t>(keys[k] & positionMask);
    for (std::size_t k = 0; k < n;) {
        std::size_t end = k + 1;
        bool mixed = false;
        while (end < n && (keys[end] & ~positionMask) == (keys[k] & ~positionMask)) {
            mixed = mixed || values[order[end]] != values[order[k]];
            ++end;
        }
        if (mixed)
            std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(k), order.begin() + static_cast<std::ptrdiff_t>(end),
                             [&](uint32_t a, uint32_t b) { return values[a] < values[b]; });
        k = end;
    }
    return order;
}

}  // namespace core
