// Fisher's exact test. The tables of the observed margins follow a hypergeometric law
// in the value t of the smallest cell, unimodal with its mode at
// floor((R + 1)(C + 1) / (N + 2)) (R, C: the row and column totals of that cell). The
// tables at most as probable as the observed one are thus a run [0, left] below the
// mode and a run [right, L] above it: both ends are found by bisection on the
// log-probability, and each run is summed from its largest term outwards, neighbour
// to neighbour, until the rest can no longer change the sum.
#include "fisher.h"

#include <algorithm>
#include <cmath>

#include "frame/state.h"
#include "hypergeometric.h"

namespace base {
namespace {

// The tables of the observed margins, by the value t of the smallest cell: t, R - t in
// its row, C - t in its column and N - R - C + t in the opposite cell.
struct Margins {
    int64_t row, column, total;

    int64_t last() const { return std::min(row, column); }
    int64_t opposite(int64_t t) const { return total - row - column + t; }
    double logProbability(int64_t t) const { return logHypergeometricProbability(t, row, column, total); }
    // P(t + 1) / P(t) and P(t - 1) / P(t).
    double ratioUp(int64_t t) const {
        return static_cast<double>(row - t) * static_cast<double>(column - t) /
               (static_cast<double>(t + 1) * static_cast<double>(opposite(t) + 1));
    }
    double ratioDown(int64_t t) const {
        return static_cast<double>(t) * static_cast<double>(opposite(t)) /
               (static_cast<double>(row - t + 1) * static_cast<double>(column - t + 1));
    }
};

// A term is evaluated afresh every kAnchorSteps neighbours, so that the rounding of
// the ratios cannot build up along a long run.
constexpr int64_t kAnchorSteps = 256;
// A run stops once the bound on its rest is below this fraction of its sum.
constexpr double kNegligible = 1e-20;

// P(from) + ... + P(to), walking away from the mode, where the terms shrink.
double sumRun(const Margins& m, int64_t from, int64_t to) {
    const int64_t step = to >= from ? 1 : -1;
    double term = std::exp(m.logProbability(from));
    double sum = term;
    for (int64_t t = from; t != to;) {
        const double ratio = step > 0 ? m.ratioUp(t) : m.ratioDown(t);
        // The law is log-concave: each later ratio is at most this one, so the rest of
        // the run is at most term * ratio / (1 - ratio).
        if (ratio < 1 && term * ratio <= kNegligible * sum * (1 - ratio)) break;
        t += step;
        term = (t - from) % kAnchorSteps == 0 ? std::exp(m.logProbability(t)) : term * ratio;
        sum += term;
    }
    return sum;
}

// The largest t of [lo, hi] that satisfies a test true on a prefix; lo - 1 if none.
template <typename Test>
int64_t lastOfPrefix(int64_t lo, int64_t hi, Test holds) {
    if (!holds(lo)) return lo - 1;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo + 1) / 2;
        if (holds(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

// The smallest t of [lo, hi] that satisfies a test true on a suffix; hi + 1 if none.
template <typename Test>
int64_t firstOfSuffix(int64_t lo, int64_t hi, Test holds) {
    if (!holds(hi)) return hi + 1;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (holds(mid)) hi = mid;
        else lo = mid + 1;
    }
    return hi;
}

}  // namespace

double fisherPValue(int64_t a, int64_t b, int64_t c, int64_t d, bool twoSided) {
    const int64_t cell[4] = {a, b, c, d};
    int k = 0;
    for (int i = 1; i < 4; ++i)
        if (cell[i] < cell[k]) k = i;
    // In the order a, b, c, d the cells k ^ 1, k ^ 2 and k ^ 3 share the row of cell k,
    // share its column and face it.
    const Margins m{cell[k] + cell[k ^ 1], cell[k] + cell[k ^ 2], a + b + c + d};
    const int64_t observed = cell[k];
    const int64_t last = m.last();
    const double limit = m.logProbability(observed) + std::log1p(kSameProbability);
    const auto atMostAsProbable = [&](int64_t t) { return m.logProbability(t) <= limit; };
    const int64_t mode = std::min(last, (m.row + 1) * (m.column + 1) / (m.total + 2));
    const int64_t left = lastOfPrefix(0, mode, atMostAsProbable);
    const int64_t right = std::max(firstOfSuffix(mode, last, atMostAsProbable), left + 1);

    double p = 0;
    if (twoSided) {
        if (left >= 0) p += sumRun(m, left, 0);
        if (right <= last) p += sumRun(m, right, last);
        // The observed table belongs to one of the runs; should rounding of the
        // bisection leave it between them, it still counts once.
        if (left < observed && observed < right) p += std::exp(m.logProbability(observed));
    } else if (observed <= left) {
        p = sumRun(m, observed, 0);
    } else {
        // Above the mode the run below it lies entirely under the observed table.
        if (left >= 0) p += sumRun(m, left, 0);
        p += sumRun(m, std::min(right, observed), observed);
    }
    // The terms are probabilities of disjoint tables; only rounding can take their sum
    // past 1.
    return std::min(p, 1.0);
}

std::optional<double> fisherTest(int32_t a, int32_t b, int32_t c, int32_t d, int32_t mode) {
    if (a < 0 || b < 0 || c < 0 || d < 0 || (mode != 1 && mode != 2)) return std::nullopt;
    if (int64_t{a} + b + c + d > INT32_MAX) return std::nullopt;
    const double p = fisherPValue(a, b, c, d, mode == 2);
    state().fisher.lastPValue = p;
    return p;
}

}  // namespace base
