// Loaders of the ZTKMed store and the indexed walks of its accessors. A loader takes a
// position: 0 re-initialises the head, k >= 1 replaces record k and drops what followed.
// Every function refuses a call outside the host's limits: it changes nothing and
// returns false (or null), and the export answers 0.
#pragma once

#include <cstdint>
#include <span>

#include "state.h"

namespace med {

// A quantitative series of n finite values at a position (0 ... chain length).
bool loadSample(std::span<const double> values, int32_t position);
bool loadTable(int32_t nObs, int32_t m, int32_t position);
bool loadModalityList(int32_t m, int32_t position);
// Copies label (cut to 49 bytes) into a slot of table / list `index`.
bool setTableLabel(const char* label, int32_t slot, int32_t index);
bool setModalityLabel(const char* label, int32_t slot, int32_t index);

// ZTKMed's rule of placement: position 0 re-initialises the head and keeps its links,
// a position k >= 1 replaces record k (k = chain length: appends) and ends the chain
// there. The chain's cursor goes to `cursor`.
template <typename Record>
void placeAtPosition(Chain<Record>& chain, Record&& record, std::size_t k, std::size_t cursor) {
    core::placeAt(chain, std::move(record), k, k > 0 ? core::LaterRecords::dropped : core::LaterRecords::kept, cursor);
}

// Record k of a chain (k <= 0 is the head), moving that chain's cursor onto it; null
// when the chain has no record k.
Sample* walkSample(int32_t k);
QualTable* walkTable(int32_t k);
ModalityList* walkModalityList(int32_t k);

// The same records without moving the cursors.
Sample* sampleAt(int32_t k);
QualTable* tableAt(int32_t k);
ModalityList* modalityListAt(int32_t k);

// Exact byte equality of two NUL-terminated label slots.
bool sameLabel(const LabelSlot& a, const LabelSlot& b);
// Copies a host text into a slot, cut to 49 bytes.
LabelSlot toSlot(const char* label);

}  // namespace med
