// The series pooled by level of each factor of a two-way layout: the factor 1 and
// factor 2 chains, built from the cells of the sample chain (cell (i, j) is record
// i b + j), each group a full series with its statistics.
#pragma once

#include <cstdint>

#include "frame/state.h"

namespace base {

// Group g of factor 1: r values from each of the b cells (g, 0) ... (g, b - 1), cell
// after cell. g = 0 rebuilds the chain from its head, any other g appends a record.
// Leaves the sample cursor on the record after the last cell read. Refused (nothing
// changes) when a cell is missing or holds fewer than r values.
bool buildFactor1Group(int32_t r, int32_t b, int32_t g);

// Group h of factor 2: r values from each of the a cells (0, h) ... (a - 1, h). Leaves
// the sample cursor b records after the last cell read.
bool buildFactor2Group(int32_t r, int32_t a, int32_t b, int32_t h);

// Record i of a factor chain (i <= 0 is the head) when it holds a series; the cursor
// does not move.
const Sample* factorGroupAt(SampleChainId chain, int32_t i);

}  // namespace base
