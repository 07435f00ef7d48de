/*
 * Draws box plots in SVG, either around the median (quartiles) or around the mean (one standard
 * deviation each way). boxPlotPanel measures the legend, the axis and the series names, lays out
 * the data area from them, then has drawBoxes fill it, and returns the y where the panel ends.
 * saveBoxPlots uses that value to set the final height of a document holding a single panel. The
 * choice of centre must be the same for the range, the boxes and the legend, so it is passed down
 * to each of them.
 */
#include "charts/box_chart.h"

#include <algorithm>
#include <cmath>

namespace host::charts {
namespace {

// Positions in a box-plot block of texts.
enum BoxText {
    // Offsets from 0 inside the block, not positions counted from 1.
    kAroundMean = 0, kAroundMedian = 1, kOutlier = 2, kExtreme = 3, kMeanMinusSd = 4, kLowWhisker = 5, kMean = 6,
    kHighWhisker = 7, kMeanPlusSd = 8, kQ25 = 9, kMedian = 11, kQ75 = 13,
};

const char* const kBoxFill = "#A9D6F5";
const char* const kCentre = "#000000";
const char* const kWhisker = "#333333";
const char* const kOutlierMark = "#E69F00";
const char* const kExtremeMark = "#D55E00";

// A missing text gives an empty string instead of an error, so a short block still draws. The
// result is a reference into texts, or to the static empty string, and must not outlive texts.
const std::string& text(const BoxTexts& texts, int at) {
    static const std::string none;
    return static_cast<std::size_t>(at) < texts.size() ? texts[static_cast<std::size_t>(at)] : none;
}

// The box's bottom and top values.
std::pair<double, double> boxEnds(const BoxSeries& s, BoxCentre centre) {
    // With a mean of 10 and a standard deviation of 3, the box around the mean runs from 7 to 13.
    return centre == BoxCentre::median ? std::pair{s.q25, s.q75} : std::pair{s.mean - s.sd, s.mean + s.sd};
}

// The legend names the outliers and the extremes only when some are drawn.
std::vector<svg::LegendEntry> legendOf(const BoxTexts& texts, BoxCentre centre, const std::vector<BoxSeries>& series) {
    const bool median = centre == BoxCentre::median;
    std::vector<svg::LegendEntry> entries{
        {"box", kBoxFill, "[" + text(texts, median ? kQ25 : kMeanMinusSd) + " ; " + text(texts, median ? kQ75 : kMeanPlusSd) + "]"},
        {"line", kCentre, text(texts, median ? kMedian : kMean)},
        {"mark", kWhisker, text(texts, kLowWhisker) + " / " + text(texts, kHighWhisker)},
    };
    // Takes two pointers to members, the low and high lists, and is true as soon as one series has
    // a value in either.
    const auto any = [&](auto low, auto high) {
        return std::any_of(series.begin(), series.end(), [&](const BoxSeries& s) { return !(s.*low).empty() || !(s.*high).empty(); });
    };
    if (any(&BoxSeries::outliersLow, &BoxSeries::outliersHigh)) entries.push_back({"point", kOutlierMark, text(texts, kOutlier)});
    if (any(&BoxSeries::extremesLow, &BoxSeries::extremesHigh)) entries.push_back({"ring", kExtremeMark, text(texts, kExtreme)});
    return entries;
}

// Marks of a box's values beyond its whiskers: values that are equal share one mark,
// with their count beside it ("×3"), so that none hides another unseen.
void drawBeyond(svg::Document& doc, const svg::Plot& plot, double x, std::vector<double> values, bool extreme) {
    // Sorting puts equal values side by side, and works on a copy, so the caller's series keeps
    // its order. From 7, 9, 7 come a mark at 7 with "×2" and a plain mark at 9. Only exactly equal
    // values are merged.
    std::sort(values.begin(), values.end());
    for (std::size_t i = 0; i < values.size();) {
        std::size_t j = i + 1;
        while (j < values.size() && values[j] == values[i]) ++j;
        const double y = plot.py(values[i]);
        if (extreme)
            doc.circle(x, y, 4.5, kExtremeMark, "#000000", "extreme");
        else
            doc.circle(x, y, 3.5, kOutlierMark, "", "outlier");
        if (j - i > 1) doc.text(x + 8, y + 4, "×" + std::to_string(j - i), 10);
        i = j;
    }
}

// The height and width of a legend as svg::legend draws it.
double legendHeight(std::size_t entries) { return static_cast<double>(entries) * 17 + 8; }
// The widest label at size 11 plus 40: a label of 100 gives 140. boxPlotPanel reserves this width,
// so it has to change along with the drawing of the legend.
double legendWidth(const std::vector<svg::LegendEntry>& entries) {
    double widest = 0;
    for (const auto& e : entries) widest = std::max(widest, svg::textWidth(e.label, 11));
    return widest + 22 + 18;
}

}  // namespace

// Room needed left of the data area for the tick labels and, if there is one, the axis label. With
// a widest tick label of 20, a labelled axis takes 20 + 16 + 22 = 58; without the label the sum is
// 36 and the minimum of 50 applies.
double valueAxisRoom(svg::Range values, double height, bool labelled) {
    // About one tick per 45 units of height, and at least 2: a height of 230 asks for 5.
    const std::vector<double> t = svg::ticks(values.lo, values.hi, std::max(2, static_cast<int>(height / 45)));
    const double step = t.size() > 1 ? t[1] - t[0] : 1;
    double widest = 0;
    for (double v : t) widest = std::max(widest, svg::textWidth(svg::tickLabel(v, step), 11));
    return std::max(50.0, widest + 16 + (labelled ? 22 : 0));
}

// Covers everything drawBoxes may draw, including outliers and extremes, so that no mark falls
// outside the axis. Median and mean both count, whichever is the centre.
svg::Range boxRange(const std::vector<BoxSeries>& series, BoxCentre centre) {
    std::vector<double> values;
    for (const BoxSeries& s : series) {
        const auto [bottom, top] = boxEnds(s, centre);
        values.insert(values.end(), {bottom, top, s.low, s.high, s.median, s.mean});
        for (const auto* beyond : {&s.outliersLow, &s.outliersHigh, &s.extremesLow, &s.extremesHigh})
            values.insert(values.end(), beyond->begin(), beyond->end());
    }
    return svg::rangeOf(values, 0.06);
}

void drawBoxes(svg::Document& doc, const svg::Plot& plot, const std::vector<BoxSeries>& series, BoxCentre centre) {
    // The max avoids a division by zero when there is no series.
    const double slot = plot.width() / static_cast<double>(std::max<std::size_t>(1, series.size()));
    // Half the width of a box: 12 boxes over 600 have slots of 50 and a half-width of 15; with 3
    // boxes, 60 is cut to 40.
    const double half = std::min(40.0, slot * 0.3);
    for (std::size_t k = 0; k < series.size(); ++k) {
        const BoxSeries& s = series[k];
        // Box k sits at the axis position k + 1, which requires a plot whose horizontal range is
        // 0.5 to n + 0.5, as boxPlotPanel sets it.
        const double x = plot.px(static_cast<double>(k + 1));
        const auto [bottom, top] = boxEnds(s, centre);
        doc.open("box");
        // The whisker runs behind the box from one non-outlier end to the other, so that it
        // stays whole when the box reaches beyond it (a mean minus sd below the minimum).
        doc.line(x, plot.py(s.low), x, plot.py(s.high), kWhisker, 1.2);
        // The end strokes span half the width of the box.
        doc.line(x - half / 2, plot.py(s.low), x + half / 2, plot.py(s.low), kWhisker, 1.2);
        doc.line(x - half / 2, plot.py(s.high), x + half / 2, plot.py(s.high), kWhisker, 1.2);
        doc.rect(x - half, plot.py(top), 2 * half, plot.py(bottom) - plot.py(top), kBoxFill, kWhisker);
        const double centreValue = centre == BoxCentre::median ? s.median : s.mean;
        // Drawn after the rectangle, which would otherwise cover it.
        doc.line(x - half, plot.py(centreValue), x + half, plot.py(centreValue), kCentre, 2.2);
        for (const auto* outliers : {&s.outliersLow, &s.outliersHigh}) drawBeyond(doc, plot, x, *outliers, false);
        for (const auto* extremes : {&s.extremesLow, &s.extremesHigh}) drawBeyond(doc, plot, x, *extremes, true);
        doc.close();
    }
}

// The caller gives the position and width; the height follows from the content. The return value
// is the y below the panel, margin included, where something else can be placed.
double boxPlotPanel(svg::Document& doc, double x, double top, double width, const BoxTexts& texts,
                    BoxCentre centre, const std::vector<BoxSeries>& series, const std::string& valueLabel,
                    const std::string& title) {
    const std::vector<svg::LegendEntry> entries = legendOf(texts, centre, series);
    const double legendW = legendWidth(entries), legendH = legendHeight(entries.size());
    const bool legendRight = width >= 560;
    const double areaHeight = legendRight ? std::max(230.0, legendH + 40) : 230;
    const svg::Range values = boxRange(series, centre);
    const double legendRoom = legendRight ? legendW + 24 : 14;
    double left = x + valueAxisRoom(values, areaHeight, !valueLabel.empty());
    const double areaTop = top + 34;
    std::vector<std::string> names;
    double longest = 0;
    for (const BoxSeries& s : series) {
        names.push_back(s.name);
        longest = std::max(longest, svg::textWidth(s.name, 11));
    }
    // Names that do not fit their slot are set at an angle (35 degrees, ending under their
    // box): they need room below the axis, and the first one room on the left.
    const double count = static_cast<double>(std::max<std::size_t>(1, series.size()));
    // A name stays horizontal if it fits its slot with 6 to spare: 496 of area for 4 series gives
    // slots of 124, so names up to 118 wide.
    const bool slanted = longest > (x + width - legendRoom - left) / count - 6;
    if (slanted) {
        // 0.82 is about the cosine of 35 degrees, and 0.58 below about its sine. A name of 150
        // reaches 120 to the left of the first box, whose centre is half a slot inside the area:
        // with x = 0 and slots of 124, left must be at least 4 + 120 - 62 = 62.
        const double reach = longest * 0.82 - 3;  // from the first box leftwards
        const double slot = (x + width - legendRoom - left) / count;
        left = std::max(left, x + 4 + reach - slot / 2);
    }
    const double areaWidth = x + width - legendRoom - left;
    const double below = slanted ? 24 + longest * 0.58 : 24;
    // Half a unit on either side of the whole positions 1 to n puts each box in the middle of an
    // equal slot.
    svg::Plot plot(doc, left, areaTop, areaWidth, areaHeight,
                   {0.5, static_cast<double>(series.size()) + 0.5}, values);
    plot.axes("", valueLabel, names);
    // A title wider than the data area is set smaller, centred on the whole panel.
    const std::string& heading = title.empty() ? text(texts, centre == BoxCentre::median ? kAroundMedian : kAroundMean) : title;
    // The factor 1.1 keeps a tenth in reserve: a heading measured at 400 needs a data area of 440
    // to be set at full size.
    if (svg::textWidth(heading, 14) * 1.1 <= areaWidth)
        plot.title(heading);
    else
        doc.text(x + width / 2, areaTop - 12, heading, 12, "middle", true);
    drawBoxes(doc, plot, series, centre);
    if (legendRight) {
        svg::legend(doc, x + width - 8, areaTop, entries);
        return areaTop + areaHeight + below + 12;
    }
    // On a panel narrower than 560 the legend goes under the names and adds its own height to the
    // result. svg::legend is given the right edge, hence left + legendW.
    const double legendTop = areaTop + areaHeight + below + 8;
    svg::legend(doc, left + legendW, legendTop, entries);
    return legendTop + legendH + 12;
}

void saveBoxPlots(const std::string& path, const BoxTexts& texts, const std::vector<BoxSeries>& series,
                  const std::string& valueLabel) {
    constexpr double kWidth = 720;
    // The height of 400 is provisional, since the real one is known only once the panel is laid
    // out.
    svg::Document doc(kWidth, 400);
    const double bottom = boxPlotPanel(doc, 0, 10, kWidth, texts, BoxCentre::median, series, valueLabel);
    // With horizontal names and an area of 230, the panel ends at 44 + 230 + 24 + 12 = 310, so the
    // document becomes 318 high. This must come before save.
    doc.setHeight(bottom + 8);
    doc.save(path);
}

}  // namespace host::charts
