// Ascending sort of finite doubles.
#pragma once

#include <span>

namespace core {

// Least-significant-digit radix sort on the order-preserving integer image of each
// double; short series use a comparison sort. Same order as std::sort on finite
// values (a -0.0 lands just before the +0.0 it equals).
void sortValues(std::span<double> values);

}  // namespace core
