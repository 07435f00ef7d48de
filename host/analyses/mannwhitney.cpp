// ztk mannwhitney: Mann-Whitney test of two independent numeric columns. ZTKBase ranks
// the pooled values (CCtMW), returns U for each group (ClUMW), the exact 5 % and 1 %
// critical values when both groups are within its table (RetUlim, RetUlim1) and the
// normal score (ClERU); the host turns the score into a two-sided p-value.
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

// Positions in the MannWhitney set.
enum Label {
    kTitle = 7, kResults = 9, kSubjects = 10, kRankSum = 16, kU = 17, kHypotheses = 18, kH0 = 19, kH1 = 20,
    kTestResults = 21, kTooFewForNormal = 25, kTableConclusions = 26, kRejected = 27, kDifferent = 28, kKept = 29,
    kNotDifferent = 30, kEnoughForNormal = 31, kSmallerU = 32, kNormalConclusions = 33, kZRejects = 34,
    kZDifferent = 35, kThreshold = 36, kZTooSmall = 37,
};

int runMannWhitney(const Options& options) {
    const Settings settings = analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty()) throw std::runtime_error("usage: ztk mannwhitney FILE.csv --columns A,B");
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns);
    if (series.size() != 2) throw std::runtime_error("--columns names two columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "MannWhitney");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    const auto clNMW = base.bind<int32_t(ZTK_CALL*)()>("ClNMW");
    const auto cctMW = base.bind<void(ZTK_CALL*)(double*, double*, double*)>("CCtMW");
    const auto clUMW = base.bind<void(ZTK_CALL*)(const double*, const double*)>("ClUMW");
    const auto retUa = base.bind<double(ZTK_CALL*)()>("RetUa");
    const auto retUb = base.bind<double(ZTK_CALL*)()>("RetUb");
    const auto retUlim = base.bind<int32_t(ZTK_CALL*)()>("RetUlim");
    const auto retUlim1 = base.bind<int32_t(ZTK_CALL*)()>("RetUlim1");
    const auto clERU = base.bind<double(ZTK_CALL*)()>("ClERU");

    const auto n1 = static_cast<int32_t>(series[0].size()), n2 = static_cast<int32_t>(series[1].size());
    if (static_cast<int64_t>(n1) + n2 > INT32_MAX) throw std::runtime_error("the two columns hold too many values");
    int32_t flag = 0;
    if (initData(series[0].data(), n1, 0, &flag) != n1 || initData(series[1].data(), n2, 1, &flag) != n2)
        throw std::runtime_error("a series was refused");
    clNMW();
    const std::size_t total = series[0].size() + series[1].size();
    std::vector<double> values(total), ranks(total), groups(total);
    cctMW(values.data(), ranks.data(), groups.data());
    clUMW(ranks.data(), groups.data());
    const double ua = retUa(), ub = retUb(), z = clERU();
    const int32_t lim5 = retUlim(), lim1 = retUlim1();

    const double u = ua <= ub ? ua : ub, p = twoSidedNormalP(z);
    std::printf("%s\n\n%s\n  %s\n  %s\n\n", L(kTitle).c_str(), L(kHypotheses).c_str(), L(kH0).c_str(), L(kH1).c_str());
    printResults(L(kResults), {
        {L(kSubjects) + " " + names[0], std::to_string(n1)},
        {L(kSubjects) + " " + names[1], std::to_string(n2)},
        {L(kRankSum) + " " + names[0], number(ua + n1 * (n1 + 1.0) / 2)},
        {L(kRankSum) + " " + names[1], number(ub + n2 * (n2 + 1.0) / 2)},
        {L(kU) + " " + names[0], precise(ua)},
        {L(kU) + " " + names[1], precise(ub)},
    });
    std::printf("\n");
    printResults(L(kTestResults), {
        {"U", precise(u)},
        {"Valeur critique de U à 5 %", tabulated(lim5, lim5 >= 0)},
        {"Valeur critique de U à 1 %", tabulated(lim1, lim1 >= 0)},
        {"Z", precise(z)},
        {"p", precise(p)},
    });
    // Within the exact table the host compares U with its critical value; beyond it, Z.
    if (lim5 >= 0) {
        const bool rejected = u <= lim5;
        std::printf("\n%s\n%s\n  %s\n  %s%s\n", L(kTooFewForNormal).c_str(), L(kTableConclusions).c_str(),
                    L(rejected ? kRejected : kKept).c_str(),
                    L(rejected ? kDifferent : kNotDifferent).c_str(), number(kTableAlpha).c_str());
    } else {
        std::printf("\n%s\n%s\n%s\n", L(kEnoughForNormal).c_str(), L(kSmallerU).c_str(), L(kNormalConclusions).c_str());
        if (p < settings.alpha)
            std::printf("  %s\n  %s\n  %s%s\n", L(kZRejects).c_str(), L(kZDifferent).c_str(), L(kThreshold).c_str(),
                        number(p).c_str());
        else
            std::printf("  %s%s\n", L(kZTooSmall).c_str(), number(settings.alpha).c_str());
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(mannwhitney, "mannwhitney FILE.csv --columns A,B", runMannWhitney);

}  // namespace host
