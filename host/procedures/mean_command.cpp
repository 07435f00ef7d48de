// ztk mean: the mean of a column against a theoretical mean. The normal deviate from 30
// values on, Student's t below, where the values must be normal (checked first); the
// statistic carries the sign of mean - mu. Labels come from the TestMoyenneTheorique set.
// --svg draws the box plot of the series around its median.
#include <stdexcept>

#include "io/csv.h"
#include "procedures/comparisons.h"
#include "procedures/procedure.h"
#include "procedures/whiskers.h"
#include "sheet/text_layout.h"
#include "texts.h"
#include "verdicts/conclusion.h"

namespace host {
namespace {

// The descriptive table: its labels from position 9 of the set, the figures of sample 0.
void printSummary(Report& sheet, const Library& base, const Labels& L, const std::string& name, const OneMean& m) {
    // The quartiles, like the median below, are read from the library's sample 0 and not from m,
    // so runMean calls this after compareMeanWith and before anything else could load that sample.
    const double q25 = ZTK_BIND(base, RetQ25)(0), q75 = ZTK_BIND(base, RetQ75)(0);
    const struct {
        const char* key;
        int label;
        Cell cell;
    } rows[] = {{"n", 10, whole(m.n)},
                {"mean", 11, num(m.mean)},
                {"sd", 12, num(m.sd)},
                {"median", 13, num(ZTK_BIND(base, RetMed)(0))},
                {"q25", 14, num(q25)},
                {"q75", 15, num(q75)},
                {"interquartile", 16, num(q75 - q25)}};
    // Each figure goes both to the grid shown and to a datum under its key, so a row added to the
    // list above reaches both outputs.
    std::vector<Row> grid{{L(9), name}};
    for (const auto& r : rows) {
        grid.push_back({L(r.label), r.cell});
        sheet.datum(r.key, r.cell);
    }
    sheet.shownTable("", grid);
}

// The conclusion, the theoretical mean written after the sentences that name it.
void printMeanConclusion(Report& sheet, const Labels& L, const OneMean& m, const std::string& mu, double alpha) {
    sheet.line();
    // m.large chooses between two families of sentences: 29 to 35 for the normal deviate, 39 to 48
    // for Student's t.
    sheet.line(L(m.large ? 29 : 39));
    // A large sample has no normality condition to report. A small one that fails its conditions
    // gets three lines of warning, but the verdict below is still given if p is defined.
    if (m.large) sheet.line("  " + L(30));
    else if (m.conditionsMet) sheet.line("  " + L(43));
    else for (int k = 40; k <= 42; ++k) sheet.line("  " + L(k));
    sheet.flag("conditions_met", m.conditionsMet);
    // Returns before h0_rejected is written, so an undefined p leaves no verdict in the sheet.
    if (!m.p.defined()) return printNoConclusion(sheet, m.p);
    // The comparison is strict: with alpha 0.05, a p of exactly 0.05 keeps the hypothesis.
    const bool rejected = m.p.p < alpha;
    if (rejected && m.large) {
        sheet.line("  " + L(31));
        sheet.line("  " + L(32) + mu + L(33) + thresholdText(m.p.p));
    } else if (rejected) {
        sheet.line("  " + L(46));
        sheet.line("  " + L(47) + mu);
        sheet.line("  " + L(48) + thresholdText(m.p.p));
    } else {
        sheet.line("  " + L(m.large ? 34 : 44) + number(alpha));
        sheet.line("  " + L(m.large ? 35 : 45) + mu);
    }
    sheet.flag("h0_rejected", rejected);
}

// The text is read as a table cell would be, under one separator and then another, so 3,5 gets a
// second chance when the first reading finds no number. Text that fails both is a usage error
// quoting it.
double theoreticalMean(const Options& options, const Labels& L) {
    const std::string text = options.value("--mu");
    std::optional<double> mu = numberIn(text, '.');
    if (!mu) mu = numberIn(text, ';');  // a decimal comma
    if (!mu) throw UsageError(L(7) + " (--mu) : " + text);
    return *mu;
}

int runMean(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, TestMoyenneTheorique));
    const Labels L{label};
    // Parsed ahead of the file, so a bad --mu is reported without reading any data.
    const double mu = theoreticalMean(options, L);
    const std::string name = options.value("--column");
    const Table table = run.readCsv(options.file());
    const std::vector<double> values = numericColumns(table, name, run.sheet)[0];
    // A single value has no spread to set the difference against, so it is refused before the
    // library is called.
    if (values.size() < 2) throw std::runtime_error(msg::kAtLeastTwoValues);

    const Library& base = run.base();
    const OneMean m = compareMeanWith(base, values, mu);
    Report& sheet = run.sheet;
    sheet.line(L(8));
    printSummary(sheet, base, L, name, m);
    // Trailing blanks are cut from the label: in "mu : " the last other character is at 3, so 4
    // are kept. An all-blank label gives npos, which wraps to 0 with the + 1 and leaves an empty
    // string.
    sheet.value("mu", L(17).substr(0, L(17).find_last_not_of(' ') + 1), num(mu), 0);
    // Built once from the library's sample, then used for both the plot in the sheet and the SVG
    // file.
    const std::vector<charts::BoxSeries> boxes = boxSeriesOf(base, {name}, settings.fence);
    sheet.line();
    // Only a small sample is warned about, and a normality that could not be tested counts like
    // one that was rejected.
    if (!m.large && (!m.normality.tested || m.normality.rejected)) {
        sheet.line(L(19) + " : " + L(20));
        sheet.line(L(21));
    }
    sheet.line(L(24));
    sheet.line("  " + L(25));
    sheet.line("  " + L(26));
    sheet.line();
    sheet.line(L(18));
    sheet.line(L(m.large ? 27 : 36));
    sheet.flag("large_sample", m.large);
    // The sign follows mean - mu: a mean of 9.5 against 10 shows -0.5.
    sheet.value("difference", msg::kDifferenceFromTheory, num(m.mean - mu), 0);
    writeMeanTest(sheet, m);
    printMeanConclusion(sheet, L, m, number(mu), settings.alpha);

    printBoxPlots(sheet, boxTextsOf(label, 49), boxes);
    // The sheet has its plot in every run; the file is written only when a path was given.
    if (!options.svg.empty()) charts::saveBoxPlots(options.svg, boxTextsOf(label, 49), boxes, "");
    return 0;
}

}  // namespace

ZTK_ANALYSIS(mean, runMean,
             "Compare la moyenne d'une colonne à une moyenne théorique (Z à partir de 30 valeurs, t de Student en "
             "deçà, normalité vérifiée) ; les valeurs dans une colonne.",
             kOneFile,
             {required("--column", "A", "la série étudiée"), required("--mu", "M", "la moyenne théorique")}, kDraws);

}  // namespace host
