// BaseState: the module state of ZTKBase. It aggregates the chains, the cursors that
// several exports start from, and the result block of each subsystem, each block
// defined beside the computations that own it.
#pragma once

#include "chain.h"
#include "linear/multiple_results.h"
#include "linear/ancova_results.h"
#include "linear/line_comparison_results.h"
#include "linear/regression_results.h"
#include "logistic/logistic_fit.h"
#include "logistic/qr_kernel.h"
#include "matrix_slots.h"
#include "parametric/anova_results.h"
#include "parametric/two_way_results.h"
#include "qualitative/fisher_result.h"
#include "rank/rank_results.h"

namespace base {

// Every record compares field by field, so that two states compare equal exactly when
// no call could tell them apart.
struct BaseState {
    Chain<Sample> samples;
    Chain<Sample> factor1;
    Chain<Sample> factor2;
    Chain<QualTable> tables;
    Chain<QualTable> modalityLists;
    SpareArrays spare;
    AnovaResults anova;
    TwoWayAnovaResults twoWay;
    FisherResult fisher;
    RankResults rank;
    RegressionResults regression;
    MultipleRegression multiple;
    MatrixSlots matrices;
    AncovaResults ancova;
    LineComparisonResults lines;
    QrKernel kernel;
    LogisticFit logistic;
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

// The one instance, reached inline: the accessors that a host calls once per cell
// read it without a call of their own.
namespace detail {
extern BaseState instance;
}
inline BaseState& state() { return detail::instance; }

// Fresh state, as at library load. Used by the tests between analyses.
void resetState();

}  // namespace base
