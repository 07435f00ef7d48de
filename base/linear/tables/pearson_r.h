// Two-sided critical values of Pearson's correlation coefficient, as the stepwise
// regression reads them.
#pragma once

#include <cstdint>

namespace base {

enum class CriticalLevel : uint8_t { onePercent, fivePercent, tenPercent };

// The critical r of a level at df degrees of freedom: df above 100 reads df = 100, a df
// between two tabulated points the tabulated df below it. Below df = 1 no test is
// possible and the answer is 1, which no usable correlation reaches.
double criticalR(CriticalLevel level, int32_t df);

}  // namespace base
