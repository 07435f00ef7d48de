// Where a statistic becomes a p-value. An analysis hands over its statistic with its
// law, its degrees of freedom, its tail and the markers the library may return in its
// place; it gets back a p-value, or the reason why the test cannot conclude. A marker,
// a statistic that is not finite or a law without degrees of freedom never becomes a
// p-value: the sheet states the reason, json writes null beside a "<key>_reason".
#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "messages.h"
#include "sheet/document.h"

namespace host {

enum class Law { normal, student, chiSquare, fisher };
enum class Tail { upper, twoSided };

// A value a library returns in place of a statistic, and what it means for the test.
struct Marker {
    double value;
    const char* reason;
};

struct Statistic {
    double value;
    Law law;
    double df1 = 0, df2 = 0;  // Student and chi-square take df1; Fisher both
    Tail tail = Tail::upper;
    std::vector<Marker> markers = {};
};

// A p-value, or the reason in French why there is none.
struct PValue {
    double p = std::numeric_limits<double>::quiet_NaN();
    std::string reason;
    bool defined() const { return reason.empty(); }
};

// Why a test cannot conclude, as the sheets say it: the reasons of the catalogue.
namespace why = msg::why;

// The libraries' markers with what they mean for a test.
extern const Marker kZeroDivisorMarker;        // F or a variance ratio with a zero divisor
extern const Marker kPerfectCorrelationMarker; // the t of r = 1 or -1
extern const Marker kUndefinedRatioMarker;     // ZTKMed's undefined ratio
extern const Marker kZeroStandardErrorMarker;  // ROC comparison with a zero standard error
extern const Marker kZeroMinimumRatioMarker;   // a homogeneity ratio whose smallest variance is 0

// The p-value of a statistic: P(S > s) for the upper tail; for two sides 2 P(S > |s|)
// under the normal and Student, 2 P(F > f) capped at 1 for a variance ratio (the
// larger over the smaller), P(S > s) for the chi-square.
PValue pValueOf(const Statistic& statistic);

// A p-value that the libraries computed (an exact test, a table), kept if it is one.
PValue givenP(double p, std::initializer_list<Marker> markers = {});

PValue cannotConclude(std::string reason);

// Whether a p-value rejects H0 at alpha: never where there is none.
inline bool rejects(const PValue& p, double alpha) { return p.defined() && p.p < alpha; }

// The p-value as the sheets print it: its 12 digits, "< 1e-300" below 1e-300.
std::string pText(double p);
// The figure after "p < " in a conclusion: "1e-300" for a p below it, never 0.
std::string thresholdText(double p);

// A cell of a sheet: the p-value, or null with "non calculable" as its text.
Cell pCell(const PValue& p);

// The statistic itself as a cell: its figure, or null where the test has no p-value
// (a marker or 0 in place of a statistic is no figure to show).
Cell statisticCell(double value, const PValue& p);

// A figure that may be a marker or not finite (a ratio 0/0): its digits, or null with
// "non défini" as its text.
Cell figureCell(double value, std::initializer_list<Marker> markers = {});

// The label of a value that may be a bound ("< 1e-300"): "p =" becomes "p", so that
// the sheet reads "p < 1e-300".
std::string boundLabel(std::string label, const Cell& cell);

// A labelled p-value, with "<key>_reason" beside it in json when it is undefined; the
// conclusion (or writeCannotConclude) states the reason on the sheet.
void writeP(Report& sheet, const std::string& key, const std::string& label, const PValue& p,
            std::size_t labelWidth = 44, std::size_t indent = 2);

// The line that says a test cannot conclude, and its reason under "reason" in json.
void writeCannotConclude(Report& sheet, const PValue& p, const std::string& key = "reason");

}  // namespace host
