// Critical values of Spearman's rank correlation, two-sided, to two decimals (the
// classical table; H0 rejected when |rho| reaches the value). One row per n: n, 5 %,
// 1 %; 0 marks the cell without a 1 % point.
#include "spearman.h"

#include <iterator>

#include "parametric/tables/critical_row.h"

namespace base {
namespace {

constexpr CriticalRow kRows[] = {
    { 5, 1.0,  0},
    { 6, 0.89, 1.0},
    { 7, 0.79, 0.93},
    { 8, 0.74, 0.88},
    { 9, 0.68, 0.83},
    {10, 0.65, 0.79},
};
static_assert(std::size(kRows) == 6);

}  // namespace

std::optional<double> spearmanCritical(int32_t row, int32_t column) {
    if (row < 1 || row > static_cast<int32_t>(std::size(kRows))) return std::nullopt;
    const CriticalRow& r = kRows[row - 1];
    double value = 0;
    switch (column) {
        case 1: value = r.n; break;
        case 2: value = r.fivePercent; break;
        case 3: value = r.onePercent; break;
        default: break;
    }
    if (value == 0) return std::nullopt;
    return value;
}

}  // namespace base
