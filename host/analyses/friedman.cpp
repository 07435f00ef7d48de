// ztk friedman: Friedman test of k related numeric columns, one row per block (the rows
// where every column is filled), computed by friedman() of rank_tests.h: the rank sums
// of the series, the statistic without tie correction with its chi-square p-value, and
// the tabulated critical values for k = 3 to 5.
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

// Positions in the Friedman set.
enum Label {
    kTitle = 13, kSeries = 14, kBlocks = 15, kPerSeries = 17, kRankSum = 23, kMeanRank = 24, kHypotheses = 26,
    kH0H1 = 27, kTestResults = 28, kF = 29, kToChiSquare = 30, kTooFew = 31, kToTable = 32, kConclusions = 33,
    kRejected = 34, kOneDiffers = 35, kThreshold = 36, kKept = 39, kNoneDiffers = 40,
};


int runFriedman(const Options& options) {
    const Settings settings = analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty())
        throw std::runtime_error("usage: ztk friedman FILE.csv --columns A,B,C,...");
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns, true);
    if (series.size() < 2) throw std::runtime_error("--columns names at least two columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "Friedman");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const FriedmanTest r = friedman(base, series, settings.alpha);
    const int32_t k = r.k, n = r.blocks;
    ResultRows rows;
    for (std::size_t j = 0; j < series.size(); ++j) {
        rows.push_back({"rank_sum_" + std::to_string(j + 1), L(kRankSum) + " " + names[j], num(r.rankSum[j])});
        rows.push_back({"mean_rank_" + std::to_string(j + 1), L(kMeanRank) + " " + names[j], num(r.rankSum[j] / n)});
    }
    std::printf("%s\n\n  %s%d\n  %s%d\n\n%s\n  %s\n\n", L(kTitle).c_str(), padded(L(kSeries), 44).c_str(), k,
                padded(L(kBlocks), 44).c_str(), n, L(kHypotheses).c_str(), L(kH0H1).c_str());
    printResults(L(kPerSeries), rows);
    std::printf("\n");
    printResults(L(kTestResults), {
        {"f", L(kF), exact(r.f)},
        {"df", "Degrés de liberté", whole(k - 1)},
        {"p", "p (Chi² à k - 1 ddl)", exact(r.p)},
        {"critical_5", "Valeur critique à 5 %", tabulated(r.lim5, r.lim5 > 0)},
        {"critical_1", "Valeur critique à 1 %", tabulated(r.lim1, r.lim1 > 0)},
    });
    // Within the small-sample table the host compares F with it, beyond with the chi-square.
    std::printf("\n");
    if (r.fromTable)
        std::printf("%s\n%s\n", L(kTooFew).c_str(), L(kToTable).c_str());
    else
        std::printf("%s\n", L(kToChiSquare).c_str());
    std::printf("%s\n", L(kConclusions).c_str());
    printKSampleConclusion(label, {kRejected, kOneDiffers, kThreshold, kKept, kNoneDiffers}, r.rejected,
                           r.fromTable ? kTableAlpha : r.p, r.fromTable ? kTableAlpha : settings.alpha);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(friedman, "friedman FILE.csv --columns A,B,C,...", runFriedman);

}  // namespace host
