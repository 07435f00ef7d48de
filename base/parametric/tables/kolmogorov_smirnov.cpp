// Percentage points of the two-sided one-sample Kolmogorov-Smirnov statistic D,
// Miller (1956), JASA 51, 111-121, to three decimals. One row per n: n, 5 %, 1 %.
#include "kolmogorov_smirnov.h"

#include <iterator>

#include "critical_row.h"

namespace base {
namespace {


constexpr CriticalRow kCriticalD[] = {
    { 1, 0.975, 0.995},
    { 2, 0.842, 0.929},
    { 3, 0.708, 0.829},
    { 4, 0.624, 0.734},  // the exact 1 % point for n = 4 is 0.7342 (Marsaglia, Tsang and Wang, 2003)
    { 5, 0.563, 0.669},
    { 6, 0.519, 0.617},
    { 7, 0.483, 0.576},
    { 8, 0.454, 0.542},
    { 9, 0.430, 0.513},
    {10, 0.409, 0.489},
    {11, 0.391, 0.468},
    {12, 0.375, 0.449},
    {13, 0.361, 0.432},
    {14, 0.349, 0.418},
    {15, 0.338, 0.404},
    {16, 0.327, 0.392},
    {17, 0.318, 0.381},
    {18, 0.309, 0.371},
    {19, 0.301, 0.361},
    {20, 0.294, 0.352},
    {21, 0.287, 0.344},
    {22, 0.281, 0.337},
    {23, 0.275, 0.330},
    {24, 0.269, 0.323},
    {25, 0.264, 0.317},
    {30, 0.242, 0.290},
    {35, 0.224, 0.269},
    {40, 0.210, 0.252},
    {45, 0.198, 0.238},
    {50, 0.188, 0.226},
};
static_assert(std::size(kCriticalD) == 30);

}  // namespace

double kolmogorovCriticalD(int32_t row, int32_t column) {
    if ((row != 1 && row != 2) || column < 1 || column > static_cast<int32_t>(std::size(kCriticalD))) return 0;
    const CriticalRow& r = kCriticalD[column - 1];
    return r.atLevel(row);
}

}  // namespace base
