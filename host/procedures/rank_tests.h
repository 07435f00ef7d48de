// The rank tests as the spreadsheet host runs them, shared by the analyses that print
// one sheet and by the repeated test: ZTKBase ranks the series and returns the statistic
// with its tabulated critical values, the host adds the p-value of the normal or
// chi-square approximation and takes the decision. Where a printed table covers the sizes
// the statistic is compared with its 5 % value (the tables are printed at that level);
// beyond, the p-value is compared with the critical p of the settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "library.h"

namespace host {

// The level of the printed tables of critical values.
inline constexpr double kTableAlpha = 0.05;

// Mann-Whitney U of two independent series.
struct MannWhitneyTest {
    int32_t n1 = 0, n2 = 0;
    double ua = 0, ub = 0;          // U of each group
    double u = 0;                   // the smaller
    double z = 0, p = 1;            // normal score and its two-sided p
    int32_t lim5 = -1, lim1 = -1;   // exact critical values, -1 beyond the table
    bool fromTable = false;         // both groups within the table: U against lim5
    bool rejected = false;
};
MannWhitneyTest mannWhitney(const Library& base, const std::vector<double>& a, const std::vector<double>& b,
                            double alpha);

// Wilcoxon signed-rank test of two paired series (same length), on the differences a - b.
struct WilcoxonTest {
    int32_t pairs = 0, nonZero = 0;  // nonZero == 0: the series are identical, nothing else is set
    double positive = 0, negative = 0, t = 0;  // rank sums and the smaller of them
    double z = 0, p = 1;
    int32_t lim5 = -1, lim1 = -1;    // tabulated for 6 to 20 non-zero differences, -1 beyond
    bool ties = false;
    bool fromTable = false;
    bool rejected = false;
};
WilcoxonTest wilcoxon(const Library& base, const std::vector<double>& a, const std::vector<double>& b, double alpha);

// Kruskal-Wallis H of k independent series, corrected for ties.
struct KruskalTest {
    std::size_t total = 0;
    std::vector<double> rankSum, meanRank;  // one per series
    double overallMeanRank = 0;
    bool ties = false;
    double h = 0, p = 1;                    // p from the chi-square with k - 1 degrees of freedom
    bool fromTable = false;                 // three groups of at most five
    double critical = 0, tableP = 0;        // the tabulated 5 % H and the table's probability of h
    bool rejected = false;
};
KruskalTest kruskalWallis(const Library& base, const std::vector<std::vector<double>>& series, double alpha);

// Friedman's statistic of k related series (same length, one row per block), without
// tie correction.
struct FriedmanTest {
    int32_t k = 0, blocks = 0;
    std::vector<double> rankSum;  // one per series
    double f = 0, p = 1;          // p from the chi-square with k - 1 degrees of freedom
    double lim5 = 0, lim1 = 0;    // tabulated for 3 to 5 series, 0 beyond
    bool fromTable = false;
    bool rejected = false;
};
FriedmanTest friedman(const Library& base, const std::vector<std::vector<double>>& series, double alpha);

// Spearman's rho of two paired series (same length, at least 4 pairs).
struct SpearmanTest {
    int32_t n = 0;
    double rho = 0, low = 0, high = 0;  // with its 95 % interval
    double z = 0, p = 1;                // rho sqrt(n - 1) and its two-sided normal p
    double lim5 = 0, lim1 = 0;          // tabulated for 5 to 10 pairs, 0 beyond
    bool fromTable = false;             // |rho| against lim5
    bool rejected = false;
};
SpearmanTest spearman(const Library& base, const std::vector<double>& x, const std::vector<double>& y, double alpha);

}  // namespace host
