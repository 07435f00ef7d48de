// The records of the module state and the chains that hold them: Sample records (the
// loaded series and the two factor chains), qualitative tables and modality lists.
#pragma once

#include <cstdint>
#include <vector>

#include "core/chain.h"
#include "core/sample.h"

namespace base {

using core::Sample;

using core::Chain;
using core::kLabelSlot;
using core::kSheetRows;
using core::LabelSlot;
using core::QualTable;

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
