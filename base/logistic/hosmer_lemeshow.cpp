// Hosmer-Lemeshow test: a stable O(n log n) sort of the fitted probabilities, then ten
// groups of ceil(n / 10) consecutive observations.
#include "hosmer_lemeshow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "distributions.h"

namespace base {

HosmerLemeshow hosmerLemeshow(std::span<const double> fitted, std::span<const int32_t> response) {
    struct Pair {
        double p;
        int32_t y;
    };
    const std::size_t n = std::min(fitted.size(), response.size());
    std::vector<Pair> pairs(n);
    for (std::size_t i = 0; i < n; ++i) pairs[i] = {fitted[i], response[i]};
    // A strict weak order with every NaN equivalent to every other and above all numbers.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return a.p < b.p || (std::isnan(b.p) && !std::isnan(a.p));
    });
    const std::size_t g = (n + 9) / 10;
    HosmerLemeshow hl;
    double statistic = 0;
    for (std::size_t r = 0; r < 10; ++r) {
        const std::size_t begin = r * g;
        if (begin >= n) break;
        const std::size_t end = std::min(begin + g, n);
        double o1 = 0, o0 = 0, e1 = 0, e0 = 0;
        for (std::size_t i = begin; i < end; ++i) {
            (pairs[i].y == 1 ? o1 : o0) += 1;
            e1 += pairs[i].p;
            e0 += 1 - pairs[i].p;
        }
        if (e1 != 0) statistic += (o1 - e1) * (o1 - e1) / e1;
        if (e0 != 0) statistic += (o0 - e0) * (o0 - e0) / e0;
        ++hl.groupsFilled;
    }
    hl.statistic = statistic;
    hl.pValue = hl.groupsFilled > 2 ? chiSquareUpper(hl.groupsFilled - 2, statistic) : 1.0;
    return hl;
}

}  // namespace base
