#include "charts/dendrogram_chart.h"

#include <algorithm>

namespace host::charts {
namespace {
constexpr std::size_t kMostLabels = 120;
}

void drawDendrogram(const std::string& path, const DendrogramTexts& texts, const std::vector<std::string>& leaves,
                    const std::vector<int>& leafOf, const std::vector<Merge>& merges) {
    const std::size_t n = leaves.size();
    // Leaf names run downwards below the axis; the room they need sets the height.
    const bool named = n <= kMostLabels;
    const double size = n <= 60 ? 10 : 8;
    double longest = 0;
    if (named)
        for (const auto& name : leaves) longest = std::max(longest, svg::textWidth(name, size));
    longest = std::min(longest, 160.0);
    const double plotTop = 44, plotHeight = 420, left = 90, width = 600;
    svg::Document doc(720, plotTop + plotHeight + longest + 24);
    double top = 0;
    for (const auto& m : merges) top = std::max(top, m.height);
    svg::Plot plot(doc, left, plotTop, width, plotHeight, {0.5, static_cast<double>(n) + 0.5}, {0, top * 1.05});
    // Categories without names: tick marks at the leaves only, names drawn below.
    plot.axes("", texts.heightLabel, std::vector<std::string>(n, ""));
    plot.title(texts.title);
    // Where each node stands: a leaf at its position and height 0, a union at its own.
    const auto at = [&](int node) -> std::pair<double, double> {
        if (node >= 0 && static_cast<std::size_t>(node) < n)
            return {static_cast<double>(leafOf[static_cast<std::size_t>(node)]), 0.0};
        const auto k = static_cast<std::size_t>(node) - n;
        if (node < 0 || k >= merges.size()) return {0.0, 0.0};
        return {merges[k].x, merges[k].height};
    };
    for (const auto& m : merges) {
        const auto [x1, y1] = at(m.first);
        const auto [x2, y2] = at(m.second);
        doc.polyline({{plot.px(x1), plot.py(y1)},
                      {plot.px(x1), plot.py(m.height)},
                      {plot.px(x2), plot.py(m.height)},
                      {plot.px(x2), plot.py(y2)}},
                     svg::colour(0), 1.3, "merge");
    }
    if (named)
        for (std::size_t k = 0; k < n; ++k) {
            const double x = plot.px(static_cast<double>(k + 1)) + size * 0.35;
            doc.text(x, plotTop + plotHeight + 8, leaves[k], size, "end", false, -90);
        }
    doc.save(path);
}

}  // namespace host::charts
