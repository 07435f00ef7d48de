// Shapiro-Wilk W (Shapiro and Wilk 1965): the square of the weighted sum of the
// ordered differences x_(n-j+1) - x_(j), with the coefficients of their Table 5, over
// the sum of squared deviations.
#include <cstddef>

#include "frame/loaders.h"
#include "normality.h"
#include "tables/shapiro_wilk.h"

namespace base {

std::optional<double> shapiroWilk(int32_t i, int32_t k, double* d, double* a) {
    const Sample* s = sampleAt(i);
    if (s == nullptr || d == nullptr || a == nullptr || !s->holdsSeries()) return std::nullopt;
    const int32_t n = s->n;
    if (n > kShapiroWilkLargestN || k < 0 || k > n / 2) return std::nullopt;
    const std::span<const double> x = s->ascending();
    double b = 0;
    for (int32_t j = 1; j <= k; ++j) {
        const auto at = static_cast<std::size_t>(j - 1);
        a[at] = shapiroWilkCoefficient(j, n);
        d[at] = x[static_cast<std::size_t>(n - j)] - x[at];
        b += a[at] * d[at];
    }
    double ss = 0;
    for (double v : x) ss += (v - s->mean) * (v - s->mean);
    return ss > 0 ? b * b / ss : 0.0;
}

}  // namespace base
