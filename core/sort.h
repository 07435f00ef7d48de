// Ascending sort of finite doubles.
#pragma once

#include <cstddef>
#include <span>

namespace core {

// Radix sort on the order-preserving integer image of each double; short series use a
// comparison sort of the same images. Same order as std::sort on finite values, each
// -0.0 standing just before the +0.0 it equals.
void sortValues(std::span<double> values);

// The values of in, ascending, written to out (as long as in; the two may be the same
// array).
void sortInto(std::span<const double> in, std::span<double> out);

// Makes room for sorting n values: the one step of a sort that allocates, and so the
// only one that can throw std::bad_alloc. Room once made is kept for later sorts.
void reserveSortSpace(std::size_t n);

}  // namespace core
