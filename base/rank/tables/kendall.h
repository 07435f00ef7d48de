// Exact upper-tail probabilities of Kendall's score S for n = 4 ... 10.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// P(S' >= s) for n values without ties, three significant digits; nothing outside
// n = 4 ... 10, for s < 0, beyond n(n - 1)/2 or of the wrong parity.
std::optional<double> kendallUpperTail(int32_t n, int32_t s);

}  // namespace base
