// Loaders of the ZTKMed store. A record is built aside and placed last, so a refused
// load leaves the chain as it was; a position k >= 1 drops the records after k, so a
// host reloading its analyses keeps a flat footprint.
#include "loaders.h"

#include <cmath>
#include <cstring>
#include <utility>


namespace med {
namespace {

using core::recordAt;

// Record is deduced from both the chain and the record, so callers must pass an rvalue; an lvalue
// would deduce a reference type and fail to compile.
template <typename Record>
bool place(Chain<Record>& chain, Record&& record, int32_t position) {
    // A position equal to the length is accepted and appends: with three records, 0 to 3 are valid
    // and 4 is refused.
    if (position < 0 || static_cast<std::size_t>(position) > chain.records.size()) return false;
    // The last argument sends the chain's cursor back to the head after each load.
    placeAtPosition(chain, std::move(record), static_cast<std::size_t>(position), 0);
    return true;
}

// The same range test as in place, which lets a loader refuse a bad position before it allocates
// or computes.
bool validPosition(int32_t position, std::size_t length) {
    return position >= 0 && static_cast<std::size_t>(position) <= length;
}

}  // namespace

LabelSlot toSlot(const char* label) {
    // The slot starts as all zeros and at most kLabelSlot - 1 bytes are copied, so the last byte
    // stays NUL. sameLabel needs that terminator for strcmp, and a null label gives the empty
    // slot.
    LabelSlot slot{};
    if (label == nullptr) return slot;
    std::memcpy(slot.data(), label, strnlen(label, kLabelSlot - 1));
    return slot;
}

bool sameLabel(const LabelSlot& a, const LabelSlot& b) { return std::strcmp(a.data(), b.data()) == 0; }

bool loadSample(std::span<const double> values, int32_t position) {
    if (values.empty() || values.size() > static_cast<std::size_t>(kSheetRows)) return false;
    if (!validPosition(position, state().samples.records.size())) return false;
    // One NaN or infinity refuses the whole series, before the chain is touched.
    for (double x : values)
        if (!std::isfinite(x)) return false;
    Sample record;
    core::computeStatistics(record, values);
    return place(state().samples, std::move(record), position);
}

bool loadTable(int32_t nObs, int32_t m, int32_t position) {
    if (nObs <= 0 || nObs > kSheetRows || !validPosition(position, state().tables.records.size())) return false;
    QualTable table;
    table.nObs = nObs;
    table.m = m;
    // The labels are allocated in full and left empty here, which fixes the slot range that
    // setTableLabel accepts.
    table.labels.assign(static_cast<std::size_t>(nObs), LabelSlot{});
    return place(state().tables, std::move(table), position);
}

bool loadModalityList(int32_t m, int32_t position) {
    if (m <= 0 || m > kSheetRows || !validPosition(position, state().modalityLists.records.size())) return false;
    ModalityList list;
    list.m = m;
    list.labels.assign(static_cast<std::size_t>(m), LabelSlot{});
    return place(state().modalityLists, std::move(list), position);
}

bool setTableLabel(const char* label, int32_t slot, int32_t index) {
    // Looked up without moving the cursor, so that the checks below can still refuse the call with
    // nothing changed.
    QualTable* table = recordAt(state().tables, index);
    if (table == nullptr || label == nullptr || slot < 0 || static_cast<std::size_t>(slot) >= table->labels.size())
        return false;
    // The cursor moves only once the arguments have been accepted.
    core::walkTo(state().tables, index);
    table->labels[static_cast<std::size_t>(slot)] = toSlot(label);
    return true;
}

bool setModalityLabel(const char* label, int32_t slot, int32_t index) {
    ModalityList* list = recordAt(state().modalityLists, index);
    if (list == nullptr || label == nullptr || slot < 0 || static_cast<std::size_t>(slot) >= list->labels.size())
        return false;
    core::walkTo(state().modalityLists, index);
    list->labels[static_cast<std::size_t>(slot)] = toSlot(label);
    return true;
}

// The walk functions move the chain's cursor, while the At functions below leave it alone; code
// that must not disturb a host's walk uses the latter.
Sample* walkSample(int32_t k) { return core::walkTo(state().samples, k); }
QualTable* walkTable(int32_t k) { return core::walkTo(state().tables, k); }
ModalityList* walkModalityList(int32_t k) { return core::walkTo(state().modalityLists, k); }
Sample* sampleAt(int32_t k) { return recordAt(state().samples, k); }
QualTable* tableAt(int32_t k) { return recordAt(state().tables, k); }
ModalityList* modalityListAt(int32_t k) { return recordAt(state().modalityLists, k); }

}  // namespace med
