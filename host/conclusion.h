// The conclusion block of a test's result sheet: whether the conditions of the test
// were met, then H0 kept at the level alpha or rejected with its p-value.
#pragma once

#include <string>
#include <vector>

namespace host {

// 1-based positions in the set: the heading, the three lines of conditions not met,
// the line of conditions met, H0 kept (text before alpha, line after), H0 rejected
// (two lines) and the threshold text that the p-value follows.
struct ConclusionLabels {
    int heading, notMet, met, kept, keptEnd, rejected, rejectedEnd, threshold;
};

void printConclusion(const std::vector<std::string>& label, const ConclusionLabels& at, bool conditionsMet,
                     double p, double alpha);

}  // namespace host
