// Two regression lines compared (study 1: records 0 = Y and 1 = X of the sample chain;
// study 2: records 2 = Y and 3 = X), and a set of per-group fits (group g: records
// 2g = X and 2g + 1 = Y), each fit one RegressionResults record.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// Fits one study into its record, zeroed first: study 0 into the module's simple-
// regression record, any other study into the second record. Unless the fit is
// perfect, writes the band of the line into upper and lower (n doubles each).
// Refused on a null array, a missing pair, or a pair that fitPair refuses.
bool fitStudy(int32_t study, double tQuantile, double* upper, double* lower);

// Codes 0 ... 12 and 15 ... 17 read the study's record (0 r, 1 rAdj, 2 rHigh, 3 rLow,
// 4 |tR|, 5 b, 6 tB, 7 a, 8 tA, 9 aHigh, 10 aLow, 11 bHigh, 12 bLow, 15 s2, 16 varA,
// 17 varB); 13, 14 and 18 compare the studies: |z1 - z2| / sqrt(1/(n2 - 3) + 1/(n1 - 3)),
// |a1 - a2| / sqrt(varA2 + varA1) and |b1 - b2| / sqrt(varB2 + varB1), each 0 when
// its difference is 0 and ZTK_ZERO_DIVISOR when only its divisor is. Nothing for any
// other code, and for code 13 while record 0 or 2 holds 3 values or fewer.
std::optional<double> studyField(int32_t study, int32_t code);

// G zeroed group records, for 1 <= G and 2G records in the chain. Returns G.
std::optional<int32_t> startGroupFits(int32_t G);

// Adds the fit of group g to its record (a second fit of a group adds to the sums).
bool fitGroup(int32_t g, double tQuantile);

// Field `code` (0 ... 12, as studyField) of group g's record.
std::optional<double> groupField(int32_t code, int32_t g);

}  // namespace base
