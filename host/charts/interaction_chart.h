// The interaction plot of a two-way design: the mean of each cell, the levels of the
// first factor along the x axis, one line per level of the second factor. Parallel
// lines read as no interaction; lines that part or cross show one.
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

struct InteractionTexts {
    std::string title, xLabel, yLabel;
};

// means[j][i]: the mean of the cell of level i of the first factor (named columns[i])
// and level j of the second (named lines[j]). Each line is a "curve" through its
// "point" marks, named in the legend under the plot. The panel's data area starts at
// (x, top) in a column width wide; returns the bottom of the panel.
double interactionPanel(svg::Document& doc, double x, double top, double width, const InteractionTexts& texts,
                        const std::vector<std::string>& columns, const std::vector<std::string>& lines,
                        const std::vector<std::vector<double>>& means);

}  // namespace host::charts
