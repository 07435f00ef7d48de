// The record types that the computing libraries' states are built of: chains of
// records with a head and a cursor, and qualitative tables of 50-byte label slots.
// Each library keeps its own instances; only the types are shared.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace core {

// Rows of a sheet: no column the host reads, and so no qualitative series, list of
// modalities or set of histogram classes, is longer.
inline constexpr int32_t kSheetRows = 1048576;

inline constexpr std::size_t kLabelSlot = 50;  // 49 bytes of label and the NUL
using LabelSlot = std::array<char, kLabelSlot>;

// One qualitative series; a modality list uses the same record with nObs unused,
// its m labels being the modalities in the host's order.
struct QualTable {
    int32_t nObs = 0;
    int32_t m = 0;
    int32_t total = 0;
    std::vector<LabelSlot> labels;
    std::vector<int32_t> observed;
    std::vector<double> expected;
    bool operator==(const QualTable&) const = default;
};

// A chain: record 0 is the head, record k is reached by following k links. The
// records live in a vector; a cursor is the position of the record it points at.
template <typename Record>
struct Chain {
    std::vector<Record> records = std::vector<Record>(1);
    std::size_t cursor = 0;

    Record& head() { return records.front(); }
    const Record& head() const { return records.front(); }
    std::size_t size() const { return records.size(); }
    bool operator==(const Chain&) const = default;
};

// A record as the new head (append false: the head is rebuilt in place and every later
// record dropped, so a host running many analyses keeps a flat footprint) or after
// the last one.
template <typename Record>
void place(Chain<Record>& chain, Record&& record, bool append) {
    if (append) {
        chain.records.push_back(std::move(record));
    } else {
        chain.records.front() = std::move(record);
        chain.records.erase(chain.records.begin() + 1, chain.records.end());
    }
}

// Copies label, cut to 49 bytes, into slot `slot` of a table with count slots; false
// (nothing written) for a null label or a slot outside the table.
inline bool copyLabel(QualTable& table, int32_t count, const char* label, int32_t slot) {
    if (label == nullptr || slot < 0 || slot >= count || static_cast<std::size_t>(slot) >= table.labels.size())
        return false;
    LabelSlot& dst = table.labels[static_cast<std::size_t>(slot)];
    const std::size_t len = strnlen(label, kLabelSlot - 1);
    std::memcpy(dst.data(), label, len);
    dst[len] = '\0';
    return true;
}

}  // namespace core
