// Result block of the repeated-measures analysis of variance.
#pragma once

#include <cstdint>

namespace base {

// Mean squares of the last repeated-measures analysis of variance.
struct AnovaResults {
    double VF = 0;  // treatments
    double VS = 0;  // subjects
    double VR = 0;  // residual
    int32_t df = 0;  // residual degrees of freedom
    bool operator==(const AnovaResults&) const = default;
};

}  // namespace base
