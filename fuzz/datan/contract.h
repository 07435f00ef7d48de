// Lengths of the caller-owned arrays of ZTKDatAn, read from the state before a call as
// a host knows them from what it loaded: n of the head column (the observation
// weights), the rows of the coordinates a contribution reads (the elements the host
// weighs), and the size of what a clustering would join. Nothing loaded has length 0.
#pragma once

#include <cstdint>

namespace fuzz::datan_contract {

// Observations of the analysis: n of column 0.
int64_t observations();
// Elements of the coordinate set `set` (1: primaryCoords, other: secondaryCoords).
int64_t coordinateRows(int32_t set);
// Items a clustering of the loaded table would join: its rows, or its columns.
int64_t contingencyItems(bool rows);
// The most items the fuzzer lets a clustering join: its distances grow as n^2, and a
// program may repeat it hundreds of times within the two seconds of an input.
inline constexpr int64_t kMaxClustered = 128;

}  // namespace fuzz::datan_contract
