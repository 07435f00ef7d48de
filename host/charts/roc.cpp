#include "roc.h"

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
        svg::Points points;
        for (std::size_t i = 0; i < curves[c].fpr.size() && i < curves[c].tpr.size(); ++i)
            points.emplace_back(plot.px(curves[c].fpr[i]), plot.py(curves[c].tpr[i]));
        doc.polyline(points, svg::colour(c), 2, "roc");
        entries.push_back({"line", svg::colour(c), curves[c].label});
    }
    entries.push_back({"line", "#888", texts.chance});
    // Below the curves, in the corner the curves of a useful test leave free.
    const double height = static_cast<double>(entries.size()) * 17 + 8;
    svg::legend(doc, plot.left() + plot.width() - 8, plot.top() + plot.height() - height - 8, entries);
    doc.save(path);
}

}  // namespace host::charts
