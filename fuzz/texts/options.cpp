// The sets of the charts, the repeated tests and the options.
#include "set_entry.h"

namespace {

const fuzz::Family options{
    ZTK_SET(ModuleGraphiques),
    ZTK_SET(Graph3D),
    ZTK_SET(GraphiqueTernaire),
    ZTK_SET(TestMul),
    ZTK_SET(OptionForm),
};

}  // namespace
