// ztk samplesize: the planning calculators. The quantiles of the risks the user gives
// come from Boost.Math (two-sided alpha, one-sided beta); the library applies the
// formulas and rounds. The result sentences are those of the CalNbSuj2AForm,
// CalNbSuj2BForm and CalNbSujAnovaForm2 sets, with the numbers in between.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "procedures/procedure.h"
#include "io/csv.h"
#include "verdicts/distribution_functions.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

constexpr int32_t kCeiling = 2147438647;

constexpr const char* kUsage =
    "samplesize mean [FILE.csv --column C | --variance V] (--precision D | --difference X --beta B)\n"
    "      ztk samplesize proportion --p P% (--precision POINTS | --difference POINTS --beta B)\n"
    "      ztk samplesize anova --mean M --sA2 V --se2 V --c1 C --c2 C (--precision D% | --budget B)\n"
    "      (the first-kind risk is the critical p, --alpha P or ztk options; B is the second-kind risk, such as 0.20)";

// The arguments of a calculator: every option among those it takes (each followed by its
// value), and at most `most` other words, which it returns.
std::vector<std::string> checkArguments(const Options& options, const std::string& mode,
                                        const std::vector<std::string>& takes, std::size_t most) {
    std::vector<std::string> words;
    for (std::size_t a = 0; a < options.args.size(); ++a) {
        const std::string& arg = options.args[a];
        if (arg.rfind("--", 0) != 0) {
            words.push_back(arg);
            continue;
        }
        if (std::find(takes.begin(), takes.end(), arg) == takes.end())
            throw UsageError(mode + " takes no " + arg + "; ztk samplesize --help lists the options");
        ++a;  // its value
    }
    if (words.size() > most) throw UsageError(mode + " does not take " + words[most]);
    return words;
}

// The number that follows flag: required, finite and above 0 (at most `most` when given).
double positiveOption(const Options& options, const char* flag, double most = HUGE_VAL) {
    const std::string text = optionValue(options, flag);
    if (text.empty()) throw UsageError(std::string("missing ") + flag);
    const std::optional<double> v = numberIn(text, '.');
    if (!v) throw UsageError(std::string(flag) + " takes a number, not " + text);
    if (!(*v > 0 && *v <= most))
        throw UsageError(std::string(flag) + " takes a number above 0" +
                         (most < HUGE_VAL ? " and at most " + number(most) : std::string()) + ", not " + text);
    return *v;
}

// Exactly one of two options that choose the calculation; true for the first.
bool oneOf(const Options& options, const char* first, const char* second) {
    const bool a = hasOption(options, first), b = hasOption(options, second);
    if (a == b) throw UsageError(std::string("give ") + first + " or " + second + (a ? ", not both" : ""));
    return a;
}

// The first-kind risk is the critical p of the shared settings (--alpha on the command
// line, or the settings file); the second-kind risk is --beta. Both are probabilities,
// and the sentences show them in percent, as the dialogs ask for them.
double alphaPercent(Run& run) { return 100 * run.settings().alpha; }
double betaPercent(const Options& options) {
    const std::string text = optionValue(options, "--beta");
    const std::optional<double> beta = numberIn(text, '.');
    if (!beta || !(*beta > 0 && *beta < 1))
        throw UsageError("--beta is a probability between 0 and 1, such as 0.20" + (text.empty() ? "" : ", not " + text));
    return 100 * *beta;
}
double alphaQuantile(double alphaPct) { return normalQuantileUpper(alphaPct / 200); }
double betaQuantile(double betaPct) { return normalQuantileUpper(betaPct / 100); }

// A size the library rounded, or nothing beyond the largest it computes.
void sizeData(Report& sheet, const char* key, int32_t n) {
    sheet.flag("beyond_limit", n >= kCeiling);
    sheet.datum(key, n >= kCeiling ? Cell("-", std::nan("")) : whole(n));
}

int runMean(Run& run, const Options& options, const std::vector<std::string>& L) {
    const std::vector<std::string> words =
        checkArguments(options, "mean", {"--column", "--variance", "--precision", "--difference", "--beta"}, 1);
    // The variance: given, or that of a test sample loaded as series 0.
    const bool given = hasOption(options, "--variance");
    const std::string column = optionValue(options, "--column");
    if (given && (!words.empty() || hasOption(options, "--column")))
        throw UsageError("give --variance V or FILE.csv --column C, not both");
    if (!given && (words.empty() || column.empty()))
        throw UsageError("give --variance V or FILE.csv --column C for the test sample");
    const bool compare = !oneOf(options, "--precision", "--difference");
    if (!compare && hasOption(options, "--beta")) throw UsageError("--beta goes with --difference");
    const double alpha = alphaPercent(run);
    const double d = compare ? positiveOption(options, "--difference") : positiveOption(options, "--precision");
    const double beta = compare ? betaPercent(options) : 0;
    double variance = given ? positiveOption(options, "--variance") : 0;

    const Library& cal = run.base();
    const auto calNSA = ZTK_BIND(cal, CalNSA);
    if (!given) {
        const Table table = run.readCsv(words[0]);
        const std::vector<double> x = numbersOf(columnNamed(table, column), table.separator, run.sheet);
        if (x.size() < 2) throw std::runtime_error(L.at(18));
        int32_t flag = 0;
        ZTK_BIND(cal, InitData)(
            x.data(), static_cast<int32_t>(x.size()), 0, &flag);
        variance = ZTK_BIND(cal, RetVar)(0);
    }
    Report& sheet = run.sheet;
    sheet.datum("mode", "mean");
    sheet.datum("variance", num(variance));
    sheet.flag("variance_given", given);
    sheet.datum("alpha", num(alpha / 100));
    // "D'après l'échantillon test, s² = 4," or "Avec une estimation de la variance à 4,".
    const std::string shown = number(variance) + ",";
    if (!compare) {
        const int32_t n = calNSA(d, alphaQuantile(alpha), 0, variance, given ? 3 : 1);
        const std::string opening = given ? L.at(27) + shown : L.at(26) + "s² = " + shown;
        sheet.line(n >= kCeiling ? L.at(28)
                                 : opening + L.at(29) + number(d) + L.at(30) + number(100 - alpha) + L.at(31) +
                                       std::to_string(n) + L.at(32));
        sheet.datum("precision", num(d));
        sizeData(sheet, "n", n);
    } else {
        const int32_t n = calNSA(alphaQuantile(alpha), betaQuantile(beta), d, variance, given ? 4 : 2);
        const std::string opening = given ? L.at(34) + shown : L.at(33) + "s² = " + shown;
        sheet.line(n >= kCeiling ? L.at(40)
                                 : opening + L.at(35) + number(alpha) + L.at(36) + number(beta) + L.at(37) + number(d) +
                                       L.at(38) + std::to_string(n) + L.at(39));
        sheet.datum("beta", num(beta / 100));
        sheet.datum("difference", num(d));
        sizeData(sheet, "n_per_group", n);
    }
    sheet.line(L.at(41));
    return 0;
}

int runProportion(Run& run, const Options& options, const std::vector<std::string>& L) {
    checkArguments(options, "proportion", {"--p", "--precision", "--difference", "--beta"}, 0);
    const bool compare = !oneOf(options, "--precision", "--difference");
    if (!compare && hasOption(options, "--beta")) throw UsageError("--beta goes with --difference");
    const double pPct = positiveOption(options, "--p");
    if (pPct >= 100) throw UsageError("--p takes a percentage below 100, not " + optionValue(options, "--p"));
    const double points = positiveOption(options, compare ? "--difference" : "--precision", 100);
    const double beta = compare ? betaPercent(options) : 0;
    const double alpha = alphaPercent(run);
    const double p = pPct / 100;

    const Library& base = run.base();
    const auto calNSB = ZTK_BIND(base, CalNSB);
    Report& sheet = run.sheet;
    sheet.datum("mode", "proportion");
    sheet.datum("p", num(p));
    sheet.datum("alpha", num(alpha / 100));
    if (!compare) {
        const int32_t n = calNSB(p, points / 100, alphaQuantile(alpha), 0, 1);
        sheet.line(n >= kCeiling ? L.at(24)
                                 : L.at(25) + number(pPct) + L.at(26) + number(points) + L.at(27) +
                                       number(100 - alpha) + L.at(28) + std::to_string(n) + L.at(29));
        sheet.datum("precision", num(points));
        sizeData(sheet, "n", n);
        return 0;
    }
    const int32_t n = calNSB(p, alphaQuantile(alpha), betaQuantile(beta), points, 2);
    sheet.datum("beta", num(beta / 100));
    sheet.datum("difference", num(points));
    sizeData(sheet, "n_per_group", n);
    if (n >= kCeiling) {
        sheet.line(L.at(30));
        return 0;
    }
    sheet.line(L.at(31) + number(alpha) + L.at(32) + number(beta) + L.at(33) + number(points) + L.at(34) +
               std::to_string(n) + L.at(35));
    const bool small = n * std::min(p, 1 - p) < 5;
    if (small) sheet.line(L.at(36));
    sheet.flag("small_expected_count", small);
    return 0;
}

int runPlan(Run& run, const Options& options, const std::vector<std::string>& L) {
    checkArguments(options, "anova", {"--mean", "--sA2", "--se2", "--c1", "--c2", "--precision", "--budget"}, 0);
    const double mean = positiveOption(options, "--mean");
    const double sA2 = positiveOption(options, "--sA2");
    const double se2 = positiveOption(options, "--se2");
    const double c1 = positiveOption(options, "--c1");
    const double c2 = positiveOption(options, "--c2");
    const bool byBudget = !oneOf(options, "--precision", "--budget");
    const double budget = byBudget ? positiveOption(options, "--budget") : 0;
    // The library takes the precision as a whole percentage.
    const double precisionGiven = byBudget ? 0 : positiveOption(options, "--precision", 100);
    if (precisionGiven != std::floor(precisionGiven))
        throw UsageError("--precision takes a whole percentage from 1 to 100, not " + number(precisionGiven));
    const auto dPct = static_cast<int32_t>(precisionGiven);
    const double alpha = alphaPercent(run);

    const Library& base = run.base();
    const auto plan = ZTK_BIND(base, ClAnoAle);
    Report& sheet = run.sheet;
    sheet.datum("mode", "anova");
    sheet.datum("alpha", num(alpha / 100));
    const auto impossible = [&] {
        sheet.line(L.at(49));
        sheet.flag("possible", false);
        return 0;
    };
    const double nOptimum = plan(0, 0, mean, sA2, se2, c1, c2, 0, 0, 0, 0, 1);
    // n and K stay within what a count of measurements K x n holds.
    constexpr double kLargest = 1 << 30;
    if (!(nOptimum > 0 && nOptimum < kLargest)) return impossible();
    const int32_t n = std::max(2, static_cast<int32_t>(std::lround(nOptimum)));
    // K from the precision needs the Student quantile on its own K - 1 degrees of
    // freedom: the smallest K that reaches the precision with t(K - 1), found by
    // doubling then halving (the K needed falls as K grows).
    int32_t K = 0;
    if (byBudget) {
        const double affordable = std::floor(plan(0, n, mean, sA2, se2, c1, c2, 0, budget, 0, 0, 3));
        if (!(affordable >= 2 && affordable * n < kLargest)) return impossible();
        K = static_cast<int32_t>(affordable);
    } else {
        const auto enough = [&](int32_t k) {
            const double t = studentQuantileUpper(alpha / 200, k - 1);
            return k >= plan(0, n, mean, sA2, se2, c1, c2, dPct, 0, t, 0, 2);
        };
        int32_t hi = 2;
        while (!enough(hi) && static_cast<double>(hi) * n < kLargest) hi *= 2;
        if (!enough(hi) || static_cast<double>(hi) * n >= kLargest) return impossible();
        int32_t lo = hi / 2 < 2 ? 1 : hi / 2;  // lo fails (or is below 2), hi suffices
        while (hi - lo > 1) {
            const int32_t mid = lo + (hi - lo) / 2;
            (enough(mid) ? hi : lo) = mid;
        }
        K = hi;
    }
    const double t = studentQuantileUpper(alpha / 200, K - 1);
    const double cost = plan(K, n, 0, 0, 0, c1, c2, 0, 0, 0, 0, 4);
    const double precision = plan(K, n, mean, sA2, se2, 0, 0, 0, 0, t, 0, 5);
    const double halfWidth = plan(K, n, mean, sA2, se2, 0, 0, 0, 0, 0, t, 6);
    sheet.flag("possible", true);
    sheet.line(L.at(43));
    sheet.line("  " + L.at(44) + std::to_string(K));
    sheet.line("  " + L.at(45) + std::to_string(n));
    sheet.line("  " + L.at(46) + number(cost));
    sheet.line("  " + L.at(47) + number(precision) + " %");
    sheet.line("  " + L.at(48) + interval(mean - halfWidth, mean + halfWidth));
    sheet.datum("k", whole(K));
    sheet.datum("n", whole(n));
    sheet.datum("cost", num(cost));
    sheet.datum("precision", num(precision));
    sheet.datum("ci_low", num(mean - halfWidth));
    sheet.datum("ci_high", num(mean + halfWidth));
    return 0;
}

int runSampleSize(Run& run) {
    const Options& options = run.options;
    // The usage takes several lines: the message points to it.
    const std::string calculators = "mean, proportion or anova; ztk samplesize --help lists their options";
    if (options.args.empty() || options.args[0].rfind("--", 0) == 0) throw UsageError("name a calculator: " + calculators);
    const std::string what = options.args[0];
    Options rest = options;
    rest.args.erase(rest.args.begin());
    int (*calculator)(Run&, const Options&, const std::vector<std::string>&) = nullptr;
    const char* set = nullptr;
    if (what == "mean") {
        calculator = runMean;
        set = "CalNbSuj2AForm";
    } else if (what == "proportion") {
        calculator = runProportion;
        set = "CalNbSuj2BForm";
    } else if (what == "anova") {
        calculator = runPlan;
        set = "CalNbSujAnovaForm2";
    } else {
        throw UsageError("no calculator " + what + ": " + calculators);
    }
    const Library& texts = run.texts();
    return calculator(run, rest, readTextSet(texts, set));
}

}  // namespace

ZTK_ANALYSIS(samplesize, kUsage, runSampleSize);

}  // namespace host
