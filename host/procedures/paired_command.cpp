// ztk paired: the paired t test of two columns on their complete pairs (the incomplete
// ones are noted and left out). The mean of the differences A - B against 0: the normal
// deviate from 30 pairs on, Student's t below, where the differences must be normal. The
// statistic carries the sign of A - B. Labels come from the TestTPaire set. --svg draws
// the pairs and the differences.
#include <array>
#include <stdexcept>

#include "charts/pairs_chart.h"
#include "io/csv.h"
#include "procedures/comparisons.h"
#include "procedures/procedure.h"
#include "sheet/text_layout.h"
#include "texts.h"
#include "verdicts/conclusion.h"

namespace host {
namespace {

// Positions in the TestTPaire set, handed to printConclusion together with the whole label vector.
// The normal and the t wording share only position 45, so m.large has to pick the list that goes
// with the test actually run.
constexpr ConclusionLabels kZConclusions{35, 45, 36, 37, 38, 39, 40, 41};
constexpr ConclusionLabels kTConclusions{44, 45, 48, 49, 50, 51, 52, 53};

// The table of the two series and their differences (samples 0, 1 and 2).
void printSummary(Report& sheet, const Library& base, const Labels& L, const std::vector<std::string>& names,
                  int32_t n) {
    // The statistics are asked for by sample index alone, so the two series and their differences
    // must already be in the library. runPaired calls comparePairedMeans before it prints this
    // table.
    const auto q25 = ZTK_BIND(base, RetQ25), q75 = ZTK_BIND(base, RetQ75);
    const std::array statistic{ZTK_BIND(base, RetM), ZTK_BIND(base, RetSd), ZTK_BIND(base, RetMed)};
    const char* keys[] = {"mean", "sd", "median", "q25", "q75", "interquartile"};
    // One function feeds both the data items and the printed grid, so the two cannot disagree.
    // Rows 1 to 3 index statistic from 0, rows 4 and 5 are the quartiles, and row 6 is their
    // distance: quartiles of 4 and 9 give 5.
    const auto cell = [&](std::size_t row, int32_t s) -> Cell {
        if (row == 0) return whole(n);
        if (row <= 3) return num(statistic[row - 1](s));
        if (row == 4) return num(q25(s));
        if (row == 5) return num(q75(s));
        return num(q75(s) - q25(s));
    };
    const std::string heads[] = {names[0], names[1], L(15)};
    for (int32_t s = 0; s < 3; ++s) {
        sheet.beginItem("series");
        // The data name of the third sample is a fixed word, while the printed heading comes from
        // the text set.
        sheet.datum("name", s == 2 ? std::string("difference") : heads[s]);
        sheet.datum("n", whole(n));
        // Starts at 1 because row 0, the count, has just been written as "n"; keys is therefore
        // read at r - 1.
        for (std::size_t r = 1; r <= 6; ++r) sheet.datum(keys[r - 1], cell(r, s));
        sheet.end();
    }
    std::vector<Row> grid{{L(13), heads[0], heads[1], heads[2]}};
    // The seven row labels follow one another in the set: row 0 takes L(16) and row 6 takes L(22).
    for (std::size_t r = 0; r <= 6; ++r) grid.push_back({L(16 + static_cast<int>(r)), cell(r, 0), cell(r, 1), cell(r, 2)});
    sheet.shownTable("", grid);
}

int runPaired(Run& run) {
    const Options& options = run.options;
    const std::string columns = options.value("--columns");
    const Settings settings = run.settings();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, TestTPaire));
    const Labels L{label};
    const Table table = run.readCsv(options.file());
    const std::vector<std::string> names = namesIn(columns);
    // Counted before incomplete pairs are dropped, because the series below no longer show how
    // many rows there were. With 12 filled rows and 10 complete pairs, incomplete_pairs is 2.
    const std::size_t filled = filledRows({&columnNamed(table, names[0]), &columnNamed(table, names[1])});
    const std::vector<std::vector<double>> series = numericColumns(table, columns, run.sheet, true);
    const auto n = static_cast<int32_t>(series[0].size());
    if (n < 2) throw std::runtime_error(L(8) + " " + L(10));

    const Library& base = run.base();
    const OneMean m = comparePairedMeans(base, series[0], series[1]);
    Report& sheet = run.sheet;
    sheet.line(L(12));
    sheet.line(L(7));
    sheet.datum("incomplete_pairs", whole(static_cast<int64_t>(filled - series[0].size())));
    printSummary(sheet, base, L, names, n);
    // Only small samples depend on normal differences. A warning appears when normality could not
    // be tested or was rejected; a large sample, or a small one that passes, prints neither.
    if (!m.large && !m.normality.tested) {
        sheet.line(L(25) + " : " + L(23));
        sheet.line(L(24));
    } else if (!m.large && m.normality.rejected) {
        sheet.line(L(25) + " : " + L(26));
        sheet.line(L(27));
        sheet.line(L(28));
    }
    sheet.line(L(29));
    sheet.line("  " + L(30));
    sheet.line("  " + L(31));
    sheet.line();
    sheet.line(L(32));
    sheet.line(L(m.large ? 33 : 42));
    sheet.flag("large_sample", m.large);
    sheet.value("difference", msg::kPairedDifference, num(m.mean), 0);
    writeMeanTest(sheet, m);
    printConclusion(sheet, label, m.large ? kZConclusions : kTConclusions, m.conditionsMet, m.p, settings.alpha);

    // The chart gets the same complete pairs as the test, so a pair left out of the statistic is
    // not drawn either.
    if (!options.svg.empty())
        charts::drawPairsChart(options.svg, {msg::kPairsTitle, msg::kDifferencesTitle, msg::kValueLabel, L(15),
                                             msg::kMeanOfDifferences},
                               names[0], names[1], series[0], series[1]);
    return 0;
}

}  // namespace

// The bounds 2, 2 ask for exactly two column names, which runPaired relies on when it reads
// names[0] and names[1].
ZTK_ANALYSIS(paired, runPaired,
             "Test t de deux séries appariées sur leurs paires complètes (Z à partir de 30 paires, t de Student en "
             "deçà, normalité des différences vérifiée) ; les deux séries en colonnes côte à côte, une paire par "
             "ligne.",
             kOneFile, {names(required("--columns", "A,B", "les deux séries appariées"), 2, 2)}, kDraws);

}  // namespace host
