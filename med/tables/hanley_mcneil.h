// Correlation between two ROC areas derived from the same cases, Hanley and McNeil
// (1983), Table 1, looked up by row and column.
#pragma once

#include <cstdint>

namespace med {

// Entry (row, column) of the table: row h = 1 ... 45 for a mean correlation of
// 0.02 h between the tests, column c = 1 ... 12 for a mean area of 0.675 + 0.025 c.
// Rows below 1 give 0 (no correlation to allow for); rows above 45 read row 45.
double areaCorrelation(int32_t row, int32_t column);

}  // namespace med
