// Critical values of Friedman's chi-square statistic (the classical small-sample
// tables; each k's last row holds the chi-square quantile with k - 1 degrees of
// freedom). One row per cell: k, n, 5 %, 1 %; 0 marks a cell without a 1 % point.
#include "friedman.h"

#include <iterator>

namespace base {
namespace {

struct FriedmanCell {
    int32_t k;
    int32_t n;
    double fivePercent;
    double onePercent;
};

constexpr FriedmanCell kCells[] = {
    {3, 3, 6.0, 0},
    {3, 4, 6.5, 8.0},
    {3, 5, 6.4, 8.4},
    {3, 6, 7.0, 9.0},
    {3, 7, 7.14, 8.86},
    {3, 8, 6.25, 9.0},
    {3, 9, 6.22, 8.67},
    {3, 10, 6.2, 9.6},
    {3, 11, 6.54, 8.91},
    {3, 12, 6.17, 8.67},
    {3, 13, 6.0, 9.39},
    {3, 14, 5.99, 9.21},
    {4, 2, 6.0, 0},
    {4, 3, 7.4, 8.6},
    {4, 4, 7.8, 9.6},
    {4, 5, 7.8, 9.96},
    {4, 6, 7.6, 10.0},
    {4, 7, 7.8, 10.37},
    {4, 8, 7.5, 10.35},
    {4, 9, 7.82, 10.34},
    {5, 3, 8.53, 10.13},
    {5, 4, 8.8, 11.0},
    {5, 5, 8.96, 11.52},
    {5, 6, 9.49, 13.28},
};
static_assert(std::size(kCells) == 24);

}  // namespace

std::optional<double> friedmanCritical(int32_t k, int32_t n, int32_t level) {
    for (const FriedmanCell& c : kCells) {
        if (c.k != k || c.n != n) continue;
        const double value = level == 1 ? c.fivePercent : c.onePercent;
        if (value == 0) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

}  // namespace base
