// The Hosmer-Lemeshow goodness-of-fit test over ten groups of ascending fitted
// probability.
#pragma once

#include <cstdint>
#include <span>

namespace base {

struct HosmerLemeshow {
    double statistic = 0;
    double pValue = 1;
    int32_t groupsFilled = 0;
};

// The observations sorted by fitted probability (a stable sort: equal probabilities
// keep their observation order; a NaN sorts after every number, -0 counts as +0) fall into ten groups
// of ceil(n / 10) consecutive places, the last ones possibly short or empty. The
// statistic adds (O - E)^2 / E over the responses 1 and 0 of every group, a term with
// E exactly 0 left out; its reference is chi-square with (groups filled - 2) degrees
// of freedom, and pValue is 1 when fewer than three groups are filled. A response
// counts as 1 only when it equals 1. Throws std::bad_alloc.
HosmerLemeshow hosmerLemeshow(std::span<const double> fitted, std::span<const int32_t> response);

}  // namespace base
