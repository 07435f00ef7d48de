// ztk wilcoxon: Wilcoxon signed-rank test of two paired numeric columns (the rows
// where both are filled), computed by wilcoxon() of rank_tests.h: the non-zero
// differences A - B ranked by absolute value, W+, W-, the tabulated critical values for
// 6 to 20 differences and the normal score.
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

// Positions in the Wilcoxon set.
enum Label {
    // Positions count from 1, as in the set; L converts them to indices. The numbers that are
    // skipped belong to texts this analysis does not print.
    kTitle = 12, kIdentical = 15, kNoDifference = 16, kResults = 18, kHypotheses = 27, kH0 = 28, kH1 = 29,
    kNonZero = 30, kPositive = 31, kNegative = 32, kTestResults = 33, kTooFewForNormal = 37, kToTheTable = 38,
    kLimitAt = 39, kTableConclusions = 40, kAtMostLimit = 41, kRejected = 42, kDifferent = 43, kAboveLimit = 44,
    kKept = 45, kNotDifferent = 46, kEnoughForNormal = 47, kSmallerSum = 48, kNormalConclusions = 49, kZRejects = 50,
    kZDifferent = 51, kZTooSmall = 53, kZNotDifferent = 54,
};

// The test and its decision come from wilcoxon(); this function only checks the input and picks
// the texts that match the result.
int runWilcoxon(const Options& options) {
    const Settings settings = analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty()) throw std::runtime_error("usage: ztk wilcoxon FILE.csv --columns A,B");
    // The last argument keeps only the rows where both columns are filled, so that value i of one
    // series is still paired with value i of the other.
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns, true);
    if (series.size() != 2) throw std::runtime_error("--columns names two columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "Wilcoxon");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const WilcoxonTest r = wilcoxon(base, series[0], series[1], settings.alpha);
    // With no non-zero difference there is nothing to rank. The check comes before the first
    // printf, so the command ends with this message alone and no half-printed sheet.
    if (r.nonZero == 0) throw std::runtime_error(L(kIdentical) + " " + L(kNoDifference));

    std::printf("%s\n\n%s\n  %s\n  %s\n\n", L(kTitle).c_str(), L(kHypotheses).c_str(), L(kH0).c_str(), L(kH1).c_str());
    // The limits, Z and p are all listed, whichever of them decides below. A negative limit stands
    // for one that is not tabulated, while 0 is a real limit; hence the test >= 0.
    printResults(L(kTestResults), {
        {"pairs", "Nombre de paires", whole(r.pairs)},
        {"non_zero", L(kNonZero), whole(r.nonZero)},
        {"positive_rank_sum", L(kPositive), exact(r.positive)},
        {"negative_rank_sum", L(kNegative), exact(r.negative)},
        {"t", "T", exact(r.t)},
        {"critical_5", L(kLimitAt) + "5 %", tabulated(r.lim5, r.lim5 >= 0)},
        {"critical_1", L(kLimitAt) + "1 %", tabulated(r.lim1, r.lim1 >= 0)},
        {"ties", "Ex aequo", r.ties ? "oui" : "non"},
        {"z", "Z", exact(r.z)},
        {"p", "p", exact(r.p)},
    });
    // From 6 to 20 differences the host compares T with the table, beyond with Z.
    if (r.fromTable) {
        // The table branch argues from the 5 % limit and quotes kTableAlpha, not the alpha of the
        // settings: when the hypothesis is kept, it shows lim5 as the value T exceeds.
        std::printf("\n%s\n%s\n%s\n", L(kTooFewForNormal).c_str(), L(kToTheTable).c_str(), L(kTableConclusions).c_str());
        if (r.rejected)
            std::printf("  %s\n  %s\n  %s%s\n", L(kAtMostLimit).c_str(), L(kRejected).c_str(), L(kDifferent).c_str(),
                        number(kTableAlpha).c_str());
        else
            std::printf("  %s%d\n  %s\n  %s\n", L(kAboveLimit).c_str(), r.lim5, L(kKept).c_str(), L(kNotDifferent).c_str());
    } else {
        // Here the wording depends on the outcome: a rejection quotes the p-value reached, and a
        // kept hypothesis quotes the alpha of the settings that was not met.
        std::printf("\n%s\n%s\n%s\n", L(kEnoughForNormal).c_str(), L(kSmallerSum).c_str(), L(kNormalConclusions).c_str());
        if (r.rejected)
            std::printf("  %s\n  %s%s\n", L(kZRejects).c_str(), L(kZDifferent).c_str(), number(r.p).c_str());
        else
            std::printf("  %s%s\n  %s\n", L(kZTooSmall).c_str(), number(settings.alpha).c_str(), L(kZNotDifferent).c_str());
    }
    // Keeping or rejecting the hypothesis both return 0; the result is told by the printed text
    // and not by the exit value.
    return 0;
}

}  // namespace

// Runs before main and adds the command wilcoxon, with its usage line, to the list returned by
// analyses().
ZTK_ANALYSIS(wilcoxon, "wilcoxon FILE.csv --columns A,B", runWilcoxon);

}  // namespace host
