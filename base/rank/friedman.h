// Friedman test of k related treatments on n blocks (n = the count of sample 0),
// treatment j being sample j - 1, in the pieces the host combines. Every function
// refuses (nullopt or false, nothing changed) outside its limits: k from 1 to the
// chain's length, a block from 1 to n held by every treatment, null arrays,
// non-finite arguments.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// The k values of one block (1-based), ranked within the block: values ascending,
// their mid-ranks and treatment numbers. Keeps k as the length of the block's arrays.
bool friedmanBlock(double* values, double* ranks, double* treatments, int32_t k, int32_t block);

// The rank of the first of the last block's k values that equals x; nothing when none
// does.
std::optional<double> friedmanRank(const double* values, const double* ranks, double x);

// x^2, for a treatment's rank sum; nothing when x or x^2 is not finite.
std::optional<double> squaredRankSum(double x);

// Fr = 12 S / (k n (k + 1)) - 3 n (k + 1), without tie correction.
std::optional<double> friedmanStatistic(double s, int32_t k);

}  // namespace base
