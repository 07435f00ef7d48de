// DatAnState: the module state of ZTKDatAn. The chains of numeric columns, of
// qualitative tables and of modality lists, the shared result slots, and the result
// block of each analysis, each defined beside the code that fills it.
#pragma once

#include "clustering_results.h"
#include "correspondence_results.h"
#include "discriminant_results.h"
#include "pca_results.h"
#include "records.h"
#include "slots.h"

namespace datan {

struct DatAnState {
    Chain<Sample> samples;
    Chain<LabelTable> tables;
    Chain<LabelTable> modalityLists;
    SharedSlots slots;
    PcaResults pca;
    CorrespondenceResults correspondence;
    ClusteringResults clustering;
    DiscriminantResults discriminant;
    bool operator==(const DatAnState&) const = default;
};

DatAnState& state();

// Fresh state, as at library load. Used by the tests between analyses.
void resetState();

}  // namespace datan
