// ztk blandaltman: the agreement of two methods measuring the same subjects (Bland and
// Altman, 1986 and 1999). Each subject's difference A - B and mean; the bias is the mean
// difference, with its interval from Student's t; the limits of agreement are the bias
// +/- 1.96 sd of the differences, each with its interval (variance 3 sd^2 / n). With two
// measures per method (--columns A1,A2,B1,B2) the subject's means are compared and the
// sd of the limits is corrected for the repeatability of each method:
// sd^2 = var(mean A - mean B) + sw_A^2 / 2 + sw_B^2 / 2, sw^2 = sum (x1 - x2)^2 / (2n).
// --svg draws the differences against the means.
#include <array>
#include <cmath>
#include <stdexcept>

#include "charts/blandaltman_chart.h"
#include "io/csv.h"
#include "procedures/normality_check.h"
#include "procedures/procedure.h"
#include "procedures/series.h"
#include "sheet/text_layout.h"
#include "texts.h"
#include "verdicts/distribution_functions.h"

namespace host {
namespace {

// Filled once by agreementOf and only read afterwards, by the summary, the interpretation and the
// chart. means and differences run in parallel, one entry per subject in row order.
struct Agreement {
    bool duplicates = false;
    std::vector<double> means, differences;
    // sd is the spread of the differences as computed and sizes the interval of the bias. sdLimits
    // sizes the limits of agreement and equals sd unless there are duplicates; withinA and withinB
    // stay 0 without them.
    double bias = 0, sd = 0, sdLimits = 0, withinA = 0, withinB = 0;
    // Half widths are taken off and added to their centre; both limits share limitHalfWidth.
    double biasHalfWidth = 0, limitHalfWidth = 0, t = 0;
};

// Repeatability of one method from its paired measures. The pairs (10, 12) and (11, 11) give a sum
// of 4, divided by 2 x 2 pairs, so the result is 1. Both vectors need the same length and at least
// one entry.
double within(const std::vector<double>& first, const std::vector<double>& second) {
    double sum = 0;
    for (std::size_t i = 0; i < first.size(); ++i) sum += (first[i] - second[i]) * (first[i] - second[i]);
    return std::sqrt(sum / (2.0 * static_cast<double>(first.size())));
}

// Takes two columns, or four in the order A1, A2, B1, B2, all of equal length since the first one
// sets n. The caller refuses fewer than 3 rows, which keeps the division by n - 1 valid.
Agreement agreementOf(const std::vector<std::vector<double>>& s) {
    Agreement a;
    a.duplicates = s.size() == 4;
    const std::size_t n = s[0].size();
    for (std::size_t i = 0; i < n; ++i) {
        const double x = a.duplicates ? (s[0][i] + s[1][i]) / 2 : s[0][i];
        const double y = a.duplicates ? (s[2][i] + s[3][i]) / 2 : s[1][i];
        a.means.push_back((x + y) / 2);
        // First method minus second, so a positive bias means that the first one reads higher.
        a.differences.push_back(x - y);
    }
    double sum = 0, squares = 0;
    for (double d : a.differences) sum += d;
    a.bias = sum / static_cast<double>(n);
    for (double d : a.differences) squares += (d - a.bias) * (d - a.bias);
    a.sd = std::sqrt(squares / static_cast<double>(n - 1));
    a.sdLimits = a.sd;
    if (a.duplicates) {
        a.withinA = within(s[0], s[1]);
        a.withinB = within(s[2], s[3]);
        // Averaging two measures halves a method's own variance, so the missing half is added back
        // to describe single measures. With sd, withinA and withinB all 2, this is sqrt(4 + 2 + 2)
        // = 2.83.
        a.sdLimits = std::sqrt(a.sd * a.sd + a.withinA * a.withinA / 2 + a.withinB * a.withinB / 2);
    }
    const auto count = static_cast<double>(n);
    // 0.025 in the upper tail makes a two-sided 95 % interval.
    a.t = studentQuantileUpper(0.025, count - 1);
    // Keeps the uncorrected sd even with duplicates, because the bias is the mean of exactly these
    // differences.
    a.biasHalfWidth = a.t * a.sd / std::sqrt(count);
    // Differences 1, 2, 3 give sd 1 and t = 4.30 at 2 degrees of freedom: the bias gets a half
    // width of 2.48, each limit 4.30.
    a.limitHalfWidth = a.t * std::sqrt(3 * a.sdLimits * a.sdLimits / count);
    return a;
}

// The table of the means and the differences (samples 0 and 1), with the interval of
// each mean; its labels start at `at` in the set.
void printSummary(Report& sheet, const Library& base, const Labels& L, int at, const std::vector<std::string>& heads,
                  const std::vector<int32_t>& sizes) {
    const char* keys[] = {"means", "differences"};
    std::vector<Row> grid{{L(at), heads[0], heads[1]}};
    std::vector<std::array<Cell, 7>> cells(2);
    for (int32_t s = 0; s < 2; ++s) {
        // Both samples have one value per subject, so sizes[0] serves for both. The statistics
        // come from the series last loaded in base, not from arguments.
        const double mean = ZTK_BIND(base, RetM)(s), half = studentQuantileUpper(0.025, sizes[0] - 1.0) * ZTK_BIND(base, RetSEM)(s);
        cells[s] = {whole(sizes[0]), num(mean), num(ZTK_BIND(base, RetSd)(s)), num(ZTK_BIND(base, RetMin)(s)),
                    num(ZTK_BIND(base, RetMed)(s)), num(ZTK_BIND(base, RetMax)(s)), Cell(interval(mean - half, mean + half))};
        sheet.begin(keys[s]);
        const char* rowKeys[] = {"n", "mean", "sd", "min", "median", "max"};
        // Stops before the seventh cell, the interval joined as one text; its bounds follow as two
        // separate values.
        for (std::size_t r = 0; r < 6; ++r) sheet.datum(rowKeys[r], cells[s][r]);
        sheet.datum("ci_low", num(mean - half));
        sheet.datum("ci_high", num(mean + half));
        sheet.end();
    }
    // Row labels follow the heading in the set: 24 to 30 when at is 23, 49 to 55 when it is 48.
    for (std::size_t r = 0; r < 7; ++r) grid.push_back({L(at + 1 + static_cast<int>(r)), cells[0][r], cells[1][r]});
    sheet.shownTable("", grid);
}

void printNormality(Report& sheet, const Labels& L, const Normality& n) {
    if (!n.tested) {
        sheet.line(L(58) + " " + L(59));
        sheet.line(L(60));
    } else if (n.rejected) {
        sheet.line(L(58) + " " + L(61));
        sheet.line(L(62));
    } else {
        sheet.line(L(63) + " " + L(64));
        sheet.line(L(65));
    }
    // A test that could not be run counts as conditions not met, like a rejection.
    sheet.flag("conditions_met", n.tested && !n.rejected);
}

// "low < label < high", the label bracketed by its own "<" signs.
void printBounds(Report& sheet, const std::string& key, const std::string& label, double low, double high) {
    sheet.shownLine("  " + number(low) + " " + label + " " + number(high));
    sheet.datum(key + "_low", num(low));
    sheet.datum(key + "_high", num(high));
}

void printInterpretation(Report& sheet, const Labels& L, const Agreement& a) {
    sheet.line();
    sheet.line(L(67));
    sheet.line("  " + L(68));
    sheet.line("  " + L(69));
    sheet.value("bias", L(70), num(a.bias), 0);
    sheet.value("sd", L(71), num(a.sd), 0);
    sheet.line(L(72));
    // Bias 2 with sdLimits 1 gives limits of 0.04 and 3.96. The chart call in runBlandAltman
    // repeats this formula, so change both together.
    const double low = a.bias - 1.96 * a.sdLimits, high = a.bias + 1.96 * a.sdLimits;
    printBounds(sheet, "limits", L(73), low, high);
    sheet.line(L(74));
    sheet.line(L(75));
    printBounds(sheet, "bias_ci", L(76), a.bias - a.biasHalfWidth, a.bias + a.biasHalfWidth);
    sheet.line(L(77));
    printBounds(sheet, "low_limit_ci", L(78), low - a.limitHalfWidth, low + a.limitHalfWidth);
    sheet.line(L(79));
    printBounds(sheet, "high_limit_ci", L(80), high - a.limitHalfWidth, high + a.limitHalfWidth);
}

int runBlandAltman(Run& run) {
    const Options& options = run.options;
    // The returned settings are not kept: the intervals here use the fixed 0.025 and 1.96.
    run.settings();
    const std::string columns = options.value("--columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, BlandAltman));
    const Labels L{label};
    // The option's declaration lets 2 to 4 names through, so three has to be refused here, before
    // the file is read.
    if (names.size() == 3) throw UsageError(msg::kTwoOrFourColumns);
    const std::vector<std::vector<double>> series = numericColumns(run.readCsv(options.file()), columns, run.sheet, true);
    if (series[0].size() < 3) throw std::runtime_error(L(17) + " " + L(18));

    const Agreement a = agreementOf(series);
    const Library& base = run.base();
    const Normality normality = checkNormality(base, a.differences);
    // printSummary reads sample 0 as the means and sample 1 as the differences, so this order and
    // its place before that call matter.
    loadSeries(base, {a.means, a.differences});
    Report& sheet = run.sheet;
    const auto n = static_cast<int32_t>(a.means.size());
    sheet.line(L(a.duplicates ? 43 : 20));
    sheet.flag("duplicates", a.duplicates);
    // With duplicates the second method starts at the third name, so A1,A2,B1,B2 is titled "A1 -
    // B1".
    const std::string methodB = names[a.duplicates ? 2 : 1];
    sheet.line(names[0] + " - " + methodB);
    printSummary(sheet, base, L, a.duplicates ? 48 : 23, {L(a.duplicates ? 46 : 21), L(a.duplicates ? 47 : 22)}, {n});
    if (a.duplicates) {
        sheet.line(L(56));
        sheet.value("within_sd_a", "  " + names[0], num(a.withinA), 0);
        sheet.value("within_sd_b", "  " + methodB, num(a.withinB), 0);
        sheet.value("corrected_sd", L(57), num(a.sdLimits), 0);
    }
    printNormality(sheet, L, normality);
    printInterpretation(sheet, L, a);
    if (!options.svg.empty()) {
        // The last five numbers are the bias, its interval, then the lower and upper limits; the
        // intervals of the limits are not passed to the chart.
        charts::drawBlandAltmanChart(options.svg,
                                     {L(1), L(81), L(82), L(83) + number(a.bias), L(84), L(85), L(86)},
                                     {a.means, a.differences, a.bias, a.bias - a.biasHalfWidth, a.bias + a.biasHalfWidth,
                                      a.bias - 1.96 * a.sdLimits, a.bias + 1.96 * a.sdLimits});
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(blandaltman, runBlandAltman,
             "Analyse de Bland et Altman de l'accord de deux méthodes de mesure (biais, limites de concordance) ; un "
             "sujet par ligne, la mesure de chaque méthode dans sa colonne, ou ses deux mesures (A1,A2,B1,B2).",
             kOneFile, {names(required("--columns", "A,B", "les deux méthodes, ou A1,A2,B1,B2 en duplicate"), 2, 4)},
             kDraws);

}  // namespace host
