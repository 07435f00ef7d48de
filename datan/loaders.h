// Loaders of the data-analysis library. Every function refuses a call outside the
// host's limits (n <= 0, a non-finite value, a slot or list that does not exist): it
// changes nothing and returns false, and the export answers 0.
#pragma once

#include <cstdint>
#include <span>

#include "state.h"

namespace datan {

// A numeric column as the new head (append false) or after the last record; with
// statistics false only n and the values in entry order are kept.
bool loadColumn(std::span<const double> values, bool append, bool statistics);

// A qualitative series with nObs label slots and m modality slots.
bool loadTable(int32_t nObs, int32_t m, bool append);
// A modality list with m label slots.
bool loadModalityList(int32_t m, bool append);

// Copies label (cut to 49 bytes) into slot `slot` of table `table` of the chain.
bool setTableLabel(const char* label, int32_t slot, int32_t table);
// Copies label into list 0 when list = 0 and into list 1 for any other value.
bool setModalityLabel(const char* label, int32_t slot, int32_t list);

// Record i of the sample chain, or null past its end (i <= 0 reads the head).
const Sample* column(int32_t i);
// Number of records in the sample chain.
int32_t columnCount();

}  // namespace datan
