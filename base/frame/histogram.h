// Histogram exports over the sample store, and the rebuilding of sample 0 from a
// frequency table. Each returns false, leaving everything as it was, when refused.
#pragma once

#include <cstdint>

namespace base {

// Histogram of sample i with the record's own class count and width.
bool histogramOfSample(int32_t i, double* bounds, int32_t* counts);

// Histogram of sample 0 with the host's class width and count.
bool histogramOfHead(double width, int32_t k, double* bounds, int32_t* counts);

// Sample 0 rebuilt from a frequency table: classes in sample 0 (class values, or in
// mode 2 lower limits with the upper limits in sample 1), counts in sample 1 (mode 2:
// sample 2).
bool expandFrequencyTable(double* expanded, double* values, int32_t* counts, int32_t mode);

}  // namespace base
