// The correspondence analysis of the loaded table and its supplementary columns and rows.
#include "../harness/program.h"
#include "ZTKDatAn.h"

namespace {
using fuzz::Call;

const fuzz::Family correspondence{
    {"AD_ClAFC", "", [](Call&) { AD_ClAFC(); }},
    {"AD_RetMAFC", "i", [](Call& c) { AD_RetMAFC(c.i(0)); }},
    {"AD_RetPAFC", "i", [](Call& c) { AD_RetPAFC(c.i(0)); }},
    {"AD_ClVCS", "ii", [](Call& c) { AD_ClVCS(c.i(0), c.i(1)); }},
    {"AD_ClVLS", "iii", [](Call& c) { AD_ClVLS(c.i(0), c.i(1), c.i(2)); }},
    {"AD_RetAFCS", "iii", [](Call& c) { AD_RetAFCS(c.i(0), c.i(1), c.i(2)); }},
    {"AD_RetCorFV", "ii", [](Call& c) { AD_RetCorFV(c.i(0), c.i(1)); }},
};

}  // namespace
