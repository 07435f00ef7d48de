/*
 * Builds each record in a local and hands it to the chain last, so an allocation that throws while
 * its arrays are filled leaves the chain untouched; the label setters then write into slots sized
 * at load.
 */
#include "label_tables.h"

#include <utility>

namespace core {

bool loadTable(Chain<QualTable>& chain, int32_t nObs, int32_t m, bool append) {
    // Tested before the casts below, where a negative count would become a huge size.
    if (nObs <= 0 || m < 0 || nObs > kSheetRows || m > kSheetRows) return false;
    QualTable table;
    table.nObs = nObs;
    table.m = m;
    table.labels.assign(static_cast<std::size_t>(nObs), LabelSlot{});
    table.observed.assign(static_cast<std::size_t>(m), 0);
    table.expected.assign(static_cast<std::size_t>(m), 0.0);
    place(chain, std::move(table), append);
    return true;
}

bool loadModalityList(Chain<QualTable>& chain, int32_t m, bool append) {
    if (m <= 0 || m > kSheetRows) return false;
    QualTable list;
    // nObs is not set here, so setModalityLabel bounds the slot by m instead.
    list.m = m;
    list.labels.assign(static_cast<std::size_t>(m), LabelSlot{});
    place(chain, std::move(list), append);
    return true;
}

bool setTableLabel(Chain<QualTable>& chain, const char* label, int32_t slot, int32_t index) {
    QualTable* table = recordAt(chain, index);
    // The null test must come first, as the copy dereferences table.
    if (table == nullptr || !copyLabel(*table, table->nObs, label, slot)) return false;
    chain.cursor = 0;
    return true;
}

bool setModalityLabel(Chain<QualTable>& chain, const char* label, int32_t slot, int32_t index) {
    QualTable* list = recordAt(chain, index);
    if (list == nullptr || !copyLabel(*list, list->m, label, slot)) return false;
    chain.cursor = 0;
    return true;
}

}  // namespace core
