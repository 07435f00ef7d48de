// Fisher's exact test on a 2 x 2 table a b / c d.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// Tables of the same margins count as being as extreme as the observed one when their
// probability is at most P0 (1 + kSameProbability): the same probability reached by
// another rounding path must not drop a table.
inline constexpr double kSameProbability = 1e-7;

// The p-value of the observed table. The smallest cell (the first of a, b, c, d among
// equal ones) orders the tables of the same margins. One-sided: the observed table
// and the tables with a smaller smallest cell that are at most as probable. Two-sided:
// every table of those margins at most as probable as the observed one. The counts
// are >= 0 with a total that fits in 32 bits.
double fisherPValue(int64_t a, int64_t b, int64_t c, int64_t d, bool twoSided);

// The test as the host calls it: mode 1 one-sided, 2 two-sided. Keeps the p-value as
// the last one. Refused (nothing kept, no value) for a negative count, a total above
// INT32_MAX or another mode.
std::optional<double> fisherTest(int32_t a, int32_t b, int32_t c, int32_t d, int32_t mode);

}  // namespace base
