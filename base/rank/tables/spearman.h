// Two-sided critical values of Spearman's rho for n = 5 ... 10 pairs.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// Row 1 ... 6 stands for n = 5 ... 10; column 1 gives n, 2 the 5 % point, 3 the 1 %
// point. Nothing outside the table and for the cell (n = 5, 1 %).
std::optional<double> spearmanCritical(int32_t row, int32_t column);

}  // namespace base
