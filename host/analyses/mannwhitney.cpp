// ztk mannwhitney: Mann-Whitney test of two independent numeric columns, computed by
// mannWhitney() of rank_tests.h: U of each group, the exact 5 % and 1 % critical values
// when both groups are within the table, and the normal score with its two-sided p.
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

// Positions in the MannWhitney set.
enum Label {
    // These values count from 1, as L() expects: kTitle = 7 reads label[6].
    kTitle = 7, kResults = 9, kSubjects = 10, kRankSum = 16, kU = 17, kHypotheses = 18, kH0 = 19, kH1 = 20,
    kTestResults = 21, kTooFewForNormal = 25, kTableConclusions = 26, kRejected = 27, kDifferent = 28, kKept = 29,
    kNotDifferent = 30, kEnoughForNormal = 31, kSmallerU = 32, kNormalConclusions = 33, kZRejects = 34,
    kZDifferent = 35, kThreshold = 36, kZTooSmall = 37,
};

// The library does the reading of texts and mannWhitney() the whole calculation; what follows only
// lays out its result r. The branch at the end follows r.fromTable, so the wording matches the
// method that decided.
int runMannWhitney(const Options& options) {
    const Settings settings = analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty()) throw std::runtime_error("usage: ztk mannwhitney FILE.csv --columns A,B");
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns);
    // Exactly two columns are needed, since series and names are indexed with 0 and 1 from here
    // on.
    if (series.size() != 2) throw std::runtime_error("--columns names two columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "MannWhitney");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const MannWhitneyTest r = mannWhitney(base, series[0], series[1], settings.alpha);

    std::printf("%s\n\n%s\n  %s\n  %s\n\n", L(kTitle).c_str(), L(kHypotheses).c_str(), L(kH0).c_str(), L(kH1).c_str());
    // The test keeps U rather than the rank sums, so they are derived back as R = U + n(n + 1) /
    // 2. With n1 = 5 and U = 4 the rank sum is 4 + 15 = 19. The 1.0 keeps the product and the
    // division in floating point.
    printResults(L(kResults), {
        {"n1", L(kSubjects) + " " + names[0], whole(r.n1)},
        {"n2", L(kSubjects) + " " + names[1], whole(r.n2)},
        {"rank_sum1", L(kRankSum) + " " + names[0], num(r.ua + r.n1 * (r.n1 + 1.0) / 2)},
        {"rank_sum2", L(kRankSum) + " " + names[1], num(r.ub + r.n2 * (r.n2 + 1.0) / 2)},
        {"u1", L(kU) + " " + names[0], exact(r.ua)},
        {"u2", L(kU) + " " + names[1], exact(r.ub)},
    });
    std::printf("\n");
    // A negative lim5 or lim1 means that no critical value exists for these group sizes, and the
    // flag passes that on to tabulated(). Zero counts as a real critical value, hence the test >=
    // 0.
    printResults(L(kTestResults), {
        {"u", "U", exact(r.u)},
        {"critical_5", "Valeur critique de U à 5 %", tabulated(r.lim5, r.lim5 >= 0)},
        {"critical_1", "Valeur critique de U à 1 %", tabulated(r.lim1, r.lim1 >= 0)},
        {"z", "Z", exact(r.z)},
        {"p", "p", exact(r.p)},
    });
    // Within the exact table the host compares U with its critical value; beyond it, Z.
    if (r.fromTable) {
        // The table conclusion quotes kTableAlpha, the level the tabulated decision belongs to,
        // and not settings.alpha, which --alpha can change.
        std::printf("\n%s\n%s\n  %s\n  %s%s\n", L(kTooFewForNormal).c_str(), L(kTableConclusions).c_str(),
                    L(r.rejected ? kRejected : kKept).c_str(),
                    L(r.rejected ? kDifferent : kNotDifferent).c_str(), number(kTableAlpha).c_str());
    } else {
        std::printf("\n%s\n%s\n%s\n", L(kEnoughForNormal).c_str(), L(kSmallerU).c_str(), L(kNormalConclusions).c_str());
        // Here the two outcomes end with different numbers: a rejection quotes the p reached, a
        // non-rejection the alpha that was not met.
        if (r.rejected)
            std::printf("  %s\n  %s\n  %s%s\n", L(kZRejects).c_str(), L(kZDifferent).c_str(), L(kThreshold).c_str(),
                        number(r.p).c_str());
        else
            std::printf("  %s%s\n", L(kZTooSmall).c_str(), number(settings.alpha).c_str());
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(mannwhitney, "mannwhitney FILE.csv --columns A,B", runMannWhitney);

}  // namespace host
