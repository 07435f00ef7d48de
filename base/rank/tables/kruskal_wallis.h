// Small-sample tables of the Kruskal-Wallis H for three groups of at most five.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// The value of the cells without an attainable 5 % point: no H reaches it.
inline constexpr double kUnreachableH = 100.0;

// 5 % critical H for three group sizes in any order whose largest is 3, 4 or 5;
// kUnreachableH for every other such cell. Nothing (nullopt) for a largest size
// outside 3 ... 5 or a size below 1.
std::optional<double> kruskalCriticalH(int32_t a, int32_t b, int32_t c);

// Tabulated probability of the largest tabulated H0 <= h in the row of the three sizes
// (any order); 1 when h is below every H0 of the row or the row does not exist.
double kruskalProbability(double h, int32_t a, int32_t b, int32_t c);

}  // namespace base
