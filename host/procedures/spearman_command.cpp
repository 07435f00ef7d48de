// ztk spearman: Spearman's rank correlation of two paired numeric columns (the rows
// where both are filled), computed by spearman() of rank_tests.h: rho, its normal score
// rho sqrt(n - 1), the 95 % interval, and for 5 to 10 pairs the tabulated critical values.
#include <cmath>
#include <stdexcept>

#include "procedures/procedure.h"
#include "io/csv.h"
#include "sheet/text_layout.h"
#include "procedures/rank_sheet.h"
#include "verdicts/verdict.h"
#include "procedures/rank_tests.h"
#include "texts.h"

namespace host {
namespace {

// Positions in the Spearman set.
enum Label {
    kTitle = 12, kSubjects = 15, kHypotheses = 22, kH0 = 23, kH1 = 24, kTestResults = 25, kR = 26, kTooFew = 27,
    kToTable = 28, kLimit = 29, kTableConclusions = 30, kAboveLimit = 31, kRejected = 32, kLinked = 33,
    kBelowLimit = 34, kKept = 35, kNotLinked = 36, kConclusions = 37, kEnough = 38, kTKept = 39, kTNotLinked = 40,
    kTRejected = 41, kPositive = 42, kThreshold = 43, kNegative = 44, kInterval = 45, kR2 = 46,
};


// A single test result r feeds the rows, the data and the conclusion, which takes one of three
// paths: the table, an undefined p, or the normal score.
int runSpearman(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();
    const std::string columns = options.value("--columns");
    const std::vector<std::string> names = namesIn(columns);
    const std::vector<std::vector<double>> series = numericColumns(run.readCsv(options.file()), columns, run.sheet, true);
    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, Spearman));
    // Positions count from 1, so kTitle = 12 reads element 11; at() throws if the set is shorter
    // than the position asked for.
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const SpearmanTest r = spearman(base, series[0], series[1], settings.alpha);
    // With rho 0.5 and 17 pairs, the score row shows 0.5 x sqrt(16) = 2, for a two-sided p of
    // about 0.046.
    ResultRows rows{{"n", L(kSubjects), whole(r.n)},
                    {"rho", L(kR), exact(r.rho)},
                    {"rho2", L(kR2), exact(r.rho * r.rho)},
                    {"interval", L(kInterval), interval(r.low, r.high)},
                    {"z", "Écart réduit (rho racine(n - 1))", statisticCell(r.z, givenP(r.p))},
                    {"p", "p bilatéral (approximation normale)", pCell(givenP(r.p))}};
    // From 5 to 10 pairs the host compares |rho| with the table, beyond with the score.
    if (r.n >= 5 && r.n <= 10) {
        // A limit of 0 counts as no tabulated value, and each level is judged on its own.
        rows.push_back({"critical_5", L(kLimit) + "5 %", tabulated(r.lim5, r.lim5 > 0)});
        rows.push_back({"critical_1", L(kLimit) + "1 %", tabulated(r.lim1, r.lim1 > 0)});
    }
    Report& sheet = run.sheet;
    sheet.line(L(kTitle));
    sheet.line();
    printHypotheses(run.sheet, L(kHypotheses), {L(kH0), L(kH1)});
    printResults(run.sheet, L(kTestResults) + " : " + names[0] + " et " + names[1], rows);
    sheet.datum("low", num(r.low));
    sheet.datum("high", num(r.high));
    sheet.line();
    sheet.flag("from_table", r.fromTable);
    // A decision exists when p is defined or the table made it. Otherwise the key gets an empty
    // cell with NaN, so that an undecided test is not read as H0 kept.
    if (givenP(r.p).defined() || r.fromTable)
        sheet.flag("h0_rejected", r.rejected);
    else
        sheet.datum("h0_rejected", Cell("", std::nan("")));
    // The table is tested first, so its conclusion is printed even when p is undefined.
    if (r.fromTable) {
        sheet.line(L(kTooFew));
        sheet.line(L(kToTable));
        sheet.line(L(kTableConclusions));
        if (r.rejected) {
            sheet.line("  " + L(kAboveLimit));
            sheet.line("  " + L(kRejected));
            // This sentence quotes kTableAlpha, not the user's alpha, which only the normal-score
            // path prints.
            sheet.line("  " + L(kLinked) + number(kTableAlpha));
        } else {
            sheet.line("  " + L(kBelowLimit) + number(r.lim5));
            sheet.line("  " + L(kKept));
            sheet.line("  " + L(kNotLinked));
        }
    } else if (const PValue p = givenP(r.p); !p.defined()) {
        sheet.line(L(kConclusions));
        // Without a p neither hypothesis is declared kept or rejected; p itself is passed on for
        // the explanation.
        writeCannotConclude(sheet, p);
    } else {
        sheet.line(L(kConclusions));
        sheet.line(L(kEnough));
        if (r.rejected) {
            sheet.line("  " + L(kTRejected));
            // The sign of rho gives the direction once H0 is rejected: 0.8 picks kPositive, -0.8
            // picks kNegative.
            sheet.line("  " + L(r.rho > 0 ? kPositive : kNegative));
            sheet.line("  " + L(kThreshold) + thresholdText(r.p));
        } else {
            // A kept H0 quotes the user's alpha, whereas a rejection quotes a threshold taken from
            // p.
            sheet.line("  " + L(kTKept) + number(settings.alpha));
            sheet.line("  " + L(kTNotLinked));
        }
    }
    return 0;
}

}  // namespace

// The bounds 2, 2 ask for exactly two names; runSpearman relies on this when it indexes series and
// names without checking their size.
ZTK_ANALYSIS(spearman, runSpearman,
             "Corrélation des rangs de Spearman ; les deux variables en colonnes côte à côte, une paire par ligne.",
             kOneFile, {names(required("--columns", "X,Y", "les deux variables"), 2, 2)});

}  // namespace host
