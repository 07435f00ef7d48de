// One row of a table of critical values, as the published tables print them: the
// sample size, then the 5 % and the 1 % point.
#pragma once

#include <cstdint>

namespace base {

struct CriticalRow {
    int32_t n;
    double fivePercent;
    double onePercent;

    // The point of a level: 1 is the 5 % point, 2 the 1 % point.
    constexpr double atLevel(int32_t level) const { return level == 1 ? fivePercent : onePercent; }
};

}  // namespace base
