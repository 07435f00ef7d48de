// Box plots of series on a category axis, one box per series: around the median (the
// quartile box, the median line) or around the mean (the box from the mean minus one
// standard deviation to the mean plus one, the mean line); whiskers to the smallest and
// largest values that are not outliers; outliers and extremes marked one by one, each
// kind with its own mark.
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

// Room on the left of a data area of that height for the value axis's tick labels and,
// when labelled, its title: as wide as the widest tick label svg::Plot will write.
double valueAxisRoom(svg::Range values, double height, bool labelled);

struct BoxSeries {
    std::string name;
    double mean = 0, sd = 0;
    double q25 = 0, median = 0, q75 = 0;
    double low = 0, high = 0;                // whisker ends: the non-outlier min and max
    // Beyond the whiskers, below and above them: outliers (past the inner fences) and
    // extremes (past the outer ones).
    std::vector<double> outliersLow, outliersHigh, extremesLow, extremesHigh;
};

enum class BoxCentre { mean, median };

// The 16 texts of a procedure's box-plot block, in the order of the sets: the titles
// around the mean and around the median, then the entries of each legend.
using BoxTexts = std::vector<std::string>;

// The boxes of the series in a plot whose x range is [0.5, k + 0.5]: series s at s + 1.
// Each box is one "box" group.
void drawBoxes(svg::Document& doc, const svg::Plot& plot, const std::vector<BoxSeries>& series, BoxCentre centre);

// The value range the boxes, whiskers and marks of the series take.
svg::Range boxRange(const std::vector<BoxSeries>& series, BoxCentre centre);

// A titled panel of box plots with its legend, its data area starting at (x, top) in a
// column width wide; the legend goes on the right when the panel is wide, under the plot
// otherwise. valueLabel names the vertical axis ("" for none). Returns the bottom of
// the panel.
double boxPlotPanel(svg::Document& doc, double x, double top, double width, const BoxTexts& texts,
                    BoxCentre centre, const std::vector<BoxSeries>& series, const std::string& valueLabel,
                    const std::string& title = "");

// A whole chart of box plots around the median, one per series, written to path.
void saveBoxPlots(const std::string& path, const BoxTexts& texts, const std::vector<BoxSeries>& series,
                  const std::string& valueLabel);

}  // namespace host::charts
