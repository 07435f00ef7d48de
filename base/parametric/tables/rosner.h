// Critical values lambda(n, k) of Rosner's generalized extreme studentized deviate
// test at the 5 % level, k = 1 ... 10.
#pragma once

#include <cstdint>

namespace base {

// The tabulated lambda for n <= 500: c0 - (c2 k^2 + c1 k) from the fitted rows up to
// n = 200, the printed constants from 201 to 500. Above 500 the exact value is
// computed instead (see rosnerExactCritical).
double rosnerTabulatedCritical(int32_t n, int32_t k);

}  // namespace base
