// The ternary diagram: each observation of three parts (a, b, c) as a point of an
// equilateral triangle whose corners are the three pure parts, the parts read along
// the grid lines parallel to the sides, in percent of the observation's total.
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

// One series of observations in one colour: its parts a, b and c, each row's total above 0.
struct TernarySeries {
    std::string name;
    std::vector<double> a, b, c;
};

// The three names of the parts (the corners), and the title above the triangle.
struct TernaryTexts {
    std::string title, a, b, c;
};

// A document holding the triangle, its grid every 10 % with the percentages along the
// sides, the points (class "point") and, for more than one series, a legend on the
// right of the triangle.
svg::Document ternaryChart(const TernaryTexts& texts, const std::vector<TernarySeries>& series);

}  // namespace host::charts
