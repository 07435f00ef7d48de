// Normality of one series as the host checks it before a parametric test, at the 5 %
// level: Shapiro-Wilk from 5 to 50 values, Kolmogorov-Smirnov against the normal
// distribution of the series' own mean and sd beyond 50.
#pragma once

#include <vector>

#include "library.h"

namespace host {

struct Normality {
    bool tested = false;  // false: too few values to test
    bool rejected = false;
    const char* test = "";
    double statistic = 0;
    double critical = 0;
};

// The tests read the first series of the chain, so this loads values as a new chain:
// the caller loads its series again afterwards.
Normality checkNormality(const Library& base, const std::vector<double>& values);

}  // namespace host
