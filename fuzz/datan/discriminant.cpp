// The discriminant analysis: axes, barycentres, covariances, the statistics of a
// variable in a group (6 doubles written), distances and membership probabilities.
#include "../harness/program.h"
#include "ZTKDatAn.h"

namespace {
using fuzz::Call;

const fuzz::Family discriminant{
    {"AD_ClAFD", "i", [](Call& c) { AD_ClAFD(c.i(0)); }},
    {"AD_RetVP4", "ii", [](Call& c) { AD_RetVP4(c.i(0), c.i(1)); }},
    {"AD_RetBary", "ii", [](Call& c) { AD_RetBary(c.i(0), c.i(1)); }},
    {"AD_RetCoV", "iii", [](Call& c) { AD_RetCoV(c.i(0), c.i(1), c.i(2)); }},
    {"AD_StatDescAFD", "pii", [](Call& c) { AD_StatDescAFD(c.doubles(0, 6), c.i(1), c.i(2)); }},
    {"AD_CalDisBary", "iiii", [](Call& c) { AD_CalDisBary(c.i(0), c.i(1), c.i(2), c.i(3)); }},
    {"AD_CalProBa", "ii", [](Call& c) { AD_CalProBa(c.i(0), c.i(1)); }},
};

}  // namespace
