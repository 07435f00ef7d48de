// ztk samplesize: the planning calculators. The quantiles of the risks the user gives
// come from Boost.Math (two-sided alpha, one-sided beta); the library applies the
// formulas and rounds. The result sentences are those of the CalNbSuj2AForm,
// CalNbSuj2BForm and CalNbSujAnovaForm2 sets, with the numbers in between.
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// A size at or above this value is not printed as a number: the mean and proportion calculators
// print a sentence in its place.
constexpr int32_t kCeiling = 2147438647;

// Reads one numeric option. An absent or empty one throws when required and gives the fallback
// otherwise. The decimal mark is a point here, whatever separator the data file uses.
double numberOption(const Options& options, const char* flag, bool required = true, double fallback = 0) {
    const std::string text = optionValue(options, flag);
    if (text.empty()) {
        if (required) throw std::runtime_error(std::string("missing ") + flag);
        return fallback;
    }
    const std::optional<double> v = numberIn(text, '.');
    if (!v) throw std::runtime_error(std::string(flag) + " takes a number");
    return *v;
}

// The first-kind risk is the critical p of the shared settings (--alpha on the command
// line, or the settings file); the second-kind risk is --beta. Both are probabilities,
// and the sentences show them in percent, as the dialogs ask for them.
double alphaPercent(const Options& options) { return 100 * analysisSettings(options).alpha; }
// Turns the probability into a percentage, 0.20 into 20. The ends are excluded because the normal
// quantile is infinite at 0 and 1, and the negated test rejects a NaN as well.
double betaPercent(const Options& options) {
    const double beta = numberOption(options, "--beta");
    if (!(beta > 0 && beta < 1)) throw std::runtime_error("--beta is a probability between 0 and 1, such as 0.20");
    return 100 * beta;
}
// Takes a percentage and splits it between the two tails: 5 becomes 0.025, whose upper quantile is
// about 1.96.
double alphaQuantile(double alphaPct) { return normalQuantileUpper(alphaPct / 200); }
// One tail only, so the percentage is not halved: 20 becomes 0.20, whose upper quantile is about
// 0.84.
double betaQuantile(double betaPct) { return normalQuantileUpper(betaPct / 100); }

// Size of a sample for a mean, either to reach a precision or to detect a difference. The mode
// follows from --difference being present, and the variance comes from --variance or else from a
// test sample.
int runMean(const Options& options, const std::vector<std::string>& L) {
    const auto cal = Library("ZTKBase", options.libdir);
    const auto calNSA = cal.bind<int32_t(ZTK_CALL*)(double, double, double, double, int32_t)>("CalNSA");
    const double alpha = alphaPercent(options);
    const bool compare = !optionValue(options, "--difference").empty();
    // The variance: given, or that of a test sample loaded as series 0.
    const bool given = !optionValue(options, "--variance").empty();
    // Not required: when the option is absent this gives 0, which the test sample's variance then
    // replaces.
    double variance = numberOption(options, "--variance", false);
    if (!given) {
        const std::string column = optionValue(options, "--column");
        // The options sit in the same list as the file name, so a first argument that starts with
        // two dashes means that no file was given.
        if (options.args.empty() || column.empty() || options.args[0].rfind("--", 0) == 0)
            throw std::runtime_error("give --variance V or FILE.csv --column C for the test sample");
        const Table table = readCsv(options.args[0]);
        const std::vector<double> x = numbersOf(columnNamed(table, column), table.separator);
        // A variance needs at least two values.
        if (x.size() < 2) throw std::runtime_error(L.at(18));
        int32_t flag = 0;
        // The sample must be loaded as series 0 before RetVar(0) can read its variance.
        cal.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData")(
            x.data(), static_cast<int32_t>(x.size()), 0, &flag);
        variance = cal.bind<double(ZTK_CALL*)(int32_t)>("RetVar")(0);
    }
    // "D'après l'échantillon test, s² = 4," or "Avec une estimation de la variance à 4,".
    const std::string shown = number(variance) + ",";
    const std::string opening = given ? L.at(27) + shown : L.at(26) + "s² = " + shown;
    if (!compare) {
        const double d = numberOption(options, "--precision");
        // The last argument selects the formula: 1 and 3 for a precision, 2 and 4 for a
        // difference, the higher of each pair when the variance was given. The first three
        // arguments change meaning with it: here precision, alpha quantile and an unused 0.
        const int32_t n = calNSA(d, alphaQuantile(alpha), 0, variance, given ? 3 : 1);
        if (n >= kCeiling) std::printf("%s\n", L.at(28).c_str());
        else
            std::printf("%s%s%s%s%s%s%d%s\n", opening.c_str(), L.at(29).c_str(), number(d).c_str(), L.at(30).c_str(),
                        number(100 - alpha).c_str(), L.at(31).c_str(), n, L.at(32).c_str());
    } else {
        const double delta = numberOption(options, "--difference");
        const double beta = betaPercent(options);
        // In this mode the alpha quantile comes first, then the beta quantile, then the difference
        // to detect.
        const int32_t n = calNSA(alphaQuantile(alpha), betaQuantile(beta), delta, variance, given ? 4 : 2);
        const std::string opening2 = given ? L.at(34) + shown : L.at(33) + "s² = " + shown;
        if (n >= kCeiling) std::printf("%s\n", L.at(40).c_str());
        else
            std::printf("%s%s%s%s%s%s%s%s%d%s\n", opening2.c_str(), L.at(35).c_str(), number(alpha).c_str(),
                        L.at(36).c_str(), number(beta).c_str(), L.at(37).c_str(), number(delta).c_str(), L.at(38).c_str(),
                        n, L.at(39).c_str());
    }
    std::printf("%s\n", L.at(41).c_str());
    return 0;
}

// The same two questions for a proportion. The expected proportion is typed in percent and divided
// by 100 for the library, while the sentences show it as typed.
int runProportion(const Options& options, const std::vector<std::string>& L) {
    const Library base("ZTKBase", options.libdir);
    const auto calNSB = base.bind<int32_t(ZTK_CALL*)(double, double, double, double, int32_t)>("CalNSB");
    const double pPct = numberOption(options, "--p");
    const double p = pPct / 100;
    const double alpha = alphaPercent(options);
    if (optionValue(options, "--difference").empty()) {
        const double points = numberOption(options, "--precision");
        // A precision of 5 points goes in as 0.05, on the same scale as p. The sentence below
        // gives the confidence as 100 - alpha, so 95 for a risk of 5.
        const int32_t n = calNSB(p, points / 100, alphaQuantile(alpha), 0, 1);
        if (n >= kCeiling) std::printf("%s\n", L.at(24).c_str());
        else
            std::printf("%s%s%s%s%s%s%s%d%s\n", L.at(25).c_str(), number(pPct).c_str(), L.at(26).c_str(),
                        number(points).c_str(), L.at(27).c_str(), number(100 - alpha).c_str(), L.at(28).c_str(), n,
                        L.at(29).c_str());
        return 0;
    }
    const double points = numberOption(options, "--difference");
    const double beta = betaPercent(options);
    const int32_t n = calNSB(p, alphaQuantile(alpha), betaQuantile(beta), points, 2);
    if (n >= kCeiling) {
        std::printf("%s\n", L.at(30).c_str());
        return 0;
    }
    std::printf("%s%s%s%s%s%s%s%d%s\n", L.at(31).c_str(), number(alpha).c_str(), L.at(32).c_str(), number(beta).c_str(),
                L.at(33).c_str(), number(points).c_str(), L.at(34).c_str(), n, L.at(35).c_str());
    // Adds a remark when the rarer outcome is expected fewer than 5 times. With p = 0.10, n = 40
    // gives 4 and prints it, n = 60 gives 6 and does not.
    if (n * std::min(p, 1 - p) < 5) std::printf("%s\n", L.at(36).c_str());
    return 0;
}

// Plans a two-level design: n measures in each of K groups. The optimum n is found first from the
// variances and costs, then K from the budget or the precision, and last the cost, precision and
// interval of that plan. Each step is a call to ClAnoAle, whose last argument picks the
// calculation, with 0 for the arguments it does not need.
int runPlan(const Options& options, const std::vector<std::string>& L) {
    const Library base("ZTKBase", options.libdir);
    const auto plan = base.bind<double(ZTK_CALL*)(int32_t, int32_t, double, double, double, double, double, int32_t,
                                                  double, double, double, int32_t)>("ClAnoAle");
    const double mean = numberOption(options, "--mean");
    const double sA2 = numberOption(options, "--sA2");
    const double se2 = numberOption(options, "--se2");
    const double c1 = numberOption(options, "--c1");
    const double c2 = numberOption(options, "--c2");
    const double alpha = alphaPercent(options);
    const bool byBudget = !optionValue(options, "--budget").empty();
    const double budget = numberOption(options, "--budget", false);
    // Required only when there is no budget. If both are given, the budget decides K. The library
    // takes whole percents, so the cast drops any decimals.
    const auto dPct = static_cast<int32_t>(numberOption(options, "--precision", !byBudget));
    const double nOptimum = plan(0, 0, mean, sA2, se2, c1, c2, 0, 0, 0, 0, 1);
    // Written as a negation so that a NaN is refused along with zero and negative results.
    if (!(nOptimum > 0)) {
        std::printf("%s\n", L.at(49).c_str());
        return 0;
    }
    // Rounded to the nearest whole number, then raised to at least 2: an optimum of 1.4 gives 2
    // and one of 2.6 gives 3.
    const int32_t n = std::max(2, static_cast<int32_t>(std::lround(nOptimum)));
    // K from the precision needs the Student quantile on its own K - 1 degrees of
    // freedom: the smallest K that reaches the precision with t(K - 1), found by
    // doubling then halving (the K needed falls as K grows).
    int32_t K = 0;
    if (byBudget) {
        // Rounded down, since one more group would go over the budget: 7.9 groups become 7.
        K = static_cast<int32_t>(std::floor(plan(0, n, mean, sA2, se2, c1, c2, 0, budget, 0, 0, 3)));
    } else {
        // Tells whether k groups reach the precision, using the quantile that goes with k itself.
        // It needs k of at least 2, as one group leaves no degree of freedom.
        const auto enough = [&](int32_t k) {
            const double t = studentQuantileUpper(alpha / 200, k - 1);
            return k >= plan(0, n, mean, sA2, se2, c1, c2, dPct, 0, t, 0, 2);
        };
        // Starts at the smallest usable K and doubles until it suffices. The bound of 2^30 keeps
        // the doubling from overflowing an int32_t.
        int32_t hi = 2;
        while (!enough(hi) && hi < (1 << 30)) hi *= 2;
        if (!enough(hi)) {
            std::printf("%s\n", L.at(49).c_str());
            return 0;
        }
        // If 11 groups are needed, the doubling stops at 16 and lo is 8. The halving then tries 12
        // (enough), 10 (too few) and 11 (enough), and ends with hi = 11. When hi is already 2, lo
        // is 1 and the loop does not run.
        int32_t lo = hi / 2 < 2 ? 1 : hi / 2;  // lo fails (or is below 2), hi suffices
        while (hi - lo > 1) {
            const int32_t mid = lo + (hi - lo) / 2;
            (enough(mid) ? hi : lo) = mid;
        }
        K = hi;
    }
    // A small budget can pay for fewer than two groups. This has to stop the run before the
    // quantile below is asked for K - 1 degrees of freedom.
    if (K < 2) {
        std::printf("%s\n", L.at(49).c_str());
        return 0;
    }
    const double t = studentQuantileUpper(alpha / 200, K - 1);
    const double cost = plan(K, n, 0, 0, 0, c1, c2, 0, 0, 0, 0, 4);
    const double precision = plan(K, n, mean, sA2, se2, 0, 0, 0, 0, t, 0, 5);
    // The quantile goes in the eleventh argument here but in the tenth for the precision above, so
    // the two calls are not interchangeable.
    const double halfWidth = plan(K, n, mean, sA2, se2, 0, 0, 0, 0, 0, t, 6);
    std::printf("%s\n  %s%d\n  %s%d\n  %s%s\n  %s%s %%\n  %s[%s ; %s]\n", L.at(43).c_str(), L.at(44).c_str(), K,
                L.at(45).c_str(), n, L.at(46).c_str(), number(cost).c_str(), L.at(47).c_str(), number(precision).c_str(),
                L.at(48).c_str(), number(mean - halfWidth).c_str(), number(mean + halfWidth).c_str());
    return 0;
}

// Also used for the command's registration, so it begins at the command name and runSampleSize
// puts the "usage: ztk" part in front.
constexpr const char* kUsage =
    "samplesize mean [FILE.csv --column C | --variance V] (--precision D | --difference X --beta B)\n"
    "      ztk samplesize proportion --p P% (--precision POINTS | --difference POINTS --beta B)\n"
    "      ztk samplesize anova --mean M --sA2 V --se2 V --c1 C --c2 C (--precision D% | --budget B)\n"
    "      (the first-kind risk is the critical p, --alpha P or ztk options; B is the second-kind risk, such as 0.20)";

// Picks the calculator from the first word and gives it the text set that its positions refer to.
int runSampleSize(const Options& options) {
    const std::string usage = std::string("usage: ztk ") + kUsage;
    if (options.args.empty()) throw UsageError(usage);
    const std::string what = options.args[0];
    Options rest = options;
    // Removes that word from a copy of the options, so that the calculator finds the data file, if
    // any, as its first argument.
    rest.args.erase(rest.args.begin());
    const Library texts("ZTKFra", options.libdir);
    if (what == "mean") return runMean(rest, readTextSet(texts, "CalNbSuj2AForm"));
    if (what == "proportion") return runProportion(rest, readTextSet(texts, "CalNbSuj2BForm"));
    if (what == "anova") return runPlan(rest, readTextSet(texts, "CalNbSujAnovaForm2"));
    throw UsageError(usage);
}

}  // namespace

ZTK_ANALYSIS(samplesize, kUsage, runSampleSize);

}  // namespace host
