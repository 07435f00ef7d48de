// ztk wilcoxon: Wilcoxon signed-rank test of two paired numeric columns (the rows
// where both are filled). The differences A - B are loaded as sample 2; ZTKBase ranks
// the non-zero ones by absolute value (CCtW), returns W+, W-, the tabulated critical
// values for 6 to 20 differences and the normal score (ClWW and its accessors).
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../format.h"
#include "../rank_sheet.h"
#include "../texts.h"

namespace host {
namespace {

// The printed tables of critical values are at 5 %: a decision read from them keeps that
// level; one from the p of the normal or chi-square approximation takes the settings' alpha.
constexpr double kTableAlpha = 0.05;

// Positions in the Wilcoxon set.
enum Label {
    kTitle = 12, kIdentical = 15, kNoDifference = 16, kResults = 18, kHypotheses = 27, kH0 = 28, kH1 = 29,
    kNonZero = 30, kPositive = 31, kNegative = 32, kTestResults = 33, kTooFewForNormal = 37, kToTheTable = 38,
    kLimitAt = 39, kTableConclusions = 40, kAtMostLimit = 41, kRejected = 42, kDifferent = 43, kAboveLimit = 44,
    kKept = 45, kNotDifferent = 46, kEnoughForNormal = 47, kSmallerSum = 48, kNormalConclusions = 49, kZRejects = 50,
    kZDifferent = 51, kZTooSmall = 53, kZNotDifferent = 54,
};

int runWilcoxon(const Options& options) {
    const Settings settings = analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty()) throw std::runtime_error("usage: ztk wilcoxon FILE.csv --columns A,B");
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns, true);
    if (series.size() != 2) throw std::runtime_error("--columns names two columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "Wilcoxon");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    const auto cctW = base.bind<int32_t(ZTK_CALL*)(double*, double*, double*)>("CCtW");
    const auto clWW = base.bind<void(ZTK_CALL*)(const double*, const double*)>("ClWW");
    const auto value = [&](const char* name) { return base.bind<double(ZTK_CALL*)()>(name)(); };
    const auto integer = [&](const char* name) { return base.bind<int32_t(ZTK_CALL*)()>(name)(); };

    const std::size_t n = series[0].size();
    std::vector<double> d(n);
    for (std::size_t i = 0; i < n; ++i) d[i] = series[0][i] - series[1][i];
    int32_t flag = 0;
    const auto count = static_cast<int32_t>(n);
    if (initData(series[0].data(), count, 0, &flag) != count || initData(series[1].data(), count, 1, &flag) != count ||
        initData(d.data(), count, 1, &flag) != count)
        throw std::runtime_error("a series was refused");
    std::vector<double> absDiffs(n), ranks(n), signs(n);
    const int32_t m = cctW(absDiffs.data(), ranks.data(), signs.data());
    if (m == 0) throw std::runtime_error(L(kIdentical) + " " + L(kNoDifference));
    clWW(ranks.data(), signs.data());
    const double z = value("RetERW");
    const int32_t lim5 = integer("RetWDlim5"), lim1 = integer("RetWDlim1");

    const double t = value("RetWRgD"), p = twoSidedNormalP(z);
    std::printf("%s\n\n%s\n  %s\n  %s\n\n", L(kTitle).c_str(), L(kHypotheses).c_str(), L(kH0).c_str(), L(kH1).c_str());
    printResults(L(kTestResults), {
        {"Nombre de paires", std::to_string(n)},
        {L(kNonZero), std::to_string(m)},
        {L(kPositive), precise(value("RetWRgP"))},
        {L(kNegative), precise(value("RetWRgN"))},
        {"T", precise(t)},
        {L(kLimitAt) + "5 %", tabulated(lim5, lim5 >= 0)},
        {L(kLimitAt) + "1 %", tabulated(lim1, lim1 >= 0)},
        {"Ex aequo", integer("RetExaeq") == 1 ? "oui" : "non"},
        {"Z", precise(z)},
        {"p", precise(p)},
    });
    // From 6 to 20 differences the host compares T with the table, beyond with Z.
    if (lim5 >= 0) {
        std::printf("\n%s\n%s\n%s\n", L(kTooFewForNormal).c_str(), L(kToTheTable).c_str(), L(kTableConclusions).c_str());
        if (t <= lim5)
            std::printf("  %s\n  %s\n  %s%s\n", L(kAtMostLimit).c_str(), L(kRejected).c_str(), L(kDifferent).c_str(),
                        number(kTableAlpha).c_str());
        else
            std::printf("  %s%d\n  %s\n  %s\n", L(kAboveLimit).c_str(), lim5, L(kKept).c_str(), L(kNotDifferent).c_str());
    } else {
        std::printf("\n%s\n%s\n%s\n", L(kEnoughForNormal).c_str(), L(kSmallerSum).c_str(), L(kNormalConclusions).c_str());
        if (p < settings.alpha)
            std::printf("  %s\n  %s%s\n", L(kZRejects).c_str(), L(kZDifferent).c_str(), number(p).c_str());
        else
            std::printf("  %s%s\n  %s\n", L(kZTooSmall).c_str(), number(settings.alpha).c_str(), L(kZNotDifferent).c_str());
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(wilcoxon, "wilcoxon FILE.csv --columns A,B", runWilcoxon);

}  // namespace host
