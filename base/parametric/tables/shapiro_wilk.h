// Tables of the W test for normality (Shapiro and Wilk 1965): the coefficients of the
// ordered differences and the percentage points of W, for n = 2 ... 50 values.
#pragma once

#include <cstdint>

namespace base {

inline constexpr int32_t kShapiroWilkLargestN = 50;

// Coefficient a_(n-i+1) of the i-th difference x_(n-i+1) - x_(i), for i = 1 ... n/2
// and n = 2 ... 50; 0 for every other (i, n).
double shapiroWilkCoefficient(int32_t i, int32_t n);

// Percentage point of W for a sample of row + 4 values (row 1 ... 46); column 1 is the
// 5 % point, column 2 the 1 % point. 0 outside the table.
double shapiroWilkCriticalW(int32_t row, int32_t column);

}  // namespace base
