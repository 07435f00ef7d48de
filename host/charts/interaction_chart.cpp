/*
 * Draws one line of means per entry of lines across the categories in columns, with a marker at
 * each finite mean. The value range is taken from all lines together before the plot is built, so
 * that they share one axis.
 */
#include "charts/interaction_chart.h"

#include <algorithm>
#include <cmath>

#include "charts/box_chart.h"

namespace host::charts {

double interactionPanel(svg::Document& doc, double x, double top, double width, const InteractionTexts& texts,
                        const std::vector<std::string>& columns, const std::vector<std::string>& lines,
                        const std::vector<std::vector<double>>& means) {
    std::vector<double> all;
    for (const auto& line : means) all.insert(all.end(), line.begin(), line.end());
    const svg::Range values = svg::rangeOf(all, 0.08);
    constexpr double kAreaHeight = 260;
    const double left = x + valueAxisRoom(values, kAreaHeight, !texts.yLabel.empty()), areaTop = top + 34;
    // The right edge stays 30 inside the column whatever room the tick labels take: with x 0,
    // width 600 and left 70, the area is 500 wide.
    svg::Plot plot(doc, left, areaTop, x + width - 30 - left, kAreaHeight,
                   {0.5, static_cast<double>(columns.size()) + 0.5}, values);
    plot.axes(texts.xLabel, texts.yLabel, columns);
    plot.title(texts.title);
    std::vector<svg::LegendEntry> entries;
    for (std::size_t j = 0; j < lines.size() && j < means.size(); ++j) {
        svg::Points points;
        // A mean that is not finite is left out but the others keep their category's position, so
        // the line runs straight across the gap.
        for (std::size_t i = 0; i < columns.size() && i < means[j].size(); ++i)
            if (std::isfinite(means[j][i])) points.emplace_back(plot.px(static_cast<double>(i + 1)), plot.py(means[j][i]));
        doc.polyline(points, svg::colour(j), 2, "curve");
        for (const auto& [px, py] : points) doc.circle(px, py, 4, svg::colour(j), "#ffffff", "point");
        entries.push_back({"line", svg::colour(j), lines[j]});
    }
    return svg::legendBelow(doc, plot, entries) + 12;
}

}  // namespace host::charts
