/*
 * Printing helpers shared by several sheets: labelled figures, the record of a normality test, the
 * Pearson correlation block and the notes on skipped rows. The two public note functions each work
 * out how many rows an analysis kept, then leave the comparison with the table to noteKept.
 */
#include "procedures/fit_sheet.h"

#include <cmath>

#include "io/csv.h"
#include "sheet/text_layout.h"
#include "sheet/notes.h"
#include "verdicts/verdict.h"

namespace host {

// The label is taken by value so that one trailing space can be dropped before boundLabel joins it
// to the cell. The empty check must come first, as back() on an empty string is undefined.
void labelled(Report& sheet, const std::string& key, std::string label, const Cell& cell, std::size_t indent) {
    if (!label.empty() && label.back() == ' ') label.pop_back();
    sheet.value(key, boundLabel(label, cell), cell, 0, indent);
}

void normalityRecord(Report& sheet, const std::string& name, const Normality& normality) {
        sheet.datum("name", name);
    sheet.flag("tested", normality.tested);
    // An untested series records only its name and the flag, because the remaining fields have no
    // result to report.
    if (!normality.tested) return;
    sheet.datum("test", std::string(normality.test));
    sheet.datum("statistic", exact(normality.statistic));
    sheet.datum("critical_5", num(normality.critical));
    sheet.flag("rejected", normality.rejected);
}

void printPearsonTest(Report& sheet, const std::vector<std::string>& rcp2, const PearsonTest& test) {
    // Positions count from 1, and at() throws if the set is too short: this block reads up to
    // position 60.
    const auto L = [&](int position) { return rcp2.at(static_cast<std::size_t>(position - 1)); };
        sheet.begin("correlation");
    sheet.line(L(44));
    // A constant series leaves r, its interval and r^2 as 0/0.
    const auto shown = [](double v) { return std::isfinite(v) ? exact(v) : Cell(msg::kUndefinedFigure, v); };
    labelled(sheet, "r", "r " + L(45), shown(test.r));
    labelled(sheet, "t", L(46), statisticCell(test.t, test.p));
    labelled(sheet, "df", L(47), whole(test.df));
    labelled(sheet, "p", "p = ", pCell(test.p));
    // The p line is printed in either case; an undefined p also gets its reason.
    if (!test.p.defined()) writeCannotConclude(sheet, test.p, "p_reason");
    labelled(sheet, "interval", L(57) + L(58), Cell(shown(test.low).text + " ; " + shown(test.high).text));
    // The line above joins both bounds into one text, so each is also recorded under its own key.
    sheet.datum("low", shown(test.low));
    sheet.datum("high", shown(test.high));
    labelled(sheet, "r2", "r² " + L(59), shown(test.r * test.r));
    labelled(sheet, "r2_adjusted", "r² " + L(60), shown(test.r2Adjusted));
    sheet.end();
}

PValue pearsonP(double t, double df, bool constant) {
    // Tested before t is used, since a constant series leaves r, from which t would follow, as
    // 0/0.
    if (constant) return cannotConclude(why::kConstant);
    return pValueOf({t, Law::student, df, 0, Tail::twoSided, {kPerfectCorrelationMarker}});
}

namespace {

void noteKept(Report& sheet, const std::vector<const Column*>& columns, std::size_t kept) {
    std::vector<std::string> names;
    for (const Column* c : columns) names.push_back(c->name);
    const std::size_t filled = filledRows(columns);
    // With 12 filled rows and 10 kept, the note reports 2. The comparison also guards the unsigned
    // subtraction, which would wrap if kept were larger.
    if (filled > kept) noteSkippedRows(sheet, filled - kept, names);
}

}  // namespace

void noteGroupedRows(Report& sheet, const Table& table, const std::string& columns, const std::string& labels,
                     const std::vector<LabelledGroup>& groups) {
    std::vector<const Column*> read;
    for (const std::string& name : namesIn(columns)) read.push_back(&columnNamed(table, name));
    read.push_back(&columnNamed(table, labels));
    std::size_t kept = 0;
    // The first column's length stands for the rows of its group, so groups of 5 and 7 give 12; a
    // group without columns adds 0.
    for (const LabelledGroup& g : groups) kept += g.columns.empty() ? 0 : g.columns[0].size();
    noteKept(sheet, read, kept);
}

// The counts add up to the rows kept: {3, 2}, {1, 4} means 10. Both names in crossed must be
// columns of the table, so this doesn't suit a Contingency typed in as counts.
void noteCrossedRows(Report& sheet, const Table& table, const Contingency& crossed) {
    std::size_t kept = 0;
    for (const auto& row : crossed.observed)
        for (int32_t count : row) kept += static_cast<std::size_t>(count);
    noteKept(sheet, {&columnNamed(table, crossed.rowName), &columnNamed(table, crossed.columnName)}, kept);
}

}  // namespace host
