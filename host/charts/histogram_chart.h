// The histogram of a series' classes: one bar per class over its bounds, as tall as its
// count, and the cumulated proportions as a line read on a scale of its own on the right.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

struct HistogramTexts {
    // boundsAxis titles the x axis: the variable whose classes the bars are.
    std::string title, boundsAxis, countAxis, countLegend, cumulatedLegend;
};

// lower[j] and upper[j] bound class j, which holds counts[j] values. Each bar is one
// "bar" rectangle and the cumulated proportions one "curve". The panel's data area
// starts at (x, top) in a column width wide; returns the bottom of the panel.
double histogramPanel(svg::Document& doc, double x, double top, double width, const HistogramTexts& texts,
                      const std::vector<double>& lower, const std::vector<double>& upper,
                      const std::vector<int32_t>& counts);

}  // namespace host::charts
