// Loaders of the sample store. A reset (append = 0) rebuilds the head in place and
// drops every later record, so a host running many analyses keeps a flat footprint.
#include "loaders.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/label_tables.h"
#include "core/spare_arrays.h"

namespace base {
using core::place;

bool loadSample(std::span<const double> values, bool append) {
    if (values.empty() || values.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    for (double x : values)
        if (!std::isfinite(x)) return false;
    // A series reuses two arrays, its entered and its sorted values.
    constexpr std::array<std::vector<double> Sample::*, 2> kArrays = {&Sample::entered, &Sample::sorted};
    core::placeReusing(state().samples, state().spare, kArrays, append, values.size(),
                       [&](Sample& record) { core::computeStatistics(record, values); });
    state().placeSampleCursor(SampleChainId::samples, 0);
    return true;
}

bool loadCell(double value, bool append) {
    if (!std::isfinite(value)) return false;
    auto& chain = state().samples;
    std::vector<double> entered{value};
    // Only n and entered of such a record mean anything: a new head keeps what the
    // other fields of the head it replaces held, and says it is a cell.
    Sample record = append ? Sample{} : std::move(chain.head());
    record.entered = std::move(entered);
    record.content = Sample::Content::cell;
    record.n = 1;
    place(chain, std::move(record), append);
    state().placeSampleCursor(SampleChainId::samples, 0);
    return true;
}

bool loadTable(int32_t nObs, int32_t m, bool append) {
    return m > 0 && core::loadTable(state().tables, nObs, m, append);
}

bool loadLabelTable(int32_t nObs, bool append) { return core::loadTable(state().tables, nObs, 0, append); }

bool loadModalityList(int32_t m, bool append) { return core::loadModalityList(state().modalityLists, m, append); }

bool setTableLabel(const char* label, int32_t slot, int32_t index) {
    return core::setTableLabel(state().tables, label, slot, index);
}

bool setModalityLabel(const char* label, int32_t slot, int32_t index) {
    return core::setModalityLabel(state().modalityLists, label, slot, index);
}

}  // namespace base
