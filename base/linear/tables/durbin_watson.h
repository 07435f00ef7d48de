// The 5 % bounds of the Durbin-Watson test for one explanatory variable.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

struct DurbinWatsonBounds {
    double dL;
    double dU;
};

// The row of n: n = 15 ... 40 one by one, then the next tabulated n at or above it
// (45, 50, ..., 100), n >= 96 reading the n = 100 row. None below n = 15.
std::optional<DurbinWatsonBounds> durbinWatsonBounds(int32_t n);

}  // namespace base
