// The sets of regression, correlation and ANCOVA.
#include "set_entry.h"

namespace {

// Builds the regression, correlation and ANCOVA entries before main starts, so they are already
// gathered when library() sorts the table for its callers.
const fuzz::Family regression{
    ZTK_SET(ChoixRegCorForm),
    ZTK_SET(RCP1),
    ZTK_SET(ChoixModRegForm),
    ZTK_SET(RCP2),
    ZTK_SET(RCPComp),
    ZTK_SET(ChoixVarRegMulForm),
    ZTK_SET(RegMulLin),
    ZTK_SET(ChangeVarRegMulLin),
    ZTK_SET(AncoIntroForm),
    ZTK_SET(AncoFormatForm),
    ZTK_SET(AncoQualiForm),
    ZTK_SET(Ancova),
    ZTK_SET(ChoixVarRegLogForm),
    ZTK_SET(RegLog),
};

}  // namespace
