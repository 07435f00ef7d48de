// Bounds-checked reads of the result matrices: an accessor addresses a cell as
// (column, row) and answers 0 outside the matrix.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/matrix.h"

namespace datan {

inline double cell(const core::Matrix& m, int32_t col, int32_t row) {
    if (col < 0 || row < 0 || col >= m.cols || row >= m.rows) return 0.0;
    return m(row, col);
}

template <typename T>
T entry(const std::vector<T>& v, int32_t k) {
    return k >= 0 && static_cast<std::size_t>(k) < v.size() ? v[static_cast<std::size_t>(k)] : T{};
}

// Weights of an analysis: count finite values, none negative; false otherwise.
inline bool validWeights(const double* w, int32_t count) {
    if (w == nullptr || count < 0) return false;
    for (int32_t i = 0; i < count; ++i)
        if (!std::isfinite(w[i]) || w[i] < 0) return false;
    return true;
}

}  // namespace datan
