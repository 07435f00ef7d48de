// ztk chi2: the chi-square test of independence of two qualitative columns of a CSV
// file, on the sheet of the Chi2Conting1 set. ZTKBase counts the r x m contingency table
// and computes its expected counts and statistic (ClEO, ClEC, ClChi2); the host takes
// the p-value from the chi-square distribution with (r - 1)(m - 1) degrees of freedom.
// Where an expected count falls below 5, a 2 x 2 table is decided by Fisher's exact
// test and a larger one is not decided at all: its classes have to be merged first.
#include <stdexcept>

#include "procedures/procedure.h"
#include "procedures/effect_sizes.h"
#include "ZTKBase.h"
#include "verdicts/conclusion.h"
#include "procedures/crossing.h"
#include "verdicts/distribution_functions.h"
#include "procedures/fit_sheet.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

// Positions of the labels in the Chi2Conting1 set.
enum Label {
    kTitle = 5, kSomeExpectedBelow5 = 8, kConditionsNotMet = 9, kMergeClasses = 10, kObserved = 12, kTotal = 13,
    kObservedPercent = 14, kExpected = 15, kExpectedPercent = 16, kHypotheses = 17, kResults = 20,
    kFisherInstead = 21, kYatesRemark = 27,
};

// A table of counts with its margins, or of percentages of the grand total. Its columns
// are keyed by the position of their modality, from 1.
std::vector<std::string> keysOf(const Contingency& c) {
    std::vector<std::string> keys{"name"};
    for (std::size_t j = 0; j < c.modalities.size(); ++j) keys.push_back(std::to_string(j + 1));
    keys.push_back("total");
    return keys;
}

std::vector<Row> tableOf(const Contingency& c, const std::vector<std::vector<double>>& cells, const std::string& total, double n,
             bool percent) {
    const std::size_t r = cells.size(), m = c.modalities.size();
    std::vector<Row> grid{{c.rowName}};
    for (const auto& label : c.modalities) grid[0].push_back(label);
    grid[0].push_back(total);
    std::vector<double> columnTotals(m, 0);
    const auto show = [&](double v) { return num(percent ? 100 * v / n : v); };
    for (std::size_t t = 0; t < r; ++t) {
        grid.push_back({c.rows[t]});
        double rowTotal = 0;
        for (std::size_t j = 0; j < m; ++j) {
            grid.back().push_back(show(cells[t][j]));
            rowTotal += cells[t][j];
            columnTotals[j] += cells[t][j];
        }
        grid.back().push_back(show(rowTotal));
    }
    grid.push_back({total});
    for (double v : columnTotals) grid.back().push_back(show(v));
    grid.back().push_back(show(n));
    return grid;
}

int runChi2(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();
    const auto [rowColumn, modalityColumn] = columnsOption(options);
    const Table table = run.readCsv(options.file());
    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, Chi2Conting1));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)).c_str(); };
    const Contingency c = crossColumns(base, table, rowColumn, modalityColumn);
    noteCrossedRows(run.sheet, table, c);
    const auto clEC = ZTK_BIND(base, ClEC);
    const auto clChi2 = ZTK_BIND(base, ClChi2);

    const std::size_t r = c.rows.size(), m = c.modalities.size();
    std::vector<int32_t> totals(m, 0), sizes(r, 0);
    int32_t n = 0;
    std::vector<std::vector<double>> observed(r, std::vector<double>(m));
    for (std::size_t t = 0; t < r; ++t)
        for (std::size_t j = 0; j < m; ++j) {
            totals[j] += c.observed[t][j];
            sizes[t] += c.observed[t][j];
            n += c.observed[t][j];
            observed[t][j] = c.observed[t][j];
        }
    std::vector<std::vector<double>> expected(r, std::vector<double>(m));
    bool smallExpected = false;
    for (std::size_t t = 0; t < r; ++t) {
        clEC(expected[t].data(), totals.data(), sizes[t], n, static_cast<int32_t>(t));
        for (double e : expected[t]) smallExpected = smallExpected || e < ZTK_YATES_EXPECTED_BELOW;
    }
    const double chi2 = clChi2();  // corrected by Yates's rule when an expected count is below 5
    const double df = static_cast<double>((r - 1) * (m - 1));
    const PValue p = pValueOf({chi2, Law::chiSquare, df});

    Report& sheet = run.sheet;
    sheet.line(L(kTitle));
    sheet.line("  " + c.rowName + " / " + c.columnName);
    sheet.line();
    const std::vector<std::string> keys = keysOf(c);
    sheet.table("observed", L(kObserved), keys, tableOf(c, observed, L(kTotal), n, false));
    sheet.table("observed_percent", L(kObservedPercent), keys, tableOf(c, observed, L(kTotal), n, true));
    sheet.table("expected", L(kExpected), keys, tableOf(c, expected, L(kTotal), n, false));
    sheet.table("expected_percent", L(kExpectedPercent), keys, tableOf(c, expected, L(kTotal), n, true));
    sheet.line(L(kHypotheses));
    sheet.line(std::string("  ") + L(kHypotheses + 1));
    sheet.line(std::string("  ") + L(kHypotheses + 2));
    sheet.line();
    sheet.line(L(kResults));
    sheet.value("chi2", "Chi²", exact(chi2), 24);
    sheet.value("df", "Degrés de liberté", num(df), 24);
    writeP(sheet, "p", "p", p, 24);
    printEffect(sheet, "cramer_v", msg::kCramerV, cramerV(observed));
    sheet.flag("expected_below_5", smallExpected);
    if (smallExpected) sheet.line(std::string("  ") + L(kYatesRemark));

    if (!smallExpected) {
        printIndependenceConclusion(run.sheet, label, p, settings.alpha);
    } else if (r == 2 && m == 2) {
        const auto calFisher = ZTK_BIND(base, CalFisher);
        const double fisherP = calFisher(c.observed[0][0], c.observed[0][1], c.observed[1][0], c.observed[1][1], 2);
        sheet.line();
        sheet.line(L(kFisherInstead));
        sheet.line(L(kFisherInstead + 1));
        sheet.value("fisher_p", "p bilatéral", pCell(givenP(fisherP)), 24);
        printIndependenceConclusion(run.sheet, label, givenP(fisherP), settings.alpha);
    } else {
        sheet.line();
        sheet.line(L(kIndependenceConclusions.heading));
        for (int at : {kSomeExpectedBelow5, kConditionsNotMet, kMergeClasses}) sheet.line(std::string("  ") + L(at));
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(chi2, runChi2,
             "Test du khi-deux d'indépendance de deux variables qualitatives ; une observation par ligne, une "
             "modalité de chaque variable dans sa colonne.",
             kOneFile, {names(required("--columns", "A,B", "les deux variables qualitatives"), 2, 2)});

}  // namespace host
