// Survival curves: the Kaplan-Meier or actuarial steps of each group, starting at 1 at
// time 0 and never rising, with a short tick on the curve at each censored time.
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

struct SurvivalCurve {
    std::string name;
    std::vector<double> times, survival;  // the table's rows: S(i) from time T(i) on
    std::vector<double> censored;         // the times at which subjects were censored
    double end = 0;                       // the last time observed in the group
};

struct SurvivalTexts {
    std::string title, xLabel, yLabel, censored;
};

void drawSurvivalChart(const std::string& path, const SurvivalTexts& texts, const std::vector<SurvivalCurve>& curves);

}  // namespace host::charts
