// Goodness of fit over covariate patterns: the counts of a pattern variable by
// modality, and the Pearson chi-square and deviance of fitted probabilities against
// observed successes.
#pragma once

#include <cstdint>

namespace base {

// counts[m] = the number of labels of the table k links after the table cursor equal
// to modality m of the list k links after the modality-list cursor; each count is
// also the table's observed slot m and is added to its running total. Refused,
// changing nothing, when the table or the list is missing, the table has fewer
// observed slots than the list has modalities, or the total would pass INT32_MAX.
// Throws std::bad_alloc.
bool countPatterns(int32_t* counts, int32_t k);

// The Pearson chi-square and the deviance of m patterns (fitted p, trials, successes)
// into the chi2 and deviance of the last fit; their p-values are left alone. A
// deviance term is left out when the observed count equals its expectation rounded
// half up. Refused when m < 1 or an array is missing.
bool groupedFit(const double* p, const int32_t* trials, const int32_t* successes, int32_t m);

}  // namespace base
