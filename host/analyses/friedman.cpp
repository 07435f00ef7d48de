// ztk friedman: Friedman test of k related numeric columns, one row per block (the rows
// where every column is filled). ZTKBase ranks each block (CCtF), returns each value's
// rank (ClRF) and the statistic without tie correction (ClFN), with the tabulated
// critical values for k = 3 to 5; the host adds the chi-square p-value.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../rank_sheet.h"
#include "../texts.h"

namespace host {
namespace {

// The printed tables of critical values are at 5 %: a decision read from them keeps that
// level; one from the p of the normal or chi-square approximation takes the settings' alpha.
constexpr double kTableAlpha = 0.05;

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
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    const auto cctF = base.bind<void(ZTK_CALL*)(double*, double*, double*, int32_t, int32_t)>("CCtF");
    const auto clRF = base.bind<double(ZTK_CALL*)(const double*, const double*, double, int32_t)>("ClRF");
    const auto clR2F = base.bind<double(ZTK_CALL*)(double)>("ClR2F");
    const auto clFN = base.bind<double(ZTK_CALL*)(double, int32_t)>("ClFN");
    const auto retFlim5 = base.bind<double(ZTK_CALL*)(int32_t, int32_t)>("RetFlim5");
    const auto retFlim1 = base.bind<double(ZTK_CALL*)(int32_t, int32_t)>("RetFlim1");

    const auto k = static_cast<int32_t>(series.size());
    const auto n = static_cast<int32_t>(series[0].size());
    int32_t flag = 0;
    for (std::size_t j = 0; j < series.size(); ++j)
        if (initData(series[j].data(), n, j == 0 ? 0 : 1, &flag) != n) throw std::runtime_error("a series was refused");
    std::vector<double> values(series.size()), ranks(series.size()), treatments(series.size()),
        rankSum(series.size(), 0.0);
    for (int32_t b = 1; b <= n; ++b) {
        cctF(values.data(), ranks.data(), treatments.data(), k, b);
        for (std::size_t j = 0; j < series.size(); ++j)
            rankSum[j] += clRF(values.data(), ranks.data(), series[j][static_cast<std::size_t>(b - 1)], 0);
    }
    ResultRows rows;
    double s = 0;
    for (std::size_t j = 0; j < series.size(); ++j) {
        rows.push_back({L(kRankSum) + " " + names[j], number(rankSum[j])});
        rows.push_back({L(kMeanRank) + " " + names[j], number(rankSum[j] / n)});
        s += clR2F(rankSum[j]);
    }
    const double fr = clFN(s, k);
    const double lim5 = retFlim5(k, n), lim1 = retFlim1(k, n);
    const double p = chiSquareUpperTail(fr, k - 1);
    std::printf("%s\n\n  %s%d\n  %s%d\n\n%s\n  %s\n\n", L(kTitle).c_str(), padded(L(kSeries), 44).c_str(), k,
                padded(L(kBlocks), 44).c_str(), n, L(kHypotheses).c_str(), L(kH0H1).c_str());
    printResults(L(kPerSeries), rows);
    std::printf("\n");
    printResults(L(kTestResults), {
        {L(kF), precise(fr)},
        {"Degrés de liberté", std::to_string(k - 1)},
        {"p (Chi² à k - 1 ddl)", precise(p)},
        {"Valeur critique à 5 %", tabulated(lim5, lim5 > 0)},
        {"Valeur critique à 1 %", tabulated(lim1, lim1 > 0)},
    });
    // Within the small-sample table the host compares F with it, beyond with the chi-square.
    const bool fromTable = lim5 > 0;
    const bool rejected = fromTable ? fr >= lim5 : p < settings.alpha;
    std::printf("\n");
    if (fromTable)
        std::printf("%s\n%s\n", L(kTooFew).c_str(), L(kToTable).c_str());
    else
        std::printf("%s\n", L(kToChiSquare).c_str());
    std::printf("%s\n", L(kConclusions).c_str());
    printKSampleConclusion(label, {kRejected, kOneDiffers, kThreshold, kKept, kNoneDiffers}, rejected,
                           fromTable ? kTableAlpha : p,
                           fromTable ? kTableAlpha : settings.alpha);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(friedman, "friedman FILE.csv --columns A,B,C,...", runFriedman);

}  // namespace host
