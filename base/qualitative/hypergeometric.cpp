// Binomial and hypergeometric log-probabilities by Loader's saddle-point expansion:
// b(x; n, p) = sqrt(n / (2 pi x (n - x))) exp(d(n) - d(x) - d(n - x) - D(x, np) - D(n - x, nq)),
// with d the Stirling error and D the deviance term, both computed without cancellation.
#include "hypergeometric.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace base {
namespace {

// d(n) = log n! - (n + 1/2) log n + n - log sqrt(2 pi) for n = 1 .. 15, to 20 digits
// (mpmath, 40 digits: loggamma(n+1) - (n+0.5)*log(n) + n - log(2*pi)/2).
constexpr std::array<double, 16> kStirlingError = {
    0.0,
    0.08106146679532725822,   0.041340695955409294094,  0.027677925684998339149,
    0.020790672103765093112,  0.016644691189821192163,  0.013876128823070747999,
    0.011896709945891770095,  0.010411265261972096497,  0.0092554621827127329177,
    0.0083305634333628712565, 0.007573675487951840795,  0.0069428401072095298657,
    0.0064089941880042070684, 0.0059513701127588477356, 0.005554733551962801371,
};

// The Stirling error of a whole n >= 1. From 16 on, five terms of the asymptotic
// series 1/(12n) - 1/(360n^3) + 1/(1260n^5) - 1/(1680n^7) + 1/(1188n^9) leave an
// error below 1e-16.
double stirlingError(double n) {
    if (n < 16) return kStirlingError[static_cast<std::size_t>(n)];
    const double nn = n * n;
    return (1.0 / 12 - (1.0 / 360 - (1.0 / 1260 - (1.0 / 1680 - 1.0 / (1188 * nn)) / nn) / nn) / nn) / n;
}

// D(x, m) = x log(x / m) + m - x. Near x = m both parts cancel; there the series
// (x - m) v + 2x (v^3/3 + v^5/5 + ...) with v = (x - m) / (x + m) keeps every digit.
double deviance(double x, double m) {
    if (std::fabs(x - m) < 0.1 * (x + m)) {
        const double v = (x - m) / (x + m);
        const double v2 = v * v;
        double sum = (x - m) * v;
        double power = 2 * x * v;
        // |v| < 0.1, so every term is below a hundredth of the one before: the sum stops
        // changing within 20 terms.
        for (int j = 1; j < 40; ++j) {
            power *= v2;
            const double next = sum + power / (2 * j + 1);
            if (next == sum) break;
            sum = next;
        }
        return sum;
    }
    return x * std::log(x / m) + m - x;
}

constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();

}  // namespace

double logBinomialProbability(double x, double n, double p, double q) {
    if (n == 0) return x == 0 ? 0.0 : kMinusInfinity;
    if (p == 0) return x == 0 ? 0.0 : kMinusInfinity;
    if (q == 0) return x == n ? 0.0 : kMinusInfinity;
    // q^n and p^n: for a small p, log(q) would lose the digits of p.
    if (x == 0) return p < 0.1 ? -deviance(n, n * q) - n * p : n * std::log(q);
    if (x == n) return q < 0.1 ? -deviance(n, n * p) - n * q : n * std::log(p);
    const double exponent =
        stirlingError(n) - stirlingError(x) - stirlingError(n - x) - deviance(x, n * p) - deviance(n - x, n * q);
    const double logScale = std::log(2 * std::numbers::pi) + std::log(x) + std::log1p(-x / n);
    return exponent - 0.5 * logScale;
}

double logHypergeometricProbability(int64_t x, int64_t marked, int64_t drawn, int64_t total) {
    const int64_t unmarked = total - marked;
    if (x < 0 || x > marked || x > drawn || drawn - x > unmarked) return kMinusInfinity;
    if (total == 0) return 0.0;
    // C(marked, x) C(unmarked, drawn - x) / C(total, drawn) as three binomial
    // probabilities of one p: the powers of p and q cancel exactly.
    const double n = static_cast<double>(total);
    const double p = static_cast<double>(drawn) / n;
    const double q = static_cast<double>(total - drawn) / n;
    return logBinomialProbability(static_cast<double>(x), static_cast<double>(marked), p, q) +
           logBinomialProbability(static_cast<double>(drawn - x), static_cast<double>(unmarked), p, q) -
           logBinomialProbability(static_cast<double>(drawn), n, p, q);
}

}  // namespace base
