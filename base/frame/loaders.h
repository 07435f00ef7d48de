// Loaders of the sample store. Every function refuses a call outside the host's
// limits: it changes nothing and returns false. Each may throw std::bad_alloc before it
// changes anything; the export's guard turns that into the same refusal.
#pragma once

#include <cstdint>
#include <span>

#include "state.h"
#include "walks.h"

namespace base {

// A quantitative series: n finite values, as the new head (append false) or after the
// last record. The sample cursor goes to the head.
bool loadSample(std::span<const double> values, bool append);

// One cell of a two-way table without repetition: a record with n = 1 and only its
// entered value; no statistics are computed.
bool loadCell(double value, bool append);

// A qualitative series with nObs label slots and m modality slots.
bool loadTable(int32_t nObs, int32_t m, bool append);
// A qualitative series of nObs label slots only, without modality slots.
bool loadLabelTable(int32_t nObs, bool append);
// A modality list with m label slots.
bool loadModalityList(int32_t m, bool append);

// Copies label (cut to 49 bytes) into a slot of table / list `index` of the chain.
bool setTableLabel(const char* label, int32_t slot, int32_t index);
bool setModalityLabel(const char* label, int32_t slot, int32_t index);

}  // namespace base
