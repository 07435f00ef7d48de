// Reuse of value arrays on reload: the arrays of the records that the last reset of a
// chain dropped are lent to the records loaded after it, and a new head takes over the
// arrays of the head it replaces. A host running analysis after analysis then writes
// into memory the state already holds instead of faulting in fresh pages. The next
// reset releases what is left unused, and a load releases an array lent to it that is
// far longer than what it holds, so that a small analysis after a large one does not
// keep the large one's memory.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "chain.h"

namespace core {

// The arrays set aside by the last reset. No call can tell whether an array was lent,
// so two states compare equal whatever they hold.
struct SpareArrays {
    std::vector<std::vector<double>> arrays;
    bool operator==(const SpareArrays&) const { return true; }
};

// An array lent to a record of n values is released instead when it has room for more
// than twice n values and a page more: keeping it would hold memory that no analysis
// of this size needs.
inline bool tooLongToLend(const std::vector<double>& array, std::size_t n) {
    constexpr std::size_t kPage = 4096 / sizeof(double);
    return array.capacity() > 2 * n + kPage;
}

// Loads a record of n values with the rule of place() (append, or a new head and every
// later record dropped): the record's `fields` arrays are lent, from the head it
// replaces or from the spare arrays (when enough are left), then fill(record) writes
// it. A lent array too long for n values (tooLongToLend) is set aside and released once
// the fill has succeeded. A fill that throws gives the arrays back and changes nothing;
// a reset sets the dropped records' arrays aside in place of the spare ones.
template <typename Record, std::size_t N, typename Fill>
void placeReusing(Chain<Record>& chain, SpareArrays& spare, const std::array<std::vector<double> Record::*, N>& fields,
                  bool append, std::size_t n, Fill&& fill) {
    auto& arrays = spare.arrays;
    Record record;
    std::vector<std::vector<double>> dropped;
    if (!append) dropped.reserve(N * (chain.size() - 1));
    const bool borrowed = !append || arrays.size() >= N;
    auto lend = [&] {
        for (std::size_t f = 0; f < N; ++f)
            (record.*fields[f]).swap(!append ? chain.head().*fields[f] : arrays[arrays.size() - 1 - f]);
    };
    if (borrowed) lend();
    std::array<std::vector<double>, N> released;
    for (std::size_t f = 0; f < N; ++f)
        if (tooLongToLend(record.*fields[f], n)) released[f].swap(record.*fields[f]);
    try {
        std::forward<Fill>(fill)(record);
    } catch (...) {
        // The fill changed nothing else: give the arrays back.
        for (std::size_t f = 0; f < N; ++f)
            if (released[f].capacity() != 0) released[f].swap(record.*fields[f]);
        if (borrowed) lend();
        throw;
    }
    if (append && borrowed) arrays.resize(arrays.size() - N);
    if (!append) {
        for (std::size_t k = 1; k < chain.size(); ++k)
            for (std::size_t f = 0; f < N; ++f) dropped.push_back(std::move(chain.records[k].*fields[f]));
        arrays.swap(dropped);
    }
    place(chain, std::move(record), append);
}

}  // namespace core
