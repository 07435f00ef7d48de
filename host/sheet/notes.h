// The notes a sheet carries about the data it could not use, worded the same way by
// every analysis ("3 cellules non numériques ignorées dans la colonne B"). They go to
// the sheet of the run through its note().
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace host {

class Report;

// Cells of a column left out of its series: empty ones (above its last filled cell)
// and ones that hold no number.
void noteSkippedCells(Report& sheet, const std::string& column, std::size_t empty, std::size_t nonNumeric);

// Rows left out because a cell of one of the columns read together was unusable; two
// columns read together are pairs.
void noteSkippedRows(Report& sheet, std::size_t count, const std::vector<std::string>& columns);

// Filled cells of a CSV file beyond the header's columns, which no column holds:
// count cells on lines lines, the first of them firstLine (from 1).
void noteCellsBeyondHeader(Report& sheet, std::size_t count, std::size_t firstLine, std::size_t lines);

}  // namespace host
