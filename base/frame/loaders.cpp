// Loaders of the sample store. A reset (append = 0) rebuilds the head in place and
// drops every later record, so a host running many analyses keeps a flat footprint.
#include "loaders.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace base {
using core::copyLabel;
using core::place;

bool loadSample(std::span<const double> values, bool append) {
    if (values.empty() || values.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    for (double x : values)
        if (!std::isfinite(x)) return false;
    // A new head takes over the arrays of the head it replaces, and a later series two
    // arrays that the last reset set aside: a host that runs analysis after analysis
    // then reuses the same memory instead of faulting in fresh pages.
    auto& chain = state().samples;
    auto& spare = state().spare.arrays;
    Sample record;
    std::vector<std::vector<double>> dropped;
    if (!append) dropped.reserve(2 * (chain.size() - 1));
    const bool borrowed = !append || spare.size() >= 2;
    auto lend = [&] {
        if (!append) {
            record.entered.swap(chain.head().entered);
            record.sorted.swap(chain.head().sorted);
        } else {
            record.entered.swap(spare[spare.size() - 1]);
            record.sorted.swap(spare[spare.size() - 2]);
        }
    };
    if (borrowed) lend();
    try {
        core::computeStatistics(record, values);
    } catch (...) {
        if (borrowed) lend();  // the statistics pass changed nothing: give the arrays back
        throw;
    }
    if (append && borrowed) spare.resize(spare.size() - 2);
    if (!append) {
        for (std::size_t k = 1; k < chain.size(); ++k) {
            dropped.push_back(std::move(chain.records[k].entered));
            dropped.push_back(std::move(chain.records[k].sorted));
        }
        spare.swap(dropped);
    }
    place(chain, std::move(record), append);
    state().placeSampleCursor(SampleChainId::samples, 0);
    return true;
}

bool loadCell(double value, bool append) {
    if (!std::isfinite(value)) return false;
    auto& chain = state().samples;
    if (append) {
        Sample record;
        record.content = Sample::Content::cell;
        record.n = 1;
        record.entered = {value};
        chain.records.push_back(std::move(record));
    } else {
        // Only n and entered of such a record mean anything; the other fields keep
        // what they held, and the record says it is a cell.
        Sample& head = chain.head();
        head.entered = {value};
        head.content = Sample::Content::cell;
        head.n = 1;
        chain.records.erase(chain.records.begin() + 1, chain.records.end());
    }
    state().placeSampleCursor(SampleChainId::samples, 0);
    return true;
}

namespace {
// A table of nObs label slots and m modality slots (m = 0 for labels only).
bool placeTable(int32_t nObs, int32_t m, bool append) {
    QualTable table;
    table.nObs = nObs;
    table.m = m;
    table.labels.assign(static_cast<std::size_t>(nObs), LabelSlot{});
    table.observed.assign(static_cast<std::size_t>(m), 0);
    table.expected.assign(static_cast<std::size_t>(m), 0.0);
    place(state().tables, std::move(table), append);
    state().tables.cursor = 0;
    return true;
}
}  // namespace

bool loadTable(int32_t nObs, int32_t m, bool append) {
    if (nObs <= 0 || m <= 0 || nObs > kSheetRows || m > kSheetRows) return false;
    return placeTable(nObs, m, append);
}

bool loadLabelTable(int32_t nObs, bool append) {
    if (nObs <= 0 || nObs > kSheetRows) return false;
    return placeTable(nObs, 0, append);
}

bool loadModalityList(int32_t m, bool append) {
    if (m <= 0 || m > kSheetRows) return false;
    QualTable list;
    list.m = m;
    list.labels.assign(static_cast<std::size_t>(m), LabelSlot{});
    place(state().modalityLists, std::move(list), append);
    state().modalityLists.cursor = 0;
    return true;
}

bool setTableLabel(const char* label, int32_t slot, int32_t index) {
    QualTable* table = recordAt(state().tables, index);
    if (table == nullptr || !copyLabel(*table, table->nObs, label, slot)) return false;
    state().tables.cursor = 0;
    return true;
}

bool setModalityLabel(const char* label, int32_t slot, int32_t index) {
    QualTable* list = recordAt(state().modalityLists, index);
    if (list == nullptr || !copyLabel(*list, list->m, label, slot)) return false;
    state().modalityLists.cursor = 0;
    return true;
}

}  // namespace base
