// Loaders of the data-analysis library. A reset (append = 0) rebuilds the head in
// place and drops every later record, so a host running many analyses stays flat.
#include "loaders.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "statistics.h"

namespace datan {
namespace {

// Every loader leaves the cursor of its chain on the head.
template <typename Record>
void placeRecord(Chain<Record>& chain, Record&& record, bool append) {
    core::place(chain, std::move(record), append);
    chain.cursor = 0;
}

using core::copyLabel;

}  // namespace

bool loadColumn(std::span<const double> values, bool append, bool statistics) {
    if (values.empty() || values.size() > static_cast<std::size_t>(kSheetRows)) return false;
    // One NaN or infinity refuses the whole column before a record is built, so the chain keeps
    // its content.
    for (double x : values)
        if (!std::isfinite(x)) return false;
    Sample record;
    if (statistics) {
        computeColumnMoments(record, values);
    } else {
        // The mean and sd stay as a new Sample has them, so a column meant for standardisation
        // must be loaded with statistics true.
        record.n = static_cast<int32_t>(values.size());
        record.entered.assign(values.begin(), values.end());
    }
    placeRecord(state().samples, std::move(record), append);
    return true;
}

bool loadTable(int32_t nObs, int32_t m, bool append) {
    if (nObs <= 0 || m <= 0 || nObs > kSheetRows || m > kSheetRows) return false;
    LabelTable table;
    table.nObs = nObs;
    table.m = m;
    // Labels are counted per observation, while the observed and expected arrays are counted per
    // modality and start at zero.
    table.labels.assign(static_cast<std::size_t>(nObs), LabelSlot{});
    table.observed.assign(static_cast<std::size_t>(m), 0);
    table.expected.assign(static_cast<std::size_t>(m), 0.0);
    placeRecord(state().tables, std::move(table), append);
    return true;
}

bool loadModalityList(int32_t m, bool append) {
    if (m <= 0 || m > kSheetRows) return false;
    LabelTable list;
    list.m = m;
    // Here the labels are counted by m, not nObs, which is why setModalityLabel passes m as the
    // slot bound and setTableLabel passes nObs.
    list.labels.assign(static_cast<std::size_t>(m), LabelSlot{});
    placeRecord(state().modalityLists, std::move(list), append);
    return true;
}

bool setTableLabel(const char* label, int32_t slot, int32_t table) {
    auto& tables = state().tables;
    const std::size_t k = table <= 0 ? 0 : static_cast<std::size_t>(table);
    // The index test comes first, so records[k] is read only when the table exists. A refused
    // label also leaves the cursor where it was.
    if (k >= tables.size() || !copyLabel(tables.records[k], tables.records[k].nObs, label, slot)) return false;
    tables.cursor = 0;
    return true;
}

bool setModalityLabel(const char* label, int32_t slot, int32_t list) {
    auto& lists = state().modalityLists;
    // Negative values select list 1 too. With a single list loaded, a nonzero argument is
    // therefore refused by the size test below.
    const std::size_t k = list == 0 ? 0 : 1;
    if (k >= lists.size() || !copyLabel(lists.records[k], lists.records[k].m, label, slot)) return false;
    lists.cursor = 0;
    return true;
}

// With three records, column(-1) gives the head and column(3) gives null. The pointer leads into
// the chain's own storage, so use it before the next load, which may replace the record.
const Sample* column(int32_t i) {
    const auto& chain = state().samples;
    const std::size_t k = i <= 0 ? 0 : static_cast<std::size_t>(i);
    return k < chain.size() ? &chain.records[k] : nullptr;
}

int32_t columnCount() { return static_cast<int32_t>(state().samples.size()); }

}  // namespace datan
