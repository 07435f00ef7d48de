/*
 * Stacks one panel per series in a single document and saves it after the last one.
 * drawCumulativeChart sizes the document from the legend texts and the number of series, then
 * hands each non-empty series to drawPanel, which settles the x range first because curve, band
 * and last step run to its ends.
 */
#include "charts/cumulative_chart.h"

#include <algorithm>
#include <cmath>

#include "verdicts/distribution_functions.h"

namespace host::charts {
namespace {

constexpr double kLeft = 90, kWidth = 470, kPanel = 300, kGap = 110, kTop = 44;
constexpr const char* kRed = "#d62728";

void drawPanel(svg::Document& doc, double top, const CumulativeTexts& texts, const CumulativeSeries& s) {
    const double lo = s.sorted.front(), hi = s.sorted.back();
    // The extra 1 keeps the range from collapsing when all values are equal: with values and mean
    // 5 and sd 0, the axis runs from 4 to 6.
    const double margin = std::max(hi - lo, 2 * s.sd) * 0.1 + (hi == lo ? 1 : 0);
    const svg::Range xr{std::min(lo, s.mean - 2.5 * s.sd) - margin, std::max(hi, s.mean + 2.5 * s.sd) + margin};
    svg::Plot plot(doc, kLeft, top, kWidth, kPanel, xr, {0, 1});
    plot.axes(s.name, texts.yLabel);
    plot.title(texts.title + " : " + s.name);
    // With sd 0 the curve becomes a jump from 0 to 1 at the mean, without dividing by zero.
    const auto phi = [&](double x) { return s.sd > 0 ? normalCdf((x - s.mean) / s.sd) : (x < s.mean ? 0.0 : 1.0); };
    svg::Points curve, low, high;
    for (int k = 0; k <= 200; ++k) {
        const double x = xr.lo + (xr.hi - xr.lo) * k / 200.0, f = phi(x);
        curve.emplace_back(plot.px(x), plot.py(f));
        low.emplace_back(plot.px(x), plot.py(std::max(0.0, f - s.limit)));
        high.emplace_back(plot.px(x), plot.py(std::min(1.0, f + s.limit)));
    }
    doc.polyline(low, "#888", 1, "band", "5 4");
    doc.polyline(high, "#888", 1, "band", "5 4");
    doc.polyline(curve, svg::colour(1), 2, "curve");
    // The empirical function, a step at each value; a step outside the band is red.
    const auto n = static_cast<double>(s.sorted.size());
    bool anyOutside = false;
    doc.open("steps");
    for (std::size_t j = 0; j < s.sorted.size(); ++j) {
        const double x = s.sorted[j], f = (static_cast<double>(j) + 1) / n;
        // Of equal values only the last draws a step, its rank counting them all: for 1, 2, 2, 3
        // the step at 2 stands at 3/4.
        if (j + 1 < s.sorted.size() && s.sorted[j + 1] == x) continue;
        const double next = j + 1 < s.sorted.size() ? s.sorted[j + 1] : xr.hi;
        // The normal curve never falls along a flat step, so the gap is widest at one of the two
        // ends tested.
        const bool outside = std::fabs(f - phi(x)) > s.limit || std::fabs(f - phi(next)) > s.limit;
        anyOutside = anyOutside || outside;
        doc.line(plot.px(x), plot.py(f), plot.px(next), plot.py(f), outside ? kRed : svg::colour(0), 2, "", "step");
    }
    doc.close();
    std::vector<svg::LegendEntry> entries{{"line", svg::colour(0), texts.observed},
                                          {"line", svg::colour(1), texts.theoretical},
                                          {"line", "#888", texts.lowLimit + " / " + texts.highLimit}};
    // The caption of the red steps, under the axis title, where they exist.
    if (anyOutside) doc.text(kLeft, top + kPanel + 62, texts.caption + svg::tickLabel(s.limit, 0.001), 12, "start", false, 0, kRed);
    // Right of the data area, where no curve runs.
    svg::legend(doc, doc.width() - 8, top, entries);
}

}  // namespace

void drawCumulativeChart(const std::string& path, const CumulativeTexts& texts,
                         const std::vector<CumulativeSeries>& series) {
    // The two limits share one legend entry, so their widths are added together.
    double legendWidth = 0;
    for (const std::string* t : {&texts.observed, &texts.theoretical, &texts.lowLimit})
        legendWidth = std::max(legendWidth, svg::textWidth(*t, 12) + svg::textWidth(texts.highLimit, 12) + 70);
    svg::Document doc(kLeft + kWidth + 30 + legendWidth, kTop + static_cast<double>(series.size()) * (kPanel + kGap));
    // An empty series leaves its slot blank, since drawPanel reads the first and last values.
    for (std::size_t k = 0; k < series.size(); ++k)
        if (!series[k].sorted.empty()) drawPanel(doc, kTop + static_cast<double>(k) * (kPanel + kGap), texts, series[k]);
    doc.save(path);
}

}  // namespace host::charts
