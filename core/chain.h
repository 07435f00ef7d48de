// The chains of the computing libraries' module state: record 0 is the head, record k
// is reached by following k links; and the label slot of their qualitative records.
// Each library holds its own chains; only the shapes are shared.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace core {

// Rows of a sheet: no column the host reads, and so no series, qualitative table or
// list of modalities, is longer.
inline constexpr int32_t kSheetRows = 1048576;

inline constexpr std::size_t kLabelSlot = 50;  // 49 bytes of label and the NUL
using LabelSlot = std::array<char, kLabelSlot>;

// The records live in a vector; a cursor is the position of the record it points at.
template <typename Record>
struct Chain {
    std::vector<Record> records = std::vector<Record>(1);
    std::size_t cursor = 0;

    Record& head() { return records.front(); }
    std::size_t size() const { return records.size(); }
    bool operator==(const Chain&) const = default;
};

}  // namespace core
