// The box plots of a result sheet, around the median: whisker ends, outliers and
// extremes of each loaded series, from the library's fence exports with the fence
// coefficient of the host's settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "charts/box_chart.h"
#include "library.h"
#include "command_line.h"
#include "procedures/series.h"

namespace host {

class Report;

// Whisker ends, outliers (between the inner and the outer fences) and extremes (beyond
// the outer ones) of series i of the loaded chain, on each side, in the library's order.
struct Fences {
    double low = 0, high = 0;
    std::vector<double> outliersLo, outliersUp, extremesLo, extremesUp;
};
Fences fencesOf(const Library& base, int32_t i, double fence);


// The box plots of the first names.size() series of the loaded chain, named in chain
// order: mean, sd, quartiles and the library's fences. fence: the inner fences lie fence
// spreads beyond the quartiles, the outer ones twice as far.
std::vector<charts::BoxSeries> boxSeriesOf(const Library& base, const std::vector<std::string>& names, double fence);

// Loads the series into the chain (it replaces what the chain held) and writes their box
// plots around the median to path, one box per series; nothing when path is "".
void saveSeriesBoxPlots(const std::string& path, const Library& base, const std::vector<std::vector<double>>& series,
                        const std::vector<std::string>& names, const charts::BoxTexts& texts, double fence,
                        const std::string& valueLabel = "");

// The value axis's title of a procedure's box plots: the variable of a long table
// (--value Y), else "Valeur" when the series are the file's columns.
std::string valueAxisTitle(const Options& options);

// The 16 entries of a set's box-plot block, which starts at the 1-based position start.
charts::BoxTexts boxTextsOf(const std::vector<std::string>& set, int start);

// The sheet's box plots around the median, one item per series under "box_plots".
void printBoxPlots(Report& sheet, const charts::BoxTexts& texts, const std::vector<charts::BoxSeries>& series);

}  // namespace host
