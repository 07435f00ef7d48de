// Log-rank test of k groups: U, the observed minus expected events of groups
// 0 ... k - 2, and V, their hypergeometric covariance matrix, give the chi-square
// U' V^-1 U with k - 1 degrees of freedom, taken over the groups with expected events
// as survdiff takes it; V is inverted by Gauss-Jordan elimination once its rank is
// known to be full.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ZTKMed.h"
#include "core/matrix.h"
#include "log_rank.h"
#include "loaders.h"

namespace med {
namespace {

// More groups than a sheet's analysis compares would make the k^2 pair terms of each
// row dominate; a request beyond this is refused.
constexpr int32_t kMaxGroups = 64;

// A negative g gives null here, whereas the lookups of the loaders take it as record 0.
LifeTable* lifeTableAt(int32_t g) {
    auto& r = state().lifeTables.records;
    return g >= 0 && static_cast<std::size_t>(g) < r.size() ? &r[static_cast<std::size_t>(g)] : nullptr;
}

// The size test on V makes startHeterogeneity with the same k a precondition. The test on the
// number of records guarantees a table for each group below k, which lets callers use lifeTableAt
// without a null check.
bool validGroups(int32_t k) {
    const HeterogeneityState& h = state().heterogeneity;
    return k >= 2 && k <= kMaxGroups && h.v.rows == k - 1 && static_cast<std::size_t>(k) <= state().lifeTables.records.size();
}

// The part of the hypergeometric variance shared by all groups of a row. It needs n > 1, which the
// callers check; n = 10 and d = 2 give 2 * 8 / 9 = 1.78.
double covarianceFactor(double n, double d) { return d * (n - d) / (n - 1); }

// Whether the symmetric positive semi-definite V has full rank: no pivot of its LDL'
// factorisation is below sqrt(epsilon) times its diagonal element. A rank lost to the
// data leaves a pivot of rounding size (about 1e-16), which the elimination of the
// inverse would take as a number.
bool fullRank(const core::Matrix& v) {
    const int32_t m = v.rows;
    const double tolerance = std::sqrt(std::numeric_limits<double>::epsilon());
    core::Matrix l(m, m);  // unit lower triangle, the pivots on the diagonal
    for (int32_t j = 0; j < m; ++j) {
        double d = v(j, j);
        for (int32_t i = 0; i < j; ++i) d -= l(j, i) * l(j, i) * l(i, i);
        if (d <= tolerance * v(j, j)) return false;  // (a NaN goes on to the inverse, as before)
        l(j, j) = d;
        for (int32_t r = j + 1; r < m; ++r) {
            double x = v(r, j);
            for (int32_t i = 0; i < j; ++i) x -= l(r, i) * l(j, i) * l(i, i);
            l(r, j) = x / d;
        }
    }
    return true;
}

// U' V^-1 U with the lower triangle of V filled from the upper one and its diagonal
// given, over the groups that can contribute: a group without expected events (nobody
// at risk at any event time) has a zero row in the covariance of all k groups, and is
// left out, as survdiff does; of the others the last is the one the sum constraint
// leaves out, so that with every group contributing V is the (k - 1) x (k - 1) matrix
// itself. The degrees of freedom are then the contributing groups less one. 0 with
// fewer than two contributing groups, ZTK_UNDEFINED_RATIO when V is singular.
double quadraticForm(HeterogeneityState& h, const std::vector<double>& u, const std::vector<double>& diagonal,
                     const std::vector<double>& expected) {
    core::Matrix v = h.v;
    const int32_t m = v.rows;
    for (int32_t r = 0; r < m; ++r) {
        v(r, r) = diagonal[static_cast<std::size_t>(r)];
        for (int32_t s = 0; s < r; ++s) v(r, s) = v(s, r);
    }
    h.u = u;
    h.v = v;
    std::vector<int32_t> kept;
    for (int32_t g = 0; g <= m; ++g)
        if (expected[static_cast<std::size_t>(g)] != 0) kept.push_back(g);
    if (kept.size() < 2) return 0;
    kept.pop_back();
    const auto p = static_cast<int32_t>(kept.size());
    core::Matrix w(p, p);
    for (int32_t r = 0; r < p; ++r)
        for (int32_t s = 0; s < p; ++s) w(r, s) = v(kept[static_cast<std::size_t>(r)], kept[static_cast<std::size_t>(s)]);
    if (!fullRank(w)) return ZTK_UNDEFINED_RATIO;
    const core::Matrix inverse = core::invert(w);
    if (inverse.empty()) return ZTK_UNDEFINED_RATIO;
    double q = 0;
    for (int32_t r = 0; r < p; ++r)
        for (int32_t s = 0; s < p; ++s) {
            const double ur = u[static_cast<std::size_t>(kept[static_cast<std::size_t>(r)])];
            const double us = u[static_cast<std::size_t>(kept[static_cast<std::size_t>(s)])];
            q += ur * inverse(r, s) * us;
        }
    return q;
}

// Group h is the numerator: 12 observed of 8 expected against 6 of 9 gives 1.5 / 0.667 = 2.25.
double ratio(double oh, double eh, double og, double eg) { return (oh / eh) / (og / eg); }

}  // namespace

bool startHeterogeneity(int32_t k) {
    if (k < 2 || k > kMaxGroups) return false;
    HeterogeneityState& h = state().heterogeneity;
    std::vector<double> u(static_cast<std::size_t>(k - 1), 0.0);
    core::Matrix v(k - 1, k - 1);
    h.u = std::move(u);
    h.v = std::move(v);
    return true;
}

// For each row, steps 1 and 3 must come before 4, 5 and 6, which use the totals they store. Steps
// 4 and 5 overwrite their results and may be repeated, but step 6 subtracts from V and must run
// once per row.
double heterogeneityStep(int32_t step, int32_t j, int32_t k) {
    if (!validGroups(k) || j < 0) return 0;
    const auto r = static_cast<std::size_t>(j);
    LogRankState& lr = state().logRank;
    std::vector<LifeTable*> taking;
    for (int32_t g = 0; g < k; ++g) {
        LifeTable* t = lifeTableAt(g);
        // A group whose table ends before this row stays in the list as null, so that positions
        // still match group numbers and the group adds nothing.
        taking.push_back(t != nullptr && r < static_cast<std::size_t>(t->rows) ? t : nullptr);
    }
    // These are the totals stored by earlier calls, not those of the current one, and they say
    // nothing about the row they came from; the host must keep j the same.
    const double n = lr.rowN, d = lr.rowD;
    switch (step) {
        case 1: {
            double sum = 0;
            for (LifeTable* t : taking)
                if (t != nullptr) sum += t->atRisk[r];
            return lr.rowN = sum;
        }
        case 2: {
            double sum = 0;
            for (LifeTable* t : taking)
                if (t != nullptr) sum += std::trunc(t->censored[r]);
            // Each count is cut to a whole number before it is added: 1.5 and 2.5 give 3, not 4.
            return sum;
        }
        case 3: {
            double sum = 0;
            for (LifeTable* t : taking)
                if (t != nullptr) sum += t->deaths[r];
            return lr.rowD = sum;
        }
        case 4:
            // Expected events are shared out in proportion to the subjects at risk: with n = 10
            // and d = 2, a group of 4 gets 0.8. They are kept in effAtRisk, where the final sums
            // look for them.
            if (n > 0)
                for (LifeTable* t : taking)
                    if (t != nullptr) t->effAtRisk[r] = d * t->atRisk[r] / n;
            return 0;
        case 5:
            // The variance of the group's own event count goes to work and later forms the
            // diagonal of V: n = 10, d = 2 and 4 at risk give 1.78 * 4 * 6 / 100 = 0.427.
            if (n > 1)
                for (LifeTable* t : taking)
                    if (t != nullptr) t->work[r] = covarianceFactor(n, d) * t->atRisk[r] * (n - t->atRisk[r]) / (n * n);
            return 0;
        case 6:
            if (n > 1) {
                core::Matrix& v = state().heterogeneity.v;
                // The last group is left out because the deviations of a row add up to 0, which
                // would make V singular. Only the pairs above the diagonal are filled;
                // quadraticForm mirrors them.
                for (int32_t a = 0; a + 1 < k; ++a)
                    for (int32_t b = a + 1; b + 1 < k; ++b)
                        if (taking[static_cast<std::size_t>(a)] != nullptr && taking[static_cast<std::size_t>(b)] != nullptr)
                            v(a, b) -= covarianceFactor(n, d) * taking[static_cast<std::size_t>(a)]->atRisk[r] *
                                       taking[static_cast<std::size_t>(b)]->atRisk[r] / (n * n);
            }
            return 0;
        default: return 0;
    }
}

double heterogeneityActuarialField(int32_t what, int32_t j, int32_t g) {
    const LifeTable* t = lifeTableAt(g);
    if (t == nullptr || j < 0 || j >= t->rows) return 0;
    if (what == 1) return t->effAtRisk[static_cast<std::size_t>(j)];
    if (what == 2) return t->work[static_cast<std::size_t>(j)];
    return 0;
}

double heterogeneityActuarial(int32_t k, int32_t intervals) {
    if (!validGroups(k)) return 0;
    std::vector<double> u(static_cast<std::size_t>(k - 1)), diagonal(static_cast<std::size_t>(k - 1));
    std::vector<double> expected(static_cast<std::size_t>(k));
    for (int32_t g = 0; g < k; ++g) {
        const LifeTable* t = lifeTableAt(g);
        const int32_t rows = std::min(intervals, t->rows);
        double du = 0, dv = 0, e = 0;
        for (int32_t j = 0; j < rows; ++j) {
            const auto r = static_cast<std::size_t>(j);
            du += t->deaths[r] - t->effAtRisk[r];
            dv += t->work[r];
            e += t->effAtRisk[r];
        }
        expected[static_cast<std::size_t>(g)] = e;
        if (g + 1 == k) break;
        u[static_cast<std::size_t>(g)] = du;
        diagonal[static_cast<std::size_t>(g)] = dv;
    }
    return quadraticForm(state().heterogeneity, u, diagonal, expected);
}

double heterogeneityActuarialRatio(int32_t g, int32_t h) {
    if (g == h) return 1;
    const LifeTable* tg = lifeTableAt(g);
    const LifeTable* th = lifeTableAt(h);
    if (tg == nullptr || th == nullptr) return 0;
    // The sums run over the whole table, not over a number of intervals given by the host.
    auto sums = [](const LifeTable* t) {
        double o = 0, e = 0;
        for (int32_t j = 0; j < t->rows; ++j) {
            o += t->deaths[static_cast<std::size_t>(j)];
            e += t->effAtRisk[static_cast<std::size_t>(j)];
        }
        return std::pair{o, e};
    };
    const auto [oh, eh] = sums(th);
    const auto [og, eg] = sums(tg);
    return ratio(oh, eh, og, eg);
}

bool mergeSeveralTables(int32_t rows, int32_t k) {
    if (!validGroups(k) || rows < 0) return false;
    std::vector<LabelSlot> labels;
    for (int32_t g = 0; g < k; ++g) labels.push_back(toSlot(lifeTableAt(g)->eventLabel.data()));
    std::optional<MergedTable> merged = mergeKaplanMeier(k, rows, labels.data());
    if (!merged) return false;
    HeterogeneityState& h = state().heterogeneity;
    core::Matrix v = h.v;
    for (int32_t l = 0; l < merged->rows; ++l) {
        double n = 0, d = 0;
        for (int32_t g = 0; g < k; ++g) {
            n += merged->n(l, g);
            d += merged->d(l, g);
        }
        if (n <= 1) continue;
        const double f = covarianceFactor(n, d) / (n * n);
        for (int32_t a = 0; a + 1 < k; ++a) {
            const double na = merged->n(l, a);
            if (na == 0) continue;
            for (int32_t b = a + 1; b + 1 < k; ++b) v(a, b) -= f * na * merged->n(l, b);
        }
    }
    h.v = std::move(v);
    h.merged = std::move(*merged);
    return true;
}

double heterogeneityMergedField(int32_t what, int32_t row, int32_t g) {
    const MergedTable& m = state().heterogeneity.merged;
    if (row < 0 || row >= m.rows) return 0;
    // The totals over all groups are summed anew on each call, since the expected events and the
    // variance need them as well.
    double n = 0, d = 0, c = 0;
    for (int32_t x = 0; x < m.groups; ++x) {
        n += m.n(row, x);
        d += m.d(row, x);
        c += m.c(row, x);
    }
    switch (what) {
        case 0: return m.times[static_cast<std::size_t>(row)];
        case 1: return n;
        case 2: return d;
        case 3: return c;
        default: break;
    }
    // The row totals above ignore g; from here on a valid group is required.
    if (g < 0 || g >= m.groups) return 0;
    const double ng = m.n(row, g);
    switch (what) {
        case 4: return ng;
        case 5: return m.d(row, g);
        case 6: return m.c(row, g);
        // A row with n = 10 and d = 2 gives a group of 4 an expected 0.8 events and, in the next
        // case, a variance of 0.427.
        case 7: return n > 0 ? d * ng / n : 0;
        case 8: return n > 1 ? covarianceFactor(n, d) * ng * (n - ng) / (n * n) : 0;
        default: return 0;
    }
}

double heterogeneityKaplanMeier(int32_t k, int32_t rows) {
    const MergedTable& m = state().heterogeneity.merged;
    if (!validGroups(k) || m.groups != k) return 0;
    std::vector<double> u(static_cast<std::size_t>(k - 1), 0.0), diagonal(static_cast<std::size_t>(k - 1), 0.0);
    std::vector<double> expected(static_cast<std::size_t>(k), 0.0);
    for (int32_t l = 0; l < rows && l < m.rows; ++l)
        for (int32_t g = 0; g < k; ++g) {
            const double e = heterogeneityMergedField(7, l, g);
            expected[static_cast<std::size_t>(g)] += e;
            if (g + 1 == k) break;
            u[static_cast<std::size_t>(g)] += m.d(l, g) - e;
            diagonal[static_cast<std::size_t>(g)] += heterogeneityMergedField(8, l, g);
        }
    return quadraticForm(state().heterogeneity, u, diagonal, expected);
}

double heterogeneityMergedRatio(int32_t g, int32_t h, int32_t rows) {
    if (g == h) return 1;
    const MergedTable& m = state().heterogeneity.merged;
    if (g < 0 || h < 0 || g >= m.groups || h >= m.groups) return 0;
    double og = 0, eg = 0, oh = 0, eh = 0;
    // Only the first rows of the merged table count, up to the number asked for; the expected
    // events still rest on all groups, not just on g and h.
    for (int32_t l = 0; l < rows && l < m.rows; ++l) {
        og += m.d(l, g);
        eg += heterogeneityMergedField(7, l, g);
        oh += m.d(l, h);
        eh += heterogeneityMergedField(7, l, h);
    }
    return ratio(oh, eh, og, eg);
}

}  // namespace med
