/*
 * Builds SVG drawings as text and lays out plots on them. Document appends elements to one string,
 * and their order is the painting order: a later element covers an earlier one. Plot maps data
 * values to pixels inside its rectangle and draws its axes through the Document it was given, with
 * positions from ticks and wording from tickLabel. rangeOf turns data into the ranges a Plot
 * takes, PixelSieve tells a chart which marks would repeat a pixel, and the legends are drawn once
 * the plot's place is known. Saving comes last, because it writes the text gathered so far.
 */
#include "messages.h"
#include "charts/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "io/files.h"
#include "sheet/text_layout.h"

namespace host::svg {
namespace {

// Two decimals are printed first, so that trimming zeros stops at the point and spares those of
// the integer part: 100.00 gives 100, 12.50 gives 12.5, and -0.001 gives 0. A value that is not
// finite becomes 0, as SVG has no number for it.
std::string fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", std::isfinite(v) ? v : 0.0);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// An empty value leaves the attribute out, which is how callers ask for no class, dash or stroke.
std::string attr(const char* name, const std::string& value) {
    return value.empty() ? std::string{} : std::string(" ") + name + "=\"" + escaped(value) + "\"";
}

std::string pointList(const Points& points) {
    std::string s;
    for (const auto& [x, y] : points) {
        if (!s.empty()) s += ' ';
        s += fixed(x) + ',' + fixed(y);
    }
    return s;
}

}  // namespace

// Works byte by byte. The cast to unsigned lets the bytes of UTF-8 letters through; as signed
// chars they would be negative and dropped as control characters.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // Control characters other than tab and line breaks are not XML.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += c;
        }
    }
    return out;
}

// Round values inside the range, about count of them. From 3 to 98 with count 5, the raw step 19
// is 1.9 times 10 and becomes 20, giving 20, 40, 60 and 80. Callers must allow for a single value,
// which has no neighbour to take a step from.
std::vector<double> ticks(double lo, double hi, int count) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return {0};
    if (hi < lo) std::swap(lo, hi);
    // A range without width is opened by a tenth of its value, 50 becoming 45 to 55, or by 1
    // around zero, so that the logarithm below has a positive span.
    if (hi - lo < 1e-300 * std::max(1.0, std::fabs(lo))) {
        const double around = lo == 0 ? 1 : std::fabs(lo) * 0.1;
        lo -= around;
        hi += around;
    }
    const double raw = (hi - lo) / std::max(1, count);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    const double step = (fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10) * power;
    // A span beyond the doubles (from -DBL_MAX to DBL_MAX) has no step: its two ends.
    if (!std::isfinite(step) || !(step > 0)) return {lo, hi};
    std::vector<double> values;
    // The slack of 1e-9 steps keeps a tick that rounding has pushed just past an end of the range.
    const double first = std::ceil(lo / step - 1e-9) * step;
    for (int k = 0; k < 1000; ++k) {
        // Multiplied out from the first tick rather than summed, so that rounding errors do not
        // build up.
        const double v = first + k * step;
        if (v > hi + step * 1e-9) break;
        // A tick meant as zero may come out as a tiny remainder, which would be labelled in
        // scientific notation.
        values.push_back(std::fabs(v) < step * 1e-9 ? 0 : v);
    }
    return values;
}

std::string tickLabel(double value, double step) {
    if (value == 0) value = 0;  // no "-0"
    // As many decimals as the step needs to be written exactly: 0.25 takes two, 0.5 one.
    int decimals = 0;
    if (step > 0 && std::isfinite(step))
        while (decimals < 12) {
            const double scaled = step * std::pow(10.0, decimals);
            // The tolerance is relative because a step such as 0.1 has no exact binary form.
            if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled) break;
            ++decimals;
        }
    char buf[64];
    // Very large and very small values take three significant figures: 12500000 reads 1,25e+07
    // once the point is a comma.
    if (std::fabs(value) >= 1e7 || (value != 0 && std::fabs(value) < 1e-5)) {
        std::snprintf(buf, sizeof buf, "%.3g", value);
    } else {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    }
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    // Thousands apart with a thin space, as French figures are written.
    const std::size_t start = s[0] == '-' ? 1 : 0;
    std::size_t end = s.find_first_of(",e");
    if (end == std::string::npos) end = s.size();
    // Working from the right keeps the positions still to come valid: 1234567 is split at 4, then
    // at 1. Counting from start avoids a space right after a minus sign.
    if (s.find('e') == std::string::npos)
        for (std::size_t at = end; at > start + 3; at -= 3) s.insert(at - 3, "\u202F");
    return s;
}

// The colours repeat after eight, so series 8 looks like series 0.
const char* colour(std::size_t k) {
    static const char* const palette[] = {"#0072B2", "#D55E00", "#009E73", "#CC79A7",
                                          "#E69F00", "#56B4E9", "#000000", "#F0E442"};
    return palette[k % 8];
}

double textWidth(const std::string& text, double size) { return static_cast<double>(displayWidth(text)) * size * 0.56; }

Document::Document(double width, double height) : width_(width), height_(height) {}

void Document::line(double x1, double y1, double x2, double y2, const std::string& stroke, double width,
                    const std::string& dash, const std::string& cls) {
    body_ += "<line" + attr("class", cls) + " x1=\"" + fixed(x1) + "\" y1=\"" + fixed(y1) + "\" x2=\"" + fixed(x2) +
             "\" y2=\"" + fixed(y2) + "\" stroke=\"" + stroke + "\" stroke-width=\"" + fixed(width) + "\"" +
             attr("stroke-dasharray", dash) + "/>\n";
}

// Negative sizes are drawn as 0, since SVG does not allow them.
void Document::rect(double x, double y, double w, double h, const std::string& fill, const std::string& stroke,
                    const std::string& cls, double opacity) {
    body_ += "<rect" + attr("class", cls) + " x=\"" + fixed(x) + "\" y=\"" + fixed(y) + "\" width=\"" +
             fixed(std::max(0.0, w)) + "\" height=\"" + fixed(std::max(0.0, h)) + "\" fill=\"" + fill + "\"" +
             attr("stroke", stroke) + (opacity < 1 ? " fill-opacity=\"" + fixed(opacity) + "\"" : "") + "/>\n";
}

void Document::circle(double cx, double cy, double r, const std::string& fill, const std::string& stroke,
                      const std::string& cls) {
    body_ += "<circle" + attr("class", cls) + " cx=\"" + fixed(cx) + "\" cy=\"" + fixed(cy) + "\" r=\"" + fixed(r) +
             "\" fill=\"" + fill + "\"" + attr("stroke", stroke) + "/>\n";
}

// The fill is switched off explicitly, because SVG would otherwise fill the area under the line
// with black.
void Document::polyline(const Points& points, const std::string& stroke, double width, const std::string& cls,
                        const std::string& dash) {
    if (points.empty()) return;
    body_ += "<polyline" + attr("class", cls) + " points=\"" + pointList(points) + "\" fill=\"none\" stroke=\"" +
             stroke + "\" stroke-width=\"" + fixed(width) + "\"" + attr("stroke-dasharray", dash) +
             " stroke-linejoin=\"round\"/>\n";
}

// SVG joins the last point to the first itself, so the list need not repeat it.
void Document::polygon(const Points& points, const std::string& fill, double opacity, const std::string& cls) {
    if (points.empty()) return;
    body_ += "<polygon" + attr("class", cls) + " points=\"" + pointList(points) + "\" fill=\"" + fill +
             "\" fill-opacity=\"" + fixed(opacity) + "\" stroke=\"none\"/>\n";
}

// y is the baseline, which is why callers add about 4 to centre a label on a line. The rotation
// turns about (x, y), so the anchor stays in place.
void Document::text(double x, double y, const std::string& content, double size, const std::string& anchor, bool bold,
                    double rotate, const std::string& fill) {
    body_ += "<text x=\"" + fixed(x) + "\" y=\"" + fixed(y) + "\" font-size=\"" + fixed(size) + "\"" +
             (anchor == "start" ? "" : " text-anchor=\"" + anchor + "\"") + (bold ? " font-weight=\"bold\"" : "") +
             (rotate != 0 ? " transform=\"rotate(" + fixed(rotate) + " " + fixed(x) + " " + fixed(y) + ")\"" : "") +
             " fill=\"" + fill + "\">" + escaped(content) + "</text>\n";
}

void Document::open(const std::string& cls) {
    body_ += "<g" + attr("class", cls) + ">\n";
    ++depth_;
}

// A close without an open group is ignored, so that the output never holds an unmatched end tag.
void Document::close() {
    if (depth_ == 0) return;
    body_ += "</g>\n";
    --depth_;
}

// Groups still open are closed in the returned text alone; body_ and depth_ stay as they are, and
// drawing can go on afterwards.
std::string Document::str() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      fixed(width_) + "\" height=\"" + fixed(height_) + "\" viewBox=\"0 0 " + fixed(width_) + " " +
                      fixed(height_) + "\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n";
    out += "<rect x=\"0\" y=\"0\" width=\"" + fixed(width_) + "\" height=\"" + fixed(height_) + "\" fill=\"#ffffff\"/>\n";
    out += body_;
    for (int k = 0; k < depth_; ++k) out += "</g>\n";
    out += "</svg>\n";
    return out;
}

void Document::save(const std::string& path) const { replaceFile(path, str(), msg::kChartNotWritten); }

// True the first time a series reaches a whole pixel, false on repeats. A position that is not
// finite gives true and is not recorded.
bool PixelSieve::first(double x, double y, std::size_t series) {
    if (!std::isfinite(x) || !std::isfinite(y)) return true;
    // Clamped and shifted, a coordinate lies in 0 to 200000 and fits in 20 bits, so y, x and the
    // series fill separate parts of the key. x = 10.4 becomes 100010.
    const auto px = static_cast<uint64_t>(std::lround(std::clamp(x, -1e5, 1e5) + 1e5));
    const auto py = static_cast<uint64_t>(std::lround(std::clamp(y, -1e5, 1e5) + 1e5));
    return seen_.insert((static_cast<uint64_t>(series) << 40) | (px << 20) | py).second;
}

Range rangeOf(const std::vector<double>& values, double pad) {
    double lo = INFINITY, hi = -INFINITY;
    for (double v : values)
        if (std::isfinite(v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    // The bounds start inverted and stay so when no finite value was met.
    if (!(lo <= hi)) return {0, 1};
    if (hi - lo <= 1e-12 * std::max(1.0, std::fabs(lo))) {
        const double around = lo == 0 ? 1 : std::fabs(lo) * 0.1;
        return {lo - around, hi + around};
    }
    const double margin = (hi - lo) * pad;
    if (!std::isfinite(margin)) return {lo, hi};  // a span beyond the doubles keeps its ends
    return {lo - margin, hi + margin};
}

Range merged(Range a, Range b) { return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)}; }

// A range that is empty, reversed or NaN at its upper end is replaced by one of width 2 around its
// lower end, since px and py divide by the width.
Plot::Plot(Document& doc, double x, double y, double w, double h, Range xRange, Range yRange)
    : doc_(doc), x_(x), y_(y), w_(w), h_(h), xr_(xRange), yr_(yRange) {
    if (!(xr_.hi > xr_.lo)) xr_ = {xr_.lo - 1, xr_.lo + 1};
    if (!(yr_.hi > yr_.lo)) yr_ = {yr_.lo - 1, yr_.lo + 1};
}

double Plot::px(double x) const { return x_ + (x - xr_.lo) / (xr_.hi - xr_.lo) * w_; }
// Page y grows downwards, so the range's low end maps to the bottom edge. Neither mapping clips: a
// value outside the range lands outside the frame.
double Plot::py(double y) const { return y_ + h_ - (y - yr_.lo) / (yr_.hi - yr_.lo) * h_; }

// With categories, name k stands at x = k + 1, so the plot's x range has to reach from below 1 to
// above their count, as 0.5 to 2.5 does for two.
void Plot::axes(const std::string& xLabel, const std::string& yLabel, const std::vector<std::string>& categories) {
    constexpr double kTickSize = 11;
    // About one tick per 45 pixels, and at least two asked for: a height of 400 asks for 8.
    const std::vector<double> yTicks = ticks(yr_.lo, yr_.hi, std::max(2, static_cast<int>(h_ / 45)));
    const double yStep = yTicks.size() > 1 ? yTicks[1] - yTicks[0] : 1;
    double widest = 0;
    for (double t : yTicks) {
        // The slack in ticks can return a value a hair outside the range.
        if (t < yr_.lo || t > yr_.hi) continue;
        const double y = py(t);
        doc_.line(x_, y, x_ + w_, y, "#e4e4e4");
        doc_.line(x_ - 4, y, x_, y, "#444");
        const std::string label = tickLabel(t, yStep);
        widest = std::max(widest, textWidth(label, kTickSize));
        doc_.text(x_ - 7, y + 4, label, kTickSize, "end");
    }
    if (categories.empty()) {
        const std::vector<double> xTicks = ticks(xr_.lo, xr_.hi, std::max(2, static_cast<int>(w_ / 80)));
        const double xStep = xTicks.size() > 1 ? xTicks[1] - xTicks[0] : 1;
        for (double t : xTicks) {
            if (t < xr_.lo || t > xr_.hi) continue;
            const double x = px(t);
            doc_.line(x, y_, x, y_ + h_, "#e4e4e4");
            doc_.line(x, y_ + h_, x, y_ + h_ + 4, "#444");
            doc_.text(x, y_ + h_ + 17, tickLabel(t, xStep), kTickSize, "middle");
        }
    } else {
        // Names that would run into each other are set at an angle.
        double room = w_ / static_cast<double>(categories.size());
        double longest = 0;
        for (const auto& name : categories) longest = std::max(longest, textWidth(name, kTickSize));
        // One name that is too long slants them all. Two names over 300 pixels have 150 each, so
        // the limit is 144.
        const bool slanted = longest > room - 6;
        for (std::size_t k = 0; k < categories.size(); ++k) {
            const double x = px(static_cast<double>(k + 1));
            doc_.line(x, y_ + h_, x, y_ + h_ + 4, "#444");
            if (slanted)
                doc_.text(x + 3, y_ + h_ + 14, categories[k], kTickSize, "end", false, -35);
            else
                doc_.text(x, y_ + h_ + 17, categories[k], kTickSize, "middle");
        }
    }
    // Drawn after the grid so that the frame covers the ends of its lines.
    doc_.rect(x_, y_, w_, h_, "none", "#444", "frame");
    if (!xLabel.empty()) doc_.text(x_ + w_ / 2, y_ + h_ + 38, xLabel, 12, "middle");
    if (!yLabel.empty()) {
        // The label moves left with the widest tick label, so that long numbers do not run into
        // it.
        const double x = x_ - widest - 18;
        doc_.text(x, y_ + h_ / 2, yLabel, 12, "middle", false, -90);
    }
}

void Plot::title(const std::string& text) { doc_.text(x_ + w_ / 2, y_ - 12, text, 14, "middle", true); }

// Draws the box leftwards from right and returns its height, not its bottom: two entries give 2 *
// 17 + 8 = 42.
double legend(Document& doc, double right, double top, const std::vector<LegendEntry>& entries) {
    constexpr double kSize = 11, kLine = 17, kSwatch = 22;
    double widest = 0;
    for (const auto& e : entries) widest = std::max(widest, textWidth(e.label, kSize));
    const double w = widest + kSwatch + 18, h = static_cast<double>(entries.size()) * kLine + 8;
    const double x = right - w;
    doc.open("legend");
    doc.rect(x, top, w, h, "#ffffff", "#999", "", 0.9);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const auto& e = entries[k];
        const double y = top + 4 + kLine * (static_cast<double>(k) + 0.5);
        const double sx = x + 6;
        // A kind not named here, "line" among them, falls through to the solid line.
        if (e.kind == "box" || e.kind == "band")
            doc.rect(sx, y - 5, kSwatch - 6, 10, e.colour, e.kind == "box" ? "#333" : "", "", e.kind == "band" ? 0.3 : 0.8);
        else if (e.kind == "point")
            doc.circle(sx + 8, y, 3.5, e.colour, "");
        else if (e.kind == "ring")
            doc.circle(sx + 8, y, 4.5, e.colour, "#000000");
        else if (e.kind == "mark")
            doc.line(sx + 8, y - 5, sx + 8, y + 5, e.colour, 1.5);
        else if (e.kind == "dash")
            doc.line(sx, y, sx + kSwatch - 6, y, e.colour, 1.5, "5 3");
        else
            doc.line(sx, y, sx + kSwatch - 6, y, e.colour, 2);
        doc.text(sx + kSwatch, y + 4, e.label, kSize);
    }
    doc.close();
    return h;
}

// Returns the bottom of the legend, or the place where it would start when there are no entries,
// so that a caller can size the document from it.
double legendBelow(Document& doc, const Plot& plot, const std::vector<LegendEntry>& entries) {
    const double top = plot.top() + plot.height() + kBelowAxisTitle;
    if (entries.empty()) return top;
    return top + legend(doc, plot.left() + plot.width(), top, entries);
}

}  // namespace host::svg
