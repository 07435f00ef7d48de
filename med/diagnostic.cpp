// Diagnostic indices of a two-by-two table with their 95 % bounds (z = 1.96), by the
// usual normal approximations: Woolf's logit interval for the odds ratio, Katz's log
// interval for the relative risk, Wald intervals for the proportions. Products of
// cells are formed in double, so that large cells cannot overflow.
#include "diagnostic.h"

#include <cmath>

#include "state.h"

namespace med {
namespace {
// Each call computes one index of a table, picked by selector. Selectors 1, 2, 7, 8 and 9 save
// their result in the shared indices, and the complements, likelihood ratios, Youden index and
// bounds read it back, so the base index must be requested first with the same cells. The ROC
// variant keeps no state and derives everything from its cells.
constexpr double kZ = 1.96;

// Products of two cells, exact in double up to 2^53.
double product(int32_t x, int32_t y) { return static_cast<double>(x) * static_cast<double>(y); }
}  // namespace

double diagnosticIndex(int32_t ia, int32_t ib, int32_t ic, int32_t id, int32_t selector) {
    StoredIndices& st = state().indices;
    // Converting before adding keeps the sums from overflowing int32_t and makes every division
    // below a real one.
    const double a = ia, b = ib, c = ic, d = id;
    const double n = a + b + c + d;
    switch (selector) {
        case 0: return n;
        case 1:
            if (b + d == 0) return ZTK_UNDEFINED_RATIO;
            return st.se = d / (b + d);
        case 2:
            if (a + c == 0) return ZTK_UNDEFINED_RATIO;
            return st.sp = a / (a + c);
        case 3: return 1 - st.sp;
        case 4: return 1 - st.se;
        case 5: return c + d == 0 ? ZTK_UNDEFINED_RATIO : d / (c + d);
        case 6: return a + b == 0 ? ZTK_UNDEFINED_RATIO : a / (a + b);
        case 7:
            // Cleared first so that an undefined ratio does not leave an earlier table's value for
            // selectors 11 and 12. Only d may be zero, which gives 0; for 90, 20, 10, 80 the
            // result is 8 / (20 / 90) = 36.
            st.oddsRatio = 0;
            if (c == 0 || b == 0 || a == 0) return ZTK_UNDEFINED_RATIO;
            return st.oddsRatio = (d / c) / (b / a);
        case 8:
            st.relativeRisk = 0;
            if (c + d == 0 || b == 0 || a + b == 0) return ZTK_UNDEFINED_RATIO;
            return st.relativeRisk = (d / (c + d)) / (b / (a + b));
        case 9: return st.prevalence = (b + d) / n;
        case 10: return (a + d) / n;
        case 11: return st.oddsRatio * std::exp(-kZ * std::sqrt(1 / a + 1 / b + 1 / c + 1 / d));
        case 12: return st.oddsRatio * std::exp(kZ * std::sqrt(1 / a + 1 / b + 1 / c + 1 / d));
        // The root is the standard error of the log ratio. With 90, 20, 10, 80 the ratio is 4.89,
        // the root 0.206 and the lower bound about 3.27.
        case 13: return st.relativeRisk * std::exp(-kZ * std::sqrt(a / ((a + b) * b) + c / ((c + d) * d)));
        case 14: return st.relativeRisk * std::exp(kZ * std::sqrt(a / ((a + b) * b) + c / ((c + d) * d)));
        case 15: return st.se - kZ * std::sqrt(st.se * (1 - st.se) / (b + d));
        // Not clamped to 1: a stored 0.98 with b + d = 50 gives about 1.019.
        case 16: return st.se + kZ * std::sqrt(st.se * (1 - st.se) / (b + d));
        case 17: return st.sp - kZ * std::sqrt(st.sp * (1 - st.sp) / (a + c));
        case 18: return st.sp + kZ * std::sqrt(st.sp * (1 - st.sp) / (a + c));
        case 19: return st.sp == 1 ? ZTK_UNDEFINED_RATIO : st.se / (1 - st.sp);
        case 20: return st.sp == 0 ? ZTK_UNDEFINED_RATIO : (1 - st.se) / st.sp;
        case 21: return st.se + st.sp - 1;
        case 22: {
            // With exactly one product 0 the quotient is the defined -1 or +1.
            const double ad = product(ia, id), bc = product(ib, ic);
            if (ad == 0 && bc == 0) return ZTK_UNDEFINED_RATIO;
            return (ad - bc) / (ad + bc);
        }
        case 23: {
            const double po = (a + d) / n;
            // Agreement expected by chance from the margins. For 90, 20, 10, 80, po is 0.85 and pe
            // 0.5, so kappa is 0.7.
            const double pe = ((b + d) * (c + d) / n + (a + b) * (a + c) / n) / n;
            return (po - pe) / (1 - pe);
        }
        // Only the discordant cells count, without continuity correction: b = 20, c = 10 gives 100
        // / 30.
        case 24: return b + c == 0 ? ZTK_UNDEFINED_RATIO : (c - b) * (c - b) / (b + c);
        case 25: return st.prevalence - kZ * std::sqrt(st.prevalence * (1 - st.prevalence) / n);
        case 26: return st.prevalence + kZ * std::sqrt(st.prevalence * (1 - st.prevalence) / n);
        default: return 0;
    }
}

double rocPointIndex(int32_t ia, int32_t ib, int32_t ic, int32_t id, int32_t selector) {
    const double a = ia, b = ib, c = ic, d = id;
    const bool noDiseased = b + d == 0, noHealthy = a + c == 0;
    // The 0 is a placeholder that avoids dividing by zero; the cases below test the flags before
    // using it.
    const double se = noDiseased ? 0 : d / (b + d);
    const double sp = noHealthy ? 0 : a / (a + c);
    switch (selector) {
        case 0: return noDiseased ? ZTK_UNDEFINED_RATIO : se;
        case 1: return noHealthy ? ZTK_UNDEFINED_RATIO : sp;
        case 2: {
            const double bc = product(ib, ic);
            // Unlike selector 7 of diagnosticIndex, a = 0 gives 0 here, not the marker, because a
            // is never a divisor.
            return bc == 0 ? ZTK_UNDEFINED_RATIO : product(ia, id) / bc;
        }
        case 3: return noDiseased || noHealthy ? ZTK_UNDEFINED_RATIO : (se + sp) / 2;
        case 4: return noDiseased || noHealthy || sp == 1 ? ZTK_UNDEFINED_RATIO : se / (1 - sp);
        case 5: return noDiseased || noHealthy || se == 1 ? ZTK_UNDEFINED_RATIO : sp / (1 - se);
        default: return 0;
    }
}

}  // namespace med
