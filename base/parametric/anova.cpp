// Sums of squares of the one-way analysis of variance. The repeated-measures sums are
// taken about the grand mean (treatments n sum (mean_j - G/N)^2, subjects
// k sum (T_i/k - G/N)^2), which is algebraically the raw-sum form sum T^2/n - G^2/N but
// keeps its precision when the values share a large common part.
#include "anova.h"

#include <cmath>
#include <span>
#include <vector>

#include "means.h"

namespace base {
namespace {

// The first k records of a chain when k >= 2, the chain holds them and each is a
// loaded series of at least minN values.
const std::vector<Sample>* groups(int32_t k, SampleChainId id, int32_t minN) {
    const Chain<Sample>& chain = state().sampleChain(id);
    if (k < 2 || static_cast<std::size_t>(k) > chain.size()) return nullptr;
    for (int32_t j = 0; j < k; ++j) {
        const Sample& s = chain.records[static_cast<std::size_t>(j)];
        if (!s.holdsSeries() || s.n < minN) return nullptr;
    }
    return &chain.records;
}

struct Totals {
    double sum = 0;
    double count = 0;
    double mean() const { return sum / count; }
};

Totals totalsOf(const std::vector<Sample>& records, int32_t k) {
    Totals t;
    for (int32_t j = 0; j < k; ++j) {
        for (double x : records[static_cast<std::size_t>(j)].entered) t.sum += x;
        t.count += records[static_cast<std::size_t>(j)].n;
    }
    return t;
}

}  // namespace

std::optional<SampleChainId> chainOfSelector(int32_t selector) {
    switch (selector) {
        case 0: return SampleChainId::samples;
        case 1: return SampleChainId::factor1;
        case 2: return SampleChainId::factor2;
        default: return std::nullopt;
    }
}

std::optional<double> betweenGroupsMeanSquare(int32_t k) {
    const std::vector<Sample>* records = groups(k, SampleChainId::samples, 1);
    if (records == nullptr) return std::nullopt;
    const double grand = totalsOf(*records, k).mean();
    double ss = 0;
    for (int32_t j = 0; j < k; ++j) {
        const Sample& s = (*records)[static_cast<std::size_t>(j)];
        ss += s.n * (s.mean - grand) * (s.mean - grand);
    }
    return std::fabs(ss / (k - 1));
}

std::optional<double> withinGroupsMeanSquare(int32_t k, SampleChainId chain) {
    const std::vector<Sample>* records = groups(k, chain, 1);
    if (records == nullptr) return std::nullopt;
    const double count = totalsOf(*records, k).count;
    // With one value per group there is no residual: N - k = 0.
    if (count <= k) return std::nullopt;
    double ss = 0;
    for (int32_t j = 0; j < k; ++j) {
        const Sample& s = (*records)[static_cast<std::size_t>(j)];
        for (double x : s.entered) ss += (x - s.mean) * (x - s.mean);
    }
    return std::fabs(ss / (count - k));
}

std::optional<double> repeatedMeasures(int32_t k, SampleChainId chain, bool storeResidual) {
    const std::vector<Sample>* records = groups(k, chain, 2);
    if (records == nullptr) return std::nullopt;
    const std::size_t n = records->front().entered.size();
    for (int32_t j = 1; j < k; ++j)
        if ((*records)[static_cast<std::size_t>(j)].entered.size() != n) return std::nullopt;

    std::vector<double> subjectTotals;
    subjectTotals.assign(n, 0.0);
    const double grand = totalsOf(*records, k).mean();
    double ssTotal = 0;
    double ssTreatments = 0;
    for (int32_t j = 0; j < k; ++j) {
        const std::vector<double>& x = (*records)[static_cast<std::size_t>(j)].entered;
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            sum += x[i];
            subjectTotals[i] += x[i];
            ssTotal += (x[i] - grand) * (x[i] - grand);
        }
        const double d = sum / static_cast<double>(n) - grand;
        ssTreatments += static_cast<double>(n) * d * d;
    }
    double ssSubjects = 0;
    for (double t : subjectTotals) {
        const double d = t / k - grand;
        ssSubjects += k * d * d;
    }
    const double ssResidual = ssTotal - ssTreatments - ssSubjects;
    const int64_t nSubjects = static_cast<int64_t>(n);
    const int64_t dfWide = (nSubjects - 1) * (k - 1);
    if (dfWide > INT32_MAX) return std::nullopt;
    const auto df = static_cast<int32_t>(dfWide);

    AnovaResults& block = state().anova;
    block.VF = ssTreatments / (k - 1);
    block.VS = ssSubjects / static_cast<double>(nSubjects - 1);
    block.VR = storeResidual ? ssResidual / df : 0.0;
    block.df = df;
    return std::fabs(ssResidual / df);
}

double fRatio(double a, double b) {
    if (a == 0) return 0.0;
    if (b == 0) return ZTK_ZERO_DIVISOR;
    return a / b;
}

double bartlettStatistic(std::span<const double> variances, std::span<const double> dfs, double nu) {
    double pooled = 0;
    double inverseDf = 0;
    bool someZero = false;
    for (std::size_t j = 0; j < variances.size(); ++j) {
        pooled += dfs[j] * variances[j];
        inverseDf += 1.0 / dfs[j];
        someZero = someZero || !(variances[j] > 0);
    }
    pooled /= nu;
    // ln 0 is not a number to add: equal zero variances are homogeneous, a zero variance
    // beside positive ones is the extreme of heterogeneity.
    if (!(pooled > 0)) return 0.0;
    if (someZero) return ZTK_ZERO_DIVISOR;
    double m = nu * std::log(pooled);
    for (std::size_t j = 0; j < variances.size(); ++j) m -= dfs[j] * std::log(variances[j]);
    const double c = 1 + (inverseDf - 1 / nu) / (3.0 * (static_cast<double>(variances.size()) - 1));
    const double chi2 = m / c;
    return chi2 > 0 ? chi2 : 0.0;
}

std::optional<double> bartlett(int32_t k) {
    const std::vector<Sample>* records = groups(k, SampleChainId::samples, 2);
    if (records == nullptr) return std::nullopt;
    // The host loads exactly the k groups; the total count is taken over the chain.
    double total = 0;
    for (const Sample& s : *records) total += s.n;
    std::vector<double> variances(static_cast<std::size_t>(k));
    std::vector<double> dfs(static_cast<std::size_t>(k));
    for (std::size_t j = 0; j < variances.size(); ++j) {
        variances[j] = (*records)[j].variance;
        dfs[j] = (*records)[j].n - 1;
    }
    return bartlettStatistic(variances, dfs, total - k);
}

std::optional<double> groupMeansT(double v, double mA, double mB, int32_t nA, int32_t nB) {
    if (nA <= 0 || nB <= 0 || !std::isfinite(v) || !std::isfinite(mA) || !std::isfinite(mB)) return std::nullopt;
    const double term = v / nA + v / nB;
    return term > 0 ? std::fabs(mA - mB) / std::sqrt(term) : 0.0;
}

std::optional<double> leastSignificantDifference(double v, double q, int32_t n) {
    if (n <= 0 || !std::isfinite(v) || v < 0 || !std::isfinite(q)) return std::nullopt;
    return q * std::sqrt(2 * v / n);
}

}  // namespace base
