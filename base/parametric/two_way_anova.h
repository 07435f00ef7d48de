// Two-way analysis of variance on the a x b cells of the sample chain (cell (i, j) is
// record i b + j) and on the factor chains built from them.
#pragma once

#include <cstdint>

#include "ZTKBase.h"

namespace base {

// The three layouts with repetition: r independent values per cell, the same r
// subjects in every cell, or r subjects per level of factor 1 measured under every
// level of factor 2.
enum class TwoWayLayout : int32_t { independent = 1, sameSubjects = 2, subjectsInFactor1 = 3 };

// With r values per cell; interaction = 1 includes the interaction term. Refused
// (the block unchanged) unless a, b >= 2, every cell is a series of exactly r values,
// the factor chains hold the a and b groups of these cells, and the residual has at
// least one degree of freedom. Any other layout value gives the sums of the factors
// and a residual of 0, as the layouts' table leaves it.
bool twoWayAnova(int32_t a, int32_t b, int32_t r, int32_t layout, int32_t interaction);

// One value per cell, from the factor chains built with r = 1: the factor mean squares
// and the residual (interaction) mean square. Keeps the degrees of freedom and the
// error mean squares of the factors that a previous analysis left.
bool twoWayAnovaWithoutRepetition(int32_t a, int32_t b);

}  // namespace base
