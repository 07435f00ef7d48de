/*
 * Fills Sample records from a run of values, either with moments alone or through the shared full
 * pass. Both routes end in the same single-value rule, which must run last because it overwrites
 * results already computed. The dot product also serves the matrix products.
 */
#include "statistics.h"

#include <cmath>
#include <limits>

namespace datan {
namespace {

// 0 / 0 for a single value: the shared pass gives 0 for n < 2, this library keeps the
// quotient.
void singleValueRule(core::Sample& s) {
    if (s.n >= 2) return;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    s.variance = s.sd = s.ssd = s.cv = s.sem = nan;
}

}  // namespace

double dot(std::span<const double> a, std::span<const double> b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::size_t i = 0;
    // Ten values take two rounds of four, and the last two go to s0. Changing this grouping can
    // change the last digits of results.
    for (; i + 4 <= n; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    for (; i < n; ++i) s0 += a[i] * b[i];
    return (s0 + s1) + (s2 + s3);
}

void computeColumnMoments(core::Sample& s, std::span<const double> values) {
    const double dn = static_cast<double>(values.size());
    s.n = static_cast<int32_t>(values.size());
    double sum = 0;
    for (double x : values) sum += x;
    s.sumX = sum;
    s.sumX2 = dot(values, values);
    s.mean = sum / dn;
    // A second pass over deviations avoids the cancellation of subtracting two large sums.
    double dev2 = 0;
    for (double x : values) dev2 += (x - s.mean) * (x - s.mean);
    s.variance = dev2 / (dn - 1);
    s.sd = std::sqrt(s.variance);
    s.ssd = dev2;
    // A zero mean gives 0 instead of a division by zero.
    s.cv = s.mean != 0 ? s.sd / s.mean : 0.0;
    s.sem = s.sd / std::sqrt(dn);
    s.entered.assign(values.begin(), values.end());
    singleValueRule(s);
}

void computeColumnStatistics(core::Sample& s, std::span<const double> values) {
    core::computeStatistics(s, values);
    singleValueRule(s);
}

}  // namespace datan
