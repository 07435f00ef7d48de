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
    const std::size_t n = values.size();
    const double dn = static_cast<double>(n);
    s.n = static_cast<int32_t>(n);
    s.entered.assign(values.begin(), values.end());
    double sum = 0;
    for (double x : values) sum += x;
    s.sumX = sum;
    s.mean = sum / dn;
    // One pass for the raw sum of squares (dot's four interleaved sums) and the centred
    // one (in order), each added up exactly as on its own.
    const double mean = s.mean;
    double q0 = 0, q1 = 0, q2 = 0, q3 = 0, dev2 = 0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const double a = values[i], b = values[i + 1], c = values[i + 2], d = values[i + 3];
        q0 += a * a;
        q1 += b * b;
        q2 += c * c;
        q3 += d * d;
        dev2 += (a - mean) * (a - mean);
        dev2 += (b - mean) * (b - mean);
        dev2 += (c - mean) * (c - mean);
        dev2 += (d - mean) * (d - mean);
    }
    for (; i < n; ++i) {
        q0 += values[i] * values[i];
        dev2 += (values[i] - mean) * (values[i] - mean);
    }
    s.sumX2 = (q0 + q1) + (q2 + q3);
    s.variance = dev2 / (dn - 1);
    s.sd = std::sqrt(s.variance);
    s.ssd = dev2;
    s.cv = s.mean != 0 ? s.sd / s.mean : 0.0;
    s.sem = s.sd / std::sqrt(dn);
    singleValueRule(s);
}

void computeColumnStatistics(core::Sample& s, std::span<const double> values) {
    core::computeStatistics(s, values);
    singleValueRule(s);
}

}  // namespace datan
