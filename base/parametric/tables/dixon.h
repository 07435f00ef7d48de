// Critical values of Dixon's ratios r10, r11, r21 and r22 for n = 3 ... 25.
#pragma once

#include <cstdint>

namespace base {

// The critical ratio for n values at a level: 1 = 5 %, 2 = 2 %, 3 = 1 %, any other
// value 0.5 %. 0 for n outside 3 ... 25, where the table has no value.
double dixonCritical(int32_t n, int32_t level);

}  // namespace base
