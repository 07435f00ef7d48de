// Pieces shared by the result sheets of the rank tests: the block of labelled results,
// the two-sided normal p-value of a score, and the tabulated critical values that a
// table may lack (the libraries answer -1 or 0 there).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sheet/document.h"

namespace host {

// One labelled result of a rank test's sheet, under its JSON key.
struct ResultRow {
    std::string key, label;
    Cell value;
    ResultRow(std::string k, std::string l, Cell v) : key(std::move(k)), label(std::move(l)), value(std::move(v)) {}
};
using ResultRows = std::vector<ResultRow>;

// "title", then one "  label   value" line per row.
void printResults(Report& sheet, const std::string& title, const ResultRows& rows);

// "Hypothèses de travail :" (the heading of the set) with its hypotheses indented
// below it, then a blank line.
void printHypotheses(Report& sheet, const std::string& heading, const std::vector<std::string>& hypotheses);

// 2 P(Z > |z|) through the verdicts: NaN where z is no score.
double twoSidedNormalP(double z);

// The conclusion lines of a K-sample test: rejected, its two lines and the threshold
// text followed by the p-value (alpha when the table decided); kept, its line with
// alpha and the line that no group differs. Positions are 1-based in label.
struct KSampleConclusion {
    int rejected, oneDiffers, threshold, kept, noneDiffers;
};
void printKSampleConclusion(Report& sheet, const std::vector<std::string>& label, const KSampleConclusion& at, bool rejected,
                            double p, double alpha);

// A critical value as printed: the number, or "non tabulé" where the table has none.
Cell tabulated(double value, bool present);

}  // namespace host
