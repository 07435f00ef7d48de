// ztk ttest: comparison of the means of two independent series, as the spreadsheet
// host runs it. Each series is checked for normality, the variances are compared,
// then the library's statistic gets its p-value here; labels come from the TestT set.
// --svg draws the box plots of the two series around their medians.
#include <array>
#include <iterator>
#include <stdexcept>

#include "procedures/procedure.h"
#include "procedures/whiskers.h"
#include "procedures/comparisons.h"
#include "procedures/effect_sizes.h"
#include "procedures/long_layout.h"
#include "verdicts/conclusion.h"
#include "io/csv.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

// Positions of the labels in the TestT set.
enum Label {
    // These positions follow the order of the text set, so a change in the set must be carried
    // over here and to the two conclusion blocks below.
    kTitle = 9, kResults = 10, kSubjects = 11, kMean = 12, kSd = 13, kMedian = 14, kQ25 = 15, kQ75 = 16,
    kInterQuartile = 17, kTooFew = 18, kGoesOn = 19, kTheData = 20, kNotNormal = 21, kGoesOnAnyway = 22,
    kWarning = 23, kVariancesRejected = 24, kHypotheses = 26, kH0 = 27, kH1 = 28, kComparison = 29,
    kLargeSamples = 30, kSmallSamples = 42, kBoxPlots = 54,
};

// The conclusion block of each statistic.
constexpr ConclusionLabels kZConclusions{32, 33, 36, 37, 38, 39, 40, 41};
// Each position is that of the Z block plus 12, the same shift as from kLargeSamples (30) to
// kSmallSamples (42): 32 becomes 44 and 41 becomes 53.
constexpr ConclusionLabels kTConclusions{44, 45, 48, 49, 50, 51, 52, 53};

// The statistics of each series: a column per series on the sheet, an item per series
// in json.
void printGroups(Report& sheet, const Library& base, const Labels& L, const std::vector<std::string>& names,
                 const TwoMeans& t) {
    // The accessors take only the index of a series, 0 or 1, so the library must already hold both
    // series when this is called. The order of the array matters to the lambda below: mean,
    // standard deviation, median, Q25, Q75.
    const std::array statistic{ZTK_BIND(base, RetM), ZTK_BIND(base, RetSd), ZTK_BIND(base, RetMed), ZTK_BIND(base, RetQ25), ZTK_BIND(base, RetQ75)};
    const struct {
        const char* key;
        int label;
    } rows[] = {{"n", kSubjects},  {"mean", kMean}, {"sd", kSd},
                {"median", kMedian}, {"q25", kQ25},   {"q75", kQ75}, {"interquartile", kInterQuartile}};
    // Maps a row of the table above to its figure. Row 0 is the count kept in t, rows 1 to 5 read
    // statistic[row - 1], so row 4 (q25) uses statistic[3], and row 6 is Q75 minus Q25: 12 and 7
    // give 5. Adding or moving a row means adjusting these indices too.
    const auto cell = [&](std::size_t row, int32_t s) {
        if (row == 0) return whole(s == 0 ? t.nA : t.nB);
        if (row == 6) return num(statistic[4](s) - statistic[3](s));
        return num(statistic[row - 1](s));
    };
    // A column per group on the sheet, an item per group in json.
    for (int32_t s = 0; s < 2; ++s) {
        sheet.beginItem("groups");
        sheet.datum("name", names[static_cast<std::size_t>(s)]);
        for (std::size_t r = 0; r < std::size(rows); ++r) sheet.datum(rows[r].key, cell(r, s));
        sheet.end();
    }
    std::vector<Row> grid{{L(kResults), names[0], names[1]}};
    // The same lambda fills the json items and this grid, so the two cannot show different
    // figures.
    for (std::size_t r = 0; r < std::size(rows); ++r) grid.push_back({L(rows[r].label), cell(r, 0), cell(r, 1)});
    sheet.shownTable("", grid);
}

// The normality of each series.
void printNormality(Report& sheet, const Labels& L, const std::vector<std::string>& names, const TwoMeans& t) {
    // Neither a series left untested nor a rejected normality stops the run: both only add lines
    // to the sheet. The flag "tested" is written in both cases, but the statistic, the critical
    // value and "rejected" exist only when it is true, so a reader of the json must look at it
    // first.
    for (std::size_t s = 0; s < 2; ++s) {
        const Normality& n = t.normality[s];
        sheet.beginItem("normality");
        sheet.datum("name", names[s]);
        sheet.flag("tested", n.tested);
        if (!n.tested) {
            sheet.line(L(kWarning) + " " + L(kTooFew));
            sheet.line(L(kGoesOn));
        } else {
            // The 5 % is fixed text, in step with the key critical_5; the run's alpha is not
            // passed to this function.
            sheet.line(names[s] + " " + n.test + " = " + precise(n.statistic) + " (5 % : " + number(n.critical) + ")");
            sheet.datum("test", n.test);
            sheet.datum("statistic", exact(n.statistic));
            sheet.datum("critical_5", num(n.critical));
            sheet.flag("rejected", n.rejected);
            if (n.rejected) {
                sheet.line(L(kTheData) + names[s] + L(kNotNormal));
                sheet.line(L(kGoesOnAnyway));
            }
        }
        sheet.end();
    }
}

// The difference of the means with its interval, and Cohen's d with its interval.
void printMeanDifference(Report& sheet, const std::vector<std::string>& names,
                         const std::vector<std::vector<double>>& series, double level) {
    // The level is that of confidence, not alpha, and serves both intervals. The difference and
    // Cohen's d come from the series themselves, without the library.
    const MeanDifference m = meanDifference(series[0], series[1], level);
    printEffectHeading(sheet);
    printEffect(sheet, "mean_difference", say(msg::kTwoMeansDifference, {names[0], names[1]}), m.difference);
    printEffectInterval(sheet, "mean_difference", level, m.low, m.high);
    printEffect(sheet, "cohen_d", msg::kCohenD, m.d);
    printEffectInterval(sheet, "cohen_d", level, m.dLow, m.dHigh);
}

// Reads two series, leaves the tests to compareTwoMeans and reports its result t. The groups, the
// normality, the variances, the test, the effect sizes and the conclusion are then written in that
// order, which is the order of the sheet.
int runTTest(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();
    const auto [names, series] = readComparedSeries(run, Design::independent, 2, 2);
    // A single value has no sample variance, since n - 1 is 0, so such a series is refused before
    // any calculation.
    for (const auto& s : series)
        if (s.size() < 2) throw std::runtime_error(msg::kAtLeastTwoValues);

    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, TestT));
    const Labels L{label};

    const TwoMeans t = compareTwoMeans(base, series[0], series[1], settings.alpha);
    // This one flag decides the wording throughout: Z or F for the variances, Z or t for the
    // means, and the block of conclusions. It must come from t so that the labels match the
    // statistic computed.
    const bool large = t.large;
    Report& sheet = run.sheet;
    sheet.line(L(kTitle));
    printGroups(sheet, base, L, names, t);
    printNormality(sheet, L, names, t);
    // The line on the sheet takes the text of the cells, while the data below receive the cells
    // themselves, built from the same values.
    sheet.line(std::string(large ? "Z" : "F") + " (variances) = " + statisticCell(t.varianceStatistic, t.varianceP).text +
               ", p = " + pCell(t.varianceP).text);
    sheet.datum("variance_statistic", statisticCell(t.varianceStatistic, t.varianceP));
    sheet.datum("variance_p", pCell(t.varianceP));
    // The reason is written only when the p-value is undefined, so the presence of this key tells
    // why variance_p holds no figure.
    if (!t.varianceP.defined()) sheet.datum("variance_p_reason", t.varianceP.reason);
    sheet.flag("variances_rejected", t.variancesRejected);
    // Rejected variances give a warning here and the comparison of the means still follows.
    if (t.variancesRejected) sheet.line(L(kWarning) + " : " + L(kVariancesRejected));

    sheet.line();
    sheet.line(L(kHypotheses));
    sheet.line("  " + L(kH0));
    sheet.line("  " + L(kH1));
    sheet.line();
    sheet.line(L(kComparison));
    sheet.line(L(large ? kLargeSamples : kSmallSamples));
    sheet.flag("large_samples", large);
    if (large) {
        sheet.value("z", "Z =", statisticCell(t.statistic, t.p), 0);
    } else {
        sheet.value("t", "t =", statisticCell(t.statistic, t.p), 0);
        // Degrees of freedom belong to Student's t only; the Z branch writes no "df" key.
        sheet.value("df", "ddl =", num(t.df), 0);
    }
    writeP(sheet, "p", "p =", t.p, 0);
    // Alpha becomes a confidence level: 0.05 gives intervals at 0.95, so they follow the same
    // setting as the conclusion.
    printMeanDifference(sheet, names, series, 1 - settings.alpha);

    // The conclusion depends on conditionsMet as well as on the p-value, and takes the whole label
    // set because the chosen block holds positions in it.
    printConclusion(run.sheet, label, large ? kZConclusions : kTConclusions, t.conditionsMet, t.p, settings.alpha);

    // The series are not passed here, only the library and the names, so the library must still
    // hold the two series at this point. The boxes are built once and serve both the sheet and the
    // --svg file.
    const std::vector<charts::BoxSeries> boxes = boxSeriesOf(base, names, settings.fence);
    printBoxPlots(run.sheet, boxTextsOf(label, kBoxPlots), boxes);
    if (!options.svg.empty()) charts::saveBoxPlots(options.svg, boxTextsOf(label, kBoxPlots), boxes, valueAxisTitle(options));
    return 0;
}

}  // namespace

// --columns is optional because the long layout names a value column and a group column instead.
// When given, it must name exactly two series, the same bounds as in the call to
// readComparedSeries.
ZTK_ANALYSIS(ttest, runTTest,
             "Compare les moyennes de deux séries indépendantes (test t de Student ou Z, normalité et variances "
             "vérifiées) ; les deux séries en colonnes côte à côte, ou en format long (une ligne par mesure).",
             kOneFile, {names(optional("--columns", "A,B", "les deux séries comparées"), 2, 2), kValueOption, kGroupsOption},
             kDraws);

}  // namespace host
