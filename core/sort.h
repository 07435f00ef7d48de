// Ascending sort of finite doubles.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace core {

// A double's bits, with the sign bit flipped for positives and every bit flipped for
// negatives: unsigned integers that compare in the order of the values, each -0.0
// just below +0.0. The key of every sort here.
inline uint64_t orderKey(double x) {
    const auto bits = std::bit_cast<uint64_t>(x);
    return (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
}

inline double orderValue(uint64_t key) {
    return std::bit_cast<double>((key >> 63) != 0 ? key & ~(uint64_t{1} << 63) : ~key);
}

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

// The values at the given ranks of the ascending order of values (0-based, ascending,
// each below values.size()): out[j] is what a sort would put at ranks[j], bit for bit.
// A histogram of the top key bits and a selection within the few classes that hold
// the ranks: linear in n, with no sorted copy. Throws std::bad_alloc.
void selectRanks(std::span<const double> values, std::span<const std::size_t> ranks, std::span<double> out);

// The smallest and largest order key of a series, value by value.
struct KeyBounds {
    uint64_t low = UINT64_MAX;
    uint64_t high = 0;
    void add(double x) {
        const uint64_t k = orderKey(x);
        low = k < low ? k : low;
        high = k > high ? k : high;
    }
};

// selectRanks in steps, for a caller whose own passes over the values carry the
// gathering of the bounds and the counting: bounds over every value, then count() of
// every value once, then select().
class RankSelector {
public:
    // Allocates the class counts; throws std::bad_alloc.
    RankSelector(std::size_t n, KeyBounds bounds);
    void count(double x) { ++counts_[static_cast<std::size_t>((orderKey(x) - low_) >> shift_)]; }
    // Throws std::bad_alloc.
    void select(std::span<const double> values, std::span<const std::size_t> ranks, std::span<double> out);

private:
    uint64_t low_;
    uint64_t high_;
    int shift_;
    std::vector<uint32_t> counts_;
};

// Makes room for sorting n values: the one step of a sort that allocates, and so the
// only one that can throw std::bad_alloc. Room once made is kept for the next sort,
// and after it for later sorts of series up to 131,072 values.
void reserveSortSpace(std::size_t n);

}  // namespace core
