// The classical table of critical values of the Wilcoxon signed-rank T (H0 rejected
// when min(W+, W-) is at most the value). One row per m: m, 5 %, 1 %; -1 for none.
#include "wilcoxon.h"

#include <iterator>

namespace base {
namespace {

struct TRow {
    int32_t m;
    int32_t fivePercent;
    int32_t onePercent;
};

constexpr TRow kRows[] = {
    { 6,  0, -1},
    { 7,  2, -1},
    { 8,  4,  0},  // the classical 4, not the strict exact 3
    { 9,  6,  2},
    {10,  8,  3},
    {11, 11,  5},
    {12, 14,  7},
    {13, 17, 10},
    {14, 21, 13},
    {15, 25, 16},
    {16, 30, 20},
    {17, 35, 23},
    {18, 40, 28},
    {19, 46, 32},
    {20, 52, 38},
};
static_assert(std::size(kRows) == 15);

}  // namespace

int32_t wilcoxonCriticalT(int32_t m, int32_t level) {
    for (const TRow& r : kRows)
        if (r.m == m) return level == 1 ? r.fivePercent : r.onePercent;
    return kNoCriticalValue;
}

}  // namespace base
