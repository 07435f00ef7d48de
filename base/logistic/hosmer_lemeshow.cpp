// Hosmer-Lemeshow test: a stable sort of the fitted probabilities (a least-significant-
// digit radix sort of their order-preserving integer images, O(n)), then ten groups
// of ceil(n / 10) consecutive observations.
#include "hosmer_lemeshow.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "distributions.h"

namespace base {
namespace {

// An integer whose order is the order of the doubles: -0 is taken as +0, and every
// NaN as the largest value, so equal probabilities get equal keys.
uint64_t orderKey(double v) {
    if (std::isnan(v)) return UINT64_MAX - 1;
    const auto bits = std::bit_cast<uint64_t>(v + 0.0);
    return (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
}

struct Pair {
    double p;
    int32_t y;
};

// The pairs in ascending order of p, equal ones in their first order: four stable
// counting passes of 16 bits each, a pass skipped when all keys share its digit.
std::vector<Pair> sortedPairs(std::span<const double> fitted, std::span<const int32_t> response, std::size_t n) {
    std::vector<uint64_t> key(n), keyNext(n);
    std::vector<uint32_t> order(n), orderNext(n);
    for (std::size_t i = 0; i < n; ++i) {
        key[i] = orderKey(fitted[i]);
        order[i] = static_cast<uint32_t>(i);
    }
    std::vector<std::size_t> count(std::size_t{1} << 16);
    for (int shift = 0; shift < 64; shift += 16) {
        std::fill(count.begin(), count.end(), 0);
        for (uint64_t k : key) ++count[(k >> shift) & 0xFFFF];
        if (n == 0 || count[(key[0] >> shift) & 0xFFFF] == n) continue;
        std::size_t sum = 0;
        for (std::size_t& c : count) {
            const std::size_t here = c;
            c = sum;
            sum += here;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t slot = count[(key[i] >> shift) & 0xFFFF]++;
            keyNext[slot] = key[i];
            orderNext[slot] = order[i];
        }
        key.swap(keyNext);
        order.swap(orderNext);
    }
    std::vector<Pair> pairs(n);
    for (std::size_t i = 0; i < n; ++i) pairs[i] = {fitted[order[i]], response[order[i]]};
    return pairs;
}

}  // namespace

HosmerLemeshow hosmerLemeshow(std::span<const double> fitted, std::span<const int32_t> response) {
    const std::size_t n = std::min(fitted.size(), response.size());
    const std::vector<Pair> pairs = sortedPairs(fitted, response, n);
    const std::size_t g = (n + 9) / 10;
    HosmerLemeshow hl;
    double statistic = 0;
    for (std::size_t r = 0; r < 10; ++r) {
        const std::size_t begin = r * g;
        if (begin >= n) break;
        const std::size_t end = std::min(begin + g, n);
        double o1 = 0, o0 = 0, e1 = 0, e0 = 0;
        for (std::size_t i = begin; i < end; ++i) {
            (pairs[i].y == 1 ? o1 : o0) += 1;
            e1 += pairs[i].p;
            e0 += 1 - pairs[i].p;
        }
        if (e1 != 0) statistic += (o1 - e1) * (o1 - e1) / e1;
        if (e0 != 0) statistic += (o0 - e0) * (o0 - e0) / e0;
        ++hl.groupsFilled;
    }
    hl.statistic = statistic;
    hl.pValue = hl.groupsFilled > 2 ? chiSquareUpper(hl.groupsFilled - 2, statistic) : 1.0;
    return hl;
}

}  // namespace base
