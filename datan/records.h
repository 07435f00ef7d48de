// The records of the data-analysis module state: the chain that holds the numeric
// columns, and the qualitative tables and modality lists of the discriminant analysis.
#pragma once

#include "core/chain.h"
#include "core/sample.h"

namespace datan {

using core::Chain;
using core::kLabelSlot;
using core::kSheetRows;
using core::LabelSlot;
using core::Sample;
using LabelTable = core::QualTable;

}  // namespace datan
