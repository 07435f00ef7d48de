// The sets of the descriptive statistics, the normality tests and the outliers.
#include "set_entry.h"

namespace {

const fuzz::Family descriptive{
    ZTK_SET(StatDescForm),
    ZTK_SET(StatDescForm1),
    ZTK_SET(StatDescForm2),
    ZTK_SET(StatDescForm3),
    ZTK_SET(StatDesc),
    ZTK_SET(StatDescQualiForm),
    ZTK_SET(StatDescQuali),
    ZTK_SET(TNormalFormText),
    ZTK_SET(ShapiroWTest),
    ZTK_SET(Chi2NormTest),
    ZTK_SET(KolmogorovTest),
    ZTK_SET(KolmogorovGraph1),
    ZTK_SET(KolmogorovGraph2),
    ZTK_SET(ValAber),
};

}  // namespace
