// The largest working arrays (the clustering's triangle, a table of distances, a
// square of the table's rows) are refused when they would not fit in memory: where
// the system hands out address space it cannot back, filling such an array would end
// the host's process instead of refusing the call.
#pragma once

#include <cstdint>

namespace datan {

// True when count doubles may be allocated: they fit in the address space and take at
// most half of the physical memory.
bool doublesFit(uint64_t count);

}  // namespace datan
