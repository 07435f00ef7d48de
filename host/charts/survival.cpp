/*
 * Draws a step curve per group in one plot, with a tick at each finite censored time, and saves it
 * as SVG. The curves share an x range reaching the latest time found in the groups. The rows give
 * the steps, while the ticks look their height up again through survivalAt; the legend comes last
 * and covers what lies under it.
 */
#include "survival.h"

#include <algorithm>
#include <cmath>

namespace host::charts {
namespace {

// The survival just after time t: the last row at or before t (1 before the first).
double survivalAt(const SurvivalCurve& curve, double t) {
    // The scan stops at the first time beyond t, so it relies on ascending times. With survival
    // 0.8 from 2 and 0.5 from 5, t = 1 gives 1, t = 2 gives 0.8 and t = 7 gives 0.5.
    double s = 1;
    for (std::size_t r = 0; r < curve.times.size() && r < curve.survival.size() && curve.times[r] <= t; ++r)
        if (std::isfinite(curve.survival[r])) s = curve.survival[r];
    return s;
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
    for (std::size_t g = 0; g < curves.size(); ++g) {
        const SurvivalCurve& c = curves[g];
        // Steps: level until each row's time, then down to its survival.
        svg::Points points{{plot.px(0), plot.py(1)}};
        // at can only grow and level only fall, so a row out of order cannot turn the curve back
        // or up. A first row (2, 0.8) adds the corners (2, 1) and (2, 0.8).
        double level = 1, at = 0;
        for (std::size_t r = 0; r < c.times.size() && r < c.survival.size(); ++r) {
            if (!std::isfinite(c.times[r]) || !std::isfinite(c.survival[r])) continue;
            at = std::max(at, c.times[r]);
            const double next = std::min(level, c.survival[r]);
            points.emplace_back(plot.px(at), plot.py(level));
            points.emplace_back(plot.px(at), plot.py(next));
            level = next;
        }
        // Observation went on after the last row, so the level is carried on to its end.
        if (c.end > at) points.emplace_back(plot.px(c.end), plot.py(level));
        doc.polyline(points, svg::colour(g), 2, "step");
        for (double t : c.censored) {
            if (!std::isfinite(t)) continue;
            const double x = plot.px(t), y = plot.py(std::min(1.0, survivalAt(c, t)));
            doc.line(x, y - 5, x, y + 5, svg::colour(g), 1.5);
        }
        entries.push_back({"line", svg::colour(g), c.name});
    }
    // One grey entry serves the ticks of the whole chart, which are drawn in their curves'
    // colours.
    entries.push_back({"mark", "#444", texts.censored});
    svg::legend(doc, plot.left() + plot.width() - 8, plot.top() + 8, entries);
    doc.save(path);
}

}  // namespace host::charts
