// ztk spearman: Spearman's rank correlation of two paired numeric columns (the rows
// where both are filled). ZTKBase ranks each column (CCtRCS); the host loads the two
// rank series and ZTKBase correlates them (ClRCS) into the simple-regression record:
// rho, its normal score rho sqrt(n - 1), the 95 % interval, and for 5 to 10 pairs the
// tabulated critical values (RetRlim).
#include <cmath>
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

// Positions in the Spearman set.
enum Label {
    kTitle = 12, kSubjects = 15, kHypotheses = 22, kH0 = 23, kH1 = 24, kTestResults = 25, kR = 26, kTooFew = 27,
    kToTable = 28, kLimit = 29, kTableConclusions = 30, kAboveLimit = 31, kRejected = 32, kLinked = 33,
    kBelowLimit = 34, kKept = 35, kNotLinked = 36, kConclusions = 37, kEnough = 38, kTKept = 39, kTNotLinked = 40,
    kTRejected = 41, kPositive = 42, kThreshold = 43, kNegative = 44, kInterval = 45, kR2 = 46,
};


int runSpearman(const Options& options) {
    const Settings settings = analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty()) throw std::runtime_error("usage: ztk spearman FILE.csv --columns X,Y");
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns, true);
    if (series.size() != 2) throw std::runtime_error("--columns names two columns");
    if (series[0].size() < 4) throw std::runtime_error("the correlation needs at least 4 pairs");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "Spearman");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    const auto cctRCS = base.bind<void(ZTK_CALL*)(double*, int32_t)>("CCtRCS");
    const auto clRCS = base.bind<void(ZTK_CALL*)()>("ClRCS");
    const auto retRlim = base.bind<double(ZTK_CALL*)(int32_t, int32_t)>("RetRlim");
    const auto value = [&](const char* name) { return base.bind<double(ZTK_CALL*)()>(name)(); };

    const auto n = static_cast<int32_t>(series[0].size());
    int32_t flag = 0;
    if (initData(series[0].data(), n, 0, &flag) != n || initData(series[1].data(), n, 1, &flag) != n)
        throw std::runtime_error("a series was refused");
    std::vector<double> rx(series[0].size()), ry(series[1].size());
    cctRCS(rx.data(), 0);
    cctRCS(ry.data(), 1);
    initData(rx.data(), n, 0, &flag);
    initData(ry.data(), n, 1, &flag);
    clRCS();
    const double rho = value("RetR"), t = value("Rett");

    const double p = twoSidedNormalP(t);
    ResultRows rows{{L(kSubjects), std::to_string(n)},
                    {L(kR), precise(rho)},
                    {L(kR2), precise(rho * rho)},
                    {L(kInterval), interval(value("RetRmin"), value("RetRmax"))},
                    {"Écart réduit (rho racine(n - 1))", precise(t)},
                    {"p bilatéral (approximation normale)", precise(p)}};
    // From 5 to 10 pairs the host compares |rho| with the table, beyond with the score.
    double lim5 = 0;
    if (n >= 5 && n <= 10) {
        lim5 = retRlim(n - 4, 2);
        const double lim1 = retRlim(n - 4, 3);
        rows.push_back({L(kLimit) + "5 %", tabulated(lim5, lim5 > 0)});
        rows.push_back({L(kLimit) + "1 %", tabulated(lim1, lim1 > 0)});
    }
    std::printf("%s\n\n%s\n  %s\n  %s\n\n", L(kTitle).c_str(), L(kHypotheses).c_str(), L(kH0).c_str(), L(kH1).c_str());
    printResults(L(kTestResults) + " : " + names[0] + " et " + names[1], rows);
    std::printf("\n");
    if (lim5 > 0) {
        std::printf("%s\n%s\n%s\n", L(kTooFew).c_str(), L(kToTable).c_str(), L(kTableConclusions).c_str());
        if (std::fabs(rho) >= lim5)
            std::printf("  %s\n  %s\n  %s%s\n", L(kAboveLimit).c_str(), L(kRejected).c_str(), L(kLinked).c_str(),
                        number(kTableAlpha).c_str());
        else
            std::printf("  %s%s\n  %s\n  %s\n", L(kBelowLimit).c_str(), number(lim5).c_str(), L(kKept).c_str(),
                        L(kNotLinked).c_str());
    } else {
        std::printf("%s\n%s\n", L(kConclusions).c_str(), L(kEnough).c_str());
        if (p < settings.alpha)
            std::printf("  %s\n  %s\n  %s%s\n", L(kTRejected).c_str(), L(rho > 0 ? kPositive : kNegative).c_str(),
                        L(kThreshold).c_str(), number(p).c_str());
        else
            std::printf("  %s%s\n  %s\n", L(kTKept).c_str(), number(settings.alpha).c_str(), L(kTNotLinked).c_str());
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(spearman, "spearman FILE.csv --columns X,Y", runSpearman);

}  // namespace host
