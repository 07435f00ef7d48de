// ztk roc: the ROC curve of a quantitative test against a two-label status, its area
// with the standard error of Hanley and McNeil, and the comparison of two areas
// (independent groups, or paired: the same subjects took both tests). ZTKMed counts
// the subjects per class of the test (Med_ClEffROC), computes the areas from the points
// of the empirical curve (Med_AUCROCNum) and compares them (Med_CompAUCROC); the host
// draws the curve, one point per distinct test value, and gives the p-values. With
// --svg, the curve of each test against the chance diagonal. With --sample-size, no file:
// the number of subjects needed to tell two areas apart (Med_CalNCompROC).
#include <functional>
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "procedures/procedure.h"
#include "procedures/med_series.h"
#include "charts/roc_chart.h"
#include "procedures/crossing.h"
#include "verdicts/distribution_functions.h"
#include "verdicts/markers.h"
#include "verdicts/verdict.h"
#include "sheet/text_layout.h"
#include "sheet/notes.h"
#include "charts/svg.h"
#include "texts.h"

namespace host {
namespace {

// The vectors are parallel, one entry per subject kept. score2 stays empty when there is no second
// test, and healthy is the one label found besides the diseased one.
struct Subjects {
    std::vector<std::string> states;
    std::vector<double> score, score2;
    std::string healthy;
};

// Keeps the rows that have a status and a number for each test in use, so that two tests are
// always compared on the same subjects. Finds the healthy label on the way and throws if the
// status does not have two labels.
Subjects subjectsOf(Report& sheet, const Table& table, const std::string& status, const std::string& score,
                    const std::string& score2, const std::string& diseased) {
    const Column& s = columnNamed(table, status);
    const Column& x = columnNamed(table, score);
    const Column* y = score2.empty() ? nullptr : &columnNamed(table, score2);
    // Looked for in the whole column before any row is dropped, so a mistyped --diseased is
    // reported by name instead of making everyone healthy.
    if (std::find(s.cells.begin(), s.cells.end(), diseased) == s.cells.end())
        throw std::runtime_error(say(msg::kNoDiseased, {diseased}));
    Subjects out;
    std::size_t skipped = 0;
    for (std::size_t r = 0; r < s.cells.size() && r < x.cells.size(); ++r) {
        const auto v = numberIn(x.cells[r], table.separator);
        // Without a second test, a dummy 0 lets the row pass the check below and is never stored.
        // A second column shorter than the row counts as a missing value.
        const auto w = y == nullptr ? std::optional<double>(0.0)
                                    : r < y->cells.size() ? numberIn(y->cells[r], table.separator) : std::nullopt;
        if (!v || !w || s.cells[r].empty() || s.cells[r] == "NA") {
            // A row blank in each column used is passed over silently; only rows that hold
            // something are counted in the note on skipped rows.
            const bool blank = s.cells[r].empty() && x.cells[r].empty() && (y == nullptr || r >= y->cells.size() || y->cells[r].empty());
            skipped += blank ? 0 : 1;
            continue;
        }
        // The first other label met becomes the healthy one, and the next line compares against
        // it. With "1" as diseased, a "0" is adopted, and a later "2" throws. Dropped rows have no
        // say in this.
        if (s.cells[r] != diseased && out.healthy.empty()) out.healthy = s.cells[r];
        if (s.cells[r] != diseased && s.cells[r] != out.healthy)
            throw std::runtime_error(msg::kStatusMoreThanTwo);
        out.states.push_back(s.cells[r]);
        out.score.push_back(*v);
        if (y != nullptr) out.score2.push_back(*w);
    }
    std::vector<std::string> used{status, score};
    if (y != nullptr) used.push_back(score2);
    noteSkippedRows(sheet, skipped, used);
    // An empty healthy label means that the rows kept were all diseased, or that none was kept; a
    // curve needs both groups.
    if (out.healthy.empty() || out.states.size() == 0) throw std::runtime_error(say(msg::kStatusTwoLabels, {diseased}));
    return out;
}

// Points of the empirical curve, from the highest threshold down: a subject is
// positive when its value is at or above the threshold. O(n log n).
void curvePoints(const std::vector<double>& values, const std::vector<std::string>& states, const std::string& diseased,
                 std::vector<double>& se, std::vector<double>& sp) {
    // Indices are sorted instead of values, so that each value still finds its subject's status.
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) { return values[i] > values[j]; });
    double nd = 0, nh = 0;
    for (const auto& s : states) (s == diseased ? nd : nh) += 1;
    // The curve starts at sensitivity 0 and specificity 1, a threshold above every value, where
    // nobody is positive.
    se.assign(1, 0.0);
    sp.assign(1, 1.0);
    double tp = 0, fp = 0;
    for (std::size_t k = 0; k < order.size();) {
        const double v = values[order[k]];
        // Tied subjects cross the threshold together; taken singly, the curve would depend on
        // their order after sorting. With diseased at 3 and 2 and healthy at 2 and 1, the points
        // (sensitivity, specificity) are (0, 1), (0.5, 1), (1, 0.5) and (1, 0).
        for (; k < order.size() && values[order[k]] == v; ++k) (states[order[k]] == diseased ? tp : fp) += 1;
        se.push_back(tp / nd);
        sp.push_back(1 - fp / nh);
    }
}

// Subjects per class of the first test, and the curve at each class limit.
void printThresholds(Report& sheet, const Library& med, const std::function<const std::string&(std::size_t)>& roc,
                     const std::string& score) {
    const auto retK = ZTK_BIND(med, Med_RetK);
    const auto clEffROC = ZTK_BIND(med, Med_ClEffROC);
    // The class count of test 0 sizes the three buffers, so it must be read before the library
    // fills them.
    const auto k = static_cast<std::size_t>(retK(0));
    std::vector<double> bounds(k);
    std::vector<int32_t> first(k), second(k);
    clEffROC(bounds.data(), first.data(), second.data());
    // The totals are summed from the class counts themselves, so the first row of the grid gives 1
    // for both rates.
    const double nd = std::accumulate(first.begin(), first.end(), 0.0), nh = std::accumulate(second.begin(), second.end(), 0.0);
    std::vector<Row> grid{{roc(9), roc(44), roc(45), roc(12), roc(11)}};
    double above1 = nd, above2 = nh;  // subjects at or above the class's lower limit
    for (std::size_t i = 0; i < k; ++i) {
        // The row is written before its own class is subtracted, because subjects in the class are
        // at or above its lower limit. Diseased counts of 1, 3 and 6 give sensitivities of 1, 0.9
        // and 0.6.
        grid.push_back({num(bounds[i]), whole(first[i]), whole(second[i]), num(above1 / nd), num(above2 / nh)});
        above1 -= first[i];
        above2 -= second[i];
    }
    sheet.table("thresholds", roc(8) + " " + score,
                {"threshold", "diseased", "healthy", "sensitivity", "false_positive_rate"}, grid);
}

// The comparison of the two areas, as independent or paired tests; the library's
// markers mean the areas cannot be compared.
void printComparison(Run& run, const Library& med, const std::vector<std::string>& compText,
                     const std::vector<double>& area, bool paired) {
    Report& sheet = run.sheet;
    const auto compAUC = ZTK_BIND(med, Med_CompAUCROC);
    const auto retSE = ZTK_BIND(med, Med_RetSE_AUCROC);
    // Positions in the text set count from 1, and at() throws if the set is shorter than expected.
    const auto comp = [&](std::size_t n) { return compText.at(n - 1); };
    // The call receives only the kind of comparison, 2 for paired and 1 for independent, and works
    // on the areas the library already holds. Both must have been computed before, as runRoc does.
    const double z = compAUC(paired ? 2 : 1, 1);
    sheet.begin("comparison");
    sheet.flag("paired", paired);
    sheet.line();
    sheet.line(comp(11));
    sheet.line(comp(12) + comp(paired ? 15 : 14));
    sheet.line(comp(24));
    sheet.line("  " + comp(25));
    sheet.line("  " + comp(26));
    // The library can return a marker in place of z. Naming the two markers here keeps them from
    // being read as very large or small statistics and given a p-value.
    const PValue p = pValueOf({z, Law::normal, 0, 0, Tail::twoSided, {kUndefinedRatioMarker, kZeroStandardErrorMarker}});
    // In this case defined is written as false with the reason, and neither a difference nor
    // h0_rejected appears.
    if (!p.defined()) {
        // The library's markers: the areas cannot be compared.
        sheet.line(z == ZTK_UNDEFINED_RATIO || z == ZTK_ZERO_STANDARD_ERROR ? comp(z == ZTK_UNDEFINED_RATIO ? 6 : 8)
                                                                            : "  Le test ne peut pas conclure : " + p.reason + ".");
        sheet.line(comp(7));
        sheet.flag("defined", false);
        sheet.datum("reason", p.reason);
    } else {
        sheet.line(comp(31));
        sheet.value("difference", comp(32), num(area[0] - area[1]), 30);
        // This is the standard error left by the comparison call above, not the one of either
        // area.
        sheet.value("se", comp(33), num(retSE()), 30);
        sheet.value("z", comp(34), exact(z), 30);
        writeP(sheet, "p", "p :", p, 30);
        const double alpha = run.settings().alpha;  // --alpha or the settings
        const bool rejected = p.p < alpha;
        sheet.line(comp(35));
        sheet.line("  " + comp(rejected ? 36 : 40));
        sheet.line("  " + comp(rejected ? 37 : 41) + number(alpha));
        sheet.flag("h0_rejected", rejected);
    }
    sheet.end();
}

// "0,9" or "0.9" (or "90%"): an area of the sample-size calculation, or a risk.
double fractionIn(std::string text, const char* option, double most) {
    // "90%" loses its sign here and is divided by 100 below, giving 0.9, the same as when it is
    // typed as a fraction.
    const bool percent = !text.empty() && text.back() == '%';
    if (percent) text.pop_back();
    std::optional<double> v = numberIn(text, ';');
    if (v && percent) *v /= 100;
    // The accepted range excludes 0 and includes most. The negated form also refuses a NaN.
    if (!v || !(*v > 0 && *v <= most)) throw UsageError(say(msg::kBadFraction, {option, text}));
    return *v;
}

// Positions in the ROCCalNForm set.
enum SampleSizeLabel { kSizeTitle = 1, kAreaOf = 2, kSizeSentence = 20 };

// The subjects of each group needed to find the two areas of --sample-size A1,A2
// different, with the first-kind risk of the settings (two-sided) and --beta.
int runRocSampleSize(Run& run) {
    const Options& options = run.options;
    // This mode reads no file and draws nothing, so options that belong to the curve are refused
    // instead of being ignored.
    if (!options.operands.empty() || options.has("--score") || options.has("--status") || options.has("--score2") ||
        options.has("--paired") || options.has("--diseased") || !options.svg.empty())
        throw UsageError(msg::kRocSampleSizeAlone);
    const std::vector<std::string> areas = namesIn(options.value("--sample-size"));
    // Both areas may go up to 1 inclusive. The option is declared with exactly two names, so both
    // positions exist.
    const double area1 = fractionIn(areas.at(0), "--sample-size", 1), area2 = fractionIn(areas.at(1), "--sample-size", 1);
    // Equal areas leave no difference to detect, so no number of subjects would answer the
    // question.
    if (area1 == area2) throw UsageError(msg::kEqualAreas);
    const double alpha = run.settings().alpha;
    // The limit stays just under 1 because the normal quantile is infinite at 1.
    const double beta = fractionIn(options.value("--beta"), "--beta", 0.999999);
    // The first risk is split over two tails, the second is not: 0.05 and 0.20 give quantiles of
    // about 1.96 and 0.84.
    const int32_t n = ZTK_BIND(run.med(), Med_CalNCompROC)(area1, area2, normalQuantileUpper(alpha / 2),
                                                          normalQuantileUpper(beta));
    const std::vector<std::string> label = readTextSet(run.texts(), ZTK_BIND(run.texts(), ROCCalNForm));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    Report& sheet = run.sheet;
    sheet.line(L(kSizeTitle));
    sheet.line();
    sheet.value("area1", L(kAreaOf) + "1", num(area1), 24);
    sheet.value("area2", L(kAreaOf) + "2", num(area2), 24);
    sheet.datum("alpha", num(alpha));
    sheet.datum("beta", num(beta));
    sheet.datum("n", whole(n));
    sheet.line();
    sheet.shownLine(L(kSizeSentence) + number(100 * alpha) + L(kSizeSentence + 1) + number(100 * beta) +
                    L(kSizeSentence + 2) + std::to_string(n) + L(kSizeSentence + 3));
    return 0;
}

// Loads the subjects into the library, prints the class table of the first test, then computes one
// curve and area per test and compares the two areas when there is a second test.
int runRoc(Run& run) {
    const Options& options = run.options;
    // Tested first, since the checks below demand a file and columns that this mode refuses.
    if (options.has("--sample-size")) return runRocSampleSize(run);
    // --score and --status are declared optional for the sake of --sample-size, so the need for
    // them is enforced here.
    if (options.operands.size() != 1 || !options.has("--score") || !options.has("--status"))
        throw UsageError(msg::kRocNeedsFile);
    const std::string score = options.value("--score"), status = options.value("--status");
    const std::string score2 = options.value("--score2");
    const std::string diseased = options.value("--diseased");
    const bool paired = options.has("--paired");
    if (paired && score2.empty()) throw UsageError(msg::kPairedNeedsScore2);
    const Subjects subjects = subjectsOf(run.sheet, run.readCsv(options.file()), status, score, score2, diseased);

    const Library& med = run.med();
    const auto aucNum = ZTK_BIND(med, Med_AUCROCNum);
    const auto retAUC = ZTK_BIND(med, Med_RetAUCROC);

    const int tests = score2.empty() ? 1 : 2;
    // Each test has its own slot in the library, and both get the same states. The diseased label
    // is listed first, the order in which printThresholds reads the two columns of counts.
    for (int32_t t = 0; t < tests; ++t) {
        loadMedLabels(med, subjects.states, t);
        loadMedList(med, {diseased, subjects.healthy}, t);
    }
    loadMedValues(med, subjects.score, 0);
    if (tests == 2) loadMedValues(med, subjects.score2, 1);

    // Headings of the sheet: the ROC set, and ROCComp for the comparison.
    const Library& texts = run.texts();
    const std::vector<std::string> rocText = readTextSet(texts, ZTK_BIND(texts, ROC));
    const auto roc = [&](std::size_t k) -> const std::string& { return rocText.at(k - 1); };
    Report& sheet = run.sheet;
    sheet.line(roc(1) + " : " + score + " / " + status + " (" + diseased + ")");
    sheet.line(roc(2));
    sheet.line();
    printThresholds(sheet, med, roc, score);

    std::vector<double> se, sp;
    const std::vector<std::string> names{score, score2};
    // Both vectors have two places even for a single test; the second is then left at 0 and not
    // read.
    std::vector<double> area(2), error(2);
    std::vector<charts::RocCurve> curves;
    for (int32_t t = 0; t < tests; ++t) {
        const auto u = static_cast<std::size_t>(t);
        // se and sp are reset by the call, so the points of the first test do not leak into the
        // second.
        curvePoints(t == 0 ? subjects.score : subjects.score2, subjects.states, diseased, se, sp);
        // The area must be computed for slot t before retAUC is asked for it: index 0 gives the
        // area and 1 its standard error.
        aucNum(se.data(), sp.data(), static_cast<int32_t>(se.size()), t);
        area[u] = retAUC(t, 0);
        error[u] = retAUC(t, 1);
        // A 95 % interval by the normal law: an area of 0.80 with an error of 0.05 gives 0.702 to
        // 0.898.
        const double low = area[u] - 1.96 * error[u], high = area[u] + 1.96 * error[u];
        sheet.beginItem("tests");
        sheet.line(names[u]);
        sheet.datum("name", names[u]);
        // The count includes the starting point, so it is one more than the number of distinct
        // values.
        sheet.value("points", roc(4), whole(static_cast<int64_t>(se.size())), 36);
        sheet.value("auc", roc(5), exact(area[u]), 36);
        sheet.value("se", roc(6), num(error[u]), 36);
        sheet.value("ci", roc(7), interval(low, high), 36);
        sheet.datum("ci_low", num(low));
        sheet.datum("ci_high", num(high));
        sheet.end();
        // The chart needs the false positive rate while the library took the specificity, hence 1
        // - s. The rates are added in the order of se, so the two stay paired.
        charts::RocCurve curve{names[u] + " (" + roc(5) + " " + svg::tickLabel(area[u], 0.001) + ")", {}, se};
        for (double s : sp) curve.fpr.push_back(1 - s);
        curves.push_back(std::move(curve));
    }
    // Placed after the loop because the comparison relies on both areas being in the library.
    if (tests == 2)
        printComparison(run, med, readTextSet(texts, ZTK_BIND(texts, ROCComp)), area, paired);
    if (!options.svg.empty())
        charts::drawRocChart(options.svg, {roc(39), roc(17), roc(18), roc(41) + " = " + svg::tickLabel(0.5, 0.1)}, curves);
    return 0;
}

}  // namespace

// The file is optional here because --sample-size runs without one; runRoc checks which form was
// asked for. The default "1" for --diseased is compared as text with the status cells.
ZTK_ANALYSIS(roc, runRoc,
             "Courbe ROC d'un test, ou comparaison des aires de deux tests ; un sujet par ligne : son score et son "
             "état. Avec --sample-size, le nombre de sujets nécessaire pour comparer deux aires.",
             (Operands{"FICHIER.csv", 0, 1}),
             {optional("--score", "X", "la colonne du score du test (obligatoire avec FICHIER.csv)"),
              optional("--status", "S", "la colonne de l'état du sujet (obligatoire avec FICHIER.csv)"),
              orElse(optional("--diseased", "D", "l'état des malades"), "1"),
              optional("--score2", "X2", "le score d'un second test, comparé au premier"),
              toggle("--paired", "les deux tests sur les mêmes sujets, avec --score2"),
              names(optional("--sample-size", "A1,A2", "sans fichier : le nombre de sujets nécessaire pour comparer deux aires"), 2, 2),
              orElse(optional("--beta", "B", "le risque de deuxième espèce, avec --sample-size"), "0.20")},
             kDraws);

}  // namespace host
