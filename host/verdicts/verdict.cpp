// The one conversion of a statistic into a p-value, on the complementary tails of
// distribution_functions.h.
#include "verdicts/verdict.h"

#include <cmath>

#include "sheet/text_layout.h"
#include "verdicts/distribution_functions.h"
#include "verdicts/markers.h"

namespace host {

// The header's extern declarations give these constants external linkage; without them a
// namespace-scope const would be private to this translation unit.
const Marker kZeroDivisorMarker{ZTK_ZERO_DIVISOR, why::kZeroDivisor};
const Marker kPerfectCorrelationMarker{ZTK_PERFECT_CORRELATION_T, why::kPerfectCorrelation};
const Marker kUndefinedRatioMarker{ZTK_UNDEFINED_RATIO, why::kUndefinedRatio};
const Marker kZeroStandardErrorMarker{ZTK_ZERO_STANDARD_ERROR, why::kZeroStandardError};
const Marker kZeroMinimumRatioMarker{ZTK_ZERO_MINIMUM_RATIO, why::kZeroMinimum};

namespace {

constexpr double kSmallest = 1e-300;

// Either sign matches, so a t of -1000000 is recognised as well as 1000000. Equality is exact
// because markers are fixed values, not computed ones.
bool isMarker(double value, const Marker& m) { return value == m.value || value == -m.value; }

double upperTail(Law law, double s, double df1, double df2) {
    switch (law) {
        case Law::normal: return normalUpperTail(s);
        case Law::student: return studentUpperTail(s, df1);
        case Law::chiSquare: return chiSquareUpperTail(s, df1);
        case Law::fisher: return fisherUpperTail(s, df1, df2);
    }
    // Reached only for a value outside the enumerators; the NaN then makes pValueOf refuse to
    // conclude.
    return std::nan("");
}

bool hasDegreesOfFreedom(const Statistic& s) {
    switch (s.law) {
        case Law::normal: return true;
        case Law::student:
        case Law::chiSquare: return s.df1 > 0 && std::isfinite(s.df1);
        case Law::fisher: return s.df1 > 0 && s.df2 > 0 && std::isfinite(s.df1) && std::isfinite(s.df2);
    }
    return false;
}

}  // namespace

// The reason must not be empty: defined() tests only the reason, so an empty one would pass off
// the default NaN as a p-value.
PValue cannotConclude(std::string reason) {
    PValue p;
    p.reason = std::move(reason);
    return p;
}

PValue pValueOf(const Statistic& s) {
    // Markers are finite and would pass the checks below: an F of 99999999 would otherwise give a
    // tiny p and reject H0.
    for (const Marker& m : s.markers)
        if (isMarker(s.value, m)) return cannotConclude(m.reason);
    if (!std::isfinite(s.value)) return cannotConclude(why::kUndefined);
    if (!hasDegreesOfFreedom(s)) return cannotConclude(why::kNoDegreeOfFreedom);
    const bool symmetric = s.law == Law::normal || s.law == Law::student;
    // Two-sided z = -1.96 uses |z|: 2 * 0.025 = 0.05. A two-sided chi-square falls to the last
    // branch and is not doubled.
    double p;
    if (s.tail == Tail::twoSided && symmetric)
        p = 2 * upperTail(s.law, std::fabs(s.value), s.df1, s.df2);
    else if (s.tail == Tail::twoSided && s.law == Law::fisher)
        p = 2 * upperTail(s.law, s.value, s.df1, s.df2);
    else
        p = upperTail(s.law, s.value, s.df1, s.df2);
    // This must precede the clamp: fmax(0.0, NaN) returns 0, which would turn a failed computation
    // into p = 0. The clamp itself matters for Fisher, where a tail of 0.6 doubles to 1.2 and
    // becomes 1.
    if (std::isnan(p)) return cannotConclude(why::kUndefined);
    PValue result;
    result.p = std::fmin(1.0, std::fmax(0.0, p));
    return result;
}

PValue givenP(double p, std::initializer_list<Marker> markers) {
    for (const Marker& m : markers)
        if (p == m.value) return cannotConclude(m.reason);
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(p >= 0 && p <= 1)) return cannotConclude(why::kUndefined);
    PValue result;
    result.p = p;
    return result;
}

std::string pText(double p) { return p < kSmallest ? "< 1e-300" : precise(p); }

std::string thresholdText(double p) { return p < kSmallest ? "1e-300" : precise(p); }

Cell pCell(const PValue& p) {
    if (!p.defined()) return Cell(msg::kNotComputable, std::nan(""));
    return Cell(pText(p.p), p.p);
}

Cell statisticCell(double value, const PValue& p) {
    if (!p.defined()) return Cell(msg::kNotComputable, std::nan(""));
    return Cell(precise(value), value);
}

// Unlike isMarker, only the marker's own sign matches here.
Cell figureCell(double value, std::initializer_list<Marker> markers) {
    bool marker = false;
    for (const Marker& m : markers) marker = marker || value == m.value;
    if (marker || !std::isfinite(value)) return Cell(msg::kUndefinedFigure, std::nan(""));
    return Cell(number(value), value);
}

// Only a leading "< " triggers the trimming: "p = " loses its space, then one "=", then the space
// before it, leaving "p".
std::string boundLabel(std::string label, const Cell& cell) {
    if (cell.text.rfind("< ", 0) != 0) return label;
    while (!label.empty() && label.back() == ' ') label.pop_back();
    if (!label.empty() && label.back() == '=') label.pop_back();
    while (!label.empty() && label.back() == ' ') label.pop_back();
    return label;
}

void writeP(Report& sheet, const std::string& key, const std::string& label, const PValue& p, std::size_t labelWidth,
            std::size_t indent) {
    sheet.value(key, boundLabel(label, pCell(p)), pCell(p), labelWidth, indent);
    if (!p.defined()) sheet.datum(key + "_reason", p.reason);
}

void writeCannotConclude(Report& sheet, const PValue& p, const std::string& key) {
    sheet.line(say(msg::kCannotConclude, {p.reason}));
    sheet.datum(key, p.reason);
}

}  // namespace host
