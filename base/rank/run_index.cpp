// Runs of an ascending series, looked up through cells of equal width in value. The
// cell of a value is floor((v - low) * scale): a correctly rounded subtraction and
// product never decrease as v grows, so the cells follow the order of the runs and
// a run lies in exactly one cell. A cell that many runs share (a skewed series) is
// searched by bisection, so the lookup is never worse than O(log n).
#include "run_index.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace base {

bool RunIndex::serves(std::span<const double> sorted) {
    // At most one run in four entries, on the average.
    const std::size_t enough = sorted.size() / 4;
    std::size_t runs = sorted.empty() ? 0 : 1;
    for (std::size_t i = 1; i < sorted.size() && runs <= enough; ++i)
        runs += std::bit_cast<uint64_t>(sorted[i]) != std::bit_cast<uint64_t>(sorted[i - 1]) ? 1 : 0;
    return runs <= enough;
}

void RunIndex::build(std::span<const double> sorted) {
    const std::size_t n = sorted.size();
    keys_.clear();
    starts_.clear();
    keys_.reserve(n);
    starts_.reserve(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const uint64_t k = keyOf(sorted[i]);
        if (i == 0 || k != keys_.back()) {
            keys_.push_back(k);
            starts_.push_back(static_cast<uint32_t>(i));
        }
    }
    starts_.push_back(static_cast<uint32_t>(n));
    const std::size_t runs = keys_.size();
    low_ = sorted.front();
    const double width = sorted.back() - sorted.front();
    scale_ = 2 * static_cast<double>(runs) / width;
    // One cell when the span overflows, is zero or too narrow for a finite scale.
    if (!(width > 0) || !std::isfinite(width) || !std::isfinite(scale_)) scale_ = 0;
    // Twice as many cells as runs: an even series has at most one run in a cell.
    const std::size_t cellCount = scale_ > 0 ? 2 * runs : 1;
    cells_.assign(cellCount + 1, static_cast<uint32_t>(runs));
    lastCell_ = static_cast<double>(cellCount - 1);
    // Runs ascending, cells ascending: cells_[c] is the first run of cell c or later.
    std::size_t c = 0;
    for (std::size_t r = 0; r < runs; ++r) {
        const std::size_t cell = cellOf(sorted[starts_[r]]);
        while (c <= cell) cells_[c++] = static_cast<uint32_t>(r);
    }
}

std::size_t RunIndex::bisect(uint32_t lo, uint32_t hi, uint64_t k) const {
    return static_cast<std::size_t>(std::lower_bound(keys_.begin() + lo, keys_.begin() + hi, k) - keys_.begin());
}

void RunIndex::rankRuns() {
    const std::size_t runs = runCount();
    midRanks_.resize(runs);
    const auto valueOf = [&](std::size_t r) { return core::orderValue(keys_[r]); };
    for (std::size_t r = 0; r < runs;) {
        std::size_t last = r;
        while (last + 1 < runs && valueOf(last + 1) == valueOf(r)) ++last;
        const double rank = (static_cast<double>(starts_[r]) + 1.0 + static_cast<double>(starts_[last + 1])) / 2.0;
        std::fill(midRanks_.begin() + static_cast<std::ptrdiff_t>(r),
                  midRanks_.begin() + static_cast<std::ptrdiff_t>(last + 1), rank);
        r = last + 1;
    }
}

RunIndex& sharedRunIndex() {
    thread_local RunIndex index;
    return index;
}

}  // namespace base
