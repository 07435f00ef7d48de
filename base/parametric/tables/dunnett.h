// Two-sided 5 % and 1 % critical values d(p, df) of Dunnett's comparisons with a control.
#pragma once

#include <cstdint>

namespace base {

// d for p treatments compared with one control and df error degrees of freedom: the
// column of p up to 12, 15 for p = 13 ... 15, 20 above; the row of df for 5 ... 20, else
// of the next tabulated df at or above it. 0 for p < 1 or df < 5.
double dunnettCritical(int32_t p, int32_t df, bool onePercent);

}  // namespace base
