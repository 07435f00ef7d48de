// Least-squares line of one pair of series, on the shared cross products and Fisher's
// z interval of the correlation.
#include "pair_fit.h"

#include <cmath>

#include "correlation.h"

namespace base {
std::optional<PairFit> fitPair(RegressionResults fit, const core::Sample& x, const core::Sample& y, double tQuantile) {
    const int32_t n = y.n;
    if (n < 4 || !x.holdsSeries() || !y.holdsSeries() || x.n != n || x.entered.size() != static_cast<std::size_t>(n) ||
        y.entered.size() != static_cast<std::size_t>(n) || !(x.ssd > 0) || !(y.ssd > 0))
        return std::nullopt;
    const double q = intervalQuantile(n, tQuantile);
    if (!std::isfinite(q)) return std::nullopt;

    const CrossProducts c = crossProducts(x, y, x.entered.size());
    fit.Sxy = fit.Sxy0 + c.Sxy;  // the earlier Sxy0, then this pair's sum xy - sum x sum y / n
    fit.Sxx += c.Sxx;
    fit.Sxy0 += c.Sxy0;

    const double dn = n;
    double r = fit.Sxy / std::sqrt(y.ssd * x.ssd);
    fit.rAdj = (r * r * (dn - 1) - 1) / (dn - 2);
    fit.a = fit.Sxy / x.ssd;
    fit.b = y.mean - fit.a * x.mean;
    fit.s2 = (y.ssd - fit.Sxy * fit.Sxy / x.ssd) / (dn - 2);
    fit.varB = fit.s2 * (1 / dn + x.mean * x.mean / x.ssd);
    fit.varA = fit.s2 / x.ssd;

    // A decreasing line is as perfect as an increasing one; rounding can also take |r|
    // just past 1 or the residual variance just below 0, where the general formulas
    // have no value.
    if (std::fabs(r) >= 1 || !(fit.s2 > 0)) {
        r = std::copysign(1.0, r);
        fit.r = fit.rHigh = fit.rLow = r;
        fit.tR = std::copysign(ZTK_PERFECT_CORRELATION_T, r);
        fit.rAdj = 1;
        fit.tB = 0;
        fit.tA = ZTK_PERFECT_CORRELATION_T;
        fit.aHigh = fit.aLow = fit.a;
        fit.bHigh = fit.bLow = fit.b;
        return PairFit{fit, true};
    }
    fit.r = r;
    fit.tR = r * std::sqrt((dn - 2) / (1 - r * r));
    setFisherInterval(fit, r, dn);
    fit.tB = std::fabs(fit.b / std::sqrt(fit.varB));
    fit.tA = std::fabs(fit.a / std::sqrt(fit.varA));
    fit.bHigh = fit.b + q * std::sqrt(fit.varB);
    fit.bLow = fit.b - q * std::sqrt(fit.varB);
    fit.aHigh = fit.a + q * std::sqrt(fit.varA);
    fit.aLow = fit.a - q * std::sqrt(fit.varA);
    return PairFit{fit, false};
}

void confidenceBand(const RegressionResults& fit, const core::Sample& x, double q, double* upper, double* lower) {
    const double n = x.n;
    for (std::size_t i = 0; i < x.entered.size(); ++i) {
        const double dx = x.entered[i] - x.mean;
        const double w = q * std::sqrt((dx * dx / x.ssd + 1 / n) * fit.s2);
        const double line = fit.a * x.entered[i] + fit.b;
        upper[i] = line + w;
        lower[i] = line - w;
    }
}

}  // namespace base
