/*
 * Runs the mean comparisons on ZTKBase: each test checks the normality of its series, loads them
 * as numbered samples, asks the library for the statistic and turns that into a p-value here. The
 * library works on the samples loaded last, so loading must come before the calls that read means,
 * variances or statistics by sample number. Both one-mean tests end in one shared helper. The
 * Newman-Keuls step loads nothing and works from the means, sizes and residual variance it is
 * handed.
 */
#include "messages.h"
#include "procedures/comparisons.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "procedures/series.h"

namespace host {

TwoMeans compareTwoMeans(const Library& base, const std::vector<double>& a, const std::vector<double>& b, double alpha) {
    TwoMeans r;
    for (const auto* s : {&a, &b}) r.normality.push_back(checkNormality(base, *s));
    loadSeries(base, {a, b});
    r.nA = static_cast<int32_t>(a.size());
    r.nB = static_cast<int32_t>(b.size());
    // Both series must reach 30: sizes 30 and 29 still take the small-sample path.
    r.large = r.nA >= 30 && r.nB >= 30;
    // Variances: the larger over the smaller for small samples (two-sided F test), a
    // normal deviate for large ones.
    r.varianceStatistic = ZTK_BIND(base, HVar)(r.nA, r.nB);
    const auto variance = ZTK_BIND(base, RetVar);
    // Two constant series leave both the ratio of the variances and the t without a
    // divisor; the library answers its marker or 0, which are no statistics.
    const bool constant = !(variance(0) > 0) && !(variance(1) > 0);
    // Only two constant series end the test here; with a single one, both tests still go ahead.
    if (constant) {
        r.varianceP = cannotConclude(why::kConstant);
    } else if (r.large) {
        r.varianceP = pValueOf({r.varianceStatistic, Law::normal, 0, 0, Tail::twoSided, {kZeroDivisorMarker}});
    } else {
        // The degrees of freedom follow the larger variance into the numerator: with nA = 12, nB =
        // 9 and variances 2 and 5, the law is F(8, 11).
        const bool firstLarger = variance(0) >= variance(1);
        r.varianceP = pValueOf({r.varianceStatistic, Law::fisher, (firstLarger ? r.nA : r.nB) - 1.0,
                                (firstLarger ? r.nB : r.nA) - 1.0, Tail::twoSided, {kZeroDivisorMarker}});
    }
    // An undefined p leaves this false, which is why conditionsMet also asks that varianceP be
    // defined.
    r.variancesRejected = r.varianceP.defined() && r.varianceP.p < alpha;
    r.statistic = ZTK_BIND(base, CmpM)();
    r.df = r.nA + r.nB - 2;
    r.p = constant ? cannotConclude(why::kConstant)
                   : pValueOf({r.statistic, r.large ? Law::normal : Law::student, r.df, 0, Tail::twoSided});
    r.conditionsMet = r.p.defined() && r.varianceP.defined() && !r.variancesRejected;
    // Here a series too small or otherwise left untested counts against the conditions, unlike in
    // oneWayAnova.
    if (!r.large)
        for (const Normality& n : r.normality) r.conditionsMet = r.conditionsMet && n.tested && !n.rejected;
    return r;
}

namespace {

OneMean oneMean(const Normality& normality, int32_t n, double mean, double sd, double magnitude, double difference) {
    OneMean r;
    r.n = n;
    r.large = n >= 30;
    r.normality = normality;
    r.mean = mean;
    r.sd = sd;
    r.df = n - 1.0;
    // The library's magnitude takes the sign of the difference; a difference of 0 leaves it as
    // given.
    r.statistic = difference < 0 ? -magnitude : magnitude;
    // Written as a negation so that a NaN deviation is caught along with zero.
    r.p = !(sd > 0) ? cannotConclude(why::kConstant)
                    : pValueOf({r.statistic, r.large ? Law::normal : Law::student, r.df, 0, Tail::twoSided});
    r.conditionsMet = r.p.defined() && (r.large || (normality.tested && !normality.rejected));
    return r;
}

}  // namespace

OneMean compareMeanWith(const Library& base, const std::vector<double>& values, double mu) {
    const Normality normality = checkNormality(base, values);
    loadSeries(base, {values});
    const double mean = ZTK_BIND(base, RetM)(0);
    return oneMean(normality, static_cast<int32_t>(values.size()), mean, ZTK_BIND(base, RetSd)(0),
                   ZTK_BIND(base, ClTMT)(mu), mean - mu);
}

// Pairs are matched by index over the length of a, so b must hold at least as many values.
OneMean comparePairedMeans(const Library& base, const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> differences(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) differences[i] = a[i] - b[i];
    const Normality normality = checkNormality(base, differences);
    loadSeriesAt(base, {&a, &b, &differences});
    const double mean = ZTK_BIND(base, RetM)(2);
    return oneMean(normality, static_cast<int32_t>(a.size()), mean, ZTK_BIND(base, RetSd)(2), ZTK_BIND(base, ClTP)(),
                   mean);
}

OneWay oneWayAnova(const Library& base, const std::vector<std::vector<double>>& series, bool repeated, double alpha) {
    OneWay r;
    // Every check is done before the loading below, which leaves the groups as samples 0 to k - 1.
    for (const auto& s : series) r.normality.push_back(checkNormality(base, s));
    loadSeries(base, series);
    r.k = static_cast<int32_t>(series.size());
    for (const auto& s : series) r.total += static_cast<int32_t>(s.size());
    r.df1 = r.k - 1;
    if (repeated) {
        // ClAD must run first and return k - 1; the variances and Retdf are read only after that.
        if (ZTK_BIND(base, ClAD)(r.k) != r.k - 1)
            throw std::runtime_error(msg::kRepeatedRefused);
        r.factorial = ZTK_BIND(base, RetVF)();
        r.subjects = ZTK_BIND(base, RetVS)();
        r.residual = ZTK_BIND(base, RetVR)();
        r.df2 = ZTK_BIND(base, Retdf)();
    } else {
        r.factorial = ZTK_BIND(base, ClVF)(r.k);
        r.residual = ZTK_BIND(base, ClVR)(r.k, 0, 0);
        // Three groups of 10 give df1 = 2 and df2 = 27.
        r.df2 = r.total - r.k;
        r.bartlett = ZTK_BIND(base, Bartlett)(r.k);
        // Bartlett's statistic takes the logarithm of every group's variance.
        bool zeroVariance = false;
        for (int32_t j = 0; j < r.k; ++j) zeroVariance = zeroVariance || !(ZTK_BIND(base, RetVar)(j) > 0);
        r.bartlettP = zeroVariance ? cannotConclude(why::kGroupConstant) : pValueOf({r.bartlett, Law::chiSquare, r.k - 1.0});
    }
    r.f = ZTK_BIND(base, ClF)(r.factorial, r.residual);
    r.p = pValueOf({r.f, Law::fisher, r.df1, r.df2, Tail::upper, {kZeroDivisorMarker}});
    r.conditionsMet = r.p.defined() && (repeated || (r.bartlettP.defined() && r.bartlettP.p >= alpha));
    // Only a normality that was tested and rejected breaks the conditions; an untested series does
    // not.
    for (const Normality& n : r.normality) r.conditionsMet = r.conditionsMet && !(n.tested && n.rejected);
    return r;
}

// Fewer than two means give an empty list, not nullopt. Indices in the pairs refer to the caller's
// order of means, not to the sorted one.
std::optional<GroupPairs> newmanKeuls(const Library& base, const std::vector<double>& means,
                                      const std::vector<int32_t>& sizes, double mse, int32_t df) {
    const auto observed = ZTK_BIND(base, RetQo);
    const auto critical = ZTK_BIND(base, RetQl);
    const std::size_t k = means.size();
    for (double m : means)
        if (!std::isfinite(m)) return std::nullopt;  // the sort below needs ordered means
    std::vector<std::size_t> order(k);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return means[a] < means[b]; });
    // alikeEnd[p]: the farthest end of a range starting at position p that does not
    // differ. Ranges of one width cannot hold one another, so a prefix maximum taken once
    // per width tells whether a range lies inside a wider one that does not differ.
    std::vector<std::size_t> alikeEnd(k, 0);
    std::vector<bool> hasAlike(k, false);
    GroupPairs differ;
    for (std::size_t r = k; r >= 2; --r) {
        const double q = critical(df, static_cast<int32_t>(r), 0);
        // One missing critical value discards the whole result, including pairs already found at
        // wider ranges.
        if (q <= 0) return std::nullopt;
        std::vector<std::size_t> reach(k, 0);
        std::vector<bool> reached(k, false);
        for (std::size_t p = 0; p < k; ++p) {
            // After this pass, reach[p] is the farthest end of the ranges found alike that start
            // at p or before.
            reached[p] = hasAlike[p] || (p > 0 && reached[p - 1]);
            reach[p] = std::max(hasAlike[p] ? alikeEnd[p] : 0, p > 0 ? reach[p - 1] : 0);
        }
        for (std::size_t low = 0; low + r <= k; ++low) {
            const std::size_t high = low + r - 1;
            // With four means and positions 0 to 2 alike, the pairs 0-1 and 1-2 are skipped at
            // width 2, while 2-3 is tested because its end, 3, lies beyond 2.
            if (reached[low] && reach[low] >= high) continue;
            const std::size_t a = order[high], b = order[low];
            // A range exactly equal to q counts as alike.
            if (std::fabs(observed(mse, means[a], means[b], sizes[a], sizes[b])) > q) {
                differ.emplace_back(a, b);
            } else {
                alikeEnd[low] = std::max(hasAlike[low] ? alikeEnd[low] : 0, high);
                hasAlike[low] = true;
            }
        }
    }
    return differ;
}

void writeMeanTest(Report& sheet, const OneMean& m) {
    sheet.value(m.large ? "z" : "t", m.large ? "Z =" : "t =", statisticCell(m.statistic, m.p), 0);
    // The normal deviate has no degrees of freedom, so only t prints them.
    if (!m.large) sheet.value("df", "ddl =", num(m.df), 0);
    writeP(sheet, "p", "p =", m.p, 0);
}

}  // namespace host
