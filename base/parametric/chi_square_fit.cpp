// Chi-square goodness of fit of the histogram classes to a normal distribution:
// standardised class limits, whole expected counts from the host's normal
// probabilities, the merging of classes expected to hold fewer than 5 values, and
// the statistic (no continuity correction).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "frame/loaders.h"
#include "normality.h"

namespace base {
namespace {

constexpr double kSmallClass = 5;  // classes expected to hold fewer values are merged

Sample* classedSample(int32_t i) {
    Sample* s = sampleAt(i);
    return s != nullptr && s->holdsSeries() && s->classCount >= 2 ? s : nullptr;
}

// Rounds half up: truncated towards zero, plus one when the dropped fraction is at
// least 0.5. Kept in doubles, so that no value can overflow an integer.
double roundHalfUp(double x) {
    const double t = std::trunc(x);
    return x - t >= 0.5 ? t + 1 : t;
}

// The three arrays of a class table, K classes each.
struct ClassTable {
    double* bounds;
    double* expected;
    int32_t* observed;
    int32_t k;

    bool small(int32_t j) const { return expected[j] < kSmallClass; }

    // Class `into` + 1 joins class `into`, which takes its upper limit; the classes
    // after it move down one place.
    void merge(int32_t into) {
        const auto at = static_cast<std::size_t>(into);
        const auto end = static_cast<std::size_t>(k);
        expected[at] += expected[at + 1];
        observed[at] += observed[at + 1];
        bounds[at] = bounds[at + 1];
        std::copy(expected + at + 2, expected + end, expected + at + 1);
        std::copy(observed + at + 2, observed + end, observed + at + 1);
        std::copy(bounds + at + 2, bounds + end, bounds + at + 1);
        --k;
    }
};

}  // namespace

std::optional<int32_t> standardiseLimits(double* z, const double* bounds, int32_t i) {
    const Sample* s = classedSample(i);
    if (s == nullptr || z == nullptr || bounds == nullptr) return std::nullopt;
    const auto inner = static_cast<std::size_t>(s->classCount - 1);
    for (std::size_t j = 0; j < inner; ++j) z[j] = s->sd > 0 ? (bounds[j] - s->mean) / s->sd : 0.0;
    return s->classCount - 1;
}

bool expectedCounts(const double* P, double* expected, int32_t i) {
    const Sample* s = classedSample(i);
    if (s == nullptr || P == nullptr || expected == nullptr) return false;
    const auto inner = static_cast<std::size_t>(s->classCount - 1);
    if (!std::all_of(P, P + inner, [](double p) { return std::isfinite(p); })) return false;
    const double n = static_cast<double>(s->n);
    double below = 0;  // P of the previous limit, read before expected is written
    double assigned = 0;
    for (std::size_t j = 0; j < inner; ++j) {
        const double p = P[j];
        expected[j] = roundHalfUp(n * (j == 0 ? p : p - below));
        assigned += expected[j];
        below = p;
    }
    expected[inner] = n - assigned;
    return true;
}

std::optional<int32_t> mergeSmallClasses(double* bounds, double* expected, int32_t* observed, int32_t i) {
    Sample* s = classedSample(i);
    if (s == nullptr || bounds == nullptr || expected == nullptr || observed == nullptr) return std::nullopt;
    // Every merged observed count is a partial sum of these; it must fit in 32 bits.
    int64_t magnitude = 0;
    for (int32_t j = 0; j < s->classCount; ++j) magnitude += std::llabs(observed[j]);
    if (magnitude > INT32_MAX) return std::nullopt;

    ClassTable t{bounds, expected, observed, s->classCount};
    int32_t lo = 0, hi = t.k - 1;
    // The first pass always runs its low-end step, so 4 classes can end as 3.
    do {
        const bool lowMerged = t.small(lo) && t.small(lo + 1);
        if (lowMerged) {
            t.merge(lo);
            --hi;
        }
        if (t.k <= 4) break;
        // Low-end merges alone can bring hi down to the first class, which has no
        // class below it to merge with.
        if (hi >= 1 && t.small(hi) && t.small(hi - 1)) t.merge(hi - 1);
        if (t.k <= 4) break;
        if (!lowMerged) ++lo;
        --hi;
        if (lo == hi) {
            if (lo < t.k / 2) {
                if (t.small(lo)) t.merge(lo);
            } else if (t.small(lo)) {
                t.merge(lo - 1);
            }
            break;
        }
    } while (t.k > 4 && lo < hi);
    s->classCount = t.k;
    return t.k;
}

std::optional<double> chiSquare(const double* expected, const int32_t* observed, int32_t i) {
    const Sample* s = sampleAt(i);
    if (s == nullptr || expected == nullptr || observed == nullptr || s->classCount < 1) return std::nullopt;
    double chi2 = 0;
    for (std::size_t j = 0; j < static_cast<std::size_t>(s->classCount); ++j)
        if (expected[j] > 0) {
            const double gap = expected[j] - observed[j];
            chi2 += gap * gap / expected[j];
        }
    return chi2;
}

}  // namespace base
