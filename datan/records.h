// The records of the data-analysis module state: the chain that holds the numeric
// columns, and the qualitative tables and modality lists of the discriminant analysis.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/sample.h"

namespace datan {

using core::Sample;

// Rows of a sheet: no column the host reads is longer.
inline constexpr int32_t kSheetRows = 1048576;

inline constexpr std::size_t kLabelSlot = 50;  // 49 bytes of label and the NUL
using LabelSlot = std::array<char, kLabelSlot>;

// A qualitative series (nObs observation labels) or a modality list (m labels).
struct LabelTable {
    int32_t nObs = 0;
    int32_t m = 0;
    int32_t total = 0;
    std::vector<LabelSlot> labels;
    std::vector<int32_t> observed;
    std::vector<double> expected;
    bool operator==(const LabelTable&) const = default;
};

// A chain: record 0 is the head, record k is reached by following k links. The records
// live in a vector; a cursor is the position of the record it points at.
template <typename Record>
struct Chain {
    std::vector<Record> records = std::vector<Record>(1);
    std::size_t cursor = 0;

    Record& head() { return records.front(); }
    const Record& head() const { return records.front(); }
    std::size_t size() const { return records.size(); }
    bool operator==(const Chain&) const = default;
};

}  // namespace datan
