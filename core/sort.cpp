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

}  // namespace

void sortValues(std::span<double> values) {
    const std::size_t n = values.size();
    if (n < kRadixThreshold) {
        std::sort(values.begin(), values.end());
        return;
    }
    std::vector<uint64_t> keys(n), scratch(n);
    std::vector<std::array<std::size_t, kBuckets>> counts(kPasses);
    for (auto& c : counts) c.fill(0);
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = keyOf(values[i]);
        for (int p = 0; p < kPasses; ++p) ++counts[static_cast<std::size_t>(p)][digitOf(keys[i], p)];
    }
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
    // Least-significant digit first keeps equal keys in their order: the sort is stable.
    std::vector<uint64_t> keys(n), keyScratch(n);
    std::vector<uint32_t> orderScratch(n);
    std::vector<std::array<std::size_t, kBuckets>> counts(kPasses);
    for (auto& c : counts) c.fill(0);
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = keyOf(values[i]);
        for (int p = 0; p < kPasses; ++p) ++counts[static_cast<std::size_t>(p)][digitOf(keys[i], p)];
    }
    for (int p = 0; p < kPasses; ++p) {
        auto& count = counts[static_cast<std::size_t>(p)];
        if (count[digitOf(keys[0], p)] == n) continue;
        std::size_t offset = 0;
        for (auto& c : count) {
            const std::size_t here = c;
            c = offset;
            offset += here;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t at = count[digitOf(keys[i], p)]++;
            keyScratch[at] = keys[i];
            orderScratch[at] = order[i];
        }
        keys.swap(keyScratch);
        order.swap(orderScratch);
    }
    return order;
}

}  // namespace core
