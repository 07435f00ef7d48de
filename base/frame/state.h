// BaseState: the module state of ZTKBase. The chains of samples, qualitative tables
// and modality lists, the three cursors that several exports start from, and the
// result blocks of the computations.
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
};

// A chain: record 0 is the head, record k is reached by following k links. The
// records live in a vector; a cursor is the position of the record it points at.
template <typename Record>
struct Chain {
    std::vector<Record> records = std::vector<Record>(1);
    std::size_t cursor = 0;

    Record& head() { return records.front(); }
    std::size_t size() const { return records.size(); }
};

// Result block of the Fisher exact test: the p-value of the last call, which the
// export both returns and keeps.
struct FisherResult {
    double lastPValue = 0.0;
};

struct BaseState {
    Chain<Sample> samples;
    Chain<Sample> factor1;
    Chain<Sample> factor2;
    Chain<QualTable> tables;
    Chain<QualTable> modalityLists;
    FisherResult fisher;
};

BaseState& state();

// Fresh state, as at library load. Used by the tests between analyses.
void resetState();

}  // namespace base
