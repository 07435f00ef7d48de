// The geometry of the box plots: each box spans the values it stands for on the plot's
// scale (Q25 to Q75 around the median, mean - sd to mean + sd around the mean), its
// centre line sits at the median or the mean, and every outlier and extreme is marked.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "charts/box_chart.h"

namespace {

using host::charts::BoxCentre;
using host::charts::BoxSeries;

double attribute(const std::string& element, const char* name) {
    std::smatch m;
    const std::regex pattern(std::string(" ") + name + "=\"([-0-9.]+)\"");
    if (!std::regex_search(element, m, pattern)) return NAN;
    return std::stod(m[1]);
}

// The elements of the first "box" group of a document, one per line.
std::vector<std::string> boxElements(const std::string& svg) {
    const auto from = svg.find("<g class=\"box\">");
    const auto to = svg.find("</g>", from);
    std::vector<std::string> lines;
    std::string body = svg.substr(from, to - from);
    for (std::size_t at = 0, next; (next = body.find('\n', at)) != std::string::npos; at = next + 1)
        lines.push_back(body.substr(at, next - at));
    return lines;
}

TEST(BoxPlots, BoxesSpanTheirValuesOnThePlotScale) {
    BoxSeries s;
    s.name = "a";
    s.mean = 5;
    s.sd = 1.5;
    s.q25 = 2;
    s.median = 4;
    s.q75 = 6;
    s.low = 1;
    s.high = 8;
    s.outliersHigh = {9};
    s.extremesLow = {0.2};
    s.extremesHigh = {9.8};
    // y: 0 at the foot of the area (row 250), 10 at its top (row 50): 20 rows a unit.
    const struct {
        BoxCentre centre;
        double top, bottom, centreRow;
    } cases[] = {
        {BoxCentre::median, 130, 210, 170},   // Q75 = 6, Q25 = 2, median 4
        {BoxCentre::mean, 120, 180, 150},     // mean + sd = 6.5, mean - sd = 3.5, mean 5
    };
    for (const auto& c : cases) {
        host::svg::Document doc(600, 300);
        const host::svg::Plot plot(doc, 100, 50, 400, 200, {0.5, 1.5}, {0, 10});
        host::charts::drawBoxes(doc, plot, {s}, c.centre);
        const std::vector<std::string> elements = boxElements(doc.str());
        int boxes = 0, marks = 0;
        bool centreLine = false, whisker = false;
        for (const std::string& e : elements) {
            if (e.rfind("<rect", 0) == 0) {
                ++boxes;
                EXPECT_DOUBLE_EQ(attribute(e, "y"), c.top);
                EXPECT_DOUBLE_EQ(attribute(e, "y") + attribute(e, "height"), c.bottom);
            } else if (e.rfind("<circle", 0) == 0) {
                ++marks;
            } else if (e.rfind("<line", 0) == 0) {
                const double y1 = attribute(e, "y1"), y2 = attribute(e, "y2");
                centreLine = centreLine || (y1 == c.centreRow && y2 == c.centreRow);
                whisker = whisker || (y1 == 230 && y2 == 90);  // low = 1 to high = 8
            }
        }
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(marks, 3);
        EXPECT_TRUE(centreLine);
        EXPECT_TRUE(whisker);
    }
}

TEST(BoxPlots, RangeHoldsEveryMark) {
    BoxSeries s;
    s.q25 = 2, s.median = 3, s.q75 = 4, s.low = 1, s.high = 5, s.mean = 3, s.sd = 6;
    s.extremesHigh = {40};
    const host::svg::Range median = host::charts::boxRange({s}, BoxCentre::median);
    EXPECT_LT(median.lo, 1);
    EXPECT_GT(median.hi, 40);
    // Around the mean the box runs to mean - sd = -3, below the whisker.
    EXPECT_LT(host::charts::boxRange({s}, BoxCentre::mean).lo, -3);
}

}  // namespace
