// Critical values of the one-sample Kolmogorov-Smirnov statistic D (two-sided).
#pragma once

#include <cstdint>

namespace base {

// Row 1 = 5 % level, row 2 = 1 % level; columns 1 ... 25 are the sample sizes 1 ... 25,
// columns 26 ... 30 the sizes 30, 35, 40, 45 and 50. 0 outside the table.
double kolmogorovCriticalD(int32_t row, int32_t column);

// Large-sample approximations c / sqrt(n) of the 5 % and 1 % points.
inline constexpr double kKolmogorovLargeFivePercent = 1.36;
inline constexpr double kKolmogorovLargeOnePercent = 1.63;

}  // namespace base
