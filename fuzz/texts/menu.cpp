// The sets of the menu and of the test-choice wizard.
#include "set_entry.h"

namespace {

// Registers the menu and wizard sets as a side effect of constructing one Family. The lines need
// no particular order, AideB341 before AideB33 included, because library() sorts the gathered
// exports by name before they are used.
const fuzz::Family menu{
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
};

}  // namespace
