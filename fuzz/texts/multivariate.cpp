// The sets of the multivariate data analysis.
#include "set_entry.h"

namespace {

// Adds the multivariate sets to the shared table at static initialisation, where programs select
// them alongside the exports of the other families.
const fuzz::Family multivariate{
    ZTK_SET(ChoixVarACPForm),
    ZTK_SET(ACP),
    ZTK_SET(ChangeObsAbs),
    ZTK_SET(AFCForm),
    ZTK_SET(AFC),
    ZTK_SET(ChangeObsAbsAFC),
    ZTK_SET(ChoixCAHForm),
    ZTK_SET(CAHForm),
    ZTK_SET(CAH2Form),
    ZTK_SET(CAHTest),
    ZTK_SET(AFDForm),
    ZTK_SET(AFDLabelForm),
    ZTK_SET(AFD),
    ZTK_SET(AFDChangeObsAbs),
};

}  // namespace
