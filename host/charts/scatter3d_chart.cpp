#include "charts/scatter3d_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace host::charts {
namespace {

constexpr double kWidth = 680, kHeight = 600, kLegendRoom = 180;
// The observer turns 35 degrees about the vertical axis and looks 25 degrees down.
const double kTurn = 35 * std::numbers::pi / 180, kTilt = 25 * std::numbers::pi / 180;
constexpr double kScale = 150, kDistance = 6;  // the box spans [-1, 1] on each axis
// The centre of the box on the page: the top back corner stays below the title, the
// bottom front corner and its axes' labels above the bottom.
constexpr double kCentreY = 275;

struct Projected {
    double x, y, depth;
};

// The unit box coordinates (each in [-1, 1], z up) seen by the observer.
Projected project(double x, double y, double z) {
    const double xr = x * std::cos(kTurn) - y * std::sin(kTurn);
    const double yr = x * std::sin(kTurn) + y * std::cos(kTurn);
    // Seen from above, the far side of the floor rises on the page and the top comes nearer.
    const double up = z * std::cos(kTilt) + yr * std::sin(kTilt);
    const double depth = yr * std::cos(kTilt) - z * std::sin(kTilt);
    const double f = kDistance / (kDistance + depth);
    return {kWidth / 2 + kScale * xr * f, kCentreY - kScale * up * f, depth};
}

// Where a value of a range sits on its axis of the unit box.
double unit(double v, const svg::Range& r) { return r.hi > r.lo ? 2 * (v - r.lo) / (r.hi - r.lo) - 1 : 0; }

using Axis = std::array<double, 3>;

void edge(svg::Document& doc, const Axis& p, const Axis& q, const std::string& stroke, double width = 1) {
    const Projected a = project(p[0], p[1], p[2]), b = project(q[0], q[1], q[2]);
    doc.line(a.x, a.y, b.x, b.y, stroke, width);
}

// The back walls of the box (x = 1 and y = 1, the farther from the observer) and its
// floor, gridded at the ticks.
void walls(svg::Document& doc, const std::array<svg::Range, 3>& range) {
    for (int axis = 0; axis < 3; ++axis)
        for (double t : svg::ticks(range[static_cast<std::size_t>(axis)].lo, range[static_cast<std::size_t>(axis)].hi, 5)) {
            const double u = unit(t, range[static_cast<std::size_t>(axis)]);
            if (u < -1 || u > 1) continue;
            if (axis == 0) { edge(doc, {u, -1, -1}, {u, 1, -1}, "#e4e4e4"); edge(doc, {u, 1, -1}, {u, 1, 1}, "#e4e4e4"); }
            if (axis == 1) { edge(doc, {-1, u, -1}, {1, u, -1}, "#e4e4e4"); edge(doc, {1, u, -1}, {1, u, 1}, "#e4e4e4"); }
            if (axis == 2) { edge(doc, {1, -1, u}, {1, 1, u}, "#e4e4e4"); edge(doc, {-1, 1, u}, {1, 1, u}, "#e4e4e4"); }
        }
    const Axis corners[] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}};
    for (int k = 0; k < 4; ++k) edge(doc, corners[k], corners[(k + 1) % 4], "#999");
    for (const Axis& corner : {Axis{1, -1, -1}, Axis{1, 1, -1}, Axis{-1, 1, -1}})
        edge(doc, corner, {corner[0], corner[1], 1}, "#999");
    edge(doc, {1, -1, 1}, {1, 1, 1}, "#999");
    edge(doc, {-1, 1, 1}, {1, 1, 1}, "#999");
}

// One axis along a front edge of the box, with its ticks, their labels and its name.
void axisOf(svg::Document& doc, const svg::Range& r, const Axis& from, const Axis& to, const Axis& out,
            const std::string& name) {
    edge(doc, from, to, "#333", 1.5);
    const std::vector<double> ticks = svg::ticks(r.lo, r.hi, 5);
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1;
    const auto along = [&](double u, double push) {
        const double s = (u + 1) / 2;
        return project(from[0] + s * (to[0] - from[0]) + push * out[0], from[1] + s * (to[1] - from[1]) + push * out[1],
                       from[2] + s * (to[2] - from[2]) + push * out[2]);
    };
    for (double t : ticks) {
        const double u = unit(t, r);
        if (u < -1 || u > 1) continue;
        const Projected a = along(u, 0), b = along(u, 0.05), label = along(u, 0.16);
        doc.line(a.x, a.y, b.x, b.y, "#333");
        doc.text(label.x, label.y + 4, svg::tickLabel(t, step), 10, "middle", false, 0, "#444");
    }
    const Projected title = along(0, 0.42);
    doc.text(title.x, title.y + 4, name, 13, "middle", true);
}

struct Mark {
    Projected at, floor;
    std::size_t series;
};

}  // namespace

svg::Document scatter3dChart(const Scatter3dTexts& texts, const std::vector<Scatter3dSeries>& series) {
    std::vector<double> xs, ys, zs;
    for (const Scatter3dSeries& s : series) {
        xs.insert(xs.end(), s.x.begin(), s.x.end());
        ys.insert(ys.end(), s.y.begin(), s.y.end());
        zs.insert(zs.end(), s.z.begin(), s.z.end());
    }
    const std::array<svg::Range, 3> range{svg::rangeOf(xs, 0.02), svg::rangeOf(ys, 0.02), svg::rangeOf(zs, 0.02)};
    const bool legend = series.size() > 1;
    svg::Document doc(kWidth + (legend ? kLegendRoom : 0), kHeight);
    doc.text(kWidth / 2, 28, texts.title, 15, "middle", true);
    walls(doc, range);
    axisOf(doc, range[0], {-1, -1, -1}, {1, -1, -1}, {0, -1, 0}, texts.x);
    axisOf(doc, range[1], {-1, -1, -1}, {-1, 1, -1}, {-1, 0, 0}, texts.y);
    axisOf(doc, range[2], {-1, 1, -1}, {-1, 1, 1}, {-0.7, 0.7, 0}, texts.z);
    std::vector<Mark> marks;
    for (std::size_t s = 0; s < series.size(); ++s)
        for (std::size_t i = 0; i < series[s].x.size(); ++i) {
            const double x = unit(series[s].x[i], range[0]), y = unit(series[s].y[i], range[1]);
            marks.push_back({project(x, y, unit(series[s].z[i], range[2])), project(x, y, -1), s});
        }
    // The farthest first, so that a nearer point covers a farther one.
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.at.depth > b.at.depth; });
    const bool thinned = marks.size() > svg::kMostMarks;
    svg::PixelSieve drawn;
    for (const Mark& m : marks) {
        if (thinned && !drawn.first(m.at.x, m.at.y, m.series)) continue;
        if (!thinned) doc.line(m.floor.x, m.floor.y, m.at.x, m.at.y, "#bbbbbb", 0.8);
        doc.circle(m.at.x, m.at.y, marks.size() > 200 ? 2.5 : 3.5, svg::colour(m.series), "#ffffff", "point");
    }
    if (legend) {
        std::vector<svg::LegendEntry> entries;
        for (std::size_t s = 0; s < series.size(); ++s) entries.push_back({"point", svg::colour(s), series[s].name});
        svg::legend(doc, doc.width() - 20, 60, entries);
    }
    return doc;
}

}  // namespace host::charts
