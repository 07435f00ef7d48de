// Pieces that the sheets of the fits share (regression, mregression, lines, ancova,
// rmcorr, logistic and the tests on tables): a value written right after its label, the
// record of a normality check, and the block of Pearson's correlation test in the
// texts of RCP2.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "procedures/crossing.h"
#include "procedures/grouping.h"
#include "procedures/normality_check.h"
#include "sheet/document.h"
#include "verdicts/verdict.h"

namespace host {

// "  label value": the text sets' labels end with the blank that parts them from their
// value, which csv and json leave out.
void labelled(Report& sheet, const std::string& key, std::string label, const Cell& cell, std::size_t indent = 2);

// The json record of a normality check of the series `name` (text and csv write
// nothing: the sheets word it themselves): name, tested and, when tested, test,
// statistic, critical_5 and rejected.
void normalityRecord(Report& sheet, const std::string& name, const Normality& normality);

// Pearson's test of r as RCP2 lays it out (its heading, r, t, the degrees of freedom,
// p, the 95 % interval of r, r^2 and the adjusted r^2), under "correlation".
struct PearsonTest {
    double r, t;
    PValue p;
    double low, high, r2Adjusted;
    int64_t df;
};
void printPearsonTest(Report& sheet, const std::vector<std::string>& rcp2, const PearsonTest& test);

// The p-value of Pearson's r through its t on df degrees of freedom: none for a
// constant series (the library's r has no divisor) nor for the marker t of r = 1 or -1.
PValue pearsonP(double t, double df, bool constant);

// Notes the rows that groupedColumns or crossColumns left out: those up to the last
// filled one of the columns read where a cell was missing (or held no number).
void noteGroupedRows(Report& sheet, const Table& table, const std::string& columns, const std::string& labels,
                     const std::vector<LabelledGroup>& groups);
void noteCrossedRows(Report& sheet, const Table& table, const Contingency& crossed);

}  // namespace host
