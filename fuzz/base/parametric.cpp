// Tests on means and variances, the one-way analysis of variance and Bartlett's test.
#include "../harness/program.h"
#include "ZTKBase.h"

namespace {
using fuzz::Call;

// No entry of this file fills a host array, which is why contract.h is not included. HVar gets two
// integers; analysis in library.cpp passes the two sample sizes there.
const fuzz::Family means{
    {"ClTMT", "d", [](Call& c) { ClTMT(c.d(0)); }},
    {"CmpM", "", [](Call&) { CmpM(); }},
    {"HVar", "ii", [](Call& c) { HVar(c.i(0), c.i(1)); }},
    {"ClTP", "", [](Call&) { ClTP(); }},
    {"ClTP2", "d", [](Call& c) { ClTP2(c.d(0)); }},
};

// ClVF, ClVR and Bartlett are given counts, while RetVF, RetVS, RetVR and Retdf have no argument
// and so answer from what the library holds.
const fuzz::Family anova{
    {"ClVF", "i", [](Call& c) { ClVF(c.i(0)); }},
    {"ClVR", "iii", [](Call& c) { ClVR(c.i(0), c.i(1), c.i(2)); }},
    {"ClAD", "i", [](Call& c) { ClAD(c.i(0)); }},
    {"ClF", "dd", [](Call& c) { ClF(c.d(0), c.d(1)); }},
    {"Bartlett", "i", [](Call& c) { Bartlett(c.i(0)); }},
    {"RetVF", "", [](Call&) { RetVF(); }},
    {"RetVS", "", [](Call&) { RetVS(); }},
    {"RetVR", "", [](Call&) { RetVR(); }},
    {"Retdf", "", [](Call&) { Retdf(); }},
    {"TTM", "dddii", [](Call& c) { TTM(c.d(0), c.d(1), c.d(2), c.i(3), c.i(4)); }},
    {"PPDS", "ddi", [](Call& c) { PPDS(c.d(0), c.d(1), c.i(2)); }},
};

}  // namespace
