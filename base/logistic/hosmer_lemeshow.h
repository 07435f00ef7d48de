// The Hosmer-Lemeshow goodness-of-fit test over ten groups of ascending fitted
// probability.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace base {

struct HosmerLemeshow {
    double statistic = 0;
    double pValue = 1;
    int32_t groupsFilled = 0;
};

// Beyond this many observations at or below the largest probability of a tied run
// that a group boundary cuts, the exchange sort's O(n^2) passes give way to the
// stable order (2 10^8 comparisons at the limit).
inline constexpr std::size_t kExchangeSortLimit = 20000;

// The observations sorted by fitted probability in the order of the fit's exchange
// sort (for a, for b > a, exchange when p_a > p_b), which the stable order gives unless
// a run of equal probabilities with both responses straddles a group boundary (a NaN
// sorts after every number in it, -0 counts as +0), fall into ten groups
// of ceil(n / 10) consecutive places, the last ones possibly short or empty. The
// statistic adds (O - E)^2 / E over the responses 1 and 0 of every group, a term with
// E exactly 0 left out; its reference is chi-square with (groups filled - 2) degrees
// of freedom, and pValue is 1 when fewer than three groups are filled. A response
// counts as 1 only when it equals 1. Throws std::bad_alloc.
HosmerLemeshow hosmerLemeshow(std::span<const double> fitted, std::span<const int32_t> response);

}  // namespace base
