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

// Record k of a chain from its head (k <= 0 is the head), or null past its end.
template <typename Record>
Record* recordAt(Chain<Record>& chain, int32_t k) {
    const std::size_t i = k <= 0 ? 0 : static_cast<std::size_t>(k);
    return i < chain.size() ? &chain.records[i] : nullptr;
}
template <typename Record>
const Record* recordAt(const Chain<Record>& chain, int32_t k) {
    const std::size_t i = k <= 0 ? 0 : static_cast<std::size_t>(k);
    return i < chain.size() ? &chain.records[i] : nullptr;
}

// The same record with the chain's cursor moved onto it; past the end, null and the
// cursor left where it was.
template <typename Record>
Record* walkTo(Chain<Record>& chain, int32_t k) {
    Record* r = recordAt(chain, k);
    if (r != nullptr) chain.cursor = k <= 0 ? 0 : static_cast<std::size_t>(k);
    return r;
}

// What a placement does with the records after the one it places.
enum class LaterRecords : uint8_t { kept, dropped };

// The one placement of a record in a chain: at position k (0 <= k <= size; k = size
// appends it, any other k replaces record k), the later records kept or dropped, and
// the cursor left at `cursor`. Each library states its own rule over it:
//  - ZTKBase and ZTKDatAn (place below): append, or a new head with every later record
//    dropped, so that a host running many analyses keeps a flat footprint; the cursor
//    goes to the head.
//  - ZTKMed (med/loaders.h): position 0 re-initialises the head and keeps its links,
//    k >= 1 replaces record k and ends the chain there.
template <typename Record>
void placeAt(Chain<Record>& chain, Record&& record, std::size_t k, LaterRecords later, std::size_t cursor) {
    if (k == chain.size()) {
        chain.records.push_back(std::move(record));
    } else {
        chain.records[k] = std::move(record);
        if (later == LaterRecords::dropped)
            chain.records.erase(chain.records.begin() + static_cast<std::ptrdiff_t>(k) + 1, chain.records.end());
    }
    chain.cursor = cursor;
}

// ZTKBase's and ZTKDatAn's rule: the record after the last one (append) or as the new
// head, every later record dropped; the cursor on the head.
template <typename Record>
void place(Chain<Record>& chain, Record&& record, bool append) {
    placeAt(chain, std::move(record), append ? chain.size() : 0, append ? LaterRecords::kept : LaterRecords::dropped,
            0);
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
