#include "charts/histogram_chart.h"

#include <algorithm>

#include "charts/box_chart.h"

namespace host::charts {

double histogramPanel(svg::Document& doc, double x, double top, double width, const HistogramTexts& texts,
                      const std::vector<double>& lower, const std::vector<double>& upper,
                      const std::vector<int32_t>& counts) {
    const std::size_t k = std::min({lower.size(), upper.size(), counts.size()});
    int64_t total = 0;
    int32_t tallest = 0;
    for (std::size_t j = 0; j < k; ++j) {
        total += std::max(0, counts[j]);
        tallest = std::max(tallest, counts[j]);
    }
    std::vector<double> span;
    for (std::size_t j = 0; j < k; ++j) span.insert(span.end(), {lower[j], upper[j]});
    const double areaHeight = 230;
    const svg::Range countRange{0, std::max(1.0, tallest * 1.1)};
    const double left = x + valueAxisRoom(countRange, areaHeight, !texts.countAxis.empty()), areaTop = top + 34;
    const double areaWidth = width - (left - x) - 84;
    svg::Plot plot(doc, left, areaTop, areaWidth, areaHeight, svg::rangeOf(span, 0.03), countRange);
    plot.axes(texts.boundsAxis, texts.countAxis);
    plot.title(texts.title);

    const char* const barFill = svg::colour(5);
    const char* const cumulatedLine = svg::colour(1);
    // A class without width (a series of one value) still shows as a thin bar.
    for (std::size_t j = 0; j < k; ++j) {
        const double from = plot.px(lower[j]), to = plot.px(upper[j]);
        const double w = std::max(4.0, to - from), at = (from + to - w) / 2;
        doc.rect(at, plot.py(counts[j]), w, plot.py(0) - plot.py(counts[j]), barFill, "#333333", "bar", 0.8);
    }

    // The cumulated proportions share the data area, 0 at its foot and 1 at the height
    // of the count axis's top, with ticks and labels on the right.
    const auto cumulatedY = [&](double share) { return plot.top() + plot.height() * (1 - share); };
    svg::Points cumulated{{plot.px(k > 0 ? lower[0] : 0), cumulatedY(0)}};
    int64_t running = 0;
    for (std::size_t j = 0; j < k; ++j) {
        running += std::max(0, counts[j]);
        cumulated.emplace_back(plot.px(upper[j]), cumulatedY(total > 0 ? static_cast<double>(running) / static_cast<double>(total) : 0));
    }
    doc.polyline(cumulated, cumulatedLine, 2, "curve");
    const double right = plot.left() + plot.width();
    for (double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        doc.line(right, cumulatedY(share), right + 4, cumulatedY(share), "#444");
        doc.text(right + 7, cumulatedY(share) + 4, svg::tickLabel(share, 0.25), 11);
    }
    doc.text(right + 50, plot.top() + plot.height() / 2, texts.cumulatedLegend, 12, "middle", false, 90);

    // The legend goes under the axis label, clear of the bars and of the curve.
    const std::vector<svg::LegendEntry> entries{{"box", barFill, texts.countLegend},
                                                {"line", cumulatedLine, texts.cumulatedLegend}};
    const double legendTop = areaTop + areaHeight + 48;
    return legendTop + svg::legend(doc, plot.left() + plot.width(), legendTop, entries) + 12;
}

}  // namespace host::charts
