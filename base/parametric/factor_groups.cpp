// Pools the cells of a two-way layout by factor level. A group is built aside and
// stored last, so a refused call leaves both chains and the cursor as they were.
#include "factor_groups.h"

#include <utility>
#include <vector>

#include "frame/walks.h"

namespace base {
namespace {

// A record whose entered values are the observations of a cell: a loaded series, or a
// cell of a table without repetition.
bool holdsCell(const Sample& s) { return s.holdsSeries() || s.content == Sample::Content::cell; }

// Pools r values of `count` cells, the first at `first` and each next one `stride`
// records further, into record `level` of a factor chain; the cursor is left at
// `cursorAfter`.
bool buildGroup(SampleChainId id, int32_t r, int64_t first, int64_t stride, int32_t count, int32_t level,
                int64_t cursorAfter) {
    const auto& cells = state().samples.records;
    const int64_t size = static_cast<int64_t>(cells.size());
    if (r < 1 || count < 1 || level < 0 || first < 0 || first >= size) return false;
    if (stride < 1 || (count - 1) * stride >= size - first) return false;
    const int64_t n = int64_t{r} * count;
    if (n > INT32_MAX) return false;
    // Every cell is checked before the group is allocated: r comes from the host.
    auto cellAt = [&](int32_t c) -> const Sample& { return cells[static_cast<std::size_t>(first + c * stride)]; };
    for (int32_t c = 0; c < count; ++c)
        if (!holdsCell(cellAt(c)) || cellAt(c).entered.size() < static_cast<std::size_t>(r)) return false;
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(n));
    for (int32_t c = 0; c < count; ++c)
        values.insert(values.end(), cellAt(c).entered.begin(), cellAt(c).entered.begin() + r);
    Sample group;
    core::computeStatistics(group, values);
    Chain<Sample>& chain = state().sampleChain(id);
    if (level == 0) {
        chain.records.front() = std::move(group);
        chain.records.erase(chain.records.begin() + 1, chain.records.end());
    } else {
        chain.records.push_back(std::move(group));
    }
    state().placeSampleCursor(SampleChainId::samples, static_cast<std::size_t>(cursorAfter));
    return true;
}

}  // namespace

bool buildFactor1Group(int32_t r, int32_t b, int32_t g) {
    if (b < 1 || g < 0) return false;
    const int64_t first = int64_t{g} * b;
    return buildGroup(SampleChainId::factor1, r, first, 1, b, g, first + b);
}

bool buildFactor2Group(int32_t r, int32_t a, int32_t b, int32_t h) {
    if (a < 1 || b < 1 || h < 0) return false;
    return buildGroup(SampleChainId::factor2, r, h, b, a, h, h + int64_t{a} * b);
}

const Sample* factorGroupAt(SampleChainId chain, int32_t i) {
    const Sample* s = recordAt(state().sampleChain(chain), i);
    return s != nullptr && s->holdsSeries() ? s : nullptr;
}

}  // namespace base
