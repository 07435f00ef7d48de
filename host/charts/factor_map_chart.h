// Factor maps of the multivariate sheets: points of one or more series on two factor
// axes, the same scale on both, with their labels where they fit; the correlation
// circle of the variables; and, for an analysis with a single axis, the points of each
// group along that axis. Each panel is drawn into a document from the given top and
// returns the height it took.
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

// One series of points, in one colour; labels (empty, or one per point) are shown
// where they fit without running into another.
struct MapSeries {
    std::string name;
    std::vector<double> x, y;
    std::vector<std::string> labels;
    std::vector<double> centre;  // empty, or the series' centre (x, y): a square in its colour
};

struct MapTexts {
    std::string title, xLabel, yLabel;
    std::string centre = {};  // the legend entry of the centres, when the series have them
};

// The series on axes 1 and 2 (class "point" on every point); a legend when there is
// more than one series. equalScale gives both axes the same unit (distances between
// points read as they are); without it each axis spans its own values.
double factorMap(svg::Document& doc, double top, const MapTexts& texts, const std::vector<MapSeries>& series,
                 bool equalScale = true);

// The variables as arrows from the centre inside the unit circle (class "circle").
double correlationCircle(svg::Document& doc, double top, const MapTexts& texts, const std::vector<std::string>& names,
                         const std::vector<double>& x, const std::vector<double>& y);

// The points of each group (one series each) along a single axis, drawn upwards, one
// column per group: the map of an analysis that has one factor.
double axisMap(svg::Document& doc, double top, const MapTexts& texts, const std::vector<MapSeries>& groups);

// Percent as an axis title gives it: "62,0".
std::string percentText(double percent);

}  // namespace host::charts
