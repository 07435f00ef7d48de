// The statistics of this library's Sample records. The variance divides by n - 1 for
// every n, so a single value has a variance (and sd, ssd, cv, sem) that is not a
// number.
//  - computeColumnMoments, run by the loaders: n, sums, mean, variance, sd, ssd, cv,
//    sem and the values in entry order. No export of this library reads the order
//    statistics of a loaded column (sorted values, median, quartiles, extremes), so
//    the loaders do not sort.
//  - computeColumnStatistics: the whole pass of the shared record, with the rule above
//    (the per-group statistics of the discriminant analysis).
#pragma once

#include <span>

#include "core/sample.h"

namespace datan {

void computeColumnMoments(core::Sample& s, std::span<const double> values);
void computeColumnStatistics(core::Sample& s, std::span<const double> values);

// Dot product of two equal-length runs, summed in four interleaved partial sums.
double dot(std::span<const double> a, std::span<const double> b);

}  // namespace datan
