// The statistics pass of this library: that of the shared Sample record, except that
// the variance divides by n - 1 for every n, so a single value has a variance (and sd,
// ssd, cv, sem) that is not a number.
#pragma once

#include <span>

#include "core/sample.h"

namespace datan {

void computeColumnStatistics(core::Sample& s, std::span<const double> values);

}  // namespace datan
