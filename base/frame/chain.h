// The records of the module state and the chains that hold them: Sample records (the
// loaded series and the two factor chains), qualitative tables and modality lists.
#pragma once

#include <cstdint>
#include <vector>

#include "core/chain.h"
#include "core/sample.h"
#include "core/spare_arrays.h"

namespace base {

using core::Sample;

using core::Chain;
using core::kLabelSlot;
using core::kSheetRows;
using core::LabelSlot;
using core::QualTable;

using core::recordAt;
using core::SpareArrays;

// The three chains of Sample records: the loaded series, and the series pooled by
// level of factor 1 and of factor 2.
enum class SampleChainId : uint8_t { samples, factor1, factor2 };

}  // namespace base
