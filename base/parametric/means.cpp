// Student and normal statistics for means, and the variance-ratio statistics.
#include "means.h"

#include <cmath>

#include "frame/loaders.h"

namespace base {
namespace {

// Sample i when it holds a loaded series.
const Sample* series(int i) {
    const Sample* s = sampleAt(i);
    // Every statistic below that reads the chain turns this null into nullopt, so a missing record
    // and a record without a series are refused alike.
    return s != nullptr && s->holdsSeries() ? s : nullptr;
}

// |difference| / scale where the scale may be 0: no difference at all is 0, not the
// NaN of 0 / 0; any other difference over a zero scale stays infinite.
double standardised(double difference, double scale) {
    return difference == 0 ? 0.0 : std::fabs(difference) / scale;
}

}  // namespace

std::optional<double> oneMeanStatistic(double mu0) {
    const Sample* s = series(0);
    if (s == nullptr || !std::isfinite(mu0)) return std::nullopt;
    // Mean 12, mu0 10, variance 8 and n = 2 give 2 / sqrt(4) = 1.
    return standardised(s->mean - mu0, std::sqrt(s->variance / s->n));
}

std::optional<double> twoMeansStatistic() {
    const Sample* a = series(0);
    const Sample* b = series(1);
    if (a == nullptr || b == nullptr) return std::nullopt;
    double v = 0;
    if (a->n >= 30 && b->n >= 30) {
        // Chosen by the stored n of both samples; 30 and 29 already go to the pooled branch.
        v = a->variance / a->n + b->variance / b->n;
    } else if (const double df = static_cast<double>(a->n) + b->n - 2; df > 0) {
        // With ssd 10 and 22 and n 4 and 6, df is 8, the pooled variance 4 and v = 4 (1/4 + 1/6) =
        // 1.67. With one value in each sample df is 0, v keeps its 0 and the result is 0.
        v = (a->ssd + b->ssd) / df * (1.0 / a->n + 1.0 / b->n);
    }
    return v > 0 ? std::fabs(a->mean - b->mean) / std::sqrt(v) : 0.0;
}

double twoVariancesRatio(double varianceA, double nA, double varianceB, double nB, bool largeSamples) {
    if (largeSamples) {
        const double df = nA + nB - 2;
        const double pooled = df > 0 ? ((nA - 1) * varianceA + (nB - 1) * varianceB) / df : 0.0;
        // Written as a negated test so that a NaN is caught as well as 0.
        if (!(pooled > 0)) return 0.0;
        return std::fabs(varianceA - varianceB) / (pooled * std::sqrt(2.0 / nA + 2.0 / nB));
    }
    // Ordering the two first makes the ratio independent of which sample comes first: 4 and 9 give
    // 2.25 either way.
    const double larger = std::fmax(varianceA, varianceB);
    const double smaller = std::fmin(varianceA, varianceB);
    return smaller > 0 ? larger / smaller : ZTK_ZERO_DIVISOR;
}

std::optional<double> twoVariancesStatistic(int nA, int nB) {
    const Sample* a = series(0);
    const Sample* b = series(1);
    if (a == nullptr || b == nullptr) return std::nullopt;
    // The host's nA and nB only pick the branch; the formula itself uses the stored n.
    return twoVariancesRatio(a->variance, a->n, b->variance, b->n, nA >= 30 && nB >= 30);
}

std::optional<double> pairedStatistic() {
    const Sample* d = series(2);
    if (d == nullptr) return std::nullopt;
    return d->sd > 0 ? std::fabs(d->mean) / (d->sd / std::sqrt(d->n)) : 0.0;
}

std::optional<double> pairedStatisticWithVariance(double v) {
    const Sample* d = series(2);
    if (d == nullptr || !std::isfinite(v) || v < 0) return std::nullopt;
    // The sample's own sd decides the 0 even though v does the scaling; v = 0 with a positive sd
    // goes on to standardised().
    return d->sd > 0 ? standardised(d->mean, std::sqrt(v / d->n)) : 0.0;
}

}  // namespace base
