/*
 * Computes effect sizes from series or count tables and prints them on a Report. The computing
 * functions touch no shared state; where a denominator is 0, an effect size comes back as NaN. The
 * printing functions turn a non-finite value into the undefined-figure text, so NaN carries "no
 * result" from one half to the other. A caller prints the heading first, since the functions that
 * print figures don't.
 */
#include "procedures/effect_sizes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "messages.h"
#include "sheet/text_layout.h"
#include "verdicts/distribution_functions.h"

namespace host {
namespace {

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kLabelWidth = 44;

double meanOf(const std::vector<double>& s) {
    // An empty series gets mean 0, so in etaSquared its weight of 0 adds 0 to the sum, where 0/0
    // would make it NaN.
    return s.empty() ? 0 : std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
}

double squaresAbout(const std::vector<double>& s, double centre) {
    double sum = 0;
    for (double x : s) sum += (x - centre) * (x - centre);
    return sum;
}

Cell figure(double value) { return std::isfinite(value) ? num(value) : Cell(msg::kUndefinedFigure); }

}  // namespace

MeanDifference meanDifference(const std::vector<double>& a, const std::vector<double>& b, double level) {
    MeanDifference r;
    const auto nA = static_cast<double>(a.size()), nB = static_cast<double>(b.size());
    const double mA = meanOf(a), mB = meanOf(b);
    const double df = nA + nB - 2;
    const double pooled = (squaresAbout(a, mA) + squaresAbout(b, mB)) / df;
    // The level is a fraction: 0.95 leaves 0.025 in each tail.
    const double tail = (1 - level) / 2;
    const double half = studentQuantileUpper(tail, df) * std::sqrt(pooled * (1 / nA + 1 / nB));
    r.difference = mA - mB;
    r.low = r.difference - half;
    r.high = r.difference + half;
    // The negated test catches NaN as well as 0: two series of one value each give df = 0 and
    // pooled = 0/0. The difference and its bounds, already set, are kept.
    if (!(pooled > 0)) {
        r.d = r.dLow = r.dHigh = kUndefined;
        return r;
    }
    r.d = r.difference / std::sqrt(pooled);
    // With nA = nB = 10 and d = 1 this is sqrt(20/100 + 1/40), about 0.474.
    const double se = std::sqrt((nA + nB) / (nA * nB) + r.d * r.d / (2 * (nA + nB)));
    const double z = normalQuantileUpper(tail);
    r.dLow = r.d - z * se;
    r.dHigh = r.d + z * se;
    return r;
}

// For the series {1, 2} and {3, 6}, grand is 3, between 9 and total 14, so the result is 9/14.
// With repeated, the row means 2 and 4 give bySubject = 4, and the result is 9/10.
double etaSquared(const std::vector<std::vector<double>>& series, bool repeated) {
    double sum = 0, count = 0;
    for (const auto& s : series) {
        sum += std::accumulate(s.begin(), s.end(), 0.0);
        count += static_cast<double>(s.size());
    }
    if (count == 0) return kUndefined;
    const double grand = sum / count;
    double between = 0, total = 0;
    for (const auto& s : series) {
        between += static_cast<double>(s.size()) * (meanOf(s) - grand) * (meanOf(s) - grand);
        total += squaresAbout(s, grand);
    }
    if (repeated && !series.empty()) {
        // Sum of squares of the subjects (the rows), left out of the partial eta squared.
        const std::size_t subjects = series[0].size();
        const auto k = static_cast<double>(series.size());
        double bySubject = 0;
        for (std::size_t i = 0; i < subjects; ++i) {
            double row = 0;
            // Each series must hold a value for every subject of the first, in the same order.
            for (const auto& s : series) row += s[i];
            bySubject += k * (row / k - grand) * (row / k - grand);
        }
        total -= bySubject;
    }
    // Rounding in the subtraction can leave total slightly below 0, which this test also refuses.
    return total > 0 ? between / total : kUndefined;
}

double cramerV(const std::vector<std::vector<double>>& observed) {
    const std::size_t rows = observed.size(), columns = rows == 0 ? 0 : observed[0].size();
    // A single row or column would make min(rows, columns) - 1 zero in the final division.
    if (rows < 2 || columns < 2) return kUndefined;
    std::vector<double> rowTotal(rows, 0), columnTotal(columns, 0);
    double n = 0;
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < columns; ++j) {
            rowTotal[i] += observed[i][j];
            columnTotal[j] += observed[i][j];
            n += observed[i][j];
        }
    double chi2 = 0;
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < columns; ++j) {
            const double expected = rowTotal[i] * columnTotal[j] / n;
            // Also stops an all-zero table, where n = 0 makes expected NaN.
            if (!(expected > 0)) return kUndefined;
            chi2 += (observed[i][j] - expected) * (observed[i][j] - expected) / expected;
        }
    // The table {10, 0}, {0, 10} expects 5 everywhere, so chi2 = 20, n = 20 and V = 1.
    return std::sqrt(chi2 / (n * static_cast<double>(std::min(rows, columns) - 1)));
}

double rankBiserial(double first, double second, double total) {
    return total > 0 ? (first - second) / total : kUndefined;
}

void printEffectHeading(Report& sheet) {
    sheet.line();
    sheet.line(msg::kEffectSizes);
}

void printEffect(Report& sheet, const std::string& key, const std::string& label, double value) {
    sheet.value(key, label, figure(value), kLabelWidth);
}

void printEffectInterval(Report& sheet, const std::string& key, double level, double low, double high) {
    const bool defined = std::isfinite(low) && std::isfinite(high);
    const std::string bounds = say("[{} ; {}]", {number(low), number(high)});
    sheet.shownValue(say(msg::kIntervalAt, {number(100 * level)}), defined ? Cell(bounds) : Cell(msg::kUndefinedFigure),
                     kLabelWidth, 4);
    // Each bound is judged alone here, whereas the sheet shows the interval only if both are
    // finite.
    sheet.datum(key + "_low", figure(low));
    sheet.datum(key + "_high", figure(high));
}

}  // namespace host
