// Result block of the comparison of two regression lines and of the per-group fits:
// the second study's fit (the first study's goes to the module's simple-regression
// record) and one record per group.
#pragma once

#include <vector>

#include "regression_results.h"

namespace base {

struct LineComparisonResults {
    RegressionResults second;
    std::vector<RegressionResults> groups;  // created zeroed by the start of the group fits
    bool operator==(const LineComparisonResults&) const = default;
};

}  // namespace base
