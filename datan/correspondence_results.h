// Result block of the correspondence analysis (the masses also serve the clustering of
// the modalities of a table).
#pragma once

#include <vector>

#include "core/matrix.h"

namespace datan {

struct CorrespondenceResults {
    std::vector<double> rowMasses;     // r_i
    std::vector<double> columnMasses;  // c_j
    core::Matrix rowAxes;              // U_K, n x K
    core::Matrix columnAxes;           // V, l x K
    core::Matrix supplementaryColumns; // q x K
    core::Matrix supplementaryRows;    // m x K
    bool operator==(const CorrespondenceResults&) const = default;
};

}  // namespace datan
