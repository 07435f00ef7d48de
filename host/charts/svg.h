// SVG charts of the result sheets, written by hand: the charts need lines, boxes, marks
// and text, which plain SVG elements give without a plotting runtime, a script or any
// external resource in the file. A chart is a Document holding one or more plots
// stacked top to bottom; a Plot maps data coordinates to its rectangle and draws its
// axes with ticks. Texts are UTF-8 and escaped here.
//
// Elements that tests check carry a class: "frame" (the rectangle of a plot's data
// area), "box" (one box plot), "bar" (a histogram class), "curve" (a data line), "step"
// (a survival curve), "roc" (a ROC curve), "band" (a confidence band), "point" (a data mark), "merge" (a
// dendrogram link), "circle" (the correlation circle), "legend".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace host::svg {

// Text with &, <, > and quotes escaped for XML.
std::string escaped(const std::string& text);

// Tick values covering [lo, hi] in about `count` steps of 1, 2 or 5 times a power of
// ten; lo == hi gives a range around the value.
std::vector<double> ticks(double lo, double hi, int count = 6);

// A tick value as a French reader writes it ("0,25", "1 500", "-3"), with the
// decimals its step needs.
std::string tickLabel(double value, double step);

// The k-th colour of the series palette (eight colours a colour-blind reader tells apart).
const char* colour(std::size_t k);

// Width in pixels of a text at a font size, for laying out labels without overlaps.
double textWidth(const std::string& text, double size);

using Points = std::vector<std::pair<double, double>>;

class Document {
public:
    Document(double width, double height);
    double width() const { return width_; }
    double height() const { return height_; }
    // Grows the drawing downwards (for a chart whose panels are known one by one).
    void setHeight(double height) { height_ = height; }

    void line(double x1, double y1, double x2, double y2, const std::string& stroke, double width = 1,
              const std::string& dash = "", const std::string& cls = "");
    void rect(double x, double y, double w, double h, const std::string& fill, const std::string& stroke,
              const std::string& cls = "", double opacity = 1);
    void circle(double cx, double cy, double r, const std::string& fill, const std::string& stroke,
                const std::string& cls = "");
    void polyline(const Points& points, const std::string& stroke, double width = 1.5, const std::string& cls = "",
                  const std::string& dash = "");
    void polygon(const Points& points, const std::string& fill, double opacity, const std::string& cls = "");
    // anchor: "start", "middle" or "end"; rotate in degrees about (x, y).
    void text(double x, double y, const std::string& text, double size = 12, const std::string& anchor = "start",
              bool bold = false, double rotate = 0, const std::string& fill = "#222");
    // A group of elements under one class (a box plot, a legend), closed by close().
    void open(const std::string& cls);
    void close();

    std::string str() const;
    // Writes the document to a new file beside path, renamed over it once whole: a
    // failed write keeps the old file. Throws runtime_error when it cannot be written.
    void save(const std::string& path) const;

private:
    double width_, height_;
    std::string body_;
    int depth_ = 0;
};

// A chart of many points draws one mark per pixel and series: the others would hide
// under it, and a sheet of a million rows would give a file of hundreds of megabytes.
// Beyond kMostMarks points, a chart asks first() before each mark.
inline constexpr std::size_t kMostMarks = 20000;
class PixelSieve {
public:
    // True the first time a mark of that series falls on the pixel of (x, y).
    bool first(double x, double y, std::size_t series = 0);

private:
    std::unordered_set<uint64_t> seen_;
};

struct Range {
    double lo, hi;
};

// The range of the values, widened by a margin of `pad` of its span on each side (and
// to a unit around a single value); non-finite values are left out.
Range rangeOf(const std::vector<double>& values, double pad = 0.05);
Range merged(Range a, Range b);

class Plot {
public:
    // The data area is the rectangle (x, y, w, h) of the document; axes, ticks and their
    // labels are drawn outside it, on the left and below, so leave room for them.
    Plot(Document& doc, double x, double y, double w, double h, Range xRange, Range yRange);
    double px(double x) const;
    double py(double y) const;
    double left() const { return x_; }
    double top() const { return y_; }
    double width() const { return w_; }
    double height() const { return h_; }
    Range xRange() const { return xr_; }
    Range yRange() const { return yr_; }

    // The frame, light grid lines at the ticks, tick marks and labels on both axes, the
    // axis labels below and on the left. With categories, the x axis shows those names
    // at 1, 2, ... instead of ticks (the x range should then be [0.5, k + 0.5]).
    void axes(const std::string& xLabel, const std::string& yLabel, const std::vector<std::string>& categories = {});
    // A title centred above the data area.
    void title(const std::string& text);

private:
    Document& doc_;
    double x_, y_, w_, h_;
    Range xr_, yr_;
};

// One entry of a legend: a swatch of a kind ("line", "dash", "box", "point", "ring" (a
// point with a black rim), "band", "mark") in a colour, and its label.
struct LegendEntry {
    std::string kind, colour, label;
};
// Draws a legend in a framed box with its top-right corner at (right, top); returns its
// height. A legend never goes over a data area: it would hide the marks under it.
double legend(Document& doc, double right, double top, const std::vector<LegendEntry>& entries);

// How far below a data area the x axis's title leaves room for a legend.
inline constexpr double kBelowAxisTitle = 48;
// The legend under the plot's x axis title, flush with the plot's right side; returns
// the bottom of the legend (that of the axis title with no entries).
double legendBelow(Document& doc, const Plot& plot, const std::vector<LegendEntry>& entries);

}  // namespace host::svg
