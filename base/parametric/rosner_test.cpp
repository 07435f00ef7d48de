// Rosner (1983), Technometrics 25, 165-172. The ten largest deviations are selected in
// one pass (an insertion into a list of ten), not by sorting all n; the reduced samples
// are the values outside that list plus the tail of the list, so their means and sums
// of squares come from the list's complement, computed once about its own mean, merged
// with the listed values one at a time (Chan, Golub and LeVeque's pairwise update).
#include "rosner_test.h"

#include <algorithm>
#include <cmath>

#include "frame/state.h"
#include "student_quantile.h"
#include "tables/rosner.h"

namespace base {
namespace {

constexpr double kAlpha = 0.05;
constexpr int32_t kTabulatedUpTo = 500;

// Count, mean and centred sum of squares of a set of values.
struct Moments {
    double count = 0;
    double mean = 0;
    double m2 = 0;

    void add(double x) {
        count += 1;
        const double delta = x - mean;
        mean += delta / count;
        m2 += delta * (x - mean);
    }
};

}  // namespace

double rosnerExactCritical(int32_t n, int32_t k) {
    const double rest = static_cast<double>(n) - k;  // n - k
    const double t = studentUpperQuantile(kAlpha / (2 * (rest + 1)), rest - 1);
    return rest * t / std::sqrt((rest - 1 + t * t) * (rest + 1));
}

double rosnerCritical(int32_t n, int32_t k) {
    return n <= kTabulatedUpTo ? rosnerTabulatedCritical(n, k) : rosnerExactCritical(n, k);
}

std::optional<RosnerResult> rosnerTest() {
    const Sample& s = state().samples.head();
    if (!s.holdsSeries() || s.n <= kRosnerMaxOutliers) return std::nullopt;
    const auto& x = s.entered;
    const double mean = s.mean;

    // The ten largest deviations, kept in decreasing order. A value joins only when its
    // deviation is strictly larger than one listed, so equal deviations stay in entry
    // order.
    RosnerResult result;
    std::array<double, kRosnerMaxOutliers> deviation{};
    int32_t listed = 0;
    for (std::size_t p = 0; p < x.size(); ++p) {
        const double dev = std::fabs(x[p] - mean);
        if (listed == kRosnerMaxOutliers && !(dev > deviation[kRosnerMaxOutliers - 1])) continue;
        int32_t at = listed < kRosnerMaxOutliers ? listed++ : kRosnerMaxOutliers - 1;
        for (; at > 0 && dev > deviation[static_cast<std::size_t>(at - 1)]; --at) {
            deviation[static_cast<std::size_t>(at)] = deviation[static_cast<std::size_t>(at - 1)];
            result.values[static_cast<std::size_t>(at)] = result.values[static_cast<std::size_t>(at - 1)];
            result.positions[static_cast<std::size_t>(at)] = result.positions[static_cast<std::size_t>(at - 1)];
        }
        deviation[static_cast<std::size_t>(at)] = dev;
        result.values[static_cast<std::size_t>(at)] = x[p];
        result.positions[static_cast<std::size_t>(at)] = static_cast<int32_t>(p + 1);
    }

    // The values outside the list, about their own mean (two passes for accuracy).
    double sum = 0;
    for (double v : x) sum += v;
    for (double v : result.values) sum -= v;
    const double restCount = static_cast<double>(x.size()) - kRosnerMaxOutliers;
    double restMean = sum / restCount;
    // Listed positions, to leave them out of the pass.
    std::array<int32_t, kRosnerMaxOutliers> skip = result.positions;
    std::sort(skip.begin(), skip.end());
    double correction = 0;
    double m2 = 0;
    std::size_t next = 0;
    for (std::size_t p = 0; p < x.size(); ++p) {
        if (next < skip.size() && static_cast<std::size_t>(skip[next]) == p + 1) {
            ++next;
            continue;
        }
        const double d = x[p] - restMean;
        correction += d;
        m2 += d * d;
    }
    m2 -= correction * correction / restCount;
    restMean += correction / restCount;

    // Reduced sample k: the rest plus listed values k ... 10 (1-based). Built from k = 10
    // down, adding one listed value at each step, as the test runs.
    Moments reduced{restCount, restMean, m2};
    for (int32_t k = kRosnerMaxOutliers; k >= 1; --k) {
        const double value = result.values[static_cast<std::size_t>(k - 1)];
        reduced.add(value);
        const double sd = std::sqrt(reduced.m2 / (reduced.count - 1));
        const double r = sd > 0 ? std::fabs(value - reduced.mean) / sd : 0.0;
        if (r > rosnerCritical(s.n, k)) {
            result.count = k;
            return result;
        }
    }
    return result;
}

}  // namespace base
