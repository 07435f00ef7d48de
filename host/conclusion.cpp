/*
 * Prints the closing lines of a test's sheet to standard output, picking each sentence by its
 * position in a list of labels. The general form takes its positions from the caller, while the
 * independence form uses a fixed set and has no conditions to report. Both compare p with alpha to
 * choose the outcome.
 */
#include "conclusion.h"

#include <cstdio>

#include "format.h"

namespace host {

void printConclusion(const std::vector<std::string>& label, const ConclusionLabels& at, bool conditionsMet,
                     double p, double alpha) {
    // Positions count from 1, so 0 wraps to a huge index and at() throws, as it does past the end.
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)).c_str(); };
    std::printf("\n%s\n", L(at.heading));
    if (conditionsMet)
        std::printf("  %s\n", L(at.met));
    else
        std::printf("  %s\n  %s\n  %s\n", L(at.notMet), L(at.notMet + 1), L(at.notMet + 2));
    // The comparison is strict: p equal to alpha keeps H0, and so does a NaN p.
    if (p < alpha)
        std::printf("  %s\n  %s\n  %s%s\n", L(at.rejected), L(at.rejectedEnd), L(at.threshold), precise(p).c_str());
    else
        std::printf("  %s%s\n  %s\n", L(at.kept), number(alpha).c_str(), L(at.keptEnd));
}

// Only the first position of each outcome is stored; its following lines must sit right after it
// in the label list.
void printIndependenceConclusion(const std::vector<std::string>& label, double p, double alpha) {
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)).c_str(); };
    const IndependenceLabels& at = kIndependenceConclusions;
    std::printf("\n%s\n", L(at.heading));
    if (p < alpha)
        std::printf("  %s\n  %s\n  %s%s\n", L(at.rejected), L(at.rejected + 1), L(at.rejected + 2), precise(p).c_str());
    else
        std::printf("  %s%s\n  %s\n", L(at.kept), number(alpha).c_str(), L(at.kept + 1));
}

}  // namespace host
