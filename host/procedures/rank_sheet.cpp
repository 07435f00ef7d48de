/*
 * Writes the blocks that rank test sheets have in common and turns a score into its two-sided
 * p-value. The functions keep no state: they add lines to the Report in call order, so the caller
 * sets the order of the sheet.
 */
#include "procedures/rank_sheet.h"

#include <cmath>

#include "verdicts/distribution_functions.h"
#include "sheet/text_layout.h"
#include "verdicts/verdict.h"

namespace host {

void printResults(Report& sheet, const std::string& title, const ResultRows& rows) {
    sheet.line(title);
    for (const ResultRow& row : rows) sheet.value(row.key, row.label, row.value);
}

void printHypotheses(Report& sheet, const std::string& heading, const std::vector<std::string>& hypotheses) {
    sheet.line(heading);
    for (const std::string& h : hypotheses) sheet.line("  " + h);
    sheet.line();
}

double twoSidedNormalP(double z) { return pValueOf({z, Law::normal, 0, 0, Tail::twoSided}).p; }

// The caller passes the decision already taken; p and alpha are only printed. Positions count from
// 1, so position 1 reads label[0], and at() throws on a position outside the set.
void printKSampleConclusion(Report& sheet, const std::vector<std::string>& label, const KSampleConclusion& at, bool rejected,
                            double p, double alpha) {
    const auto L = [&](int position) { return "  " + label.at(static_cast<std::size_t>(position - 1)); };
        if (rejected) {
        sheet.line(L(at.rejected));
        sheet.line(L(at.oneDiffers));
        sheet.line(L(at.threshold) + thresholdText(p));
    } else {
        sheet.line(L(at.kept) + number(alpha));
        sheet.line(L(at.noneDiffers));
    }
    sheet.flag("h0_rejected", rejected);
}

// The value is ignored when present is false, so a -1 or 0 that marks a gap in a table is not
// printed as a number.
Cell tabulated(double value, bool present) { return present ? num(value) : Cell("non tabulé"); }

}  // namespace host
