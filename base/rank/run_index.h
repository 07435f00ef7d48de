// The runs of equal values of an ascending series, and for any value of the series
// the run that holds it, found in O(1) on the average: a table of cells spread evenly
// between the smallest and the largest value points into the runs, and only the few
// runs of one cell are searched. No value is hashed and nothing is sorted again, so
// the loader's sorted copy ranks the entered values in one pass.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/sort.h"

namespace base {

class RunIndex {
public:
    // Whether an index pays for sorted: when its runs are few against its length.
    // Otherwise the lookups miss the cache, and a sort of the entries is faster.
    static bool serves(std::span<const double> sorted);

    // Indexes sorted (ascending as core::sortValues leaves it, non-empty, finite).
    // Runs are of identical values: a -0.0 and a +0.0 make two runs. Throws
    // std::bad_alloc; the arrays are kept and reused by the next build.
    void build(std::span<const double> sorted);

    std::size_t runCount() const { return starts_.size() - 1; }
    // The run's first place in the sorted series, and one past its last.
    uint32_t start(std::size_t run) const { return starts_[run]; }
    uint32_t end(std::size_t run) const { return starts_[run + 1]; }
    // The run of v, which must be a value of the series.
    std::size_t runOf(double v) const {
        const std::size_t cell = cellOf(v);
        uint32_t run = cells_[cell];
        const uint32_t end = cells_[cell + 1];
        const uint32_t last = end > run ? end - 1 : run;  // the cell of v holds v's run
        const uint64_t k = keyOf(v);
        // Most cells hold one or two runs: two steps without a branch to mispredict.
        run += static_cast<uint32_t>(run < last) & static_cast<uint32_t>(keys_[run] < k);
        run += static_cast<uint32_t>(run < last) & static_cast<uint32_t>(keys_[run] < k);
        if (run < last && keys_[run] < k) return bisect(run, last + 1, k);
        return run;
    }

    // Calls place(k, i) for each entry i of values (the series in entry order), k its
    // place in the stable ascending order: the entries of a run keep their order of entry.
    template <typename Place>
    void placeStably(std::span<const double> values, Place place) {
        next_.assign(starts_.begin(), starts_.end() - 1);
        for (std::size_t i = 0; i < values.size(); ++i) place(next_[runOf(values[i])]++, i);
    }

    // The mid-rank of every run, a run of equal values (-0.0 with +0.0) sharing the
    // mean of the ranks it spans, as assignMidRanks gives it; read by midRank.
    void rankRuns();
    double midRank(std::size_t run) const { return midRanks_[run]; }

private:
    static uint64_t keyOf(double x) { return core::orderKey(x); }

    std::size_t cellOf(double v) const {
        // t >= 0 as v >= low; a product rounded up to the cell count belongs to the last.
        const double t = (v - low_) * scale_;
        return t < lastCell_ ? static_cast<std::size_t>(t) : cells_.size() - 2;
    }

    std::size_t bisect(uint32_t lo, uint32_t hi, uint64_t k) const;

    std::vector<uint64_t> keys_;     // the order-preserving image of each run's value
    std::vector<uint32_t> starts_;   // runCount() + 1 places
    std::vector<uint32_t> cells_;    // the first run of each cell, and one past the last
    std::vector<uint32_t> next_;     // the next free place of each run
    std::vector<double> midRanks_;
    double low_ = 0;
    double scale_ = 0;  // cells per unit of value; 0 for one cell
    double lastCell_ = 0;
};

// The index that the rankings of the current call use, kept from call to call so that
// its arrays are not faulted in afresh. Every export runs on the host's one thread.
RunIndex& sharedRunIndex();

}  // namespace base
