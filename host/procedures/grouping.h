// Rows of a CSV table split by the label in one column: the analyses of groups (the
// covariance) and of subjects (repeated measures) read their series this way.
#pragma once

#include <string>
#include <vector>

#include "io/csv.h"

namespace host {

struct LabelledGroup {
    std::string label;
    std::vector<std::vector<double>> columns;  // one per named column, aligned by row
};

// The rows where every named column holds a number and the label column is not empty,
// split by label in the order the labels first appear; within a group rows keep
// their order. Throws when a column is missing or no row is complete.
std::vector<LabelledGroup> groupedColumns(const Table& table, const std::string& names, const std::string& labels);

}  // namespace host
