// The interface-text sets of ZTKFra: each set export makes its set current, and
// RetourChaine hands out its entries one by one. Every entry handed out is read to its
// NUL, so that a text served past its set's end shows under the address sanitizer.
#include <cstdlib>
#include <cstring>

#include "../harness/program.h"
#include "ZTKFra.h"

namespace {
using fuzz::Call;

// An entry is a NUL-terminated Windows-1252 text of a line of the interface.
constexpr std::size_t kLongestEntry = 4096;

void readEntry(Call&) {
    const char* entry = RetourChaine();
    if (entry == nullptr || std::strlen(entry) > kLongestEntry) std::abort();
}

#define ZTK_SET(name) {#name, "", [](Call&) { if (name() < 0) std::abort(); }}

const fuzz::Family sets{
    {"RetourChaine", "", readEntry},
    ZTK_SET(InitTextMenu),
    ZTK_SET(Aide1),
    ZTK_SET(AideA1),
    ZTK_SET(AideB1),
    ZTK_SET(AideC1),
    ZTK_SET(AideA21),
    ZTK_SET(AideA22),
    ZTK_SET(AideA31),
    ZTK_SET(AideA32),
    ZTK_SET(AideB21),
    ZTK_SET(AideB22),
    ZTK_SET(AideB23),
    ZTK_SET(AideB24),
    ZTK_SET(AideB31),
    ZTK_SET(AideB32),
    ZTK_SET(AideB341),
    ZTK_SET(AideB33),
    ZTK_SET(AideB34),
    ZTK_SET(AideB35),
    ZTK_SET(AideB321),
    ZTK_SET(AideB322),
    ZTK_SET(AideB331),
    ZTK_SET(AideB332),
    ZTK_SET(AideB342),
    ZTK_SET(AideB3411),
    ZTK_SET(AideB3412),
    ZTK_SET(AideB351),
    ZTK_SET(AideB352),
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
