// ztk kruskal: Kruskal-Wallis test of k independent numeric columns. ZTKBase ranks the
// pooled values (CCtKW) and gives each group's rank sum and mean rank, the squared
// deviations and H corrected for ties (RetKW); for three groups of at most five it
// gives the tabulated 5 % H and probability. The host adds the chi-square p-value.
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

// Positions in the KruskalWallis set.
enum Label {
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
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns);
    if (series.size() < 2) throw std::runtime_error("--columns names at least two columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "KruskalWallis");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    const auto cctKW = base.bind<void(ZTK_CALL*)(double*, double*, double*, int32_t)>("CCtKW");
    const auto clTKW = base.bind<double(ZTK_CALL*)(const double*, const double*, int32_t, int32_t)>("ClTKW");
    const auto clRKW = base.bind<double(ZTK_CALL*)(double, int32_t)>("ClRKW");
    const auto retRKW = base.bind<double(ZTK_CALL*)(double, int32_t)>("RetRKW");
    const auto clSEKW = base.bind<double(ZTK_CALL*)(double, double, int32_t)>("ClSEKW");
    const auto retKW = base.bind<double(ZTK_CALL*)(const double*, double, int32_t)>("RetKW");
    const auto retKWH = base.bind<double(ZTK_CALL*)(int32_t, int32_t, int32_t)>("RetKWH");
    const auto retKWp = base.bind<double(ZTK_CALL*)(double, int32_t, int32_t, int32_t)>("RetKWp");
    const auto retExaeq = base.bind<int32_t(ZTK_CALL*)()>("RetExaeq");

    const auto k = static_cast<int32_t>(series.size());
    std::size_t total = 0;
    int32_t flag = 0;
    for (std::size_t j = 0; j < series.size(); ++j) {
        const auto n = static_cast<int32_t>(series[j].size());
        if (initData(series[j].data(), n, j == 0 ? 0 : 1, &flag) != n) throw std::runtime_error("a series was refused");
        total += series[j].size();
    }
    if (total > INT32_MAX) throw std::runtime_error("the columns hold too many values");
    std::vector<double> values(total), ranks(total), groups(total);
    cctKW(values.data(), ranks.data(), groups.data(), k);
    const double dn = static_cast<double>(total);
    const double overall = retRKW(dn * (dn + 1) / 2, k);
    ResultRows rows;
    double s = 0;
    for (int32_t g = 1; g <= k; ++g) {
        const double sum = clTKW(ranks.data(), groups.data(), k, g);
        const double mean = clRKW(sum, g);
        s += clSEKW(mean, overall, g);
        const std::string& name = names[static_cast<std::size_t>(g - 1)];
        rows.push_back({L(kGroupSize) + " " + name, std::to_string(series[static_cast<std::size_t>(g - 1)].size())});
        rows.push_back({L(kRankSum) + " " + name, number(sum)});
        rows.push_back({L(kMeanRank) + " " + name, number(mean)});
    }
    rows.push_back({L(kOverallMeanRank), number(overall)});
    const bool ties = retExaeq() == 1;
    const double h = retKW(values.data(), s, k);
    const double p = chiSquareUpperTail(h, k - 1);
    ResultRows test{{L(kH), precise(h)}, {L(kDf), std::to_string(k - 1)}, {L(kP), precise(p)}};
    // Three groups of at most five: H against the exact table.
    bool fromTable = false;
    double critical = 0;
    if (k == 3) {
        const auto a = static_cast<int32_t>(series[0].size()), b = static_cast<int32_t>(series[1].size()),
                   c = static_cast<int32_t>(series[2].size());
        critical = retKWH(a, b, c);
        if (critical > 0 && a <= 5 && b <= 5 && c <= 5) {
            fromTable = true;
            test.push_back({L(kLimit) + " 5 %", tabulated(critical, critical < 100)});
            test.push_back({"p tabulé", number(retKWp(h, a, b, c))});
        }
    }
    std::printf("%s\n\n  %s%zu\n  %s%zu\n\n%s\n  %s\n  %s\n\n", L(kTitle).c_str(), padded(L(kGroups), 44).c_str(),
                series.size(), padded(L(kSubjects), 44).c_str(), total, L(kHypotheses).c_str(), L(kH0).c_str(),
                L(kH1).c_str());
    printResults(L(kPerGroup), rows);
    std::printf("\n");
    printResults(L(kTestResults), test);
    if (ties) std::printf("  %s\n", L(kTieCorrected).c_str());
    const bool rejected = fromTable ? h >= critical : p < settings.alpha;
    std::printf("\n%s\n%s\n", L(kConclusions).c_str(), L(fromTable ? kToTable : kToChiSquare).c_str());
    printKSampleConclusion(label, {kRejected, kOneDiffers, kThreshold, kKept, kNoneDiffers}, rejected,
                           fromTable ? kTableAlpha : p,
                           fromTable ? kTableAlpha : settings.alpha);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(kruskal, "kruskal FILE.csv --columns A,B,C,...", runKruskal);

}  // namespace host
