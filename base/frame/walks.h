// The walks over the chains: an index passed by the host is a number of links from a
// chain's head (an index <= 0 reads the head) or from the record under a cursor. Each
// walk answers null when it leaves its chain.
#pragma once

#include <cstdint>

#include "state.h"

namespace base {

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

// Table t of the table chain counted from the record under the table cursor ("table
// A"; t <= 0 reads it), or null past the end.
QualTable* tableFromCursor(int32_t t);

// The modality list under its cursor, or null when it holds no modality.
const QualTable* currentModalityList();

}  // namespace base
