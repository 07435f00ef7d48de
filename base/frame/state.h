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

// Mean squares of the last repeated-measures analysis of variance.
struct AnovaResults {
    double VF = 0;  // treatments
    double VS = 0;  // subjects
    double VR = 0;  // residual
    int32_t df = 0;  // residual degrees of freedom
    bool operator==(const AnovaResults&) const = default;
};

// The three chains of Sample records: the loaded series, and the series pooled by
// level of factor 1 and of factor 2.
enum class SampleChainId : uint8_t { samples, factor1, factor2 };

// Result block of the Fisher exact test: the p-value of the last call, which the
// export both returns and keeps.
struct FisherResult {
    double lastPValue = 0.0;
    bool operator==(const FisherResult&) const = default;
};

// Every record compares field by field, so that two states compare equal exactly when
// no call could tell them apart.
struct BaseState {
    Chain<Sample> samples;
    Chain<Sample> factor1;
    Chain<Sample> factor2;
    Chain<QualTable> tables;
    Chain<QualTable> modalityLists;
    AnovaResults anova;
    FisherResult fisher;
    // The sample cursor points into one of the three sample chains: this one, at that
    // chain's cursor. The cursors of the other two keep their last position unused.
    SampleChainId sampleCursorChain = SampleChainId::samples;

    Chain<Sample>& sampleChain(SampleChainId id) {
        switch (id) {
            case SampleChainId::factor1: return factor1;
            case SampleChainId::factor2: return factor2;
            case SampleChainId::samples: break;
        }
        return samples;
    }
    // Moves the sample cursor to record k of a chain; every move of the cursor goes
    // through here, so that its chain and its position always agree.
    void placeSampleCursor(SampleChainId id, std::size_t k) {
        sampleCursorChain = id;
        sampleChain(id).cursor = k;
    }
    bool operator==(const BaseState&) const = default;
};

BaseState& state();

// Fresh state, as at library load. Used by the tests between analyses.
void resetState();

}  // namespace base
