// Analysis of covariance by the within-group sums of squares and products: one slope
// per group, a common slope, and the single line through the pooled data. The cross
// products are centred on the group means, which equals the raw form
// sum xy - sum x sum y / n but keeps its precision when the values share a large part.
#include "ancova.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "frame/state.h"
#include "parametric/anova.h"
#include "parametric/means.h"

namespace base {
namespace {

struct Group {
    const Sample* x;
    const Sample* y;
};

// The G groups of the chain (records 2g and 2g + 1) when the chain holds them all and
// each has at least minN values of X with as many values of Y.
std::optional<std::vector<Group>> groupsOf(int32_t G, int32_t minN) {
    const Chain<Sample>& chain = state().samples;
    if (G < 2 || 2 * static_cast<int64_t>(G) > static_cast<int64_t>(chain.size())) return std::nullopt;
    std::vector<Group> groups(static_cast<std::size_t>(G));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Sample& x = chain.records[2 * g];
        const Sample& y = chain.records[2 * g + 1];
        if (!x.holdsSeries() || !y.holdsSeries() || x.n < minN || y.n != x.n ||
            x.entered.size() != static_cast<std::size_t>(x.n) || y.entered.size() != static_cast<std::size_t>(y.n))
            return std::nullopt;
        groups[g] = {&x, &y};
    }
    return groups;
}

// Sum of (x - mean x)(y - mean y) over paired values.
double centredProducts(std::span<const double> x, double meanX, std::span<const double> y, double meanY) {
    double s = 0;
    for (std::size_t i = 0; i < x.size(); ++i) s += (x[i] - meanX) * (y[i] - meanY);
    return s;
}

// Residual sum of squares of a least-squares line; rounding cannot make it negative.
double residualSS(double sceY, double sxy, double sceX) { return std::max(0.0, sceY - sxy * sxy / sceX); }

}  // namespace

std::optional<double> slopesEquality(int32_t G) {
    const std::optional<std::vector<Group>> groups = groupsOf(G, 3);
    if (!groups) return std::nullopt;
    AncovaResults block;
    block.GroupSlopes.resize(groups->size());
    block.GroupResidualVariances.resize(groups->size());
    double sumSceX = 0, sumSceY = 0, sumSxy = 0, sumMeansX = 0;
    for (std::size_t g = 0; g < groups->size(); ++g) {
        const Sample& x = *(*groups)[g].x;
        const Sample& y = *(*groups)[g].y;
        if (!(x.ssd > 0)) return std::nullopt;
        const double sxy = centredProducts(x.entered, x.mean, y.entered, y.mean);
        const double rss = residualSS(y.ssd, sxy, x.ssd);
        block.GroupSlopes[g] = sxy / x.ssd;
        block.GroupResidualVariances[g] = rss / (x.n - 2);
        block.SSSeparate += rss;
        sumSceX += x.ssd;
        sumSceY += y.ssd;
        sumSxy += sxy;
        sumMeansX += x.mean;
        block.total += x.n;
    }
    block.SSCommon = residualSS(sumSceY, sumSxy, sumSceX);
    block.CommonSlope = sumSxy / sumSceX;
    block.CovariateMean = sumMeansX / G;
    block.SSSlopes = std::max(0.0, block.SSCommon - block.SSSeparate);
    block.groups = G;
    const double f = fRatio(block.SSSlopes / (G - 1), block.SSSeparate / (static_cast<double>(block.total) - 2.0 * G));
    state().ancova = std::move(block);
    return f;
}

std::optional<double> interceptsEquality(int32_t G) {
    AncovaResults& block = state().ancova;
    const std::optional<std::vector<Group>> groups = groupsOf(G, 3);
    if (!groups || block.groups != G) return std::nullopt;
    int64_t total = 0;
    for (const Group& group : *groups) total += group.x->n;
    if (total != block.total || total > INT32_MAX) return std::nullopt;

    std::vector<double> pooledX, pooledY;
    pooledX.reserve(static_cast<std::size_t>(total));
    pooledY.reserve(static_cast<std::size_t>(total));
    for (const Group& group : *groups) {
        pooledX.insert(pooledX.end(), group.x->entered.begin(), group.x->entered.end());
        pooledY.insert(pooledY.end(), group.y->entered.begin(), group.y->entered.end());
    }
    Sample x, y;
    computeStatistics(x, pooledX);
    computeStatistics(y, pooledY);
    if (!(x.ssd > 0)) return std::nullopt;
    const double sxy = centredProducts(x.entered, x.mean, y.entered, y.mean);
    const double ssIntercepts = std::max(0.0, residualSS(y.ssd, sxy, x.ssd) - block.SSCommon);
    const double f = fRatio(ssIntercepts / (G - 1), block.SSCommon / (static_cast<double>(total) - G - 1));

    // The groups above point into the chain: it grows only once they are no longer read.
    std::vector<Sample>& records = state().samples.records;
    records.reserve(records.size() + 2);
    records.push_back(std::move(x));
    records.push_back(std::move(y));
    block.SSIntercepts = ssIntercepts;
    return f;
}

std::optional<double> ancovaField(int32_t code, int32_t g) {
    const AncovaResults& block = state().ancova;
    switch (code) {
        case 0: return block.SSSeparate;
        case 1: return block.SSSlopes;
        case 2: return block.SSIntercepts;
        case 3: return block.SSCommon;
        case 4: return block.CommonSlope;
        case 5: return block.CovariateMean;
        case 6:
            if (g < 0 || static_cast<std::size_t>(g) >= block.GroupSlopes.size()) return std::nullopt;
            return block.GroupSlopes[static_cast<std::size_t>(g)];
        default: return std::nullopt;
    }
}

std::optional<double> adjustedValue(int32_t i, int32_t g) {
    const Chain<Sample>& chain = state().samples;
    if (i < 0 || g < 0 || 2 * static_cast<int64_t>(g) + 1 >= static_cast<int64_t>(chain.size())) return std::nullopt;
    const Sample& x = chain.records[2 * static_cast<std::size_t>(g)];
    const Sample& y = chain.records[2 * static_cast<std::size_t>(g) + 1];
    const auto k = static_cast<std::size_t>(i);
    if (k >= x.entered.size() || k >= y.entered.size()) return std::nullopt;
    const AncovaResults& block = state().ancova;
    return y.entered[k] - (x.entered[k] - block.CovariateMean) * block.CommonSlope;
}

std::optional<double> ancovaHomogeneity(int32_t G, int32_t source) {
    const std::optional<std::vector<Group>> groups = groupsOf(G, 2);
    if (!groups) return std::nullopt;
    const AncovaResults& block = state().ancova;
    if (source <= 0 && block.groups != G) return std::nullopt;
    std::vector<double> variances(groups->size());
    std::vector<double> dfs(groups->size());
    double nu = 0;
    for (std::size_t g = 0; g < groups->size(); ++g) {
        const Group& group = (*groups)[g];
        variances[g] = source <= 0 ? block.GroupResidualVariances[g] : source == 1 ? group.x->variance : group.y->variance;
        dfs[g] = group.x->n - 1;
        nu += dfs[g];
    }
    if (G >= 3) return bartlettStatistic(variances, dfs, nu);
    const double nA = (*groups)[0].x->n;
    const double nB = (*groups)[1].x->n;
    return twoVariancesRatio(variances[0], nA, variances[1], nB, nA >= 30 && nB >= 30);
}

}  // namespace base
