// Critical values of the Mann-Whitney U at the two-sided 5 % and 1 % levels.
#pragma once

#include <cstdint>

#include "critical_values.h"

namespace base {

// The critical U of the cell (smaller size, larger size); level 1 is 5 %, any other
// level 1 %. kNoCriticalValue outside the table and where no u qualifies.
int32_t mannWhitneyCriticalU(int32_t small, int32_t large, int32_t level);

}  // namespace base
