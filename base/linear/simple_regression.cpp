// Least-squares line, Pearson's r with Fisher's z interval (z = 1.96), and the residual
// diagnostics: leverages, internally studentized residuals, Durbin-Watson and the sign
// test of the residuals. A perfect correlation, r = 1 or r = -1, takes fixed values in
// place of its infinite statistics.
#include "simple_regression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "correlation.h"
#include "frame/walks.h"
#include "tables/durbin_watson.h"

namespace base {
namespace {

struct Pair {
    const Sample* y;
    const Sample* x;
};

// Y and X within the limits: at least 4 pairs, X at least as long as Y.
std::optional<Pair> pairs() {
    const Sample* y = sampleAt(0);
    const Sample* x = state().samples.size() > 1 ? sampleAt(1) : nullptr;
    if (y == nullptr || x == nullptr || !y->holdsSeries() || !x->holdsSeries() || y->n < 4 || x->n < y->n)
        return std::nullopt;
    return Pair{y, x};
}

// |r| reaches 1 only for points on one line (a rounding may carry it just past 1):
// then 1 - r^2 is not positive and the statistics built on it are infinite.
bool perfect(double r) { return std::fabs(r) >= 1.0; }

}  // namespace

bool fitLine() {
    const std::optional<Pair> p = pairs();
    if (!p) return false;
    const Sample& y = *p->y;
    const Sample& x = *p->x;
    const int32_t n = y.n;
    RegressionResults f{};
    f.dInf = state().regression.dInf;
    f.dSup = state().regression.dSup;
    const CrossProducts c = crossProducts(x, y, static_cast<std::size_t>(n));
    f.Sxx = c.Sxx;
    f.Sxy0 = c.Sxy0;
    f.Sxy = c.Sxy;
    const double dn = n;
    f.r = f.Sxy / std::sqrt(x.ssd * y.ssd);
    f.rAdj = (f.r * f.r * (dn - 1) - 1) / (dn - 2);
    if (perfect(f.r)) {
        // The sign of r is kept: a perfect decreasing line has r = -1 and t = -1e6.
        const double sign = std::copysign(1.0, f.r);
        f.tR = sign * kPerfectT;
        f.rHigh = f.rLow = sign;
    } else {
        f.tR = f.r * std::sqrt((dn - 2) / (1 - f.r * f.r));
        setFisherInterval(f, f.r, dn);
    }
    f.a = f.Sxy / x.ssd;
    f.b = y.mean - f.a * x.mean;
    f.s2 = (y.ssd - f.Sxy * f.Sxy / x.ssd) / (dn - 2);
    f.varB = f.s2 * (x.mean * x.mean / x.ssd + 1 / dn);
    if (perfect(f.r)) {
        f.bHigh = f.bLow = f.b;
        f.aHigh = f.aLow = f.a;
    } else {
        f.tB = std::fabs(f.b / std::sqrt(f.varB));
    }
    state().regression = f;
    return true;
}

bool diagnoseLine(const LineDiagnostics& out, double intercept, double tQuantile, int32_t withIntercept) {
    const std::optional<Pair> p = pairs();
    if (!p || out.residuals == nullptr || out.studentized == nullptr || out.leverages == nullptr ||
        out.upperBand == nullptr || out.lowerBand == nullptr || !std::isfinite(intercept) || !std::isfinite(tQuantile))
        return false;
    const Sample& y = *p->y;
    const Sample& x = *p->x;
    const int32_t n = y.n;
    const std::size_t count = static_cast<std::size_t>(n);
    const double dn = n;
    RegressionResults f = state().regression;
    // The sign counts accumulate over repeated calls: refuse the call that would carry
    // them past the 32-bit range.
    constexpr int64_t kCountLimit = INT32_MAX;
    if (f.nPos < 0 || f.nNeg < 0 || int64_t{f.nPos} + n > kCountLimit || int64_t{f.nNeg} + n > kCountLimit)
        return false;
    const bool isPerfect = perfect(f.r);
    const double q = n < 30 ? tQuantile : kLargeSampleQuantile;
    if (withIntercept == 0) {
        f.b = 0;
        f.a = f.Sxy0 / x.sumX2;
    }
    // Nothing can refuse past this point: the residuals go straight to the host's array
    // and are read back from it. Each pass is a plain loop that the compiler vectorises.
    double* e = out.residuals;
    const double slope = f.a, constant = f.b, s2 = f.s2, meanX = x.mean, ssdX = x.ssd;
    for (std::size_t i = 0; i < count; ++i) {
        const double xi = x.entered[i];
        const double line = slope * xi + constant;
        e[i] = y.entered[i] - line;
        const double dx = xi - meanX;
        const double w = q * std::sqrt((dx * dx / ssdX + 1 / dn) * s2);
        out.upperBand[i] = line + w;
        out.lowerBand[i] = line - w;
    }
    int32_t zeros = 0;
    for (std::size_t i = 0; i < count; ++i) {
        f.ssRes += e[i] * e[i];
        f.nPos += e[i] > 0;
        f.nNeg += e[i] < 0;
        zeros += e[i] == 0;
    }
    if (withIntercept == 0) {
        f.s2Res = f.ssRes / (dn - 1);
        f.varA = f.s2Res / x.sumX2;
    } else {
        f.s2Res = f.ssRes / (dn - 2);
        f.varA = f.s2 / x.ssd;
    }
    if (isPerfect) {
        f.bHigh = f.bLow = intercept;
        f.aHigh = f.aLow = f.a;
        f.tA = kPerfectT;
    } else {
        f.bHigh = intercept + q * std::sqrt(f.varB);
        f.bLow = intercept - q * std::sqrt(f.varB);
        f.aHigh = f.a + q * std::sqrt(f.varA);
        f.aLow = f.a - q * std::sqrt(f.varA);
        f.tA = std::fabs(f.a / std::sqrt(f.varA));
    }
    const double sRes = std::sqrt(f.s2Res), sxx = f.Sxx;
    for (std::size_t i = 0; i < count; ++i) {
        const double dx = x.entered[i] - meanX;
        const double h = dx * dx / sxx + 1 / dn;
        out.leverages[i] = h;
        out.studentized[i] = e[i] / (sRes * std::sqrt(1 - h));
    }
    if (isPerfect) std::fill(out.studentized, out.studentized + count, 0.0);
    for (std::size_t i = 0; i + 1 < count; ++i) f.dwNum += (e[i + 1] - e[i]) * (e[i + 1] - e[i]);
    f.dw = isPerfect ? 2.0 : f.dwNum / f.ssRes;
    if (const std::optional<DurbinWatsonBounds> bounds = durbinWatsonBounds(n)) {
        f.dInf = bounds->dL;
        f.dSup = bounds->dU;
    }
    // Sign test: the larger of the two counts (the positive one on a tie) among the
    // m non-zero residuals. With no non-zero residual there is nothing to test.
    const int32_t m = n - zeros;
    const int32_t c = f.nPos >= f.nNeg ? f.nPos : f.nNeg;
    if (2 * static_cast<int64_t>(c) == n || m == 0) {
        f.zLin = 0;
    } else {
        const double share = static_cast<double>(c) / m;
        f.zLin = std::sqrt((share - 0.5) / std::sqrt(0.25 / m));
    }
    state().regression = f;
    return true;
}

bool fittedLine(double* fitted) {
    const Sample* x = state().samples.size() > 1 ? sampleAt(1) : nullptr;
    if (fitted == nullptr || x == nullptr || !x->holdsSeries()) return false;
    const RegressionResults& f = state().regression;
    for (std::size_t i = 0; i < x->entered.size(); ++i) fitted[i] = f.a * x->entered[i] + f.b;
    return true;
}

}  // namespace base
