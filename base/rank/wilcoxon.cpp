// Signed ranks: the absolute differences in ascending order come from a merge of the
// negative differences (read backwards) and the positive ones of the loader's sorted
// copy, so ranking costs O(n) after the load.
#include "wilcoxon.h"

#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "frame/walks.h"
#include "rank/ranks.h"
#include "rank/tables/wilcoxon.h"

namespace base {

std::optional<int32_t> signedRanks(double* absDiffs, double* ranks, double* signs) {
    if (rankedSeries(2) == nullptr || absDiffs == nullptr || ranks == nullptr || signs == nullptr)
        return std::nullopt;
    Sample* s = sampleAt(2);
    std::vector<double> spare;
    const std::span<const double> ascending = ascendingView(*s, spare);
    std::vector<double> entered, sorted;
    for (std::size_t i = 0; i < static_cast<std::size_t>(s->n); ++i)
        if (s->entered[i] != 0) entered.push_back(s->entered[i]);
    for (double d : ascending)
        if (d != 0) sorted.push_back(d);
    const std::size_t m = sorted.size();

    // Negatives are sorted[0 .. neg), their absolute values ascending from neg - 1 down.
    std::size_t neg = 0;
    while (neg < m && sorted[neg] < 0) ++neg;
    std::size_t i = neg, j = neg;  // i walks the negatives down, j the positives up
    for (std::size_t k = 0; k < m; ++k) {
        const bool takeNegative = j >= m || (i > 0 && -sorted[i - 1] <= sorted[j]);
        if (takeNegative) {
            absDiffs[k] = -sorted[--i];
            signs[k] = -1.0;
        } else {
            absDiffs[k] = sorted[j++];
            signs[k] = 1.0;
        }
    }
    const bool ties = assignMidRanks(std::span<const double>(absDiffs, m), std::span<double>(ranks, m));

    s->n = static_cast<int32_t>(m);
    s->entered = std::move(entered);
    s->sorted = std::move(sorted);
    state().rank.tiesFound = ties;
    return s->n;
}

bool signedRankSums(const double* ranks, const double* signs) {
    const Sample* s = rankedSeries(2);
    if (s == nullptr || ranks == nullptr || signs == nullptr) return false;
    const auto count = static_cast<std::size_t>(s->n);
    const std::span<const double> r(ranks, count), l(signs, count);
    const double plus = groupRankSum(r, l, 1.0);
    const double minus = groupRankSum(r, l, -1.0);
    if (!std::isfinite(plus) || !std::isfinite(minus)) return false;
    const double m = s->n;
    RankResults& w = state().rank;
    w.wPlus = plus;
    w.wMinus = minus;
    w.wMin = minus < plus ? minus : plus;
    w.wLim5 = wilcoxonCriticalT(s->n, 1);
    w.wLim1 = wilcoxonCriticalT(s->n, 2);
    w.zW = (w.wMin - m * (m + 1) / 4) / std::sqrt(m * (m + 1) * (2 * m + 1) / 24);
    return true;
}

}  // namespace base
