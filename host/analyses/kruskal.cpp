// ztk kruskal: Kruskal-Wallis test of k independent numeric columns, computed by
// kruskalWallis() of rank_tests.h: each group's rank sum and mean rank, H corrected for
// ties with its chi-square p-value, and for three groups of at most five the tabulated
// 5 % H and probability.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../format.h"
#include "../rank_sheet.h"
#include "../rank_tests.h"
#include "../texts.h"

namespace host {
namespace {

// Positions in the KruskalWallis set.
enum Label {
    // Positions count from 1, because L() subtracts one: kTitle = 14 reads label[13]. The numbers
    // must follow the order of the text set; a shift there prints the wrong text without an error
    // as long as the position exists.
    kTitle = 14, kGroups = 15, kSubjects = 16, kPerGroup = 18, kGroupSize = 20, kRankSum = 24, kMeanRank = 25,
    kOverallMeanRank = 26, kHypotheses = 28, kH0 = 29, kH1 = 30, kTestResults = 31, kH = 32, kTieCorrected = 33,
    kDf = 34, kLimit = 35, kP = 36, kConclusions = 38, kToChiSquare = 39, kToTable = 40, kRejected = 41,
    kOneDiffers = 42, kThreshold = 43, kKept = 46, kNoneDiffers = 47,
};


int runKruskal(const Options& options) {
    const Settings settings = analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty())
        throw std::runtime_error("usage: ztk kruskal FILE.csv --columns A,B,C,...");
    // Friedman passes true as a third argument here to keep complete rows; this call does not,
    // since the groups are independent. Each group has its own length, printed below from
    // series[g].size().
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns);
    if (series.size() < 2) throw std::runtime_error("--columns names at least two columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "KruskalWallis");
    // at() throws std::out_of_range when the set holds fewer labels than the position asks for,
    // instead of reading past its end.
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const KruskalTest r = kruskalWallis(base, series, settings.alpha);
    ResultRows rows;
    // series, names and the vectors of r share the index g, so all must stay in the order of
    // --columns. The row keys count from 1: g = 0 gives rank_sum_1.
    for (std::size_t g = 0; g < series.size(); ++g) {
        rows.push_back({"n_" + std::to_string(g + 1), L(kGroupSize) + " " + names[g], whole(static_cast<int64_t>(series[g].size()))});
        rows.push_back({"rank_sum_" + std::to_string(g + 1), L(kRankSum) + " " + names[g], num(r.rankSum[g])});
        rows.push_back({"mean_rank_" + std::to_string(g + 1), L(kMeanRank) + " " + names[g], num(r.meanRank[g])});
    }
    rows.push_back({"overall_mean_rank", L(kOverallMeanRank), num(r.overallMeanRank)});
    // k groups leave k - 1 degrees of freedom, so three columns give 2.
    ResultRows test{{"h", L(kH), exact(r.h)},
                    {"df", L(kDf), whole(static_cast<int64_t>(series.size()) - 1)},
                    {"p", L(kP), exact(r.p)}};
    // Three groups of at most five: H against the exact table.
    if (r.fromTable) {
        // The second argument tells whether there is a critical value to show: here it must be
        // below 100, whereas friedman tests for a value above 0.
        test.push_back({"critical_5", L(kLimit) + " 5 %", tabulated(r.critical, r.critical < 100)});
        test.push_back({"p_table", "p tabulé", num(r.tableP)});
    }
    std::printf("%s\n\n  %s%zu\n  %s%zu\n\n%s\n  %s\n  %s\n\n", L(kTitle).c_str(), padded(L(kGroups), 44).c_str(),
                series.size(), padded(L(kSubjects), 44).c_str(), r.total, L(kHypotheses).c_str(), L(kH0).c_str(),
                L(kH1).c_str());
    printResults(L(kPerGroup), rows);
    std::printf("\n");
    printResults(L(kTestResults), test);
    if (r.ties) std::printf("  %s\n", L(kTieCorrected).c_str());
    std::printf("\n%s\n%s\n", L(kConclusions).c_str(), L(r.fromTable ? kToTable : kToChiSquare).c_str());
    // When the table decides, p and the threshold are both passed as kTableAlpha, so the
    // conclusion gets the level of the table and not --alpha. The decision itself comes from
    // kruskalWallis() in r.rejected.
    printKSampleConclusion(label, {kRejected, kOneDiffers, kThreshold, kKept, kNoneDiffers}, r.rejected,
                           r.fromTable ? kTableAlpha : r.p, r.fromTable ? kTableAlpha : settings.alpha);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(kruskal, "kruskal FILE.csv --columns A,B,C,...", runKruskal);

}  // namespace host
