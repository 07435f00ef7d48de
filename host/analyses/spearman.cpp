// ztk spearman: Spearman's rank correlation of two paired numeric columns (the rows
// where both are filled), computed by spearman() of rank_tests.h: rho, its normal score
// rho sqrt(n - 1), the 95 % interval, and for 5 to 10 pairs the tabulated critical values.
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

// Positions in the Spearman set.
enum Label {
    // Positions count from 1. Two sets of conclusions live side by side: kTooFew to kNotLinked
    // serve the decision by table, kConclusions to kNegative the decision by normal score.
    kTitle = 12, kSubjects = 15, kHypotheses = 22, kH0 = 23, kH1 = 24, kTestResults = 25, kR = 26, kTooFew = 27,
    kToTable = 28, kLimit = 29, kTableConclusions = 30, kAboveLimit = 31, kRejected = 32, kLinked = 33,
    kBelowLimit = 34, kKept = 35, kNotLinked = 36, kConclusions = 37, kEnough = 38, kTKept = 39, kTNotLinked = 40,
    kTRejected = 41, kPositive = 42, kThreshold = 43, kNegative = 44, kInterval = 45, kR2 = 46,
};


// One call to spearman() yields all the figures and the decision; the rest of the function only
// lays them out. The same rows are printed either way, and the decision's route selects the
// concluding sentences.
int runSpearman(const Options& options) {
    const Settings settings = analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty()) throw std::runtime_error("usage: ztk spearman FILE.csv --columns X,Y");
    // Complete rows keep the two series aligned, so that series[0][i] and series[1][i] come from
    // the same row of the file.
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns, true);
    if (series.size() != 2) throw std::runtime_error("--columns names two columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "Spearman");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const SpearmanTest r = spearman(base, series[0], series[1], settings.alpha);
    // Each row holds a fixed key, the text shown and the formatted value. Two of the texts are
    // written here rather than taken from the label set.
    ResultRows rows{{"n", L(kSubjects), whole(r.n)},
                    {"rho", L(kR), exact(r.rho)},
                    {"rho2", L(kR2), exact(r.rho * r.rho)},
                    {"interval", L(kInterval), interval(r.low, r.high)},
                    {"z", "Écart réduit (rho racine(n - 1))", exact(r.z)},
                    {"p", "p bilatéral (approximation normale)", exact(r.p)}};
    // From 5 to 10 pairs the host compares |rho| with the table, beyond with the score.
    if (r.n >= 5 && r.n <= 10) {
        // The second argument tells whether there is a limit to show: a limit of 0 is passed as
        // absent, separately for 5 % and 1 %.
        rows.push_back({"critical_5", L(kLimit) + "5 %", tabulated(r.lim5, r.lim5 > 0)});
        rows.push_back({"critical_1", L(kLimit) + "1 %", tabulated(r.lim1, r.lim1 > 0)});
    }
    std::printf("%s\n\n%s\n  %s\n  %s\n\n", L(kTitle).c_str(), L(kHypotheses).c_str(), L(kH0).c_str(), L(kH1).c_str());
    printResults(L(kTestResults) + " : " + names[0] + " et " + names[1], rows);
    std::printf("\n");
    // The route is taken from the result and not worked out again from n, so the sentences match
    // the way the decision was made.
    if (r.fromTable) {
        std::printf("%s\n%s\n%s\n", L(kTooFew).c_str(), L(kToTable).c_str(), L(kTableConclusions).c_str());
        // The table route quotes kTableAlpha or the 5 % limit, so settings.alpha doesn't appear in
        // its sentences.
        if (r.rejected)
            std::printf("  %s\n  %s\n  %s%s\n", L(kAboveLimit).c_str(), L(kRejected).c_str(), L(kLinked).c_str(),
                        number(kTableAlpha).c_str());
        else
            std::printf("  %s%s\n  %s\n  %s\n", L(kBelowLimit).c_str(), number(r.lim5).c_str(), L(kKept).c_str(),
                        L(kNotLinked).c_str());
    } else {
        std::printf("%s\n%s\n", L(kConclusions).c_str(), L(kEnough).c_str());
        // A rejection quotes the p reached and the direction given by the sign of rho; otherwise
        // the alpha of the settings is quoted.
        if (r.rejected)
            std::printf("  %s\n  %s\n  %s%s\n", L(kTRejected).c_str(), L(r.rho > 0 ? kPositive : kNegative).c_str(),
                        L(kThreshold).c_str(), number(r.p).c_str());
        else
            std::printf("  %s%s\n  %s\n", L(kTKept).c_str(), number(settings.alpha).c_str(), L(kTNotLinked).c_str());
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(spearman, "spearman FILE.csv --columns X,Y", runSpearman);

}  // namespace host
