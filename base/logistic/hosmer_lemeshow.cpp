// Hosmer-Lemeshow test: the fitted probabilities in the order of the fit's exchange
// sort, then ten groups of ceil(n / 10) consecutive observations. That sort is not
// stable, but only the order inside a run of equal probabilities differs from a stable
// sort (a least-significant-digit radix sort of order-preserving integer images, O(n)),
// and only a run that straddles a group boundary with both responses in it changes the
// statistic. The stable order serves unless there is one; then the exchange sort runs.
#include "hosmer_lemeshow.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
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

// The largest probability of a run of equal ones that a group boundary cuts while it
// holds both a response 1 and another, or nothing when no run does.
std::optional<double> largestCutMixedRun(const std::vector<Pair>& pairs, std::size_t g) {
    const std::size_t n = pairs.size();
    std::optional<double> largest;
    for (std::size_t r = 1; r < 10 && r * g < n; ++r) {
        const std::size_t cut = r * g;
        if (!(pairs[cut - 1].p == pairs[cut].p)) continue;
        std::size_t begin = cut - 1, end = cut + 1;
        while (begin > 0 && pairs[begin - 1].p == pairs[cut].p) --begin;
        while (end < n && pairs[end].p == pairs[cut].p) ++end;
        bool one = false, other = false;
        for (std::size_t i = begin; i < end; ++i) (pairs[i].y == 1 ? one : other) = true;
        if (one && other) largest = pairs[cut].p;
    }
    return largest;
}

// The exchange sort as the fit runs it: for each place a in turn, every later pair b
// with a smaller probability is exchanged with it. (Pass a rotates the chain of the
// strict minima met after a.)
void exchangeSort(std::vector<Pair>& pairs) {
    const std::size_t n = pairs.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            if (pairs[a].p > pairs[b].p) std::swap(pairs[a], pairs[b]);
}

// The pairs in the order of the exchange sort, within the statistic: the stable order
// when no cut run has both responses; otherwise the pairs of probability up to the
// largest cut run's, exchange-sorted in observation order, then the stable rest. A
// pass of the sort that starts at a larger probability reaches the small ones through
// the first of them after it and moves them as a pass started there would, so the
// small ones end in the order that the sort of them alone gives. Beyond
// kExchangeSortLimit of them the stable order stands.
std::vector<Pair> exchangeOrder(std::span<const double> fitted, std::span<const int32_t> response, std::size_t n) {
    std::vector<Pair> pairs = sortedPairs(fitted, response, n);
    const std::optional<double> limit = largestCutMixedRun(pairs, (n + 9) / 10);
    if (!limit) return pairs;
    std::vector<Pair> small;
    for (std::size_t i = 0; i < n; ++i)
        if (fitted[i] <= *limit) small.push_back({fitted[i], response[i]});
    if (small.size() > kExchangeSortLimit) return pairs;
    exchangeSort(small);
    std::copy(small.begin(), small.end(), pairs.begin());
    return pairs;
}

}  // namespace

HosmerLemeshow hosmerLemeshow(std::span<const double> fitted, std::span<const int32_t> response) {
    const std::size_t n = std::min(fitted.size(), response.size());
    const std::vector<Pair> pairs = exchangeOrder(fitted, response, n);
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
