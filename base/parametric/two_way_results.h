// Result block of the two-way analysis of variance.
#pragma once

#include <cstdint>

namespace base {

// Mean squares, F ratios and degrees of freedom of the last two-way analysis.
struct TwoWayAnovaResults {
    double VR = 0;      // residual mean square
    double VResF1 = 0;  // error mean square of factor 1 (same subjects, subjects in factor 1)
    double VResF2 = 0;  // error mean square of factor 2 (same subjects)
    double VC = 0;      // SS1 + SS2 + SS_I, a sum of squares
    double VF1 = 0;
    double VF2 = 0;
    double VI = 0;
    double F1 = 0;
    double F2 = 0;
    double FI = 0;
    int32_t dfTotal = 0;
    int32_t dfResF1 = 0;
    int32_t dfResF2 = 0;
    int32_t dfF1 = 0;
    int32_t dfF2 = 0;
    int32_t dfI = 0;
    int32_t dfR = 0;
    bool operator==(const TwoWayAnovaResults&) const = default;
};

}  // namespace base
