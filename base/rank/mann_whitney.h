// Mann-Whitney test of two independent groups: samples 0 (group 1) and 1 (group 2),
// values in entry order. Every function refuses (nullopt or false, nothing changed)
// when a group is missing or empty, an array is null, or the pooled count passes
// INT32_MAX.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// min(n1, n2); keeps it as nSmall with nDiff = |n1 - n2|.
std::optional<int32_t> mannWhitneySizes();

// The pooled values ascending into values, their mid-ranks into ranks and their group
// numbers (1.0, 2.0) into groups, N = n1 + n2 entries each.
bool mannWhitneyRanks(double* values, double* ranks, double* groups);

// Ua = R1 - n1(n1 + 1)/2 and Ub = R2 - n2(n2 + 1)/2 from N ranks and group numbers.
bool mannWhitneyU(const double* ranks, const double* groups);

// |U - n1 n2 / 2| / sqrt(n1 n2 (N + 1) / 12) with U = min(Ua, Ub); no continuity or
// tie correction.
std::optional<double> mannWhitneyNormalScore();

// The exact critical U of the cell (nSmall, nSmall + nDiff) kept by the last
// mannWhitneySizes; level 1 is 5 %, any other 1 %. kNoCriticalValue (-1) outside the
// table.
int32_t mannWhitneyCritical(int32_t level);

}  // namespace base
