// The charts of a linear regression: the observations with the fitted line (or, for a
// multiple regression, the observed values against the fitted ones with the identity
// line), the confidence band of the mean response, and the residuals against the
// fitted values. The charts take plain data and the texts to show; the analysis reads
// those from the text sets.
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

// The confidence band of the mean response of the least-squares line y = slope x +
// intercept, at the abscissas `at`: fit ± t s sqrt(1/n + (x - mean x)^2 / Sxx) with
// n - 2 degrees of freedom, or, through the origin, fit ± t s |x| / sqrt(sum x^2) with
// n - 1; s is the residual standard deviation of the observations (x, y).
struct Band {
    std::vector<double> fit, lower, upper;
};
Band meanResponseBand(const std::vector<double>& x, const std::vector<double>& y, double slope, double intercept,
                      bool origin, const std::vector<double>& at, double level = 0.95);

// One scatter panel: the points, one line through them (lineClass "curve" for a fitted
// line, "" for a reference such as the zero line), and an optional band drawn under
// them (bandX empty: none). Empty labels leave their legend entry out.
struct ScatterPanel {
    std::string title, xLabel, yLabel;
    std::vector<double> x, y;
    std::string pointLabel;
    svg::Points line;
    std::string lineLabel, lineClass;
    std::vector<double> bandX, bandLower, bandUpper;
    std::string bandLabel;
};

// The panels stacked top to bottom in one file; throws runtime_error when it cannot be
// written.
void saveScatterPanels(const std::string& path, const std::vector<ScatterPanel>& panels);

}  // namespace host::charts
