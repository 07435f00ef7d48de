// Kendall's tau-b of two paired series (samples 0 = X and 1 = Y, paired by entry
// position; n is the count of sample 0), in the pieces the host combines. S, the tied
// pair counts and n(n - 1)/2 pass through 32-bit integers, which hold them up to
// n = 65,536: every function refuses a larger n (nullopt, nothing changed), as it
// refuses a missing or short series, a null array or a non-finite value.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

inline constexpr int32_t kKendallLargestN = 65536;

// The first n values of a sample ascending into values, their mid-ranks and their
// 1-based entry positions. The ranking of sample 0 is kept as the ordering series.
bool kendallRanking(double* values, double* ranks, double* positions, int32_t sampleIndex);

// Puts a, b and keys in the order of keyOrder: afterwards keys[i] = keyOrder[i] and
// a[i], b[i] are the entries that went with that key. keys and keyOrder must both be
// the positions 1 ... n in some order. Returns n.
std::optional<int32_t> kendallAlign(double* a, double* b, const double* keyOrder, double* keys);

// S = sum over pairs i < j of sign(ranks[j] - ranks[i]), n ranks. A pair tied in the
// ordering series kept by the last ranking of sample 0 counts 0 when that ranking has
// n entries; without one every pair counts. O(n log n) by merge counting.
std::optional<int32_t> kendallScore(const double* ranks);

// Number of tied pairs, sum of t(t - 1)/2 over the runs of t equal consecutive values.
std::optional<int32_t> kendallTiedPairs(const double* sortedRanks);

// tau_b = S / (sqrt(N0 - Tx) sqrt(N0 - Ty)), N0 = n(n - 1)/2; 0 when a factor under a
// root is not positive.
std::optional<double> kendallTau(int32_t s, int32_t tx, int32_t ty);

// P(S' >= s) from the exact table for n = 4 ... 10.
std::optional<double> kendallTailProbability(int32_t s);

// tau / sqrt(2 (2n + 5) / (9 n (n - 1))).
std::optional<double> kendallNormalScore(double tau);

}  // namespace base
