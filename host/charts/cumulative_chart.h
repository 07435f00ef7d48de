// The observed distribution function of a series against a normal one: the steps of
// the empirical function, the normal curve with the band of the Kolmogorov-Smirnov
// limit around it, and in red the steps that leave the band. One panel per series.
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

struct CumulativeSeries {
    std::string name;
    std::vector<double> sorted;  // the values, ascending
    double mean = 0, sd = 0;     // of the normal distribution compared with
    double limit = 0;            // the half-width of the band (the 5 % limit of D)
};

struct CumulativeTexts {
    std::string title, observed, theoretical, lowLimit, highLimit, yLabel, caption;
};

void drawCumulativeChart(const std::string& path, const CumulativeTexts& texts,
                         const std::vector<CumulativeSeries>& series);

}  // namespace host::charts
