// The 3-D scatter: observations of three variables as points of a box seen in
// perspective from a fixed angle, with its three axes, their ticks and names, and each
// point's drop line to the floor of the box so that its depth reads.
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

struct Scatter3dSeries {
    std::string name;
    std::vector<double> x, y, z;
};

struct Scatter3dTexts {
    std::string title, x, y, z;
};

// The box of the data ranges, its back faces gridded, the points (class "point") drawn
// from the farthest to the nearest, and for more than one series a legend on the right.
svg::Document scatter3dChart(const Scatter3dTexts& texts, const std::vector<Scatter3dSeries>& series);

}  // namespace host::charts
