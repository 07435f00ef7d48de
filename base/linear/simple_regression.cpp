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

// Two passes of the diagnostics spend their time in square roots and divisions: where
// the processor has 256-bit ones, a copy of each pass built for them takes four values
// at a time. Each operation is correctly rounded either way (and no multiply-add is
// fused), so the results are the same bits.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
#define ZTK_WIDE_WHERE_AVAILABLE __attribute__((target_clones("avx2", "default")))
#else
#define ZTK_WIDE_WHERE_AVAILABLE
#endif

// What the residuals and the band of the line need.
struct LineTerms {
    double slope, constant, meanX, ssdX, s2, q, dn;
};

ZTK_WIDE_WHERE_AVAILABLE
void residualsAndBand(const double* xs, const double* ys, std::size_t from, std::size_t to, const LineTerms& t,
                      const LineDiagnostics& out) {
    const double slope = t.slope, constant = t.constant, meanX = t.meanX, ssdX = t.ssdX, s2 = t.s2, q = t.q, dn = t.dn;
    double* e = out.residuals;
    double* upper = out.upperBand;
    double* lower = out.lowerBand;
    for (std::size_t i = from; i < to; ++i) {
        const double xi = xs[i];
        const double line = slope * xi + constant;
        e[i] = ys[i] - line;
        const double dx = xi - meanX;
        const double w = q * std::sqrt((dx * dx / ssdX + 1 / dn) * s2);
        upper[i] = line + w;
        lower[i] = line - w;
    }
}

ZTK_WIDE_WHERE_AVAILABLE
void leveragesAndStudentized(const double* xs, std::size_t count, double meanX, double sxx, double dn, double sRes,
                             const LineDiagnostics& out) {
    const double* e = out.residuals;
    double* leverages = out.leverages;
    double* studentized = out.studentized;
    for (std::size_t i = 0; i < count; ++i) {
        const double dx = xs[i] - meanX;
        const double h = dx * dx / sxx + 1 / dn;
        leverages[i] = h;
        studentized[i] = e[i] / (sRes * std::sqrt(1 - h));
    }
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
        f.tR = sign * ZTK_PERFECT_CORRELATION_T;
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
    // and are read back from it. Block by block, a plain loop that the compiler
    // vectorises writes the residuals and the band, and the sums over them follow in
    // entry order (the same sums as one pass over all) while the block is in the cache.
    const double* e = out.residuals;
    const double meanX = x.mean;
    const double* xs = x.entered.data();
    const LineTerms terms{f.a, f.b, meanX, x.ssd, f.s2, q, dn};
    constexpr std::size_t kBlock = 2048;
    int32_t zeros = 0;
    for (std::size_t from = 0; from < count; from += kBlock) {
        const std::size_t to = std::min(count, from + kBlock);
        residualsAndBand(xs, y.entered.data(), from, to, terms, out);
        for (std::size_t i = from; i < to; ++i) {
            f.ssRes += e[i] * e[i];
            f.nPos += e[i] > 0;
            f.nNeg += e[i] < 0;
            zeros += e[i] == 0;
            if (i > 0) f.dwNum += (e[i] - e[i - 1]) * (e[i] - e[i - 1]);
        }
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
        f.tA = ZTK_PERFECT_CORRELATION_T;
    } else {
        f.bHigh = intercept + q * std::sqrt(f.varB);
        f.bLow = intercept - q * std::sqrt(f.varB);
        f.aHigh = f.a + q * std::sqrt(f.varA);
        f.aLow = f.a - q * std::sqrt(f.varA);
        f.tA = std::fabs(f.a / std::sqrt(f.varA));
    }
    leveragesAndStudentized(xs, count, meanX, f.Sxx, dn, std::sqrt(f.s2Res), out);
    if (isPerfect) std::fill(out.studentized, out.studentized + count, 0.0);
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
