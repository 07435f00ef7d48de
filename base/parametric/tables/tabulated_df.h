// The rows of error degrees of freedom that the published multiple-comparison tables
// print: every df up to 20, then 24, 30, 40, 60, 120 and infinity.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace base {

inline constexpr int32_t kInfiniteDf = std::numeric_limits<int32_t>::max();

// The tabulated df at or above df: df itself up to 20, then the next printed row.
constexpr int32_t tabulatedDf(int32_t df) {
    if (df <= 20) return df;
    for (int32_t row : {24, 30, 40, 60, 120})
        if (df <= row) return row;
    return kInfiniteDf;
}

// The row of a table printed by df (rows hold a member df, the last one kInfiniteDf)
// that a df at or above 1 reads.
template <typename Row>
const Row& tabulatedRow(std::span<const Row> rows, int32_t df) {
    const int32_t wanted = tabulatedDf(df);
    return *std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.df >= wanted; });
}

}  // namespace base
