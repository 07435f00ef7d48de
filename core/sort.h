// Ascending sort of finite doubles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace core {

// Radix sort on the order-preserving integer image of each double; short series use a
// comparison sort of the same images. Same order as std::sort on finite values, each
// -0.0 standing just before the +0.0 it equals.
void sortValues(std::span<double> values);

// The values of in, ascending, written to out (as long as in; the two may be the same
// array).
void sortInto(std::span<const double> in, std::span<double> out);

// The stable ascending order of finite values: order[k] is the position of the k-th
// smallest, equal values keeping their order of entry. The same radix passes as
// sortInto, each key carrying its position. At most 2^32 - 1 values. Throws
// std::bad_alloc.
std::vector<uint32_t> sortOrder(std::span<const double> values);

// Makes room for sorting n values: the one step of a sort that allocates, and so the
// only one that can throw std::bad_alloc. Room once made is kept for later sorts.
void reserveSortSpace(std::size_t n);

}  // namespace core
