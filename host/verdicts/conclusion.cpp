/*
 * Writes the conclusion of a test as prose lines for the reader and as keyed values for the data
 * output. Both print functions write the heading first, leave through printNoConclusion when there
 * is no p-value, and otherwise compare p with alpha. Each path writes h0_rejected once, as the
 * json renderer throws on a repeated key.
 */
#include "verdicts/conclusion.h"

#include <cmath>

#include "sheet/document.h"
#include "sheet/text_layout.h"

namespace host {

void printNoConclusion(Report& sheet, const PValue& p) {
    writeCannotConclude(sheet, p, "conclusion_reason");
    // The NaN value comes out as null in json, distinct from a false that would mean H0 was kept.
    sheet.datum("h0_rejected", Cell("", std::nan("")));
}

void printConclusion(Report& sheet, const std::vector<std::string>& label, const ConclusionLabels& at, bool conditionsMet,
                     const PValue& p, double alpha) {
    // Positions count from 1, and at() throws on one outside the set. The heading drops the
    // two-blank indent again with substr(2).
    const auto L = [&](int position) { return "  " + label.at(static_cast<std::size_t>(position - 1)); };
    sheet.line();
    sheet.line(L(at.heading).substr(2));
    if (conditionsMet) {
        sheet.line(L(at.met));
    } else {
        for (int k = 0; k < 3; ++k) sheet.line(L(at.notMet + k));
    }
    sheet.flag("conditions_met", conditionsMet);
    if (!p.defined()) return printNoConclusion(sheet, p);
    // The comparison is strict: p equal to alpha keeps H0.
    const bool rejected = p.p < alpha;
    if (rejected) {
        sheet.line(L(at.rejected));
        sheet.line(L(at.rejectedEnd));
        sheet.line(L(at.threshold) + thresholdText(p.p));
    } else {
        sheet.line(L(at.kept) + number(alpha));
        sheet.line(L(at.keptEnd));
    }
    sheet.flag("h0_rejected", rejected);
}

void printIndependenceConclusion(Report& sheet, const std::vector<std::string>& label, const PValue& p, double alpha) {
    const auto L = [&](int position) { return "  " + label.at(static_cast<std::size_t>(position - 1)); };
    const IndependenceLabels& at = kIndependenceConclusions;
    sheet.line();
    sheet.line(L(at.heading).substr(2));
    if (!p.defined()) return printNoConclusion(sheet, p);
    const bool rejected = p.p < alpha;
    if (rejected) {
        // The rejection lines are consecutive entries, 24 to 26, and the last takes the p-value.
        sheet.line(L(at.rejected));
        sheet.line(L(at.rejected + 1));
        sheet.line(L(at.rejected + 2) + thresholdText(p.p));
    } else {
        sheet.line(L(at.kept) + number(alpha));
        sheet.line(L(at.kept + 1));
    }
    sheet.flag("h0_rejected", rejected);
}

}  // namespace host
