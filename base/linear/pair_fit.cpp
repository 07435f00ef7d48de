// Least-squares line of one pair of series. The cross products are centred on the
// series means, which equals the raw form sum xy - sum x sum y / n but keeps its
// precision when the values share a large common part; the bounds of r come from
// Fisher's z with the normal 1.96.
#include "pair_fit.h"

#include <cmath>

namespace base {
namespace {

double fisherInverse(double z) { return (std::exp(2 * z) - 1) / (std::exp(2 * z) + 1); }

}  // namespace

std::optional<PairFit> fitPair(RegressionResults fit, const core::Sample& x, const core::Sample& y, double tQuantile) {
    const int32_t n = y.n;
    if (n < 4 || !x.holdsSeries() || !y.holdsSeries() || x.n != n || x.entered.size() != static_cast<std::size_t>(n) ||
        y.entered.size() != static_cast<std::size_t>(n) || !(x.ssd > 0) || !(y.ssd > 0))
        return std::nullopt;
    const double q = intervalQuantile(n, tQuantile);
    if (!std::isfinite(q)) return std::nullopt;

    double sxx = 0, sxy0 = 0, centred = 0;
    for (std::size_t i = 0; i < x.entered.size(); ++i) {
        const double dx = x.entered[i] - x.mean;
        sxx += dx * dx;
        sxy0 += x.entered[i] * y.entered[i];
        centred += dx * (y.entered[i] - y.mean);
    }
    fit.Sxy = fit.Sxy0 + centred;  // the earlier Sxy0, then this pair's sum xy - sum x sum y / n
    fit.Sxx += sxx;
    fit.Sxy0 += sxy0;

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
        fit.tR = std::copysign(kPerfectT, r);
        fit.rAdj = 1;
        fit.tB = 0;
        fit.tA = kPerfectT;
        fit.aHigh = fit.aLow = fit.a;
        fit.bHigh = fit.bLow = fit.b;
        return PairFit{fit, true};
    }
    fit.r = r;
    fit.tR = r * std::sqrt((dn - 2) / (1 - r * r));
    fit.z = 0.5 * std::log((1 + r) / (1 - r));
    const double h = 1.96 / std::sqrt(dn - 3);
    fit.zHigh = fit.z + h;
    fit.zLow = fit.z - h;
    fit.rHigh = fisherInverse(fit.zHigh);
    fit.rLow = fisherInverse(fit.zLow);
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
