// Storage that the module state lends from one analysis to the next. A host that runs
// the same analysis again and again would otherwise release tens of megabytes of
// results and fault the same amount of fresh pages back in on every run; with these
// arrays it writes the new results into memory it already holds.
//  - columns: the value arrays of the columns that the last reset of the sample chain
//    dropped (core/spare_arrays.h).
//  - results: the storage of the last replaced result matrices, at most two (the
//    largest), taken by the next ones.
// No call can tell whether an array was lent, so two states compare equal whatever
// they hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/matrix.h"
#include "core/spare_arrays.h"

namespace datan {

struct SpareStorage {
    core::SpareArrays columns;
    std::array<std::vector<double>, 2> results;

    // An array of `size` doubles of unspecified content: the smallest lent one that
    // holds them, or a new one.
    std::vector<double> take(std::size_t size) {
        std::vector<double>* best = nullptr;
        for (auto& r : results)
            if (r.capacity() >= size && (best == nullptr || r.capacity() < best->capacity())) best = &r;
        std::vector<double> out;
        if (best != nullptr) out.swap(*best);
        out.resize(size);
        return out;
    }
    // A rows x cols matrix of unspecified content, for a result that writes every entry.
    core::Matrix matrix(int32_t rows, int32_t cols) {
        core::Matrix m;
        m.data = take(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
        m.rows = rows;
        m.cols = cols;
        return m;
    }
    // Keeps the array when it is larger than the smallest one kept.
    void give(std::vector<double>&& v) noexcept {
        std::vector<double>* smallest = &results[0];
        for (auto& r : results)
            if (r.capacity() < smallest->capacity()) smallest = &r;
        if (v.capacity() > smallest->capacity()) smallest->swap(v);
        std::vector<double>().swap(v);
    }
    // Stores value into slot and keeps the storage it replaces.
    void replace(core::Matrix& slot, core::Matrix&& value) noexcept {
        std::swap(slot, value);
        give(std::move(value.data));
    }
    void replace(std::vector<double>& slot, std::vector<double>&& value) noexcept {
        slot.swap(value);
        give(std::move(value));
    }

    bool operator==(const SpareStorage&) const { return true; }
};

}  // namespace datan
