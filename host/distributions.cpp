// Incomplete beta by its continued fraction (modified Lentz), Student's t from it,
// and the t quantile by bisection on the tail, which is monotone.
#include "distributions.h"

#include <cmath>
#include <limits>

namespace host {
namespace {

// Evaluates only the fraction; incompleteBeta supplies the factor in front. Each pass applies two
// coefficients, and h gathers the product of the ratios d * c. Denominators near zero are replaced
// by kTiny so that the next division stays finite.
double betaContinuedFraction(double a, double b, double x) {
    constexpr double kTiny = 1e-300;
    constexpr double kEps = 1e-16;
    double c = 1, d = 1 - (a + b) * x / (a + 1);
    if (std::fabs(d) < kTiny) d = kTiny;
    d = 1 / d;
    double h = d;
    for (int m = 1; m <= 10000; ++m) {
        const double m2 = 2.0 * m;
        double aa = m * (b - m) * x / ((a + m2 - 1) * (a + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = 1 + aa / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        h *= d * c;
        aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1));
        d = 1 + aa * d;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = 1 + aa / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        // Doubles just below 1 are about 1.1e-16 apart, so this stops only once step is exactly 1;
        // otherwise the pass limit ends the loop.
        if (std::fabs(step - 1) < kEps) break;
    }
    return h;
}

}  // namespace

double incompleteBeta(double a, double b, double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    // Summing logarithms avoids the overflow that the gamma functions themselves would reach for
    // large a or b.
    const double front =
        std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
    // The fraction converges fast only below the mean of the beta distribution.
    if (x < (a + 1) / (a + b + 2)) return front * betaContinuedFraction(a, b, x) / a;
    // Uses I_x(a, b) = 1 - I_(1-x)(b, a). The front factor is unchanged by that swap, so it serves
    // both branches.
    return 1 - front * betaContinuedFraction(b, a, 1 - x) / b;
}

double studentUpperTail(double t, double df) {
    // The beta value covers both tails, hence the half. For t = 1 and df = 1, x is 0.5, the beta
    // value 0.5 and the tail 0.25.
    const double tail = 0.5 * incompleteBeta(df / 2, 0.5, df / (df + t * t));
    return t >= 0 ? tail : 1 - tail;
}

double studentQuantileUpper(double p, double df) {
    // Written as negated comparisons so that NaN arguments are caught too.
    if (!(p > 0 && p < 1) || !(df > 0)) return std::numeric_limits<double>::quiet_NaN();
    // The bounds double until they enclose the answer. For p = 0.025 and df = 1, hi goes 1, 2, 4,
    // 8, 16 around 12.7.
    double lo = -1, hi = 1;
    while (studentUpperTail(lo, df) < p) lo *= 2;
    while (studentUpperTail(hi, df) > p) hi *= 2;
    // The tolerance is relative, so it shrinks to nothing when the quantile is 0, as for p = 0.5;
    // the count of 200 then ends the search.
    for (int i = 0; i < 200 && hi - lo > 1e-15 * std::fabs(hi); ++i) {
        const double mid = (lo + hi) / 2;
        (studentUpperTail(mid, df) > p ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace host
