// Kruskal-Wallis H from mid-ranks of the pooled groups; the groups arrive sorted from
// the loader, so pooling k of them is a merge in O(N log k).
#include "kruskal_wallis.h"

#include <cmath>
#include <span>
#include <vector>

#include "frame/walks.h"
#include "rank/ranks.h"

namespace base {
namespace {

// The first k groups and their total count.
struct Groups {
    // Borrowed pointers into the sample chain, usable only while those samples stay in place.
    std::vector<const Sample*> series;
    std::size_t total = 0;
};

std::optional<Groups> groups(int32_t k) {
    if (k < 1 || static_cast<std::size_t>(k) > state().samples.size()) return std::nullopt;
    Groups g;
    // Summed in 64 bits so that the limit check below sees the true total.
    int64_t total = 0;
    for (int32_t j = 0; j < k; ++j) {
        const Sample* s = rankedSeries(j);
        if (s == nullptr) return std::nullopt;
        g.series.push_back(s);
        total += s->n;
    }
    if (total > INT32_MAX) return std::nullopt;
    g.total = static_cast<std::size_t>(total);
    return g;
}

// The count of group g (1-based), when sample g - 1 holds a series.
std::optional<double> groupSize(int32_t g) {
    // The test on g comes first, so a group number below 1 never reaches rankedSeries as a
    // negative index.
    const Sample* s = g >= 1 ? rankedSeries(g - 1) : nullptr;
    if (s == nullptr) return std::nullopt;
    return s->n;
}

}  // namespace

bool kruskalRanks(double* values, double* ranks, double* groupsOut, int32_t k) {
    const auto g = groups(k);
    if (!g || values == nullptr || ranks == nullptr || groupsOut == nullptr) return false;
    const std::span<double> v(values, g->total);
    // The merge has to precede the ranking, which reads the pooled values from v. The three output
    // arrays each need room for the total of all k groups.
    poolSorted(g->series, v, std::span<double>(groupsOut, g->total));
    // kruskalH reads this flag to decide on the tie correction, so the ranking must run before it
    // on the same groups.
    state().rank.tiesFound = assignMidRanks(v, std::span<double>(ranks, g->total));
    return true;
}

std::optional<double> kruskalRankSum(const double* ranks, const double* groupsIn, int32_t k, int32_t g) {
    const auto all = groups(k);
    if (!all || ranks == nullptr || groupsIn == nullptr || g < 1 || g > k) return std::nullopt;
    // k fixes how many entries are read, so it must match the k that filled both arrays.
    return groupRankSum(std::span<const double>(ranks, all->total), std::span<const double>(groupsIn, all->total),
                        static_cast<double>(g));
}

std::optional<double> groupMeanRank(double r, int32_t g) {
    const auto n = groupSize(g);
    if (!n || !std::isfinite(r)) return std::nullopt;
    return r / *n;
}

std::optional<double> overallMeanRank(double r, int32_t k) {
    const auto g = groups(k);
    if (!g || !std::isfinite(r)) return std::nullopt;
    return r / static_cast<double>(g->total);
}

std::optional<double> weightedSquaredDeviation(double a, double b, int32_t g) {
    const auto n = groupSize(g);
    if (!n || !std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    // With means 1.5 and 2.5 and a group of 2, this gives 2; such terms added over the groups form
    // the s of kruskalH.
    return (a - b) * (a - b) * *n;
}

std::optional<double> kruskalH(const double* sortedValues, double s, int32_t k) {
    const auto g = groups(k);
    if (!g || sortedValues == nullptr || !std::isfinite(s)) return std::nullopt;
    const double n = static_cast<double>(g->total);
    // Two groups with ranks 1, 2 and 3, 4 give s = 4 and h = 48 / 20 = 2.4.
    const double h = 12 * s / (n * (n + 1));
    RankResults& r = state().rank;
    if (!r.tiesFound) return h;
    double ties = 0;
    // Equal values must be adjacent, so the array has to be the sorted one from kruskalRanks.
    for (std::size_t i = 0; i < g->total;) {
        std::size_t end = i + 1;
        while (end < g->total && sortedValues[end] == sortedValues[i]) ++end;
        const double t = static_cast<double>(end - i);
        // A run of one adds 0. For 1, 2, 2, 3 the pair adds 6, so c = 1 - 6 / 60 = 0.9.
        ties += t * t * t - t;
        i = end;
    }
    const double c = 1 - ties / ((n - 1) * (n + 1) * n);
    // Four equal values give ties = 60 and c = 0, which must not become a divisor.
    if (c > 0) return h / c;
    // Later calls then skip the correction until kruskalRanks sets the flag again.
    r.tiesFound = false;
    return h;
}

}  // namespace base
