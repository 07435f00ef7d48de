// One-way analysis of variance on the first k records of a chain: independent groups
// (one record per group) or repeated measures (one record per treatment, subject i
// being the i-th value entered in each), Bartlett's homogeneity statistic and the
// pairwise statistics used after the analysis.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "frame/state.h"
#include "ZTKBase.h"

namespace base {

// The chain a selector names: 0 samples, 1 first factor, 2 second factor.
std::optional<SampleChainId> chainOfSelector(int32_t selector);

// Between-groups mean square of k independent groups of the sample chain.
std::optional<double> betweenGroupsMeanSquare(int32_t k);
// Within-groups (residual) mean square of k independent groups of a chain.
std::optional<double> withinGroupsMeanSquare(int32_t k, SampleChainId chain);

// Repeated measures on k records of a chain holding n >= 2 values each. The block
// receives VF, VS and df; VR is stored too when storeResidual is set, and 0 otherwise.
// Returns the residual mean square.
std::optional<double> repeatedMeasures(int32_t k, SampleChainId chain, bool storeResidual);

// a / b with the rules of the F ratio: 0 when a is 0, ZTK_ZERO_DIVISOR when only b is.
double fRatio(double a, double b);

// Bartlett's chi-square of variances[j], each with dfs[j] > 0 degrees of freedom,
// pooled over nu degrees of freedom. 0 when the pooled variance is 0;
// ZTK_ZERO_DIVISOR when some variances are 0 and others are not.
double bartlettStatistic(std::span<const double> variances, std::span<const double> dfs, double nu);

// Bartlett's chi-square for the homogeneity of the variances of the first k records.
std::optional<double> bartlett(int32_t k);

// t of two group means with a common variance v; 0 when the variance term is not
// positive.
std::optional<double> groupMeansT(double v, double mA, double mB, int32_t nA, int32_t nB);

// Least significant difference q sqrt(2 v / n) for groups of n values.
std::optional<double> leastSignificantDifference(double v, double q, int32_t n);

}  // namespace base
