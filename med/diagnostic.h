// Indices of a two-by-two diagnostic table (d true positives, b false negatives,
// c false positives, a true negatives) and the single-point ROC indices.
#pragma once

#include <cstdint>

#include "ZTKMed.h"

namespace med {

// Index `selector` of the table; ZTK_UNDEFINED_RATIO marks an index that cannot be computed, 0 an
// unknown selector. Selectors 1, 2, 7, 8 and 9 store Se, Sp, OR, RR and prevalence,
// which selectors 3, 4, 11 to 21, 25 and 26 read.
double diagnosticIndex(int32_t a, int32_t b, int32_t c, int32_t d, int32_t selector);

// Se (0), Sp (1), odds ratio (2), one-point area (3), Se / (1 - Sp) (4), Sp / (1 - Se) (5).
double rocPointIndex(int32_t a, int32_t b, int32_t c, int32_t d, int32_t selector);

}  // namespace med
