// Small-sample critical values of Friedman's statistic for k = 3, 4, 5 treatments.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// The critical value for k treatments and n blocks; level 1 is 5 %, any other 1 %.
// Nothing outside the table and for its two cells without a 1 % point.
std::optional<double> friedmanCritical(int32_t k, int32_t n, int32_t level);

}  // namespace base
