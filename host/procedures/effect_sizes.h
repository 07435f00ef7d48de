// Effect sizes and intervals that readers of a test expect beside its p-value: the
// difference of two means with its interval and Cohen's d, eta squared of a one-way
// analysis of variance, Cramér's V of a contingency table, and the rank-biserial r of
// the two rank tests. They are computed here from the data the test read, and printed
// in one block at the end of the results.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sheet/document.h"

namespace host {

// The difference of two independent means a - b: its Student interval on the pooled
// variance (nA + nB - 2 degrees of freedom), and Cohen's d on the same standard
// deviation with the large-sample interval d ± z sqrt((nA + nB) / (nA nB) + d² / (2 (nA + nB))).
struct MeanDifference {
    double difference = 0, low = 0, high = 0;
    double d = 0, dLow = 0, dHigh = 0;  // NaN when the pooled variance is 0
};
MeanDifference meanDifference(const std::vector<double>& a, const std::vector<double>& b, double level);

// Eta squared of a one-way analysis: the sum of squares between groups over the total.
// With repeated measures (one row per subject in every series), the partial eta squared
// of the factor: its sum of squares over itself and the residual's, subjects left out.
// NaN when the denominator is 0.
double etaSquared(const std::vector<std::vector<double>>& series, bool repeated);

// Cramér's V of a table of counts, from Pearson's chi-square without continuity
// correction: sqrt(chi² / (n (min(rows, columns) - 1))). NaN for an empty table or one
// with an empty margin.
double cramerV(const std::vector<std::vector<double>>& observed);

// The rank-biserial r: (U of a - U of b) / (nA nB) for two independent series, or
// (W+ - W-) / (W+ + W-) for the signed ranks of paired differences.
double rankBiserial(double first, double second, double total);

// The block of effect sizes: its heading once, then each figure under its key. The
// interval of a figure shows as "[low ; high]" on the sheet, and as key + "_low" and
// key + "_high" in json.
void printEffectHeading(Report& sheet);
void printEffect(Report& sheet, const std::string& key, const std::string& label, double value);
void printEffectInterval(Report& sheet, const std::string& key, double level, double low, double high);

}  // namespace host
