// Loaders of the sample store and the indexed walk of the accessors. Every function
// refuses a call outside the host's limits: it changes nothing and returns false
// (or null), and the export answers 0.
#pragma once

#include <cstdint>
#include <span>

#include "state.h"

namespace base {

// A quantitative series: n finite values, as the new head (append false) or after the
// last record. The sample cursor goes to the head.
bool loadSample(std::span<const double> values, bool append);

// One cell of a two-way table without repetition: a record with n = 1 and only its
// entered value; no statistics are computed.
bool loadCell(double value, bool append);

// A qualitative series with nObs label slots and m modality slots.
bool loadTable(int32_t nObs, int32_t m, bool append);
// A modality list with m label slots.
bool loadModalityList(int32_t m, bool append);

// Copies label (cut to 49 bytes) into a slot of table / list `index` of the chain.
bool setTableLabel(const char* label, int32_t slot, int32_t index);
bool setModalityLabel(const char* label, int32_t slot, int32_t index);

// Record i of the sample chain (i <= 0 is the head), moving the sample cursor along
// the walk; null when the chain has no record i.
Sample* walkTo(int32_t i);
// Record i without moving the cursor.
Sample* sampleAt(int32_t i);

// A record of one of the sample chains, with where it sits.
struct SamplePlace {
    SampleChainId chain;
    std::size_t position;
    Sample* record;  // null when the walk left its chain
};

// The walk of a chain selector: set 1, 2 and 3 start at the head of the sample chain,
// the factor 1 chain and the factor 2 chain, any other set at the record under the
// sample cursor; then i links are followed (none when i <= 0). Moves nothing: a
// caller that accepts the call puts the cursor on the place reached.
SamplePlace findBySelector(int32_t set, int32_t i);

}  // namespace base
