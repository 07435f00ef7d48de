#include "verdicts/conclusion.h"

#include "sheet/text_layout.h"
#include "sheet/document.h"

namespace host {

void printConclusion(Report& sheet, const std::vector<std::string>& label, const ConclusionLabels& at, bool conditionsMet,
                     double p, double alpha) {
    const auto L = [&](int position) { return "  " + label.at(static_cast<std::size_t>(position - 1)); };
        sheet.line();
    sheet.line(L(at.heading).substr(2));
    if (conditionsMet) {
        sheet.line(L(at.met));
    } else {
        for (int k = 0; k < 3; ++k) sheet.line(L(at.notMet + k));
    }
    const bool rejected = p < alpha;
    if (rejected) {
        sheet.line(L(at.rejected));
        sheet.line(L(at.rejectedEnd));
        sheet.line(L(at.threshold) + precise(p));
    } else {
        sheet.line(L(at.kept) + number(alpha));
        sheet.line(L(at.keptEnd));
    }
    sheet.flag("conditions_met", conditionsMet);
    sheet.flag("h0_rejected", rejected);
}

void printIndependenceConclusion(Report& sheet, const std::vector<std::string>& label, double p, double alpha) {
    const auto L = [&](int position) { return "  " + label.at(static_cast<std::size_t>(position - 1)); };
    const IndependenceLabels& at = kIndependenceConclusions;
        sheet.line();
    sheet.line(L(at.heading).substr(2));
    const bool rejected = p < alpha;
    if (rejected) {
        sheet.line(L(at.rejected));
        sheet.line(L(at.rejected + 1));
        sheet.line(L(at.rejected + 2) + precise(p));
    } else {
        sheet.line(L(at.kept) + number(alpha));
        sheet.line(L(at.kept + 1));
    }
    sheet.flag("h0_rejected", rejected);
}

}  // namespace host
