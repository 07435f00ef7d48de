// Log-rank test of two groups (Mantel's form with the hypergeometric variance, Peto's
// sum of (O - E)^2 / E) and its weighted forms: weights N_j (Gehan-Breslow) and the
// running survival factor S*_j (Peto-Prentice), with the ratios of observed to
// expected events.
#include <algorithm>
#include <cmath>

#include "log_rank.h"
#include "loaders.h"

namespace med {
namespace {

// Gives null for a group that has no table; column turns that null into zeros.
const LifeTable* lifeTableAt(int32_t g) {
    auto& r = state().lifeTables.records;
    return g >= 0 && static_cast<std::size_t>(g) < r.size() ? &r[static_cast<std::size_t>(g)] : nullptr;
}

// A group whose table is missing or has ended reads as 0, so the longer table can go on alone.
double column(const LifeTable* t, const std::vector<double> LifeTable::*field, std::size_t j) {
    return t != nullptr && j < static_cast<std::size_t>(t->rows) ? (t->*field)[j] : 0.0;
}

// Hypergeometric variance of the deaths of one group at a row.
double rowVariance(double n, double d, double n0, double n1) {
    // The n > 1 test avoids the division by n - 1 = 0. With n = 10, d = 2, n0 = 6 and n1 = 4 the
    // variance is 2 * 8 / 9 * 24 / 100, about 0.427.
    return n > 1 ? d * (n - d) / (n - 1) * (n0 * n1) / (n * n) : 0.0;
}

// Adds one row of differences delta and variance v to the weighted sums.
void accumulateWeights(LogRankState& lr, std::size_t j, double n, double d, double delta, double v) {
    lr.sumNDiff += n * delta;
    // A difference weighted by n has its variance weighted by n squared; the S* sums follow the
    // same rule.
    lr.sumN2V += n * n * v;
    // Updated before use, so the row's own deaths already count in its weight: from a factor of 1,
    // n = 10 and d = 2 give 10 / 12, about 0.833. The factor carries over from row to row, so rows
    // must be fed in time order.
    lr.runFactor = lr.runFactor * n / (n + d);
    lr.sumSDiff += lr.runFactor * delta;
    lr.sumS2V += lr.runFactor * lr.runFactor * v;
    // No bounds are checked here; callers make sure that j lies within both weight vectors.
    lr.weightN[j] = n;
    lr.weightS[j] = lr.runFactor;
}

double ratio(double o1, double e1, double o0, double e0) { return (o1 / e1) / (o0 / e0); }

}  // namespace

// One step of one interval per call. The row totals rowN, rowD, rowE0, rowE1 and rowV persist in
// the state between calls, so the steps of an interval must be finished before the next one
// begins.
double actuarialStep(int32_t step, int32_t j, int32_t rows0, int32_t rows1) {
    LogRankState& lr = state().logRank;
    // The four per-interval arrays, which a Kaplan-Meier merge may have resized apart.
    const std::size_t arrays = std::min({lr.weightN.size(), lr.weightS.size(), lr.expected0.size(), lr.expected1.size()});
    // An interval beyond the shortest array is refused, since steps 4 to 6 write at index r
    // without further checks.
    if (j < 0 || static_cast<std::size_t>(j) >= arrays) return 0;
    const auto r = static_cast<std::size_t>(j);
    const LifeTable* t0 = lifeTableAt(0);
    const LifeTable* t1 = lifeTableAt(1);
    const double n0 = column(t0, &LifeTable::atRisk, r), n1 = column(t1, &LifeTable::atRisk, r);
    const double d0 = column(t0, &LifeTable::deaths, r), d1 = column(t1, &LifeTable::deaths, r);
    const bool in0 = t0 != nullptr && r < static_cast<std::size_t>(t0->rows);
    const bool in1 = t1 != nullptr && r < static_cast<std::size_t>(t1->rows);
    switch (step) {
        case 1: return lr.rowN = n0 + n1;
        case 2: return std::trunc(column(t0, &LifeTable::censored, r) + column(t1, &LifeTable::censored, r));
        case 3:
            // The observed totals grow here, so repeating step 3 for an interval would count its
            // deaths twice.
            lr.o0 += d0;
            lr.o1 += d1;
            return lr.rowD = d0 + d1;
        case 4:
            // The row's deaths are shared out by numbers at risk: 6 of 10 at risk with 2 deaths
            // gives 1.2 expected. A group whose table has ended expects 0.
            lr.rowE0 = in0 ? n0 * lr.rowD / lr.rowN : 0;
            lr.expected0[r] = lr.rowE0;
            lr.e0 += lr.rowE0;
            return lr.rowE0;
        case 5:
            lr.rowE1 = in1 ? n1 * lr.rowD / lr.rowN : 0;
            lr.expected1[r] = lr.rowE1;
            lr.e1 += lr.rowE1;
            return lr.rowE1;
        case 6: {
            // The numbers at risk are cut to whole subjects for the variance: 7.5 counts as 7, and
            // 0.5 as 0, in which case the row adds no variance.
            const double w0 = std::trunc(n0), w1 = std::trunc(n1);
            lr.rowV = w0 != 0 && w1 != 0 ? rowVariance(lr.rowN, lr.rowD, w0, w1) : 0.0;
            lr.v += lr.rowV;
            // The difference is taken from the group with more rows, or group 0 on a tie. The two
            // differences are opposite in sign, so either serves once squared, but rows0 and rows1
            // must stay the same for all intervals or the signs would mix.
            const double delta = rows0 < rows1 ? d1 - lr.rowE1 : d0 - lr.rowE0;
            accumulateWeights(lr, r, lr.rowN, lr.rowD, delta, lr.rowV);
            return lr.rowV;
        }
        default: return 0;
    }
}

// Adds the merged rows to the totals already in the state; it does not zero them first.
bool mergeTwoTables(const char* eventLabel0, const char* eventLabel1, int32_t rows, int32_t rows0, int32_t rows1) {
    if (eventLabel0 == nullptr || eventLabel1 == nullptr || rows < 0) return false;
    const LabelSlot labels[2] = {toSlot(eventLabel0), toSlot(eventLabel1)};
    // Merging comes before any change to the state, so a refusal leaves the earlier results in
    // place.
    std::optional<MergedTable> merged = mergeKaplanMeier(2, rows, labels);
    if (!merged) return false;
    // The sums are formed aside and stored with the merged table.
    LogRankState sums;
    LogRankState& current = state().logRank;
    // Fields that are not carried over return to the defaults of LogRankState, so a new field that
    // must survive a merge has to be copied here as well.
    sums.o0 = current.o0, sums.o1 = current.o1, sums.e0 = current.e0, sums.e1 = current.e1, sums.v = current.v;
    sums.sumNDiff = current.sumNDiff, sums.sumN2V = current.sumN2V, sums.runFactor = current.runFactor;
    sums.sumSDiff = current.sumSDiff, sums.sumS2V = current.sumS2V;
    sums.distinctTimes = current.distinctTimes;
    // From here on rows is the length of the merged table, not the number requested; it sizes the
    // weights and bounds the loop.
    rows = merged->rows;
    const auto count = static_cast<std::size_t>(rows);
    sums.weightN.assign(count, 0.0);
    sums.weightS.assign(count, 0.0);
    // These moves empty the arrays in the live state until the final assignment restores them, so
    // no return may be added in between. The weight vectors are allocated beforehand, so a failed
    // allocation there leaves the state whole.
    sums.expected0 = std::move(current.expected0);  // the actuarial arrays stay as they were
    sums.expected1 = std::move(current.expected1);
    LogRankState& lr = sums;
    for (int32_t l = 0; l < rows; ++l) {
        const double n0 = merged->n(l, 0), n1 = merged->n(l, 1);
        const double d0 = merged->d(l, 0), d1 = merged->d(l, 1);
        const double n = n0 + n1, d = d0 + d1;
        // Skipping the row also avoids dividing by zero below; its two weights stay 0.
        if (n <= 0) continue;  // past the last event time
        const double e0 = d * n0 / n, e1 = d * n1 / n;
        const double v = rowVariance(n, d, n0, n1);
        lr.o0 += d0;
        lr.o1 += d1;
        lr.e0 += e0;
        lr.e1 += e1;
        lr.v += v;
        // Any nonzero rows0 selects group 0. The choice holds for the whole loop, which keeps the
        // signs of the weighted sums consistent.
        const double delta = rows0 != 0 ? d0 - e0 : d1 - e1;
        accumulateWeights(lr, static_cast<std::size_t>(l), n, d, delta, v);
    }
    (void)rows1;
    sums.merged = std::move(*merged);
    state().logRank = std::move(sums);
    return true;
}

double mergedRowField(int32_t what, int32_t row) {
    const MergedTable& m = state().logRank.merged;
    // The group test also refuses a merged table that was not built for two groups.
    if (row < 0 || row >= m.rows || m.groups != 2) return 0;
    const double n0 = m.n(row, 0), n1 = m.n(row, 1), d0 = m.d(row, 0), d1 = m.d(row, 1);
    const double n = n0 + n1, d = d0 + d1;
    switch (what) {
        case 0: return m.times[static_cast<std::size_t>(row)];
        case 1: return n0;
        case 2: return n1;
        case 3: return d0;
        case 4: return d1;
        case 5: return m.c(row, 0);
        case 6: return m.c(row, 1);
        case 7: return n;
        case 8: return d;
        // Expected events are recomputed from the stored counts with the formula of
        // mergeTwoTables, so the two must change together.
        case 9: return n > 0 ? d * n0 / n : 0;
        case 10: return n > 0 ? d * n1 / n : 0;
        case 11: return rowVariance(n, d, n0, n1);
        default: return 0;
    }
}

double logRankStatistic(int32_t kind) {
    const LogRankState& lr = state().logRank;
    switch (kind) {
        // With 6 observed and 10 expected in group 0 and a variance of 4, this gives 16 / 4 = 4.
        case 1: return (lr.o0 - lr.e0) * (lr.o0 - lr.e0) / lr.v;
        // With 12 observed and 8 expected in group 1 as well, this gives 16 / 10 + 16 / 8 = 3.6,
        // without using the variance.
        case 2: return (lr.o0 - lr.e0) * (lr.o0 - lr.e0) / lr.e0 + (lr.o1 - lr.e1) * (lr.o1 - lr.e1) / lr.e1;
        case 3: return lr.sumNDiff * lr.sumNDiff / lr.sumN2V;
        case 4: return lr.sumSDiff * lr.sumSDiff / lr.sumS2V;
        default: return 0;
    }
}

double actuarialRelativeRisk(int32_t rows0, int32_t rows1, int32_t kind) {
    const LogRankState& lr = state().logRank;
    if (kind == 1 || kind == 2) return ratio(lr.o1, lr.e1, lr.o0, lr.e0);
    // An unknown kind gives the neutral ratio 1, whereas logRankStatistic answers 0.
    if (kind != 3 && kind != 4) return 1;
    // mergeTwoTables replaces both weight vectors, so the weighted actuarial ratios have to be
    // read before a Kaplan-Meier merge.
    const std::vector<double>& w = kind == 3 ? lr.weightN : lr.weightS;
    const LifeTable* t0 = lifeTableAt(0);
    const LifeTable* t1 = lifeTableAt(1);
    double o0 = 0, e0 = 0, o1 = 0, e1 = 0;
    // The index is compared as a signed number, so a negative rows0 takes no rows instead of
    // wrapping to a large limit.
    for (std::size_t j = 0; j < w.size() && j < lr.expected0.size() && static_cast<int64_t>(j) < rows0; ++j) {
        o0 += w[j] * column(t0, &LifeTable::deaths, j);
        e0 += w[j] * lr.expected0[j];
    }
    for (std::size_t j = 0; j < w.size() && j < lr.expected1.size() && static_cast<int64_t>(j) < rows1; ++j) {
        o1 += w[j] * column(t1, &LifeTable::deaths, j);
        e1 += w[j] * lr.expected1[j];
    }
    return ratio(o1, e1, o0, e0);
}

double kaplanMeierRelativeRisk(int32_t rows, int32_t kind) {
    const LogRankState& lr = state().logRank;
    if (kind == 1 || kind == 2) return ratio(lr.o1, lr.e1, lr.o0, lr.e0);
    if (kind != 3 && kind != 4) return 1;
    const std::vector<double>& w = kind == 3 ? lr.weightN : lr.weightS;
    double o0 = 0, e0 = 0, o1 = 0, e1 = 0;
    for (int32_t l = 0; l < rows && l < lr.merged.rows && static_cast<std::size_t>(l) < w.size(); ++l) {
        const auto j = static_cast<std::size_t>(l);
        // The selectors 3, 4, 9 and 10 are the d0, d1, e0 and e1 cases of mergedRowField;
        // renumbering them there would change this ratio.
        o0 += w[j] * mergedRowField(3, l);
        o1 += w[j] * mergedRowField(4, l);
        e0 += w[j] * mergedRowField(9, l);
        e1 += w[j] * mergedRowField(10, l);
    }
    return ratio(o1, e1, o0, e0);
}

double rowWeight(int32_t j, int32_t which) {
    const LogRankState& lr = state().logRank;
    // Only the length of weightN is tested, so weightS must be kept at least as long;
    // mergeTwoTables gives both the same length.
    if (j < 0 || static_cast<std::size_t>(j) >= lr.weightN.size()) return 0;
    return which != 0 ? lr.weightS[static_cast<std::size_t>(j)] : lr.weightN[static_cast<std::size_t>(j)];
}

}  // namespace med
