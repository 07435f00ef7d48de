// Upper 5 % and 1 % points of the studentized range q(k, df).
#pragma once

#include <cstdint>

namespace base {

// The critical q for k means and df error degrees of freedom: the column of min(k, 10)
// and the row of df up to 20, else of the next tabulated df at or above it (24, 30,
// 40, 60, 120, infinity). onePercent selects the 1 % table. 0 for k < 2 or df < 1,
// where the tables have no value.
double studentizedRangeCritical(int32_t k, int32_t df, bool onePercent);

}  // namespace base
