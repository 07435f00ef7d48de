// Sample sizes from the normal approximation, n = (z_a + z_b)^2 2 s^2 / delta^2 and its
// one-sample and proportion forms, and the optimum allocation of a two-stage random
// design (Snedecor and Cochran, Statistical Methods, 8th ed., sec. 13.4). Counts are
// multiplied in 64 bits.
#include "sample_size.h"

#include <cmath>

#include "frame/state.h"

namespace base {
namespace {

// num / den where a zero denominator gives an infinite size (0 / 0 is not a number).
double quotient(double num, double den) {
    if (den != 0) return num / den;
    if (num == 0 || std::isnan(num)) return std::nan("");
    return std::copysign(HUGE_VAL, num);
}

}  // namespace

int32_t roundSampleSize(double x) {
    if (std::isnan(x)) return 0;
    // Everything at or above the ceiling rounds to it; below INT32_MIN nothing is a size.
    if (x >= ZTK_SAMPLE_SIZE_CAP) return ZTK_SAMPLE_SIZE_CAP;
    x = std::fmax(x, static_cast<double>(INT32_MIN));
    const auto k = static_cast<int32_t>(x);
    return x - k >= 0.5 ? k + 1 : k;
}

std::optional<int32_t> meanSampleSize(double d, double q1, double delta, double v, int32_t mode) {
    if (mode == 1 || mode == 2) {
        const Sample& head = state().samples.head();
        if (!head.holdsSeries()) return std::nullopt;
        v = head.variance;
    }
    switch (mode) {
        case 1:
        case 3: return roundSampleSize(quotient(q1 * q1 * v, (d / 100) * (d / 100)));
        case 2:
        case 4: return roundSampleSize(quotient((d + q1) * (d + q1) * 2 * v, delta * delta));
        default: return 0;
    }
}

int32_t proportionSampleSize(double p, double d, double q1, double dPct, int32_t mode) {
    switch (mode) {
        case 1: return roundSampleSize(quotient(q1 * q1 * p * (1 - p), d * d));
        case 2: return roundSampleSize(quotient((d + q1) * (d + q1) * 2 * p * (1 - p), (dPct / 100) * (dPct / 100)));
        default: return 0;
    }
}

std::optional<double> randomFactorPlan(const RandomFactorPlan& p, int32_t selector) {
    const double kn = static_cast<double>(int64_t{p.K} * p.n);
    double result = 0;
    switch (selector) {
        case 1:
            if (p.sA2 == 0 || p.c2 == 0) return std::nullopt;
            result = std::sqrt((p.se2 / p.sA2) * (p.c1 / p.c2));
            break;
        case 2: {
            const double precision = p.dPct * p.mean / 100;
            if (p.n == 0 || precision == 0) return std::nullopt;
            result = (p.sA2 + p.se2 / p.n) * p.t * p.t / (precision * precision);
            break;
        }
        case 3: {
            const double cost = p.c1 + p.n * p.c2;
            if (cost == 0) return std::nullopt;
            result = p.budget / cost;
            break;
        }
        case 4: result = kn * p.c2 + p.K * p.c1; break;
        case 5:
            if (p.n == 0 || p.K == 0 || p.mean == 0) return std::nullopt;
            result = 100 * std::sqrt((p.sA2 + p.se2 / p.n) * p.t * p.t / p.K) / p.mean;
            break;
        case 6:
            if (p.K == 0 || p.n == 0) return std::nullopt;
            result = p.t2 * std::sqrt(p.se2 / kn + p.sA2 / p.K);
            break;
        default: return 0.0;
    }
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

}  // namespace base
