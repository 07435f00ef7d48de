// Result block of the hierarchical clustering: the merges in merge order, the leaf
// order of the dendrogram and its drawing coordinates.
#pragma once

#include <cstdint>
#include <vector>

namespace datan {

struct Merge {
    int32_t first = 0;
    int32_t second = 0;
    int32_t node = 0;
    double x = 0;  // filled by the layout
    double y = 0;
    bool operator==(const Merge&) const = default;
};

struct ClusteringResults {
    std::vector<Merge> merges;
    std::vector<double> heights;
    std::vector<int32_t> leafOrder;
    std::vector<int32_t> parent;  // per node, the merge that has it as a member (-1: root)
    std::vector<double> firstX, firstY, secondX, secondY;  // the layout's member arrays
    bool operator==(const ClusteringResults&) const = default;
};

}  // namespace datan
