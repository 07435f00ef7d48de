// Two qualitative columns of a CSV file crossed into a contingency table that ZTKBase
// counts: each distinct label of the first column is one qualitative table, and the
// distinct labels of the second column are the modalities.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"
#include "io/csv.h"
#include "library.h"

namespace host {

struct Contingency {
    std::string rowName, columnName;
    std::vector<std::string> rows, modalities;   // distinct labels, in order of first appearance
    std::vector<std::vector<int32_t>> observed;  // one row per table, one column per modality
};

// The two names of "--columns A,B".
std::pair<std::string, std::string> columnsOption(const Options& options);

// Loads the rows where both cells are filled (InitDataQ and InitTabQ per table,
// InitMod and InitTabMod for the list) and counts each table with ClEO. The tables
// stay loaded for the computations that follow. A label longer than 49 bytes, or a
// crossing of fewer than two labels on either side, is an error.
Contingency crossColumns(const Library& base, const Table& table, const std::string& rowColumn,
                         const std::string& modalityColumn);

}  // namespace host
