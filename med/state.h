// MedState: the module state of ZTKMed. The chains of samples, qualitative tables and
// modality lists with their cursors, the stored diagnostic indices, and the result
// blocks of the ROC, survival and log-rank computations.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/chain.h"
#include "core/matrix.h"
#include "core/sample.h"
#include "log_rank_results.h"
#include "roc_results.h"
#include "survival_tables.h"

namespace med {

using core::Sample;

using core::kLabelSlot;
using core::kSheetRows;
using core::LabelSlot;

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

using core::Chain;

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

// The one instance, reached inline: the accessors that a host calls once per cell
// read it without a call of their own.
namespace detail {
extern MedState instance;
}
inline MedState& state() { return detail::instance; }

// Fresh state, as at library load. Used by the tests between analyses.
void resetState();

}  // namespace med
