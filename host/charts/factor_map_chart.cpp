#include "charts/factor_map_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

namespace host::charts {
namespace {

constexpr double kLeft = 90, kWidth = 590, kTitleRoom = 40, kAxisRoom = 60;
constexpr double kLabelSize = 10;
// Labels are left out when a map holds more points than a reader can tell apart.
constexpr std::size_t kMostLabels = 60;

struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
};

// Places labels beside their points, trying the right, the left, above and below, and
// leaves out a label that would run into another label, a mark or the frame.
class LabelPlacer {
public:
    LabelPlacer(svg::Document& doc, const svg::Plot& plot) : doc_(doc), plot_(plot) {}
    void mark(double x, double y, double r) { taken_.push_back({x - r, y - r, x + r, y + r}); }
    // Draws the label at (x, y) with its anchor when it fits there; false when it does not.
    bool tryAt(double x, double y, const std::string& text, const char* anchor, const std::string& colour) {
        const double w = svg::textWidth(text, kLabelSize), h = kLabelSize;
        const std::string a = anchor;
        const double left = a == "start" ? x : a == "end" ? x - w : x - w / 2;
        const Box box{left, y - h + 1, left + w, y + 2};
        if (box.x0 < plot_.left() || box.x1 > plot_.left() + plot_.width() || box.y0 < plot_.top() ||
            box.y1 > plot_.top() + plot_.height())
            return false;
        if (std::any_of(taken_.begin(), taken_.end(), [&](const Box& b) { return b.meets(box); })) return false;
        taken_.push_back(box);
        doc_.text(x, y, text, kLabelSize, anchor, false, 0, colour);
        return true;
    }
    // Beside the point: on the right, the left, above, below, then the corners.
    void place(double x, double y, const std::string& text, const std::string& colour) {
        const struct {
            double dx, dy;
            const char* anchor;
        } spots[] = {{5, 4, "start"}, {-5, 4, "end"}, {0, -6, "middle"}, {0, 13, "middle"},
                     {5, -5, "start"}, {-5, -5, "end"}, {5, 12, "start"}, {-5, 12, "end"}};
        for (const auto& s : spots)
            if (tryAt(x + s.dx, y + s.dy, text, s.anchor, colour)) return;
    }

private:
    svg::Document& doc_;
    const svg::Plot& plot_;
    std::vector<Box> taken_;
};

// Ranges of x and y with the same scale on both axes for a w x h area.
void sameScale(svg::Range& xr, svg::Range& yr, double w, double h) {
    const double perPixel = std::max((xr.hi - xr.lo) / w, (yr.hi - yr.lo) / h);
    const double xc = (xr.lo + xr.hi) / 2, yc = (yr.lo + yr.hi) / 2;
    xr = {xc - perPixel * w / 2, xc + perPixel * w / 2};
    yr = {yc - perPixel * h / 2, yc + perPixel * h / 2};
}

void originLines(svg::Document& doc, const svg::Plot& plot) {
    const svg::Range xr = plot.xRange(), yr = plot.yRange();
    if (xr.lo < 0 && xr.hi > 0) doc.line(plot.px(0), plot.top(), plot.px(0), plot.top() + plot.height(), "#888", 1, "4 3");
    if (yr.lo < 0 && yr.hi > 0) doc.line(plot.left(), plot.py(0), plot.left() + plot.width(), plot.py(0), "#888", 1, "4 3");
}

}  // namespace

std::string percentText(double percent) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::isfinite(percent) ? percent : 0.0);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

double factorMap(svg::Document& doc, double top, const MapTexts& texts, const std::vector<MapSeries>& series,
                 bool equalScale) {
    std::vector<double> xs, ys;
    std::size_t count = 0;
    for (const auto& s : series) {
        xs.insert(xs.end(), s.x.begin(), s.x.end());
        ys.insert(ys.end(), s.y.begin(), s.y.end());
        count += s.x.size();
    }
    const double h = 440;
    svg::Range xr = svg::rangeOf(xs, 0.08), yr = svg::rangeOf(ys, 0.08);
    if (equalScale) sameScale(xr, yr, kWidth, h);
    svg::Plot plot(doc, kLeft, top + kTitleRoom, kWidth, h, xr, yr);
    plot.axes(texts.xLabel, texts.yLabel);
    plot.title(texts.title);
    originLines(doc, plot);
    LabelPlacer labels(doc, plot);
    const double r = count > 200 ? 2.5 : 3.5;
    // A map of many points draws one mark per pixel and series: the others would hide
    // under it.
    const bool thinned = count > svg::kMostMarks;
    svg::PixelSieve drawn;
    for (std::size_t s = 0; s < series.size(); ++s)
        for (std::size_t i = 0; i < series[s].x.size() && i < series[s].y.size(); ++i) {
            const double x = plot.px(series[s].x[i]), y = plot.py(series[s].y[i]);
            if (thinned && !drawn.first(x, y, s)) continue;
            doc.circle(x, y, r, svg::colour(s), "#ffffff", "point");
            if (count <= kMostLabels) labels.mark(x, y, r);
        }
    if (count <= kMostLabels)
        for (std::size_t s = 0; s < series.size(); ++s)
            for (std::size_t i = 0; i < series[s].labels.size() && i < series[s].x.size(); ++i)
                labels.place(plot.px(series[s].x[i]), plot.py(series[s].y[i]), series[s].labels[i], svg::colour(s));
    bool centred = false;
    for (std::size_t s = 0; s < series.size(); ++s)
        if (series[s].centre.size() == 2) {
            const double x = plot.px(series[s].centre[0]), y = plot.py(series[s].centre[1]);
            doc.rect(x - 6, y - 6, 12, 12, svg::colour(s), "#000000");
            centred = true;
        }
    if (series.size() > 1) {
        std::vector<svg::LegendEntry> entries;
        for (std::size_t s = 0; s < series.size(); ++s) entries.push_back({"point", svg::colour(s), series[s].name});
        if (centred && !texts.centre.empty()) entries.push_back({"box", "#888888", texts.centre});
        return svg::legendBelow(doc, plot, entries) + 14 - top;
    }
    return kTitleRoom + h + kAxisRoom;
}

double correlationCircle(svg::Document& doc, double top, const MapTexts& texts, const std::vector<std::string>& names,
                         const std::vector<double>& x, const std::vector<double>& y) {
    const double h = 440;
    svg::Range xr{-1.15, 1.15}, yr{-1.15, 1.15};
    sameScale(xr, yr, kWidth, h);
    svg::Plot plot(doc, kLeft, top + kTitleRoom, kWidth, h, xr, yr);
    plot.axes(texts.xLabel, texts.yLabel);
    plot.title(texts.title);
    originLines(doc, plot);
    const double cx = plot.px(0), cy = plot.py(0), radius = plot.px(1) - cx;
    doc.circle(cx, cy, radius, "none", "#444", "circle");
    LabelPlacer labels(doc, plot);
    for (std::size_t j = 0; j < x.size() && j < y.size(); ++j) {
        const double ex = plot.px(x[j]), ey = plot.py(y[j]);
        doc.line(cx, cy, ex, ey, svg::colour(0), 1.5);
        // The arrow head: two short strokes back from the tip.
        const double angle = std::atan2(ey - cy, ex - cx);
        for (double side : {-0.45, 0.45})
            doc.line(ex, ey, ex - 9 * std::cos(angle + side), ey - 9 * std::sin(angle + side), svg::colour(0), 1.5);
        labels.mark(ex, ey, 2);
    }
    for (std::size_t j = 0; j < names.size() && j < x.size(); ++j) {
        // The label goes beyond the tip, on the side the arrow points to.
        const double ex = plot.px(x[j]), ey = plot.py(y[j]);
        const double length = std::max(1e-9, std::hypot(ex - cx, ey - cy));
        const double ux = (ex - cx) / length, uy = (ey - cy) / length;
        // Beyond the tip first, then a line above or below it when a neighbour took that place.
        bool placed = false;
        for (double dy : {4.0, -8.0, 16.0, -20.0, 28.0})
            if (!placed) placed = labels.tryAt(ex + 12 * ux, ey + 12 * uy + dy, names[j], ux >= 0 ? "start" : "end", "#222");
        if (!placed) labels.place(ex, ey, names[j], "#222");
    }
    return kTitleRoom + h + kAxisRoom;
}

double axisMap(svg::Document& doc, double top, const MapTexts& texts, const std::vector<MapSeries>& groups) {
    std::vector<double> ys;
    std::vector<std::string> names;
    for (const auto& g : groups) {
        ys.insert(ys.end(), g.y.begin(), g.y.end());
        names.push_back(g.name);
    }
    const double h = 400;
    svg::Range yr = svg::rangeOf(ys, 0.06);
    svg::Plot plot(doc, kLeft, top + kTitleRoom, kWidth, h, {0.5, static_cast<double>(groups.size()) + 0.5}, yr);
    plot.axes(texts.xLabel, texts.yLabel, names);
    plot.title(texts.title);
    const double column = kWidth / static_cast<double>(std::max<std::size_t>(1, groups.size()));
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t i = 0; i < groups[g].y.size(); ++i) {
            // A fixed spread across the column, so that equal values stay visible.
            const double spread = (static_cast<double>((i * 37) % 101) / 100.0 - 0.5) * column * 0.5;
            doc.circle(plot.px(static_cast<double>(g + 1)) + spread, plot.py(groups[g].y[i]), 3.5, svg::colour(g),
                       "#ffffff", "point");
        }
    // Each group's centre: a bar across its column.
    std::vector<svg::LegendEntry> entries;
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (!groups[g].centre.empty()) {
            const double x = plot.px(static_cast<double>(g + 1)), y = plot.py(groups[g].centre.back());
            doc.line(x - column * 0.35, y, x + column * 0.35, y, "#000000", 2.5);
            if (entries.empty() && !texts.centre.empty()) entries.push_back({"line", "#000000", texts.centre});
        }
    if (!entries.empty()) return svg::legendBelow(doc, plot, entries) + 14 - top;
    return kTitleRoom + h + kAxisRoom;
}

}  // namespace host::charts
