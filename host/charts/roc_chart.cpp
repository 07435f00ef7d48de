#include "charts/roc_chart.h"

#include <algorithm>
#include <cmath>

namespace host::charts {

void drawRocChart(const std::string& path, const RocTexts& texts, const std::vector<RocCurve>& curves) {
    // A square data area: the diagonal reads at 45 degrees.
    constexpr double kLeft = 150, kTop = 44, kSide = 440;
    svg::Document doc(720, kTop + kSide + 60);
    svg::Plot plot(doc, kLeft, kTop, kSide, kSide, {0, 1}, {0, 1});
    plot.axes(texts.xLabel, texts.yLabel);
    plot.title(texts.title);
    doc.line(plot.px(0), plot.py(0), plot.px(1), plot.py(1), "#888", 1, "5 4");
    std::vector<svg::LegendEntry> entries;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        // A point within a fraction of a pixel of the last one drawn adds nothing, except
        // the last, (1, 1).
        svg::Points points;
        const std::size_t n = std::min(curves[c].fpr.size(), curves[c].tpr.size());
        for (std::size_t i = 0; i < n; ++i) {
            const double x = plot.px(curves[c].fpr[i]), y = plot.py(curves[c].tpr[i]);
            if (!points.empty() && i + 1 < n && std::fabs(x - points.back().first) < 0.2 && std::fabs(y - points.back().second) < 0.2)
                continue;
            points.emplace_back(x, y);
        }
        doc.polyline(points, svg::colour(c), 2, "roc");
        entries.push_back({"line", svg::colour(c), curves[c].label});
    }
    entries.push_back({"dash", "#888", texts.chance});
    doc.setHeight(svg::legendBelow(doc, plot, entries) + 12);
    doc.save(path);
}

}  // namespace host::charts
