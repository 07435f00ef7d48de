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
    // True while primaryCoords = workMatrix V, V and eigenValues being the eigenpairs of
    // the inertia matrix C = Z^T W Z: the factor scaling then has a closed form.
    bool factorsFromInertia = false;
    bool operator==(const PcaResults&) const = default;
};

}  // namespace datan
