// The sets of the parametric tests.
#include "set_entry.h"

namespace {

// Registers the parametric test sets as callable exports. TestT has a second use: the library's
// dialog() calls it after each program and reads entries from its return value down to 0.
const fuzz::Family parametric{
    ZTK_SET(TestMoyenneTheorique),
    ZTK_SET(TestT),
    ZTK_SET(TestTPaire),
    ZTK_SET(Anova),
    ZTK_SET(AnovaDep),
    ZTK_SET(Anova2RepetForm),
    ZTK_SET(Anova2MesRepForm),
    ZTK_SET(Anova2RepChoixForm),
    ZTK_SET(Anova2VarForm),
    ZTK_SET(Anova2Rep),
    ZTK_SET(Anova2NoRepChoixForm),
    ZTK_SET(Anova2NoRep1),
    ZTK_SET(Anova2NoRep2),
    ZTK_SET(Anova2NoRep),
    ZTK_SET(AlterneSdQuart),
    ZTK_SET(AlterneSdQuartAnova2NR),
};

}  // namespace
