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

// The arguments of a calculator: the options given are among those it takes, and it
// has at most `most` other words (after the calculator's name), which it returns.
std::vector<std::string> checkArguments(const Options& options, const std::string& mode,
                                        const std::vector<std::string>& takes, std::size_t most) {
    for (const std::string& option : options.given())
        if (std::find(takes.begin(), takes.end(), option) == takes.end())
            throw UsageError(say(msg::kCalculatorTakesNo, {mode, option}));
    const std::vector<std::string> words(options.operands.begin() + 1, options.operands.end());
    if (words.size() > most) throw UsageError(say(msg::kCalculatorExtra, {mode, words[most]}));
    return words;
}

// The number that follows flag: required, finite and above 0 (at most `most` when given).
double positiveOption(const Options& options, const char* flag, double most = HUGE_VAL) {
    const std::string text = options.value(flag);
    if (text.empty()) throw UsageError(say(msg::kOptionMissing, {flag}));
    const std::optional<double> v = numberIn(text, '.');
    if (!v) throw UsageError(say(msg::kNumber, {flag, text}));
    if (!(*v > 0 && *v <= most))
        throw UsageError(say(msg::kPositiveNumber, {flag, most < HUGE_VAL ? say(msg::kAtMost, {number(most)}) : "", text}));
    return *v;
}

// The expected proportion of --p in percent: "30%" or "30" (the help asks for a
// percentage). A plain value below 1 could be a proportion (0.3 for 30 %) as well as a
// percentage (0.3 %): it is refused rather than guessed; "0.3%" says 0.3 %.
double percentOption(const Options& options, const char* flag) {
    std::string text = options.value(flag);
    if (text.empty()) throw UsageError(say(msg::kOptionMissing, {flag}));
    const bool marked = text.back() == '%';
    const std::optional<double> v = numberIn(marked ? text.substr(0, text.size() - 1) : text, '.');
    if (!v) throw UsageError(say(msg::kPercentNumber, {flag, text}));
    if (!marked && *v > 0 && *v < 1) throw UsageError(say(msg::kAmbiguousPercent, {flag, text, number(100 * *v), text}));
    if (!(*v > 0 && *v < 100)) throw UsageError(say(msg::kPercentBelow100, {text}));
    return *v;
}

// The unit of --precision, on the sheet and in json.
void statePrecision(Report& sheet, const char* unitKey, const std::string& text) {
    sheet.line(text);
    sheet.datum("precision_unit", unitKey);
}

// Exactly one of two options that choose the calculation; true for the first.
bool oneOf(const Options& options, const char* first, const char* second) {
    const bool a = options.has(first), b = options.has(second);
    if (a == b) throw UsageError(say(a ? msg::kOneOfNotBoth : msg::kOneOf, {first, second}));
    return a;
}

// The first-kind risk is the critical p of the shared settings (--alpha on the command
// line, or the settings file); the second-kind risk is --beta. Both are probabilities,
// and the sentences show them in percent, as the dialogs ask for them.
double alphaPercent(Run& run) { return 100 * run.settings().alpha; }
double betaPercent(const Options& options) {
    const std::string text = options.value("--beta");
    const std::optional<double> beta = numberIn(text, '.');
    if (!beta || !(*beta > 0 && *beta < 1))
        throw UsageError(say(msg::kBeta, {text.empty() ? "" : say(msg::kNot, {text})}));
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
    const bool given = options.has("--variance");
    const std::string column = options.value("--column");
    if (given && (!words.empty() || options.has("--column")))
        throw UsageError(msg::kVarianceOrSampleNotBoth);
    if (!given && (words.empty() || column.empty()))
        throw UsageError(msg::kVarianceOrSample);
    const bool compare = !oneOf(options, "--precision", "--difference");
    if (!compare && options.has("--beta")) throw UsageError(msg::kBetaWithDifference);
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
        statePrecision(sheet, "percent_of_unit", say(msg::kPrecisionOfMean, {number(d), number(d / 100)}));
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
    if (!compare && options.has("--beta")) throw UsageError(msg::kBetaWithDifference);
    const double pPct = percentOption(options, "--p");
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
        statePrecision(sheet, "percentage_points", say(msg::kPrecisionOfProportion, {number(points), number(points / 100)}));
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
        throw UsageError(say(msg::kWholePercent, {number(precisionGiven)}));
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
    if (!byBudget) statePrecision(sheet, "percent_of_mean", say(msg::kPrecisionOfPlan, {std::to_string(dPct)}));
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
    const std::string& what = options.operands.front();
    int (*calculator)(Run&, const Options&, const std::vector<std::string>&) = nullptr;
    TextSet set = nullptr;
    if (what == "mean") {
        calculator = runMean;
        set = ZTK_BIND(run.texts(), CalNbSuj2AForm);
    } else if (what == "proportion") {
        calculator = runProportion;
        set = ZTK_BIND(run.texts(), CalNbSuj2BForm);
    } else if (what == "anova") {
        calculator = runPlan;
        set = ZTK_BIND(run.texts(), CalNbSujAnovaForm2);
    } else {
        throw UsageError(say(msg::kNoCalculator, {what}));
    }
    const Library& texts = run.texts();
    return calculator(run, options, readTextSet(texts, set));
}

}  // namespace

ZTK_ANALYSIS(samplesize, runSampleSize,
             "Nombre de sujets nécessaires : mean (une moyenne, variance donnée ou d'un échantillon test en colonne), "
             "proportion, ou anova (plan à deux niveaux) ; le risque de première espèce est le p critique.",
             (Operands{"mean|proportion|anova [FICHIER.csv]", 1, 2}),
             {optional("--column", "C", "mean : la colonne de l'échantillon test"),
              optional("--variance", "V", "mean : la variance, sans échantillon test"),
              optional("--precision", "D",
                       "la précision voulue : mean en % de l'unité de la variable, proportion en points de "
                       "pourcentage, anova en % de la moyenne générale"),
              optional("--difference", "X", "mean, proportion : la différence à mettre en évidence"),
              optional("--beta", "B", "mean, proportion : le risque de seconde espèce, tel que 0.20"),
              optional("--p", "P%", "proportion : la proportion attendue, en % (30% ou 30)"),
              optional("--mean", "M", "anova : la moyenne attendue"),
              optional("--sA2", "V", "anova : la variance entre unités"),
              optional("--se2", "V", "anova : la variance résiduelle"),
              optional("--c1", "C", "anova : le coût d'une unité"),
              optional("--c2", "C", "anova : le coût d'une mesure"),
              optional("--budget", "B", "anova : le budget")});

}  // namespace host
