// The sets of the counting and the qualitative variables.
#include "set_entry.h"

namespace {

// Contributes the counting and qualitative sets to the library's table, where a program can call
// them in sequence, with RetourChaine between them reading entries of the current set.
const fuzz::Family qualitative{
    ZTK_SET(DenomIntroForm),
    ZTK_SET(DenombreForm),
    ZTK_SET(Denombre),
    ZTK_SET(DenomStatGpes),
    ZTK_SET(ModQualiForm),
    ZTK_SET(VarQualiForm),
    ZTK_SET(QualiTheoForm),
    ZTK_SET(CompDist),
    ZTK_SET(CompDistEff1),
    ZTK_SET(CompDistEff2),
    ZTK_SET(ChoixChi2ContingForm),
    ZTK_SET(Chi2ContingForm),
    ZTK_SET(Chi2Conting1),
    ZTK_SET(Chi2Conting2),
    ZTK_SET(Chi2Conting3),
    ZTK_SET(Fisher),
};

}  // namespace
