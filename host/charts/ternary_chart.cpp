#include "charts/ternary_chart.h"

#include <cmath>

namespace host::charts {
namespace {

constexpr double kSide = 520, kLeft = 70, kTop = 70, kLegendRoom = 160;
const double kHeight = kSide * std::sqrt(3.0) / 2;

// The corners: a at the top, b at the bottom left, c at the bottom right.
struct Corner {
    double x, y;
};
const Corner kA{kLeft + kSide / 2, kTop}, kB{kLeft, kTop + kHeight}, kC{kLeft + kSide, kTop + kHeight};

// The point of the shares (a, b, c), which sum to 1: the barycentre of the corners.
Corner at(double a, double b, double c) {
    return {a * kA.x + b * kB.x + c * kC.x, a * kA.y + b * kB.y + c * kC.y};
}

// The grid lines of one part at 10 %, 20 % ... 90 %, with the percentage at the side
// where the line starts: a on the left side, b on the bottom, c on the right side.
void gridOf(svg::Document& doc, int part) {
    for (int k = 1; k < 10; ++k) {
        const double s = k / 10.0, r = 1 - s;
        double from[3] = {0, 0, 0}, to[3] = {0, 0, 0};
        from[part] = s;
        to[part] = s;
        // Along the line the part keeps its share; the two others share what is left.
        from[(part + 1) % 3] = r;
        to[(part + 2) % 3] = r;
        const Corner p = at(from[0], from[1], from[2]), q = at(to[0], to[1], to[2]);
        doc.line(p.x, p.y, q.x, q.y, "#e0e0e0");
        const std::string label = std::to_string(k * 10);
        if (part == 0) doc.text(p.x - 6, p.y + 4, label, 10, "end", false, 0, "#555");
        if (part == 1) doc.text(p.x, p.y + 16, label, 10, "middle", false, 0, "#555");
        if (part == 2) doc.text(p.x + 6, p.y + 4, label, 10, "start", false, 0, "#555");
    }
}

}  // namespace

svg::Document ternaryChart(const TernaryTexts& texts, const std::vector<TernarySeries>& series) {
    const bool legend = series.size() > 1;
    svg::Document doc(kLeft + kSide + 70 + (legend ? kLegendRoom : 0), kTop + kHeight + 70);
    doc.text(kLeft + kSide / 2, 28, texts.title, 15, "middle", true);
    for (int part = 0; part < 3; ++part) gridOf(doc, part);
    doc.polygon({{kA.x, kA.y}, {kB.x, kB.y}, {kC.x, kC.y}}, "none", 1, "frame");
    doc.polyline({{kA.x, kA.y}, {kB.x, kB.y}, {kC.x, kC.y}, {kA.x, kA.y}}, "#444", 1.5);
    doc.text(kA.x, kA.y - 12, texts.a + " (%)", 13, "middle", true);
    doc.text(kB.x - 8, kB.y + 36, texts.b + " (%)", 13, "start", true);
    doc.text(kC.x + 8, kC.y + 36, texts.c + " (%)", 13, "end", true);
    std::size_t count = 0;
    for (const TernarySeries& s : series) count += s.a.size();
    const bool thinned = count > svg::kMostMarks;
    svg::PixelSieve drawn;
    for (std::size_t s = 0; s < series.size(); ++s)
        for (std::size_t i = 0; i < series[s].a.size(); ++i) {
            const double total = series[s].a[i] + series[s].b[i] + series[s].c[i];
            const Corner p = at(series[s].a[i] / total, series[s].b[i] / total, series[s].c[i] / total);
            if (thinned && !drawn.first(p.x, p.y, s)) continue;
            doc.circle(p.x, p.y, count > 200 ? 2.5 : 3.5, svg::colour(s), "#ffffff", "point");
        }
    if (legend) {
        std::vector<svg::LegendEntry> entries;
        for (std::size_t s = 0; s < series.size(); ++s) entries.push_back({"point", svg::colour(s), series[s].name});
        svg::legend(doc, doc.width() - 20, kTop, entries);
    }
    return doc;
}

}  // namespace host::charts
