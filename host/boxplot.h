// The box plots of a result sheet, around the median: whisker ends, outliers and
// extremes of each loaded series, from the library's fence exports (c = 1.5).
#pragma once

#include <string>
#include <vector>

#include "library.h"

namespace host {

// legend: the labels of the set, legendStart the 1-based position of the 16-entry box
// plot block in it; names: one per series of the chain, in chain order.
void printBoxPlots(const Library& base, const std::vector<std::string>& legend, int legendStart,
                   const std::vector<std::string>& names);

}  // namespace host
