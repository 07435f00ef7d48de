/*
 * Runs five rank tests by loading the series into ZTKBase, having it rank them, and reading the
 * statistics back into a result struct. The library keeps the loaded samples and intermediate
 * results between calls, so the calls within a test must stay in order and two tests must not be
 * interleaved on one library. Each test ends alike: if a tabulated 5 % value applies, it alone
 * decides and alpha plays no part; otherwise p is compared with alpha. A NaN p compares false, so
 * it does not reject.
 */
#include "messages.h"
#include "procedures/rank_tests.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "verdicts/distribution_functions.h"
#include "procedures/rank_sheet.h"
#include "verdicts/verdict.h"
#include "procedures/series.h"

namespace host {
namespace {

// Adds in size_t and checks the limit afterwards, since group sizes and sample counts are passed
// on as int32_t.
std::size_t totalSize(const std::vector<std::vector<double>>& series) {
    std::size_t total = 0;
    for (const auto& s : series) total += s.size();
    if (total > INT32_MAX) throw std::runtime_error(msg::kTooManyValues);
    return total;
}

}  // namespace

MannWhitneyTest mannWhitney(const Library& base, const std::vector<double>& a, const std::vector<double>& b,
                            double alpha) {
    MannWhitneyTest r;
    // Checked before the casts below, which would otherwise cut a large size down to a wrong
    // count.
    if (a.size() + b.size() > INT32_MAX) throw std::runtime_error(msg::kTooManyValues);
    r.n1 = static_cast<int32_t>(a.size());
    r.n2 = static_cast<int32_t>(b.size());
    loadSeriesAt(base, {&a, &b});
    ZTK_BIND(base, ClNMW)();
    const std::size_t total = a.size() + b.size();
    std::vector<double> values(total), ranks(total), groups(total);
    // Fills the three buffers for both groups pooled, hence their size n1 + n2. ClUMW then needs
    // these ranks and groups, and RetUa and RetUb read what it worked out.
    ZTK_BIND(base, CCtMW)(values.data(), ranks.data(), groups.data());
    ZTK_BIND(base, ClUMW)(ranks.data(), groups.data());
    r.ua = ZTK_BIND(base, RetUa)();
    r.ub = ZTK_BIND(base, RetUb)();
    r.z = ZTK_BIND(base, ClERU)();
    r.lim5 = ZTK_BIND(base, RetUlim)();
    r.lim1 = ZTK_BIND(base, RetUlim1)();
    // The two U add up to n1 * n2, so the smaller one shows the separation whichever group is
    // lower: with 5 and 5 values, 3 and 22 give u = 3.
    r.u = r.ua <= r.ub ? r.ua : r.ub;
    // Values all tied leave the score without a variance: the library's 0 is no score.
    const bool allTied = std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); });
    r.p = allTied ? std::nan("") : twoSidedNormalP(r.z);
    // A critical value of 0 is a real table entry here, and only a negative one means no entry.
    // Small U values are the extreme ones, so u = 2 against lim5 = 2 rejects.
    r.fromTable = r.lim5 >= 0;
    r.rejected = r.fromTable ? r.u <= r.lim5 : r.p < alpha;
    return r;
}

WilcoxonTest wilcoxon(const Library& base, const std::vector<double>& a, const std::vector<double>& b, double alpha) {
    if (a.size() != b.size()) throw std::runtime_error(msg::kPairedLengths);
    WilcoxonTest r;
    const std::size_t n = a.size();
    r.pairs = static_cast<int32_t>(n);
    std::vector<double> d(n);
    // The sign follows a - b, so positive collects the ranks of pairs where a is larger.
    for (std::size_t i = 0; i < n; ++i) d[i] = a[i] - b[i];
    // The differences are sample 2, after the two series.
    loadSeriesAt(base, {&a, &b, &d});
    std::vector<double> absDiffs(n), ranks(n), signs(n);
    // The buffers have room for every pair, but zero differences are not counted in the result.
    r.nonZero = ZTK_BIND(base, CCtW)(absDiffs.data(), ranks.data(),
                                                                                 signs.data());
    // With identical series there is nothing to rank. The defaults stand: p = 1, no table, not
    // rejected.
    if (r.nonZero == 0) return r;
    ZTK_BIND(base, ClWW)(ranks.data(), signs.data());
    r.positive = ZTK_BIND(base, RetWRgP)();
    r.negative = ZTK_BIND(base, RetWRgN)();
    r.t = ZTK_BIND(base, RetWRgD)();
    r.z = ZTK_BIND(base, RetERW)();
    r.lim5 = ZTK_BIND(base, RetWDlim5)();
    r.lim1 = ZTK_BIND(base, RetWDlim1)();
    r.ties = ZTK_BIND(base, RetExaeq)() == 1;
    r.p = twoSidedNormalP(r.z);
    r.fromTable = r.lim5 >= 0;
    // As with U, a small rank sum is the extreme one, so equality with the limit rejects.
    r.rejected = r.fromTable ? r.t <= r.lim5 : r.p < alpha;
    return r;
}

KruskalTest kruskalWallis(const Library& base, const std::vector<std::vector<double>>& series, double alpha) {
    KruskalTest r;
    const auto k = static_cast<int32_t>(series.size());
    r.total = totalSize(series);
    std::vector<const std::vector<double>*> loaded;
    for (const auto& s : series) loaded.push_back(&s);
    loadSeriesAt(base, loaded);
    std::vector<double> values(r.total), ranks(r.total), groups(r.total);
    ZTK_BIND(base, CCtKW)(values.data(), ranks.data(),
                                                                           groups.data(), k);
    const auto clTKW = ZTK_BIND(base, ClTKW);
    const auto clRKW = ZTK_BIND(base, ClRKW);
    const auto clSEKW = ZTK_BIND(base, ClSEKW);
    const double dn = static_cast<double>(r.total);
    // dn(dn + 1)/2 is the sum of the ranks 1 to N, which ties leave unchanged when they share mean
    // ranks. Ten values give 55, a mean rank of 5.5.
    r.overallMeanRank = ZTK_BIND(base, RetRKW)(dn * (dn + 1) / 2, k);
    double squares = 0;
    // The library numbers the groups from 1, while rankSum and meanRank are filled from index 0.
    // Each pass adds the group's term for its distance from the overall mean rank, and RetKW turns
    // the total into H.
    for (int32_t g = 1; g <= k; ++g) {
        r.rankSum.push_back(clTKW(ranks.data(), groups.data(), k, g));
        r.meanRank.push_back(clRKW(r.rankSum.back(), g));
        squares += clSEKW(r.meanRank.back(), r.overallMeanRank, g);
    }
    r.ties = ZTK_BIND(base, RetExaeq)() == 1;
    r.h = ZTK_BIND(base, RetKW)(values.data(), squares, k);
    r.p = pValueOf({r.h, Law::chiSquare, k - 1.0}).p;  // NaN where it has none
    if (k == 3) {
        const auto a = static_cast<int32_t>(series[0].size()), b = static_cast<int32_t>(series[1].size()),
                   c = static_cast<int32_t>(series[2].size());
        r.critical = ZTK_BIND(base, RetKWH)(a, b, c);
        // The table is used only for three groups of at most five values with a positive entry.
        // Sizes 5, 4 and 3 qualify; 6, 4 and 3 leave fromTable false and tableP at 0, and the
        // chi-square p decides.
        if (r.critical > 0 && a <= 5 && b <= 5 && c <= 5) {
            r.fromTable = true;
            r.tableP = ZTK_BIND(base, RetKWp)(r.h, a, b, c);
        }
    }
    // Here a large statistic is the extreme one, so the comparison runs the other way from U and
    // the Wilcoxon sum.
    r.rejected = r.fromTable ? r.h >= r.critical : r.p < alpha;
    return r;
}

FriedmanTest friedman(const Library& base, const std::vector<std::vector<double>>& series, double alpha) {
    FriedmanTest r;
    r.k = static_cast<int32_t>(series.size());
    r.blocks = static_cast<int32_t>(series.empty() ? 0 : series[0].size());
    // Every series is read at every block below, so one shorter than the first would be read past
    // its end. An empty list skips this loop, and series[0] is not touched.
    for (const auto& s : series)
        if (s.size() != series[0].size()) throw std::runtime_error(msg::kPairedLengths);
    std::vector<const std::vector<double>*> loaded;
    for (const auto& s : series) loaded.push_back(&s);
    loadSeriesAt(base, loaded);
    const auto cctF = ZTK_BIND(base, CCtF);
    const auto clRF = ZTK_BIND(base, ClRF);
    const auto clR2F = ZTK_BIND(base, ClR2F);
    std::vector<double> values(series.size()), ranks(series.size()), treatments(series.size());
    r.rankSum.assign(series.size(), 0.0);
    // Ranks are taken within one block at a time, so the buffers hold k values and are refilled on
    // each pass. The rank is looked up by the series' own value in that block, which keeps each
    // sum with its series. Blocks count from 1 for the library, hence b - 1 in the vectors.
    for (int32_t b = 1; b <= r.blocks; ++b) {
        cctF(values.data(), ranks.data(), treatments.data(), r.k, b);
        for (std::size_t j = 0; j < series.size(); ++j)
            r.rankSum[j] += clRF(values.data(), ranks.data(), series[j][static_cast<std::size_t>(b - 1)], 0);
    }
    double squares = 0;
    for (double sum : r.rankSum) squares += clR2F(sum);
    r.f = ZTK_BIND(base, ClFN)(squares, r.k);
    r.lim5 = ZTK_BIND(base, RetFlim5)(r.k, r.blocks);
    r.lim1 = ZTK_BIND(base, RetFlim1)(r.k, r.blocks);
    r.p = pValueOf({r.f, Law::chiSquare, r.k - 1.0}).p;
    // An absent entry is 0 in this table, not -1, so the test is strictly greater than zero.
    r.fromTable = r.lim5 > 0;
    r.rejected = r.fromTable ? r.f >= r.lim5 : r.p < alpha;
    return r;
}

SpearmanTest spearman(const Library& base, const std::vector<double>& x, const std::vector<double>& y, double alpha) {
    if (x.size() != y.size()) throw std::runtime_error(msg::kPairedLengths);
    if (x.size() < 4) throw std::runtime_error(msg::kFourPairs);
    SpearmanTest r;
    r.n = static_cast<int32_t>(x.size());
    loadSeriesAt(base, {&x, &y});
    std::vector<double> rx(x.size()), ry(y.size());
    const auto cctRCS = ZTK_BIND(base, CCtRCS);
    // Both rank series must be taken before the second load, which puts the ranks where x and y
    // were.
    cctRCS(rx.data(), 0);
    cctRCS(ry.data(), 1);
    // The coefficient is Pearson's r of the two rank series.
    loadSeriesAt(base, {&rx, &ry});
    ZTK_BIND(base, ClRCS)();
    r.rho = ZTK_BIND(base, RetR)();
    r.z = ZTK_BIND(base, Rett)();
    r.low = ZTK_BIND(base, RetRmin)();
    r.high = ZTK_BIND(base, RetRmax)();
    // The library's score of a perfect rank correlation is 0, no score: the host takes
    // z = rho sqrt(n - 1) itself there.
    if (std::fabs(r.rho) == 1) r.z = r.rho * std::sqrt(r.n - 1.0);
    // Ten pairs in exactly reversed order give rho = -1 and z = -sqrt(9) = -3, a p of about
    // 0.0027.
    r.p = pValueOf({r.z, Law::normal, 0, 0, Tail::twoSided}).p;  // NaN where a series is constant
    // A rho that is not a number must not keep a p-value from whatever score came with it.
    if (!std::isfinite(r.rho)) r.p = std::nan("");
    // The table row is n - 4, so 5 pairs read row 1 and 10 pairs read row 6; columns 2 and 3 give
    // lim5 and lim1. Outside this range both stay 0 and p decides.
    if (r.n >= 5 && r.n <= 10) {
        const auto retRlim = ZTK_BIND(base, RetRlim);
        r.lim5 = retRlim(r.n - 4, 2);
        r.lim1 = retRlim(r.n - 4, 3);
    }
    r.fromTable = r.lim5 > 0;
    // The absolute value makes the test two-sided: rho = -0.95 against a limit of 0.9 rejects just
    // as 0.95 does.
    r.rejected = r.fromTable ? std::fabs(r.rho) >= r.lim5 : r.p < alpha;
    return r;
}

}  // namespace host
