// Kruskal-Wallis test of k independent groups, group j being sample j - 1, in the
// pieces the host combines: the pooled ranking, rank sums and mean ranks, squared
// deviations and H with its tie correction. Every function refuses (nullopt or
// false, nothing changed) for k outside 1 ... the chain's length, a group g outside
// 1 ... k (or past the chain), an empty group, a null array, a non-finite argument or
// a pooled count past INT32_MAX.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// The pooled values of the first k groups ascending into values, their mid-ranks and
// their group numbers (N entries each); sets tiesFound when equal values occur.
bool kruskalRanks(double* values, double* ranks, double* groups, int32_t k);

// Rank sum of group g over the N entries of the first k groups.
std::optional<double> kruskalRankSum(const double* ranks, const double* groups, int32_t k, int32_t g);

// R / n_g, R / N (N over the first k groups), and (a - b)^2 n_g.
std::optional<double> groupMeanRank(double r, int32_t g);
std::optional<double> overallMeanRank(double r, int32_t k);
std::optional<double> weightedSquaredDeviation(double a, double b, int32_t g);

// H = 12 S / (N (N + 1)), divided by C = 1 - sum(t^3 - t) / ((N - 1) N (N + 1)) over
// the runs of equal sorted values when the last ranking met ties. When C <= 0 (all
// values equal) the uncorrected H is returned and tiesFound is cleared.
std::optional<double> kruskalH(const double* sortedValues, double s, int32_t k);

}  // namespace base
