// The dendrogram of a hierarchical clustering, drawn from the library's coordinates:
// the leaves along the bottom in their order, each union as a bracket at its height.
#pragma once

#include <string>
#include <vector>

#include "charts/svg.h"

namespace host::charts {

// One union: its children (leaves 0 ... n - 1 are the items, n + k the union k), and
// its place (x in leaf positions 1 ... n, y its height).
struct Merge {
    int first, second;
    double x, height;
};

struct DendrogramTexts {
    std::string title, heightLabel;
};

// leaves: the item names in their order along the axis (position 1 first). Each union
// is one "merge" element; leaf names are written when there are few enough to read.
void drawDendrogram(const std::string& path, const DendrogramTexts& texts, const std::vector<std::string>& leaves,
                    const std::vector<int>& leafOf, const std::vector<Merge>& merges);

}  // namespace host::charts
