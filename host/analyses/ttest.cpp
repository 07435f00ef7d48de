// ztk ttest: comparison of the means of two independent series, as the spreadsheet
// host runs it. Each series is checked for normality, the variances are compared,
// then the library's statistic gets its p-value here; labels come from the TestT set.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../boxplot.h"
#include "../comparisons.h"
#include "../conclusion.h"
#include "../csv.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// Positions of the labels in the TestT set.
enum Label {
    // Positions count from 1, and L subtracts 1 before indexing. They follow the layout of the
    // text set, so a text inserted there shifts every later number here and in the two conclusion
    // blocks below.
    kTitle = 9, kResults = 10, kSubjects = 11, kMean = 12, kSd = 13, kMedian = 14, kQ25 = 15, kQ75 = 16,
    kInterQuartile = 17, kTooFew = 18, kGoesOn = 19, kTheData = 20, kNotNormal = 21, kGoesOnAnyway = 22,
    kWarning = 23, kVariancesRejected = 24, kHypotheses = 26, kH0 = 27, kH1 = 28, kComparison = 29,
    kLargeSamples = 30, kSmallSamples = 42, kBoxPlots = 54,
};

// The conclusion block of each statistic.
constexpr ConclusionLabels kZConclusions{32, 33, 36, 37, 38, 39, 40, 41};
// The same layout as the Z block, 12 positions further on (32 becomes 44, 41 becomes 53), just as
// kSmallSamples is kLargeSamples plus 12.
constexpr ConclusionLabels kTConclusions{44, 45, 48, 49, 50, 51, 52, 53};

// Reads two columns, has compareTwoMeans do the whole comparison, then only prints: descriptive
// statistics, normality, variances, the test, its conclusion and the box plots.
int runTTest(const Options& options) {
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty()) throw std::runtime_error("usage: ztk ttest FILE.csv --columns A,B");
    const Settings settings = analysisSettings(options);
    const Table table = readCsv(options.args[0]);
    // Rows are not restricted to complete ones, as the series are independent: the two columns may
    // have different lengths, hence the separate nA and nB.
    const std::vector<std::vector<double>> series = numericColumns(table, columns);
    if (series.size() != 2) throw std::runtime_error("--columns names two columns");
    const std::vector<std::string> names = namesIn(columns);
    for (const auto& s : series)
        if (s.size() < 2) throw std::runtime_error("each series needs at least 2 values");

    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "TestT");
    // A position outside the set makes at() throw instead of printing a wrong text.
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };

    // This is the only call here that hands the values to the library. The accessors bound below
    // take just a series index, 0 for the first column and 1 for the second, so they must be
    // called after it.
    const TwoMeans t = compareTwoMeans(base, series[0], series[1], settings.alpha);
    const auto nA = t.nA, nB = t.nB;
    const bool large = t.large;
    // The order matters twice: rows[] below lists the labels in the same order, and the
    // interquartile line relies on index 3 being Q25 and index 4 being Q75.
    const char* statNames[] = {"RetM", "RetSd", "RetMed", "RetQ25", "RetQ75"};
    double(ZTK_CALL * statistic[5])(int32_t);
    for (int k = 0; k < 5; ++k) statistic[k] = base.bind<double(ZTK_CALL*)(int32_t)>(statNames[k]);

    std::printf("%s\n\n  %s%s%s\n", L(kTitle).c_str(), padded(L(kResults), 24).c_str(), padded(names[0], 20).c_str(),
                names[1].c_str());
    std::printf("  %s%s%s\n", padded(L(kSubjects), 24).c_str(), padded(std::to_string(nA), 20).c_str(),
                std::to_string(nB).c_str());
    const int rows[] = {kMean, kSd, kMedian, kQ25, kQ75};
    for (int r = 0; r < 5; ++r)
        std::printf("  %s%s%s\n", padded(L(rows[r]), 24).c_str(), padded(number(statistic[r](0)), 20).c_str(),
                    number(statistic[r](1)).c_str());
    // Derived here as Q75 minus Q25: quartiles of 4 and 9 print 5.
    std::printf("  %s%s%s\n", padded(L(kInterQuartile), 24).c_str(),
                padded(number(statistic[4](0) - statistic[3](0)), 20).c_str(),
                number(statistic[4](1) - statistic[3](1)).c_str());

    std::printf("\n");
    // Neither a series too short to be tested nor a rejected normality stops the run; both only
    // print a notice. The critical value shown is the 5 % one, whatever alpha the settings hold.
    for (std::size_t s = 0; s < 2; ++s) {
        const Normality& n = t.normality[s];
        if (!n.tested) {
            std::printf("%s %s\n%s\n", L(kWarning).c_str(), L(kTooFew).c_str(), L(kGoesOn).c_str());
        } else {
            std::printf("%s %s = %s (5 %% : %s)\n", names[s].c_str(), n.test, precise(n.statistic).c_str(),
                        number(n.critical).c_str());
            if (n.rejected)
                std::printf("%s%s%s\n%s\n", L(kTheData).c_str(), names[s].c_str(), L(kNotNormal).c_str(),
                            L(kGoesOnAnyway).c_str());
        }
    }
    // The flag t.large picks the name of the variance statistic here, and further down the
    // heading, the Z or t result and the conclusion block, so these parts always agree with each
    // other.
    std::printf("%s (variances) = %s, p = %s\n", large ? "Z" : "F", precise(t.varianceStatistic).c_str(),
                precise(t.varianceP).c_str());
    if (t.variancesRejected) std::printf("%s : %s\n", L(kWarning).c_str(), L(kVariancesRejected).c_str());

    std::printf("\n%s\n  %s\n  %s\n\n%s\n%s\n", L(kHypotheses).c_str(), L(kH0).c_str(), L(kH1).c_str(),
                L(kComparison).c_str(), L(large ? kLargeSamples : kSmallSamples).c_str());
    if (large)
        std::printf("  Z = %s\n  p = %s\n", precise(t.statistic).c_str(), precise(t.p).c_str());
    else
        std::printf("  t = %s\n  ddl = %s\n  p = %s\n", precise(t.statistic).c_str(), number(t.df).c_str(),
                    precise(t.p).c_str());

    // Receives the whole set and not single texts, because the conclusion blocks hold positions in
    // it.
    printConclusion(label, large ? kZConclusions : kTConclusions, t.conditionsMet, t.p, settings.alpha);

    printBoxPlots(boxTextsOf(label, kBoxPlots), boxSeriesOf(base, names, settings.fence));
    return 0;
}

}  // namespace

// The identifier ttest is also the name of the command. Nothing else refers to this object, so a
// linker taking this file from a static library could drop it, and the command with it.
ZTK_ANALYSIS(ttest, "ttest FILE.csv --columns A,B", runTTest);

}  // namespace host
