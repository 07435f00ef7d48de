// The loaders of numeric columns, qualitative tables and modality lists.
#include "../harness/program.h"
#include "ZTKDatAn.h"

namespace {
using fuzz::Call;

// Registers the calls that load data into ZTKDatAn: each entry has a name, a signature whose
// letter k tells Call how to decode argument k, and a lambda passing the decoded values on. An 's'
// stands directly before its 'c', which may lengthen that series or make it null.
const fuzz::Family loaders{
    {"AD_InitData", "sciq", [](Call& c) { AD_InitData(c.series(0), c.i(1), c.i(2), c.ints(3, 1)); }},
    {"AD_InitDataAFD", "sciq", [](Call& c) { AD_InitDataAFD(c.series(0), c.i(1), c.i(2), c.ints(3, 1)); }},
    {"AD_InitDataAFC", "sciq", [](Call& c) { AD_InitDataAFC(c.series(0), c.i(1), c.i(2), c.ints(3, 1)); }},
    {"AD_InitDataIS", "scii", [](Call& c) { AD_InitDataIS(c.series(0), c.i(1), c.i(2), c.i(3)); }},
    {"AD_InitDataQ", "nniq", [](Call& c) { AD_InitDataQ(c.i(0), c.i(1), c.i(2), c.ints(3, 1)); }},
    {"AD_InitDataQAFD", "nniq", [](Call& c) { AD_InitDataQAFD(c.i(0), c.i(1), c.i(2), c.ints(3, 1)); }},
    {"AD_InitTabQ", "tii", [](Call& c) { AD_InitTabQ(c.text(0), c.i(1), c.i(2)); }},
    {"AD_InitMod", "ni", [](Call& c) { AD_InitMod(c.i(0), c.i(1)); }},
    {"AD_InitTabMod", "tii", [](Call& c) { AD_InitTabMod(c.text(0), c.i(1), c.i(2)); }},
};

}  // namespace
