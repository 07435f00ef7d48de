// MedState: the module state of ZTKMed. The chains of samples, qualitative tables and
// modality lists with their cursors, the stored diagnostic indices, and the result
// blocks of the ROC, survival and log-rank computations.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/matrix.h"
#include "core/sample.h"
#include "log_rank_results.h"
#include "roc_results.h"
#include "survival_tables.h"

namespace med {

using core::Sample;

// Rows of a sheet: no series the host loads is longer.
inline constexpr int32_t kSheetRows = 1048576;

inline constexpr std::size_t kLabelSlot = 50;  // 49 bytes of label and the NUL
using LabelSlot = std::array<char, kLabelSlot>;

// A qualitative series: nObs observation labels; m is kept as the loader got it.
struct QualTable {
    int32_t nObs = 0;
    int32_t m = 0;
    std::vector<LabelSlot> labels;
    bool operator==(const QualTable&) const = default;
};

// The labels of a qualitative variable, in the host's order.
struct ModalityList {
    int32_t m = 0;
    std::vector<LabelSlot> labels;
    bool operator==(const ModalityList&) const = default;
};

// A chain: record 0 is the head, record k is reached by following k links. The
// records live in a vector; the cursor is the position of the record last reached.
template <typename Record>
struct Chain {
    std::vector<Record> records = std::vector<Record>(1);
    std::size_t cursor = 0;
    bool operator==(const Chain&) const = default;
};

// Se, Sp, odds ratio, relative risk and prevalence of the last calls that computed
// them; the later indices of a two-by-two table read them.
struct StoredIndices {
    double se = 0;
    double sp = 0;
    double oddsRatio = 0;
    double relativeRisk = 0;
    double prevalence = 0;
    bool operator==(const StoredIndices&) const = default;
};

struct MedState {
    Chain<Sample> samples;
    Chain<QualTable> tables;
    Chain<ModalityList> modalityLists;
    StoredIndices indices;
    RocResults roc;
    Chain<ObservationList> observations;
    Chain<LifeTable> lifeTables;
    LogRankState logRank;
    HeterogeneityState heterogeneity;
    bool operator==(const MedState&) const = default;
};

MedState& state();

// Fresh state, as at library load. Used by the tests between analyses.
void resetState();

}  // namespace med
