// Comparison of two regression lines by normal scores of the differences of their
// Fisher z, slopes and intercepts, and the per-group fits behind the parallelism of
// several lines.
#include "line_comparison.h"

#include <cmath>

#include "frame/state.h"
#include "pair_fit.h"
#include "parametric/anova.h"

namespace base {
namespace {

// Record k of the sample chain, or null past its end.
const Sample* record(int64_t k) {
    const Chain<Sample>& chain = state().samples;
    // The 64-bit index lets fitGroup pass 2g + 1 for a large g without overflow.
    return k >= 0 && k < static_cast<int64_t>(chain.size()) ? &chain.records[static_cast<std::size_t>(k)] : nullptr;
}

// Codes 13, 14 and 18 have no case because they need both studies: studyField answers them before
// it turns to this switch. Only tR loses its sign here; tB and tA keep theirs.
std::optional<double> recordField(const RegressionResults& fit, int32_t code) {
    switch (code) {
        case 0: return fit.r;
        case 1: return fit.rAdj;
        case 2: return fit.rHigh;
        case 3: return fit.rLow;
        case 4: return std::fabs(fit.tR);
        case 5: return fit.b;
        case 6: return fit.tB;
        case 7: return fit.a;
        case 8: return fit.tA;
        case 9: return fit.aHigh;
        case 10: return fit.aLow;
        case 11: return fit.bHigh;
        case 12: return fit.bLow;
        case 15: return fit.s2;
        case 16: return fit.varA;
        case 17: return fit.varB;
        default: return std::nullopt;
    }
}

double differenceScore(double first, double second, double variance) {
    return fRatio(std::fabs(first - second), std::sqrt(variance));
}

}  // namespace

bool fitStudy(int32_t study, double tQuantile, double* upper, double* lower) {
    // Y comes before X in a study's pair, the reverse of the group layout that fitGroup reads.
    const Sample* y = record(study == 0 ? 0 : 2);
    const Sample* x = record(study == 0 ? 1 : 3);
    if (upper == nullptr || lower == nullptr || x == nullptr || y == nullptr) return false;
    // Starting from an empty record makes a second fit replace the first, where fitGroup adds to
    // what its record holds.
    const std::optional<PairFit> fit = fitPair(RegressionResults{}, *x, *y, tQuantile);
    if (!fit) return false;
    // A perfect fit still succeeds and is stored, but upper and lower keep whatever the caller had
    // in them.
    if (!fit->perfect) confidenceBand(fit->record, *x, intervalQuantile(y->n, tQuantile), upper, lower);
    (study == 0 ? state().regression : state().lines.second) = fit->record;
    return true;
}

std::optional<double> studyField(int32_t study, int32_t code) {
    const RegressionResults& first = state().regression;
    const RegressionResults& second = state().lines.second;
    switch (code) {
        case 13: {
            // The z values come from the stored fits but the counts from the chain, so both
            // studies must have been fitted on the records now in place. With 53 values each and z
            // differing by 0.3, the score is 0.3 / sqrt(0.02 + 0.02) = 1.5.
            const Sample* y1 = record(0);
            const Sample* y2 = record(2);
            if (y1 == nullptr || y2 == nullptr || y1->n <= 3 || y2->n <= 3) return std::nullopt;
            return differenceScore(first.z, second.z, 1.0 / (y2->n - 3) + 1.0 / (y1->n - 3));
        }
        case 14: return differenceScore(first.a, second.a, second.varA + first.varA);
        case 18: return differenceScore(first.b, second.b, second.varB + first.varB);
        default: return recordField(study == 0 ? first : second, code);
    }
}

std::optional<int32_t> startGroupFits(int32_t G) {
    if (G < 1 || 2 * static_cast<int64_t>(G) > static_cast<int64_t>(state().samples.size())) return std::nullopt;
    std::vector<RegressionResults> groups(static_cast<std::size_t>(G));
    // Replaces the whole vector, so the fits of an earlier set of groups are gone even when G is
    // the same.
    state().lines.groups = std::move(groups);
    return G;
}

bool fitGroup(int32_t g, double tQuantile) {
    std::vector<RegressionResults>& groups = state().lines.groups;
    if (g < 0 || static_cast<std::size_t>(g) >= groups.size()) return false;
    const Sample* x = record(2 * static_cast<int64_t>(g));
    const Sample* y = record(2 * static_cast<int64_t>(g) + 1);
    if (x == nullptr || y == nullptr) return false;
    // The group's present record is the starting point, which is how its sums accumulate. The
    // result is written back only on success, so a refused fit leaves the record as it was.
    const std::optional<PairFit> fit = fitPair(groups[static_cast<std::size_t>(g)], *x, *y, tQuantile);
    if (!fit) return false;
    groups[static_cast<std::size_t>(g)] = fit->record;
    return true;
}

std::optional<double> groupField(int32_t code, int32_t g) {
    const std::vector<RegressionResults>& groups = state().lines.groups;
    // The limit of 12 also shuts out codes 15 to 17, which recordField would answer for a study.
    if (code < 0 || code > 12 || g < 0 || static_cast<std::size_t>(g) >= groups.size()) return std::nullopt;
    return recordField(groups[static_cast<std::size_t>(g)], code);
}

}  // namespace base
