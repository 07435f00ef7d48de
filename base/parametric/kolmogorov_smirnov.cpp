// Kolmogorov-Smirnov test against a normal distribution: the empirical distribution
// at the ordered values of sample 0 and their standardised values, the largest
// signed difference to the host's normal probabilities, and the critical values.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "core/sort.h"
#include "frame/loaders.h"
#include "normality.h"
#include "tables/kolmogorov_smirnov.h"

namespace base {

std::optional<int32_t> empiricalAndStandardised(double* F, double* Z, double mu, double sigma, int32_t mode) {
    const Sample& s = state().samples.head();
    if (F == nullptr || Z == nullptr || !s.holdsSeries()) return std::nullopt;
    const bool hostParameters = mode == 1;
    if (hostParameters && !(std::isfinite(mu) && std::isfinite(sigma) && sigma > 0)) return std::nullopt;
    const double centre = hostParameters ? mu : s.mean;
    const double scale = hostParameters ? sigma : s.sd;
    const double n = static_cast<double>(s.n);
    const std::span<const double> sorted = s.ascending();
    for (std::size_t j = 0; j < sorted.size(); ++j) {
        F[j] = static_cast<double>(j + 1) / n;
        // A constant series has no scale; its values all sit at the centre.
        Z[j] = scale > 0 ? (sorted[j] - centre) / scale : 0.0;
    }
    return s.n;
}

bool sortHostValues(double* values, int32_t flag, int32_t i) {
    const Sample* s = sampleAt(i);
    if (s == nullptr || values == nullptr || !s->holdsSeries()) return false;
    const std::span<double> v(values, static_cast<std::size_t>(s->n));
    if (!std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); })) return false;
    core::sortValues(v);
    // flag 1 also asks for the record's own sorted array to be sorted again; it is
    // ascending whenever it is built, so there is nothing to do.
    (void)flag;
    return true;
}

std::optional<double> largestDifference(const double* A, const double* B, double* D) {
    const Sample& s = state().samples.head();
    if (A == nullptr || B == nullptr || D == nullptr || !s.holdsSeries()) return std::nullopt;
    double largest = 0;
    for (std::size_t j = 0; j < static_cast<std::size_t>(s.n); ++j) {
        D[j] = B[j] - A[j];
        if (std::fabs(D[j]) > std::fabs(largest)) largest = D[j];
    }
    return largest;
}

double criticalD(int32_t row, int32_t column, int32_t mode) {
    if (mode != 2 && mode != 3) return kolmogorovCriticalD(row, column);
    const Sample& s = state().samples.head();
    if (!s.holdsSeries()) return 0;
    const int32_t n = s.n;
    const double c = mode == 2 ? kKolmogorovLargeFivePercent : kKolmogorovLargeOnePercent;
    return c / std::sqrt(static_cast<double>(n));
}

}  // namespace base
