/*
 * Writes test results into the shared report, each value under a key. The helper labelled cleans a
 * label before passing it on, and printPearsonTest wraps its values in a section that it opens and
 * closes itself.
 */
#include "fit_sheet.h"

#include "format.h"

namespace host {

// The label is taken by value because one trailing space is cut from it: "p = " becomes "p =". The
// empty check must come first, as back() needs a character.
void labelled(const std::string& key, std::string label, const Cell& cell, std::size_t indent) {
    if (!label.empty() && label.back() == ' ') label.pop_back();
    report().value(key, label, cell, 0, indent);
}

void normalityRecord(const std::string& name, const Normality& normality) {
    Report& sheet = report();
    sheet.datum("name", name);
    sheet.flag("tested", normality.tested);
    // A sample that was not tested gets only its name and the flag; the other fields are not read.
    if (!normality.tested) return;
    sheet.datum("test", std::string(normality.test));
    sheet.datum("statistic", exact(normality.statistic));
    sheet.datum("critical_5", num(normality.critical));
    sheet.flag("rejected", normality.rejected);
}

void printPearsonTest(const std::vector<std::string>& rcp2, const PearsonTest& test) {
    const auto L = [&](int position) { return rcp2.at(static_cast<std::size_t>(position - 1)); };
    Report& sheet = report();
    sheet.begin("correlation");
    sheet.line(L(44));
    labelled("r", "r " + L(45), exact(test.r));
    labelled("t", L(46), exact(test.t));
    labelled("df", L(47), whole(test.df));
    labelled("p", "p = ", exact(test.p));
    // The interval is one text with both bounds at 12 significant digits, so each bound is also
    // recorded separately through exact.
    labelled("interval", L(57) + L(58), Cell(precise(test.low) + " ; " + precise(test.high)));
    sheet.datum("low", exact(test.low));
    sheet.datum("high", exact(test.high));
    labelled("r2", "r² " + L(59), exact(test.r * test.r));
    labelled("r2_adjusted", "r² " + L(60), exact(test.r2Adjusted));
    sheet.end();
}

}  // namespace host
