#include "charts/survival_chart.h"

#include <algorithm>
#include <cmath>

namespace host::charts {
namespace {

// The survival just after each censored time: that of the last row at or before it (1
// before the first), in one sweep of the rows over the sorted times.
std::vector<std::pair<double, double>> censoredMarks(const SurvivalCurve& curve) {
    std::vector<double> times;
    for (double t : curve.censored)
        if (std::isfinite(t)) times.push_back(t);
    std::sort(times.begin(), times.end());
    std::vector<std::pair<double, double>> marks;
    double s = 1;
    std::size_t r = 0;
    const std::size_t rows = std::min(curve.times.size(), curve.survival.size());
    for (double t : times) {
        for (; r < rows && curve.times[r] <= t; ++r)
            if (std::isfinite(curve.survival[r])) s = std::min(s, curve.survival[r]);
        marks.emplace_back(t, s);
    }
    return marks;
}

// Appends a corner of the steps; a corner in line with the two before it (tied times, a
// level that goes on) replaces the last, so that a large table draws only its corners.
void addCorner(svg::Points& points, double x, double y) {
    const std::size_t n = points.size();
    if (n >= 2) {
        const auto& [x0, y0] = points[n - 2];
        const auto& [x1, y1] = points[n - 1];
        if ((std::fabs(x0 - x1) < 0.01 && std::fabs(x1 - x) < 0.01) || (std::fabs(y0 - y1) < 0.01 && std::fabs(y1 - y) < 0.01)) {
            points[n - 1] = {x, y};
            return;
        }
    }
    points.emplace_back(x, y);
}

}  // namespace

void drawSurvivalChart(const std::string& path, const SurvivalTexts& texts, const std::vector<SurvivalCurve>& curves) {
    constexpr double kLeft = 90, kTop = 48, kWidth = 590, kHeight = 400;
    svg::Document doc(720, kTop + kHeight + 60);
    double last = 0;
    for (const auto& c : curves) {
        last = std::max(last, c.end);
        for (double t : c.times)
            if (std::isfinite(t)) last = std::max(last, t);
    }
    svg::Plot plot(doc, kLeft, kTop, kWidth, kHeight, {0, last > 0 ? last * 1.02 : 1}, {0, 1.04});
    plot.axes(texts.xLabel, texts.yLabel);
    // A long title is set smaller so that it stays within the drawing.
    const double size = std::min(14.0, 14.0 * (doc.width() - 20) / (svg::textWidth(texts.title, 14) * 1.12));
    doc.text(doc.width() / 2, kTop - 14, texts.title, size, "middle", true);
    std::vector<svg::LegendEntry> entries;
    bool censored = false;
    for (std::size_t g = 0; g < curves.size(); ++g) {
        const SurvivalCurve& c = curves[g];
        // Steps: level until each row's time, then down to its survival.
        svg::Points points{{plot.px(0), plot.py(1)}};
        double level = 1, at = 0;
        for (std::size_t r = 0; r < c.times.size() && r < c.survival.size(); ++r) {
            if (!std::isfinite(c.times[r]) || !std::isfinite(c.survival[r])) continue;
            at = std::max(at, c.times[r]);
            const double next = std::min(level, c.survival[r]);
            addCorner(points, plot.px(at), plot.py(level));
            addCorner(points, plot.px(at), plot.py(next));
            level = next;
        }
        if (c.end > at) addCorner(points, plot.px(c.end), plot.py(level));
        doc.polyline(points, svg::colour(g), 2, "step");
        // One tick per place: subjects censored at the same point of the curve share it.
        double lastX = -1, lastY = -1;
        for (const auto& [t, s] : censoredMarks(c)) {
            const double x = plot.px(t), y = plot.py(s);
            if (std::fabs(x - lastX) < 0.5 && std::fabs(y - lastY) < 0.5) continue;
            doc.line(x, y - 5, x, y + 5, svg::colour(g), 1.5);
            lastX = x;
            lastY = y;
            censored = true;
        }
        entries.push_back({"line", svg::colour(g), c.name});
    }
    if (censored) entries.push_back({"mark", "#444", texts.censored});
    doc.setHeight(svg::legendBelow(doc, plot, entries) + 12);
    doc.save(path);
}

}  // namespace host::charts
