// The sets of the sample-size computations.
#include "set_entry.h"

namespace {

const fuzz::Family samplesize{
    ZTK_SET(CalNbSujIntroForm),
    ZTK_SET(CalNbSuj1Form),
    ZTK_SET(CalNbSuj2AForm),
    ZTK_SET(CalNbSuj2BForm),
    ZTK_SET(CalNbSujAnovaForm),
    ZTK_SET(CalNbSujAnovaForm2),
};

}  // namespace
