// Pairwise comparisons of group means after a one-way analysis of variance: Fisher's
// least significant difference, Tukey-Kramer's studentized range and Dunnett's
// comparisons with a control. The host passes the residual mean square, the means and
// the group sizes; nothing is read from the chains.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// (m1 - m2) / sqrt(MSE (1/n1 + 1/n2)), signed. Refused for a group size below 1, a
// non-finite argument or a variance term that is not positive.
std::optional<double> lsdStatistic(double mse, double m1, double m2, int32_t n1, int32_t n2);

// (m1 - m2) / sqrt(MSE (n1 + n2) / (2 n1 n2)), the observed studentized range of two
// means of a Tukey-Kramer comparison, signed.
std::optional<double> studentizedRangeStatistic(double mse, double m1, double m2, int32_t n1, int32_t n2);

// Critical q of the tables for k means and df degrees of freedom; level 1 is 1 %, any
// other 5 %. Refused where the tables have no value (k < 2, df < 1).
std::optional<double> tukeyCritical(int32_t df, int32_t k, int32_t level);

// Dunnett's critical difference d(k - 1, df) sqrt(MSE (1/n1 + 1/n2)) for k groups
// counting the control; level 1 is 1 %, any other 5 %. Refused for k < 2, df < 5, a
// group size below 1 or an MSE that is negative or not finite.
std::optional<double> dunnettDifference(double mse, int32_t k, int32_t df, int32_t n1, int32_t n2, int32_t level);

}  // namespace base
