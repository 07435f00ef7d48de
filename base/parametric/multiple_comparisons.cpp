// Statistics of the pairwise comparisons and the lookups of their published critical
// values (Harter's studentized range, Dunnett's two-sided table).
#include "multiple_comparisons.h"

#include <cmath>

#include "tables/dunnett.h"
#include "tables/studentized_range.h"

namespace base {
namespace {

// (m1 - m2) / sqrt(scale), the common form of both statistics.
std::optional<double> standardised(double mse, double m1, double m2, int32_t n1, int32_t n2, double scale) {
    if (n1 < 1 || n2 < 1 || !std::isfinite(mse) || !std::isfinite(m1) || !std::isfinite(m2)) return std::nullopt;
    const double term = mse * scale;
    if (!(term > 0) || !std::isfinite(term)) return std::nullopt;
    return (m1 - m2) / std::sqrt(term);
}

}  // namespace

std::optional<double> lsdStatistic(double mse, double m1, double m2, int32_t n1, int32_t n2) {
    return standardised(mse, m1, m2, n1, n2, 1.0 / n1 + 1.0 / n2);
}

std::optional<double> studentizedRangeStatistic(double mse, double m1, double m2, int32_t n1, int32_t n2) {
    const double sizes = static_cast<double>(n1) + n2;
    return standardised(mse, m1, m2, n1, n2, sizes / (2.0 * n1 * n2));
}

std::optional<double> tukeyCritical(int32_t df, int32_t k, int32_t level) {
    if (k < 2 || df < 1) return std::nullopt;
    return studentizedRangeCritical(k, df, level == 1);
}

std::optional<double> dunnettDifference(double mse, int32_t k, int32_t df, int32_t n1, int32_t n2, int32_t level) {
    if (k < 2 || df < 5 || n1 < 1 || n2 < 1 || !std::isfinite(mse) || mse < 0) return std::nullopt;
    const double sizes = static_cast<double>(n1) + n2;
    return dunnettCritical(k - 1, df, level == 1) * std::sqrt(2 * mse * sizes / (2.0 * n1 * n2));
}

}  // namespace base
