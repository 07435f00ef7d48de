// The records of the module state and the chains that hold them: Sample records (the
// loaded series and the two factor chains), qualitative tables and modality lists.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/sample.h"

namespace base {

using core::Sample;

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
    std::size_t size() const { return records.size(); }
    bool operator==(const Chain&) const = default;
};

// The value arrays of the records that the last reset of the sample chain dropped, lent
// to the series loaded after it: analysis after analysis then reuses its memory instead
// of faulting in fresh pages. The next reset releases what is left unused. No call can
// tell whether an array was lent, so two states compare equal whatever they hold.
struct SpareArrays {
    std::vector<std::vector<double>> arrays;
    bool operator==(const SpareArrays&) const { return true; }
};

// The three chains of Sample records: the loaded series, and the series pooled by
// level of factor 1 and of factor 2.
enum class SampleChainId : uint8_t { samples, factor1, factor2 };

}  // namespace base
