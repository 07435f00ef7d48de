// The box plots of a result sheet, around the median: whisker ends, outliers and
// extremes of each loaded series, from the library's fence exports with the fence
// coefficient of the host's settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library.h"

namespace host {

// Whisker ends, outliers (between the inner and the outer fences) and extremes (beyond
// the outer ones) of series i of the loaded chain, on each side, in the library's order.
struct Fences {
    double low = 0, high = 0;
    std::vector<double> outliersLo, outliersUp, extremesLo, extremesUp;
};
Fences fencesOf(const Library& base, int32_t i, double fence);

// legend: the labels of the set, legendStart the 1-based position of the 16-entry box
// plot block in it; names: one per series of the chain, in chain order; fence: the
// inner fences lie fence spreads beyond the quartiles, the outer ones twice as far.
void printBoxPlots(const Library& base, const std::vector<std::string>& legend, int legendStart,
                   const std::vector<std::string>& names, double fence);

}  // namespace host
