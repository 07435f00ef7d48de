// Spearman's rank correlation: the ranks of each series, then Pearson's r of the two
// rank series loaded as samples 0 (Y) and 1 (X), with its large-sample score and
// Fisher's 95 % interval, into the simple-regression record.
#pragma once

#include <cstdint>

namespace base {

// Mid-ranks of the values of sample sampleIndex in entry order: ranksOut[i] is the
// rank of entry i (tied entries share their mean rank), one per value of the sample.
// Refused (false) for a missing or empty sample or a null array.
bool spearmanRanks(double* ranksOut, int32_t sampleIndex);

// r = Sxy / sqrt(SCE_x SCE_y) over the n = count of Y pairs, t = r sqrt(n - 1) and
// Fisher's z with its 95 % bounds mapped back to r. When |r| = 1 (an increasing or a
// decreasing perfect order) t = 0, the bounds equal r and the z fields stay 0. Writes
// Sxx, Sxy0, Sxy, r, rHigh, rLow, tR, z, zHigh, zLow and keeps every other field.
// A series of equal ranks (r undefined) leaves r, t and the bounds at 0, with the
// sums recomputed. Refused (false, nothing changed) with fewer than 4 pairs or X
// shorter than Y.
bool spearmanCorrelation();

}  // namespace base
