// Pieces shared by the result sheets of the rank tests: the block of labelled results,
// the two-sided normal p-value of a score, and the tabulated critical values that a
// table may lack (the libraries answer -1 or 0 there).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace host {

using ResultRows = std::vector<std::pair<std::string, std::string>>;

// "title", then one "  label   value" line per row.
void printResults(const std::string& title, const ResultRows& rows);

// 2 P(Z > |z|).
double twoSidedNormalP(double z);

// A critical value as printed: the number, or "non tabulé" where the table has none.
std::string tabulated(double value, bool present);

}  // namespace host
