// Result block of the discriminant analysis.
#pragma once

#include <cstdint>
#include <vector>

#include "core/matrix.h"

namespace datan {

struct DiscriminantResults {
    core::Matrix within;         // W
    core::Matrix between;        // B
    core::Matrix total;          // T
    core::Matrix withinInverse;  // W^-1, empty when W is singular
    core::Matrix distances;      // N x K squared Mahalanobis distances
    std::vector<int32_t> group;  // group of each observation, -1 for none
    std::vector<int32_t> members;  // the observations of group 0, then of group 1, ... in order
    std::vector<std::size_t> firstMember;  // K + 1 offsets into members
    int32_t variables = 0;       // p of the analysis
    bool operator==(const DiscriminantResults&) const = default;
};

}  // namespace datan
