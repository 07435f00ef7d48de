// Incomplete gamma integral (Shea, AS 239, 1988) by its series below x = max(1, p) and
// its continued fraction above; ln Gamma by Lanczos's approximation with g = 7; the
// normal tail area by Hill's AS 66 (1973), unchanged.
#include "distributions.h"

#include <cmath>

namespace base {
namespace {

constexpr double kTol = 1e-14;
constexpr double kExpLimit = -88.0;  // below it e^arg is taken as 0
constexpr double kOverflow = 1e37;   // the continued fraction's terms are rescaled beyond it
// Both expansions converge in a few times sqrt(max(x, p)) terms; the bound only keeps a
// call on extreme arguments from running for ever.
constexpr int kMaxTerms = 10000000;

// ln Q(p, x), the logarithm of the upper tail, by the continued fraction.
double logUpperTail(double x, double p) {
    double arg = p * std::log(x) - x - lnGamma(p);
    double a = 1 - p;
    double b = a + x + 1;
    double term = 0;
    double pn[6] = {1, x, x + 1, x * b, 0, 0};
    double g = pn[2] / pn[3];
    for (int i = 0; i < kMaxTerms; ++i) {
        a += 1;
        b += 2;
        term += 1;
        const double an = a * term;
        pn[4] = b * pn[2] - an * pn[0];
        pn[5] = b * pn[3] - an * pn[1];
        if (pn[5] != 0) {
            const double rn = pn[4] / pn[5];
            if (std::fabs(g - rn) <= std::fmin(kTol, kTol * rn)) break;
            g = rn;
        }
        for (int k = 0; k < 4; ++k) pn[k] = pn[k + 2];
        if (std::fabs(pn[4]) >= kOverflow)
            for (int k = 0; k < 4; ++k) pn[k] /= kOverflow;
    }
    return arg + std::log(g);
}

double series(double x, double p) {
    double arg = p * std::log(x) - x - lnGamma(p + 1);
    double c = 1, s = 1, a = p;
    for (int i = 0; i < kMaxTerms && c >= kTol; ++i) {
        a += 1;
        c = c * x / a;
        s += c;
    }
    arg += std::log(s);
    return arg < kExpLimit ? 0.0 : std::exp(arg);
}

}  // namespace

double incompleteGamma(double x, double p) {
    if (std::isnan(x) || std::isnan(p)) return std::nan("");
    if (x <= 0) return 0;
    if (p <= 0 || std::isinf(x)) return 1;
    if (std::isinf(p)) return 0;
    if (x > 1 && x >= p) {
        const double arg = logUpperTail(x, p);
        return arg < kExpLimit ? 1.0 : 1.0 - std::exp(arg);
    }
    return series(x, p);
}

double upperIncompleteGamma(double x, double p) {
    if (std::isnan(x) || std::isnan(p)) return std::nan("");
    if (x <= 0) return 1;
    if (p <= 0 || std::isinf(x)) return 0;
    if (std::isinf(p)) return 1;
    // Where the continued fraction serves, it gives the upper tail itself, down to the
    // smallest doubles; elsewhere P is at most about 0.85 and 1 - P loses nothing.
    if (x > 1 && x >= p) return std::exp(logUpperTail(x, p));
    return 1 - series(x, p);
}

double chiSquared(double ndf, double chi2) { return incompleteGamma(chi2 / 2, ndf / 2); }

double chiSquareUpper(double ndf, double chi2) { return upperIncompleteGamma(chi2 / 2, ndf / 2); }

double lnGamma(double z) {
    static constexpr double a[9] = {0.9999999999995183,  676.5203681218835,     -1259.139216722289,
                                    771.3234287757674,   -176.6150291498386,    12.50734324009056,
                                    -0.1385710331296526, 9.934937113930748e-6, 1.659470187408462e-7};
    double s = 0;
    for (int j = 8; j >= 1; --j) s += a[j] / (z + j - 1);
    return std::log(a[0] + s) + 0.9189385332046727 - (z + 6.5) + (z - 0.5) * std::log(z + 6.5);
}

double alnorm(double x, bool upper) {
    bool up = upper;
    double z = x;
    if (z < 0) {
        up = !up;
        z = -z;
    }
    double t;
    if (z > 7.0 && (!up || z > 18.66)) {
        t = 0;
    } else {
        const double y = 0.5 * z * z;
        if (z <= 1.28) {
            t = 0.5 - z * (0.398942280444 - 0.39990348504 * y /
                                                (y + 5.75885480458 - 29.8213557807 /
                                                                         (y + 2.62433121679 + 48.6959930692 / (y + 5.92885724438))));
        } else {
            t = 0.398942280385 * std::exp(-y) /
                (z - 3.8052e-8 +
                 1.00000615302 /
                     (z + 3.98064794e-4 +
                      1.98615381364 /
                          (z - 0.151679116635 +
                           5.29330324926 / (z + 4.8385912808 - 15.1508972451 / (z + 0.742380924027 + 30.789933034 / (z + 3.99019417011))))));
        }
    }
    return up ? t : 1 - t;
}

}  // namespace base
