// Critical values of the Wilcoxon signed-rank statistic T at the two-sided 5 % and 1 %
// levels, for m = 6 ... 20 non-zero differences.
#pragma once

#include <cstdint>

#include "critical_values.h"

namespace base {

// The critical T for m differences; level 1 is 5 %, any other level 1 %.
// kNoCriticalValue outside m = 6 ... 20 and where the table has none.
int32_t wilcoxonCriticalT(int32_t m, int32_t level);

}  // namespace base
