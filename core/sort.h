// Ascending sort of finite doubles.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace core {

// Least-significant-digit radix sort on the order-preserving integer image of each
// double; short series use a comparison sort. Same order as std::sort on finite
// values (a -0.0 lands just before the +0.0 it equals).
void sortValues(std::span<double> values);

// The stable ascending order of finite values: order[k] is the position of the k-th
// smallest, equal values keeping their order of entry. Same radix passes as
// sortValues, carrying each value's position. At most 2^32 - 1 values. Throws
// std::bad_alloc.
std::vector<uint32_t> sortOrder(std::span<const double> values);

}  // namespace core
