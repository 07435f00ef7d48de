// ztk wilcoxon: Wilcoxon signed-rank test of two paired numeric columns (the rows
// where both are filled), computed by wilcoxon() of rank_tests.h: the non-zero
// differences A - B ranked by absolute value, W+, W-, the tabulated critical values for
// 6 to 20 differences and the normal score. --svg draws the box plots of the two
// series (the complete pairs) around their medians.
#include <stdexcept>

#include "charts/pairs_chart.h"
#include "procedures/procedure.h"
#include "procedures/effect_sizes.h"
#include "procedures/long_layout.h"
#include "verdicts/verdict.h"
#include "procedures/whiskers.h"
#include "io/csv.h"
#include "sheet/text_layout.h"
#include "procedures/rank_sheet.h"
#include "procedures/rank_tests.h"
#include "texts.h"

namespace host {
namespace {

// Positions in the Wilcoxon set.
enum Label {
    // Positions count from 1, as in the text set: kTitle = 12 is element 11 of the vector, and L
    // below does the subtraction.
    kTitle = 12, kIdentical = 15, kNoDifference = 16, kResults = 18, kHypotheses = 27, kH0 = 28, kH1 = 29,
    kNonZero = 30, kPositive = 31, kNegative = 32, kTestResults = 33, kTooFewForNormal = 37, kToTheTable = 38,
    kLimitAt = 39, kTableConclusions = 40, kAtMostLimit = 41, kRejected = 42, kDifferent = 43, kAboveLimit = 44,
    kKept = 45, kNotDifferent = 46, kEnoughForNormal = 47, kSmallerSum = 48, kNormalConclusions = 49, kZRejects = 50,
    kZDifferent = 51, kZTooSmall = 53, kZNotDifferent = 54, kBoxPlots = 55,
};

// Reads and tests the two series before writing its first result line, so an error in the data or
// the test comes out without a title above it. The same result r then feeds the labelled values,
// the effect size, the conclusion and the flags.
int runWilcoxon(Run& run) {
    const Options& options = run.options;
    // Resolved before the columns are read, so a settings file that cannot be used stops the run
    // first.
    const Settings settings = run.settings();
    const auto [names, series] = readComparedSeries(run, Design::paired, 2, 2);
    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, Wilcoxon));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    // The order of the arguments sets the sign of the differences A - B: swapping the series would
    // swap the positive and negative rank sums.
    const WilcoxonTest r = wilcoxon(base, series[0], series[1], settings.alpha);
    // When all pairs are equal there is nothing to rank. Stopping here also keeps the total of the
    // ranks, used for the effect size below, above zero.
    if (r.nonZero == 0) throw std::runtime_error(L(kIdentical) + " " + L(kNoDifference));

    Report& sheet = run.sheet;
    sheet.line(L(kTitle));
    sheet.line();
    printHypotheses(run.sheet, L(kHypotheses), {L(kH0), L(kH1)});
    // A negative limit means that the table has no entry, while 0 counts as a real limit. T, both
    // limits, Z and p are listed whichever comparison decides below.
    printResults(run.sheet, L(kTestResults), {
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
    // The last argument of rankBiserial is the total of the ranks: 8 non-zero differences give 8 *
    // 9 / 2 = 36.
    printEffectHeading(sheet);
    printEffect(sheet, "rank_biserial", say(msg::kRankBiserial, {names[0], names[1]}),
                rankBiserial(r.positive, r.negative, r.positive + r.negative));
    // From 6 to 20 differences the host compares T with the table, beyond with Z.
    for (const std::string& name : names) {
        sheet.beginItem("series");
        sheet.datum("name", name);
        sheet.end();
    }
    // Tells a program which comparison decided, since the sheet states it only in prose.
    sheet.flag("from_table", r.fromTable);
    sheet.line();
    if (r.fromTable) {
        sheet.line(L(kTooFewForNormal));
        sheet.line(L(kToTheTable));
        sheet.line(L(kTableConclusions));
        if (r.rejected) {
            sheet.line("  " + L(kAtMostLimit));
            sheet.line("  " + L(kRejected));
            // This branch quotes the fixed kTableAlpha and, when the hypothesis is kept, the 5 %
            // limit; settings.alpha appears only in the sentences of the normal branch.
            sheet.line("  " + L(kDifferent) + number(kTableAlpha));
        } else {
            sheet.line("  " + L(kAboveLimit) + std::to_string(r.lim5));
            sheet.line("  " + L(kKept));
            sheet.line("  " + L(kNotDifferent));
        }
    } else {
        sheet.line(L(kEnoughForNormal));
        sheet.line(L(kSmallerSum));
        sheet.line(L(kNormalConclusions));
        if (r.rejected) {
            sheet.line("  " + L(kZRejects));
            // A rejection quotes a text made from p, a kept hypothesis the alpha of the settings.
            sheet.line("  " + L(kZDifferent) + thresholdText(r.p));
        } else {
            sheet.line("  " + L(kZTooSmall) + number(settings.alpha));
            sheet.line("  " + L(kZNotDifferent));
        }
    }
    // Written after both branches, so the data carries the decision under one key whether T or Z
    // made it.
    sheet.flag("h0_rejected", r.rejected);
    if (!options.svg.empty())
        charts::drawPairsChart(options.svg, {msg::kPairsTitle, msg::kDifferencesTitle, msg::kValueLabel,
                                             msg::kDifferenceLabel, msg::kMeanOfDifferences},
                               names[0], names[1], series[0], series[1]);
    return 0;
}

}  // namespace

// The bounds 2, 2 on --columns repeat those given to readComparedSeries; change them together,
// since the procedure indexes series[0] and series[1].
ZTK_ANALYSIS(wilcoxon, runWilcoxon,
             "Test des rangs signés de Wilcoxon de deux séries appariées ; les deux séries en colonnes côte à côte, "
             "une paire par ligne, ou en format long (une ligne par mesure, --subjects nommant le sujet).",
             kOneFile,
             {names(optional("--columns", "A,B", "les deux séries appariées"), 2, 2), kValueOption, kGroupsOption,
              kSubjectsOption},
             kDraws);

}  // namespace host
