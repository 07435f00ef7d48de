// The conclusion block of a test's result sheet: whether the conditions of the test
// were met, then H0 kept at the level alpha or rejected with its p-value. alpha is the
// critical p of the host's settings. A test without a p-value concludes nothing: the
// block says why, and json writes h0_rejected as null beside "conclusion_reason".
#pragma once

#include <string>
#include <vector>

#include "verdicts/verdict.h"

namespace host {

class Report;

// 1-based positions in the set: the heading, the three lines of conditions not met,
// the line of conditions met, H0 kept (text before alpha, line after), H0 rejected
// (two lines) and the threshold text that the p-value follows.
struct ConclusionLabels {
    int heading, notMet, met, kept, keptEnd, rejected, rejectedEnd, threshold;
};

void printConclusion(Report& sheet, const std::vector<std::string>& label, const ConclusionLabels& at, bool conditionsMet,
                     const PValue& p, double alpha);

// 1-based positions of the conclusions of the chi-square test of independence in the
// Chi2Conting1 set: the heading, H0 rejected (three lines, the last followed by the
// p-value) and H0 kept (the line followed by alpha, then one more).
struct IndependenceLabels {
    int heading, rejected, kept;
};
inline constexpr IndependenceLabels kIndependenceConclusions{23, 24, 28};

// Whether two qualitative variables are independent at the level alpha, in the texts of
// the chi-square sheet: label holds the Chi2Conting1 set.
void printIndependenceConclusion(Report& sheet, const std::vector<std::string>& label, const PValue& p, double alpha);

// The lines of a sheet whose test cannot conclude: the reason, and in json h0_rejected
// null beside "conclusion_reason".
void printNoConclusion(Report& sheet, const PValue& p);

}  // namespace host
