// The rows of error degrees of freedom that the published multiple-comparison tables
// print: every df up to 20, then 24, 30, 40, 60, 120 and infinity.
#pragma once

#include <cstdint>
#include <limits>

namespace base {

inline constexpr int32_t kInfiniteDf = std::numeric_limits<int32_t>::max();

// The tabulated df at or above df: df itself up to 20, then the next printed row.
constexpr int32_t tabulatedDf(int32_t df) {
    if (df <= 20) return df;
    for (int32_t row : {24, 30, 40, 60, 120})
        if (df <= row) return row;
    return kInfiniteDf;
}

}  // namespace base
