// Mann-Whitney U from the mid-ranks of the pooled groups (ties shared), with its
// normal score and the exact critical values. The groups arrive sorted from the
// loader, so pooling them is a merge: O(N).
#include "mann_whitney.h"

#include <cmath>
#include <span>

#include "frame/walks.h"
#include "rank/ranks.h"
#include "rank/tables/mann_whitney.h"

namespace base {
namespace {

// Pools samples 0 and 1, ranks them and turns the rank sums into U statistics, a normal score and
// a critical value. Apart from the critical lookup, each entry point fetches both samples afresh
// through groups(), and results pass between calls in state().rank. The caller carries the arrays
// from mannWhitneyRanks into mannWhitneyU, whose Ua and Ub the normal score reads;
// mannWhitneySizes has to run before mannWhitneyCritical.
struct Groups {
    const Sample* first;
    const Sample* second;
    std::size_t total;
};

std::optional<Groups> groups() {
    const Sample* a = rankedSeries(0);
    const Sample* b = rankedSeries(1);
    if (a == nullptr || b == nullptr) return std::nullopt;
    const int64_t total = int64_t{a->n} + b->n;
    // Two int32 counts can add up to more than INT32_MAX, hence the 64-bit sum.
    if (total > INT32_MAX) return std::nullopt;
    return Groups{a, b, static_cast<std::size_t>(total)};
}

}  // namespace

std::optional<int32_t> mannWhitneySizes() {
    const auto g = groups();
    if (!g) return std::nullopt;
    const int32_t n1 = g->first->n, n2 = g->second->n;
    RankResults& r = state().rank;
    r.nSmall = n1 < n2 ? n1 : n2;
    // Sizes 8 and 5 are kept as 5 and 3; mannWhitneyCritical gets the larger back as 5 + 3.
    r.nDiff = n1 < n2 ? n2 - n1 : n1 - n2;
    return r.nSmall;
}

bool mannWhitneyRanks(double* values, double* ranks, double* groupsOut) {
    const auto g = groups();
    if (!g || values == nullptr || ranks == nullptr || groupsOut == nullptr) return false;
    const Sample* const series[] = {g->first, g->second};
    const std::span<double> v(values, g->total);
    poolSorted(series, v, std::span<double>(groupsOut, g->total));
    assignMidRanks(v, std::span<double>(ranks, g->total));
    return true;
}

bool mannWhitneyU(const double* ranks, const double* groupsIn) {
    const auto g = groups();
    if (!g || ranks == nullptr || groupsIn == nullptr) return false;
    const std::span<const double> r(ranks, g->total), l(groupsIn, g->total);
    const double n1 = g->first->n, n2 = g->second->n;
    // Ranks 1, 2 against 3, 4, 5 give Ua = 3 - 3 = 0 and Ub = 12 - 6 = 6.
    const double ua = groupRankSum(r, l, 1.0) - n1 * (n1 + 1) / 2;
    const double ub = groupRankSum(r, l, 2.0) - n2 * (n2 + 1) / 2;
    // Both values are tested before either is stored, so a refusal leaves the earlier pair intact.
    if (!std::isfinite(ua) || !std::isfinite(ub)) return false;
    state().rank.Ua = ua;
    state().rank.Ub = ub;
    return true;
}

std::optional<double> mannWhitneyNormalScore() {
    const auto g = groups();
    if (!g) return std::nullopt;
    const RankResults& r = state().rank;
    const double u = r.Ub < r.Ua ? r.Ub : r.Ua;
    const double n1 = g->first->n, n2 = g->second->n;
    // With sizes 2 and 3 and U = 0 this is 3 / sqrt(3), about 1.73.
    return std::fabs(u - n1 * n2 / 2) / std::sqrt(n1 * n2 * (n1 + n2 + 1) / 12);
}

int32_t mannWhitneyCritical(int32_t level) {
    const RankResults& r = state().rank;
    return mannWhitneyCriticalU(r.nSmall, r.nSmall + r.nDiff, level);
}

}  // namespace base
