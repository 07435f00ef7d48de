// Spearman's rho as Pearson's r of the mid-ranks; the ranks of a loaded series come from
// its sorted copy through a run index, O(n), others from one stable sort of the entries.
#include "spearman.h"

#include <cmath>
#include <span>
#include <vector>

#include "core/sort.h"
#include "frame/walks.h"
#include "linear/correlation.h"
#include "rank/ranks.h"
#include "rank/run_index.h"

namespace base {

bool spearmanRanks(double* ranksOut, int32_t sampleIndex) {
    const Sample* s = rankedSeries(sampleIndex);
    if (s == nullptr || ranksOut == nullptr) return false;
    const auto n = static_cast<std::size_t>(s->n);
    const std::span<const double> entered(s->entered.data(), n);
    if (s->holdsSeries() && RunIndex::serves(s->ascending())) {
        // The record's sorted copy gives the runs and their mid-ranks: when they are few,
        // each entry only looks up its run.
        RunIndex& index = sharedRunIndex();
        index.build(s->ascending());
        index.rankRuns();
        for (std::size_t i = 0; i < n; ++i) ranksOut[i] = index.midRank(index.runOf(entered[i]));
        return true;
    }
    const std::vector<uint32_t> order = core::sortOrder(entered);
    // The runs of equal values are found on the ascending copy, read in sequence.
    std::vector<double> spare;
    const std::span<const double> sorted = ascendingView(*s, spare);
    for (std::size_t i = 0; i < n;) {
        std::size_t end = i + 1;
        while (end < n && sorted[end] == sorted[i]) ++end;
        const double rank = (static_cast<double>(i) + 1.0 + static_cast<double>(end)) / 2.0;
        for (std::size_t k = i; k < end; ++k) ranksOut[order[k]] = rank;
        i = end;
    }
    return true;
}

bool spearmanCorrelation() {
    const Sample* y = rankedSeries(0);
    const Sample* x = state().samples.size() > 1 ? rankedSeries(1) : nullptr;
    if (y == nullptr || x == nullptr || y->n < 4 || x->n < y->n || !(x->ssd >= 0) || !(y->ssd >= 0)) return false;
    const auto n = static_cast<std::size_t>(y->n);
    RegressionResults f = state().regression;
    f.Sxx = f.Sxy0 = f.Sxy = 0;
    f.r = f.rHigh = f.rLow = f.tR = 0;
    f.z = f.zHigh = f.zLow = 0;
    const CrossProducts c = crossProducts(*x, *y, n);
    f.Sxx = c.Sxx;
    f.Sxy0 = c.Sxy0;
    f.Sxy = c.Sxy;
    if (x->ssd == 0 || y->ssd == 0) {
        // A constant series has no rho: the fields keep their zeros, so that nothing of
        // the analysis before remains.
        state().regression = f;
        return true;
    }
    f.r = f.Sxy / std::sqrt(x->ssd * y->ssd);
    if (!std::isfinite(f.r)) return false;
    const double dn = static_cast<double>(n);
    if (std::fabs(f.r) >= 1.0) {
        // A perfect order either way: no finite z; the bounds take r's sign.
        f.tR = 0;
        f.rHigh = f.rLow = std::copysign(1.0, f.r);
    } else {
        f.tR = f.r * std::sqrt(dn - 1);
        setFisherInterval(f, f.r, dn);
    }
    state().regression = f;
    return true;
}

}  // namespace base
