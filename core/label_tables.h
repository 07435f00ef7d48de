// Loading of the qualitative series and modality lists of ZTKBase and ZTKDatAn: chains
// of QualTable records placed with the append rule of place(), and the labels copied
// into their slots. ZTKMed keeps records of its own with its position rule.
#pragma once

#include <cstdint>

#include "chain.h"

namespace core {

// A table of nObs label slots and m modality slots (m = 0: labels only), observed and
// expected counts zero. Refused unless 0 < nObs <= kSheetRows and 0 <= m <= kSheetRows.
bool loadTable(Chain<QualTable>& chain, int32_t nObs, int32_t m, bool append);
// A modality list of m label slots. Refused unless 0 < m <= kSheetRows.
bool loadModalityList(Chain<QualTable>& chain, int32_t m, bool append);

// Copies label (cut to 49 bytes) into slot `slot` of record `index` of the chain (index
// <= 0: the head), among its nObs slots for a table and its m slots for a modality
// list; the chain's cursor goes back to the head. False, nothing changed, for a record
// or a slot that does not exist or a null label.
bool setTableLabel(Chain<QualTable>& chain, const char* label, int32_t slot, int32_t index);
bool setModalityLabel(Chain<QualTable>& chain, const char* label, int32_t slot, int32_t index);

}  // namespace core
