/*
 * Computes the confidence band of a fitted line's mean response, and draws scatter panels stacked
 * in one SVG file. The two parts do not call each other: a panel takes its band as plain vectors.
 * Each panel starts where the one above it ended, and since legends vary in height the document's
 * height is set after the last panel.
 */
#include "charts/regression_chart.h"

#include <algorithm>
#include <cmath>

#include "verdicts/distribution_functions.h"

namespace host::charts {

Band meanResponseBand(const std::vector<double>& x, const std::vector<double>& y, double slope, double intercept,
                      bool origin, const std::vector<double>& at, double level) {
    const std::size_t n = std::min(x.size(), y.size());
    Band band;
    const double df = static_cast<double>(n) - (origin ? 1 : 2);
    // An empty band when no degrees of freedom are left, as with two points and an intercept, or
    // when level lies outside (0, 1); the negated comparisons catch NaN too.
    if (n == 0 || !(df > 0) || !(level > 0 && level < 1)) return band;
    double meanX = 0;
    for (std::size_t i = 0; i < n; ++i) meanX += x[i];
    meanX /= static_cast<double>(n);
    double ssRes = 0, sxx = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double e = y[i] - (slope * x[i] + intercept);
        ssRes += e * e;
        const double d = origin ? x[i] : x[i] - meanX;
        sxx += d * d;
    }
    const double s = std::sqrt(ssRes / df);
    // The error is split over both tails: level 0.95 asks for the upper 0.025.
    const double t = studentQuantileUpper((1 - level) / 2, df);
    for (double v : at) {
        const double fit = slope * v + intercept;
        const double d = v - meanX;
        // With x = 1, 2, 3 (Sxx = 2) the spread is 0.577 at the mean and 0.913 at 3; through the
        // origin it is 0 at 0 and 0.802 at 3.
        const double spread = origin ? std::fabs(v) / std::sqrt(sxx) : std::sqrt(1 / static_cast<double>(n) + d * d / sxx);
        const double half = t * s * spread;
        band.fit.push_back(fit);
        band.lower.push_back(fit - half);
        band.upper.push_back(fit + half);
    }
    return band;
}

namespace {

constexpr double kWidth = 720, kLeft = 90, kPlotWidth = 600, kPlotHeight = 300;
constexpr double kTitleRoom = 40, kAxisRoom = 56;

// Draws the panel from top down; returns its bottom.
double drawPanel(svg::Document& doc, double top, const ScatterPanel& panel) {
    // The ranges cover the points, the line and the band together, so that none of them runs out
    // of the frame.
    std::vector<double> xs = panel.x, ys = panel.y;
    for (const auto& [lx, ly] : panel.line) {
        xs.push_back(lx);
        ys.push_back(ly);
    }
    xs.insert(xs.end(), panel.bandX.begin(), panel.bandX.end());
    ys.insert(ys.end(), panel.bandLower.begin(), panel.bandLower.end());
    ys.insert(ys.end(), panel.bandUpper.begin(), panel.bandUpper.end());
    svg::Plot plot(doc, kLeft, top + kTitleRoom, kPlotWidth, kPlotHeight, svg::rangeOf(xs), svg::rangeOf(ys));
    plot.axes(panel.xLabel, panel.yLabel);
    plot.title(panel.title);

    std::vector<svg::LegendEntry> entries;
    const std::size_t bandSize = std::min({panel.bandX.size(), panel.bandLower.size(), panel.bandUpper.size()});
    if (bandSize > 0) {
        svg::Points outline;
        // The outline follows the upper edge forwards, then the lower edge backwards, so that it
        // encloses the band without crossing itself.
        for (std::size_t k = 0; k < bandSize; ++k) outline.emplace_back(plot.px(panel.bandX[k]), plot.py(panel.bandUpper[k]));
        for (std::size_t k = bandSize; k-- > 0;) outline.emplace_back(plot.px(panel.bandX[k]), plot.py(panel.bandLower[k]));
        doc.polygon(outline, svg::colour(0), 0.2, "band");
        if (!panel.bandLabel.empty()) entries.push_back({"band", svg::colour(0), panel.bandLabel});
    }
    if (!panel.line.empty()) {
        svg::Points drawn;
        for (const auto& [lx, ly] : panel.line) drawn.emplace_back(plot.px(lx), plot.py(ly));
        const bool fitted = panel.lineClass == "curve";
        doc.polyline(drawn, fitted ? svg::colour(0) : "#555", fitted ? 2 : 1.2, panel.lineClass, fitted ? "" : "6 4");
        if (!panel.lineLabel.empty()) entries.push_back({fitted ? "line" : "dash", fitted ? svg::colour(0) : "#555", panel.lineLabel});
    }
    const std::size_t count = std::min(panel.x.size(), panel.y.size());
    svg::PixelSieve drawn;
    for (std::size_t i = 0; i < count; ++i) {
        // A coordinate that is not finite would be written as 0 and put a stray mark at the page's
        // edge.
        if (!std::isfinite(panel.x[i]) || !std::isfinite(panel.y[i])) continue;
        const double cx = plot.px(panel.x[i]), cy = plot.py(panel.y[i]);
        if (count > svg::kMostMarks && !drawn.first(cx, cy)) continue;
        doc.circle(cx, cy, 3.5, svg::colour(1), "#333", "point");
    }
    // Put first, although the points are drawn last, over the band and the line.
    if (!panel.pointLabel.empty()) entries.insert(entries.begin(), svg::LegendEntry{"point", svg::colour(1), panel.pointLabel});
    // Without a legend the bottom is fixed: 40 + 300 + 56 = 396 below top.
    if (entries.empty()) return top + kTitleRoom + kPlotHeight + kAxisRoom;
    return svg::legendBelow(doc, plot, entries) + 14;
}

}  // namespace

void saveScatterPanels(const std::string& path, const std::vector<ScatterPanel>& panels) {
    svg::Document doc(kWidth, 100);
    double top = 0;
    for (const ScatterPanel& panel : panels) top = drawPanel(doc, top, panel);
    doc.setHeight(top + 10);
    doc.save(path);
}

}  // namespace host::charts
