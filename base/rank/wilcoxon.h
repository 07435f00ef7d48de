// Wilcoxon signed-rank test of paired series, on their differences loaded as sample
// 2. Every function refuses (nothing changed) when sample 2 is missing or empty or an
// array is null.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// Ranks the m non-zero differences by absolute value: absDiffs (ascending), ranks and
// signs (+1, -1), m entries each. Sample 2 then holds the m non-zero differences, in
// their order, so that later readers see m. Sets tiesFound when equal absolute
// differences occur. Returns m (0 when every difference is 0; sample 2 is then empty).
std::optional<int32_t> signedRanks(double* absDiffs, double* ranks, double* signs);

// W+, W-, their minimum, the critical values for m = the count of sample 2, and the
// normal score, from m ranks and signs.
bool signedRankSums(const double* ranks, const double* signs);

}  // namespace base
