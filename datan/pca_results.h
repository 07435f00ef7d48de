// Result block of the principal component analysis, beside the shared slots.
#pragma once

#include <vector>

#include "core/matrix.h"

namespace datan {

struct PcaResults {
    core::Matrix correlation;          // R, p x p
    std::vector<double> obsWeights;    // w_i, the observation weights of the analysis
    std::vector<double> varWeights;    // the variable weights (D = diag(sqrt))
    core::Matrix supplementaryObs;     // n_s x p
    core::Matrix supplementaryVars;    // q x p
    bool operator==(const PcaResults&) const = default;
};

}  // namespace datan
