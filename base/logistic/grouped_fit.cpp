// ClEOLog and CalAjustRegLog: the counts of covariate patterns, and the Pearson and
// deviance statistics over patterns of several trials.
#include "grouped_fit.h"

#include <cmath>
#include <span>
#include <vector>

#include "frame/walks.h"
#include "qualitative/counting.h"

namespace base {
namespace {

// x rounded to a whole number, halves up, kept in double so that no value (however
// large or non-finite) is converted to an integer.
double roundHalfUp(double x) {
    // For an infinite x the difference is NaN, so the comparison fails and x comes back unchanged.
    const double whole = std::trunc(x);
    return x - whole >= 0.5 ? whole + 1 : whole;
}

// Twice the sum of observed * ln(observed / expected) over failures and successes. With t = 10, p
// = 0.42, s = 4 the expectations 4.2 and 5.8 round to 4 and 6, both match, and the result is 0.
double patternDeviance(double p, double t, double s) {
    const double e1 = roundHalfUp(t * p), e0 = roundHalfUp(t * (1 - p));
    // t != s keeps ln(0) out and p < 1 keeps the divisor t(1 - p) above zero.
    if (t != s && t != 0 && p < 1 && t - s != e0) {
        if (p == 0 && s != 0) return 0;
        double dd = (t - s) * std::log((t - s) / (t * (1 - p)));
        if (s != 0) dd += s * std::log(s / (t * p));
        return 2 * dd;
    }
    // Reached with no failures, with p = 1, or with failures equal to e0: only the success term
    // can remain.
    if (t != 0 && s != 0 && p != 0 && s != e1) return 2 * s * std::log(s / (t * p));
    return 0;
}

}  // namespace

bool countPatterns(int32_t* counts, int32_t k) {
    if (counts == nullptr) return false;
    QualTable* table = tableFromCursor(k);
    const auto& lists = state().modalityLists;
    const std::size_t links = k <= 0 ? 0 : static_cast<std::size_t>(k);
    // The cursor is tested first so that the subtraction cannot wrap around.
    if (table == nullptr || lists.cursor >= lists.size() || links >= lists.size() - lists.cursor) return false;
    const QualTable& list = lists.records[lists.cursor + links];
    if (list.m <= 0 || list.labels.size() < static_cast<std::size_t>(list.m)) return false;
    const auto M = static_cast<std::size_t>(list.m);
    if (table->observed.size() < M || table->nObs < 0 || table->labels.size() < static_cast<std::size_t>(table->nObs))
        return false;
    // Counted aside, so a refusal on the total leaves counts and the table untouched.
    std::vector<int32_t> found(M);
    ModalityIndex(std::span<const LabelSlot>(list.labels.data(), M))
        .count(std::span<const LabelSlot>(table->labels.data(), static_cast<std::size_t>(table->nObs)), found);
    // Summed in 64 bits so that the range test sees the true total; a repeated call adds its
    // counts again.
    int64_t total = table->total;
    for (int32_t c : found) total += c;
    if (total > INT32_MAX || total < INT32_MIN) return false;
    for (std::size_t m = 0; m < M; ++m) counts[m] = table->observed[m] = found[m];
    table->total = static_cast<int32_t>(total);
    return true;
}

bool groupedFit(const double* p, const int32_t* trials, const int32_t* successes, int32_t m) {
    if (p == nullptr || trials == nullptr || successes == nullptr || m < 1) return false;
    double chi2 = 0, deviance = 0;
    for (int32_t j = 0; j < m; ++j) {
        const double pj = p[j], t = trials[j], s = successes[j];
        const double spread = t * pj * (1 - pj);
        // For t = 10, p = 0.5, s = 7: spread is 2.5, r = 2 / 1.581, and chi2 grows by 1.6.
        const double r = pj != 0 && pj < 1 && t != 0 && spread > 0 ? (s - t * pj) / std::sqrt(spread) : 0.0;
        chi2 += r * r;
        deviance += patternDeviance(pj, t, s);
    }
    LogisticFit& fit = state().logistic;
    fit.chi2 = chi2;
    fit.deviance = deviance;
    return true;
}

}  // namespace base
