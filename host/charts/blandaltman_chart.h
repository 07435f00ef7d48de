// The Bland-Altman plot: each subject's difference between the two methods against
// their mean, with the bias, its confidence band, the two limits of agreement and the
// line of perfect equality (a difference of 0).
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

struct BlandAltmanPlot {
    std::vector<double> means, differences;
    double bias = 0, biasLow = 0, biasHigh = 0, lowLimit = 0, highLimit = 0;
};

struct BlandAltmanTexts {
    std::string title, xLabel, yLabel, bias, limits, biasInterval, equality;
};

void drawBlandAltmanChart(const std::string& path, const BlandAltmanTexts& texts, const BlandAltmanPlot& plot);

}  // namespace host::charts
