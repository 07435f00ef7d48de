// Result block of the rank tests: the two-sample statistics, the tie flag of the last
// signed-rank or Kruskal-Wallis ranking, and what later calls of a sequence need from
// earlier ones (the treatments of the last Friedman block, the ranks of Kendall's
// ordering series).
#pragma once

#include <cstdint>
#include <vector>

namespace base {

struct RankResults {
    // Mann-Whitney
    int32_t nSmall = 0;  // the smaller group size
    int32_t nDiff = 0;   // larger minus smaller
    double Ua = 0;
    double Ub = 0;
    // Wilcoxon signed ranks
    double wPlus = 0;
    double wMinus = 0;
    double wMin = 0;
    int32_t wLim5 = 0;
    int32_t wLim1 = 0;
    double zW = 0;
    // Set by the last signed-rank or Kruskal-Wallis ranking when it met equal values.
    bool tiesFound = false;
    // Number of treatments of the last Friedman block: the length of its arrays.
    int32_t friedmanTreatments = 0;
    // Ranks of Kendall's ordering series (sample 0), ascending, as its last ranking
    // left them: the pairs tied in it count neither way in the score.
    std::vector<double> orderingRanks;
    bool operator==(const RankResults&) const = default;
};

}  // namespace base
