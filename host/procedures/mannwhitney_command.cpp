// ztk mannwhitney: Mann-Whitney test of two independent numeric columns, computed by
// mannWhitney() of rank_tests.h: U of each group, the exact 5 % and 1 % critical values
// when both groups are within the table, and the normal score with its two-sided p.
// --svg draws the box plots of the two groups around their medians.
#include <stdexcept>

#include "procedures/procedure.h"
#include "procedures/effect_sizes.h"
#include "procedures/long_layout.h"
#include "verdicts/conclusion.h"
#include "procedures/whiskers.h"
#include "io/csv.h"
#include "sheet/text_layout.h"
#include "procedures/rank_sheet.h"
#include "procedures/rank_tests.h"
#include "texts.h"

namespace host {
namespace {

// Positions in the MannWhitney set.
enum Label {
    // Positions count from 1, and L subtracts one to index the vector. They must follow the order
    // of the text set.
    kTitle = 7, kResults = 9, kSubjects = 10, kRankSum = 16, kU = 17, kHypotheses = 18, kH0 = 19, kH1 = 20,
    kTestResults = 21, kTooFewForNormal = 25, kTableConclusions = 26, kRejected = 27, kDifferent = 28, kKept = 29,
    kNotDifferent = 30, kEnoughForNormal = 31, kSmallerU = 32, kNormalConclusions = 33, kZRejects = 34,
    kZDifferent = 35, kThreshold = 36, kZTooSmall = 37, kBoxPlots = 38,
};

// Reads the two series, has mannWhitney compute the test, then writes the figures, the effect
// size, one of three conclusions and the plots. The verdict itself is r.rejected; nothing here
// recomputes it.
int runMannWhitney(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();
    // Bounds of 2 and 2 make the long layout yield exactly two groups, which the indexes 0 and 1
    // used from here on rely on.
    const auto [names, series] = readComparedSeries(run, Design::independent, 2, 2);
    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, MannWhitney));
    // at() throws if the set is shorter than the position asked for, instead of reading past its
    // end.
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const MannWhitneyTest r = mannWhitney(base, series[0], series[1], settings.alpha);

    Report& sheet = run.sheet;
    sheet.line(L(kTitle));
    sheet.line();
    printHypotheses(run.sheet, L(kHypotheses), {L(kH0), L(kH1)});
    // The rank sums are rebuilt from U as U + n(n + 1) / 2: a group of 4 with U = 3 has 3 + 10 =
    // 13. The 1.0 makes the product a double, so large groups don't overflow int32_t.
    printResults(run.sheet, L(kResults), {
        {"n1", L(kSubjects) + " " + names[0], whole(r.n1)},
        {"n2", L(kSubjects) + " " + names[1], whole(r.n2)},
        {"rank_sum1", L(kRankSum) + " " + names[0], num(r.ua + r.n1 * (r.n1 + 1.0) / 2)},
        {"rank_sum2", L(kRankSum) + " " + names[1], num(r.ub + r.n2 * (r.n2 + 1.0) / 2)},
        {"u1", L(kU) + " " + names[0], exact(r.ua)},
        {"u2", L(kU) + " " + names[1], exact(r.ub)},
    });
    // The same figures group by group, for a reader of the json sheet.
    const int32_t sizes[] = {r.n1, r.n2};
    const double us[] = {r.ua, r.ub};
    for (std::size_t g = 0; g < 2; ++g) {
        sheet.beginItem("groups");
        sheet.datum("name", names[g]);
        sheet.datum("n", whole(sizes[g]));
        sheet.datum("rank_sum", num(us[g] + sizes[g] * (sizes[g] + 1.0) / 2));
        sheet.datum("u", exact(us[g]));
        sheet.end();
    }
    sheet.line();
    // A negative limit stands for a critical value that is not available, hence the second
    // argument of tabulated. Z is shown through the same givenP(r.p) as p, so both cells depend on
    // whether p is defined.
    printResults(run.sheet, L(kTestResults), {
        {"u", "U", exact(r.u)},
        {"critical_5", "Valeur critique de U à 5 %", tabulated(r.lim5, r.lim5 >= 0)},
        {"critical_1", "Valeur critique de U à 1 %", tabulated(r.lim1, r.lim1 >= 0)},
        {"z", "Z", statisticCell(r.z, givenP(r.p))},
        {"p", "p", pCell(givenP(r.p))},
    });
    printEffectHeading(sheet);
    // The cast comes before the multiplication: two groups of 50000 give 2.5e9 pairs, more than an
    // int32_t holds.
    printEffect(sheet, "rank_biserial", say(msg::kRankBiserial, {names[0], names[1]}),
                rankBiserial(r.ua, r.ub, static_cast<double>(r.n1) * r.n2));
    // Within the exact table the host compares U with its critical value; beyond it, Z.
    sheet.flag("from_table", r.fromTable);
    // Three outcomes exclude one another: a verdict from the table, no verdict because p is
    // undefined, or a verdict from Z. The table comes first, so an undefined p doesn't matter
    // there.
    if (r.fromTable) {
        sheet.line();
        sheet.line(L(kTooFewForNormal));
        sheet.line(L(kTableConclusions));
        sheet.line("  " + L(r.rejected ? kRejected : kKept));
        // The level printed is kTableAlpha, whatever --alpha says; the Z branch prints
        // settings.alpha when it keeps the hypothesis.
        sheet.line("  " + L(r.rejected ? kDifferent : kNotDifferent) + number(kTableAlpha));
    } else if (const PValue p = givenP(r.p); !p.defined()) {
        sheet.line();
        sheet.line(L(kNormalConclusions));
        printNoConclusion(run.sheet, cannotConclude(why::kConstant));
    } else {
        sheet.line();
        sheet.line(L(kEnoughForNormal));
        sheet.line(L(kSmallerU));
        sheet.line(L(kNormalConclusions));
        if (r.rejected) {
            sheet.line("  " + L(kZRejects));
            sheet.line("  " + L(kZDifferent));
            // A rejection quotes a threshold derived from p itself, whereas the branch below
            // quotes the alpha that p failed to pass.
            sheet.line("  " + L(kThreshold) + thresholdText(r.p));
        } else {
            sheet.line("  " + L(kZTooSmall) + number(settings.alpha));
        }
    }
    // Without a verdict the flag is left out, so that a reader of the sheet doesn't take false for
    // a hypothesis that was tested and kept.
    if (r.fromTable || givenP(r.p).defined()) sheet.flag("h0_rejected", r.rejected);
    saveSeriesBoxPlots(options.svg, base, series, names, boxTextsOf(label, kBoxPlots), settings.fence,
                       valueAxisTitle(options));
    return 0;
}

}  // namespace

// --columns is optional because --value with --groups can replace it; readComparedSeries insists
// on one of the two layouts. --subjects isn't declared, the groups being independent.
ZTK_ANALYSIS(mannwhitney, runMannWhitney,
             "Test de Mann-Whitney de deux séries indépendantes ; les deux séries en colonnes côte à côte, ou en "
             "format long (une ligne par mesure).",
             kOneFile, {names(optional("--columns", "A,B", "les deux séries comparées"), 2, 2), kValueOption, kGroupsOption},
             kDraws);

}  // namespace host
