// The ROC curve of one or two tests: sensitivity against 1 - specificity, each curve
// from (0, 0) to (1, 1), with the chance diagonal, and the area of each curve in the
// legend.
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

struct RocCurve {
    std::string label;               // the legend entry: the test and its area
    std::vector<double> fpr, tpr;    // 1 - specificity and sensitivity, from (0, 0) to (1, 1)
};

struct RocTexts {
    std::string title, xLabel, yLabel, chance;
};

void drawRocChart(const std::string& path, const RocTexts& texts, const std::vector<RocCurve>& curves);

}  // namespace host::charts
