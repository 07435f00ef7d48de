// Survival tables and the log-rank tests of two and several groups. Med_TrDur writes
// n of sample g durations; Med_RetObsEtat copies a label into the host's buffer of
// 50 bytes, which the entry allocates. A life table of more rows (intervals, events)
// than the fuzzer ever loads values is not built: every table of the chain takes the
// longest one's rows, and the tests that follow walk them all.
#include <memory>

#include "../harness/program.h"
#include "ZTKMed.h"
#include "contract.h"

namespace {
using fuzz::Call;
using namespace fuzz::med_contract;

const fuzz::Family survival{
    {"Med_TrDur", "pi", [](Call& c) { Med_TrDur(c.doubles(0, sampleSize(c.i(1))), c.i(1)); }},
    {"Med_AccDur", "ii", [](Call& c) { Med_AccDur(c.i(0), c.i(1)); }},
    {"Med_RetPal", "d", [](Call& c) { Med_RetPal(c.d(0)); }},
    {"Med_RetNPal", "di", [](Call& c) { Med_RetNPal(c.d(0), c.i(1)); }},
    {"Med_ClSurAct", "tdiii",
     [](Call& c) {
         if (c.i(3) > fuzz::kMaxLoad) return;
         Med_ClSurAct(c.text(0), c.d(1), c.i(2), c.i(3), c.i(4));
     }},
    {"Med_ClSurKap", "tii",
     [](Call& c) {
         if (c.i(1) > fuzz::kMaxLoad) return;
         Med_ClSurKap(c.text(0), c.i(1), c.i(2));
     }},
    {"Med_RetObsEtat", "ii",
     [](Call& c) {
         auto buffer = std::make_unique<char[]>(50);
         char* destination = buffer.get();
         Med_RetObsEtat(&destination, c.i(0), c.i(1));
     }},
    {"Med_RetObsTps", "ii", [](Call& c) { Med_RetObsTps(c.i(0), c.i(1)); }},
    {"Med_RetSurTps", "ii", [](Call& c) { Med_RetSurTps(c.i(0), c.i(1)); }},
    {"Med_RetSurTot", "ii", [](Call& c) { Med_RetSurTot(c.i(0), c.i(1)); }},
    {"Med_RetSurCen", "ii", [](Call& c) { Med_RetSurCen(c.i(0), c.i(1)); }},
    {"Med_RetSurDec", "ii", [](Call& c) { Med_RetSurDec(c.i(0), c.i(1)); }},
    {"Med_RetSurSTot", "ii", [](Call& c) { Med_RetSurSTot(c.i(0), c.i(1)); }},
    {"Med_RetSurVarS", "ii", [](Call& c) { Med_RetSurVarS(c.i(0), c.i(1)); }},
};

const fuzz::Family logRank{
    {"Med_ClLgRkAct", "iiii", [](Call& c) { Med_ClLgRkAct(c.i(0), c.i(1), c.i(2), c.i(3)); }},
    {"Med_ClNDTLR", "i", [](Call& c) { Med_ClNDTLR(c.i(0)); }},
    {"Med_ClLgRkKap", "ttiiii", [](Call& c) { Med_ClLgRkKap(c.text(0), c.text(1), c.i(2), c.i(3), c.i(4), c.i(5)); }},
    {"Med_RetLgRkKap", "ii", [](Call& c) { Med_RetLgRkKap(c.i(0), c.i(1)); }},
    {"Med_RetLgRk", "i", [](Call& c) { Med_RetLgRk(c.i(0)); }},
    {"Med_RetRR1", "iii", [](Call& c) { Med_RetRR1(c.i(0), c.i(1), c.i(2)); }},
    {"Med_RetRR2", "ii", [](Call& c) { Med_RetRR2(c.i(0), c.i(1)); }},
    {"Med_RetPdsLR", "ii", [](Call& c) { Med_RetPdsLR(c.i(0), c.i(1)); }},
};

const fuzz::Family heterogeneity{
    {"Med_InitMatHet", "i", [](Call& c) { Med_InitMatHet(c.i(0)); }},
    {"Med_ClLgRkActHet", "iii", [](Call& c) { Med_ClLgRkActHet(c.i(0), c.i(1), c.i(2)); }},
    {"Med_RetLgRkActHet", "iii", [](Call& c) { Med_RetLgRkActHet(c.i(0), c.i(1), c.i(2)); }},
    {"Med_ClActHet", "ii", [](Call& c) { Med_ClActHet(c.i(0), c.i(1)); }},
    {"Med_RetRR1Het", "ii", [](Call& c) { Med_RetRR1Het(c.i(0), c.i(1)); }},
    {"Med_ClLgRkKapHet", "iii", [](Call& c) { Med_ClLgRkKapHet(c.i(0), c.i(1), c.i(2)); }},
    {"Med_RetLgRkKapHet", "iii", [](Call& c) { Med_RetLgRkKapHet(c.i(0), c.i(1), c.i(2)); }},
    {"Med_ClKapHet", "ii", [](Call& c) { Med_ClKapHet(c.i(0), c.i(1)); }},
    {"Med_RetRR2Het", "iii", [](Call& c) { Med_RetRR2Het(c.i(0), c.i(1), c.i(2)); }},
};

}  // namespace
