// Frequency tables of qualitative series, their chi-square tests and Fisher's exact
// test. The arrays hold M entries, M being the modality count of the current list
// (CalEOQEff: the modality slots of table A).
#include "../harness/program.h"
#include "ZTKBase.h"
#include "contract.h"

namespace {
using fuzz::Call;
using namespace fuzz::base_contract;

const fuzz::Family qualitative{
    {"CalEOQ", "qqq",
     [](Call& c) {
         const int64_t m = modalityCount();
         CalEOQ(c.ints(0, m), c.ints(1, m), c.ints(2, m));
     }},
    {"CalEOQEff", "qqq",
     [](Call& c) {
         const int64_t m = tableModalities();
         CalEOQEff(c.ints(0, m), c.ints(1, m), c.ints(2, m));
     }},
    {"CalECQ", "ppqiii",
     [](Call& c) {
         const int64_t m = modalityCount();
         CalECQ(c.doubles(0, m), c.doubles(1, m), c.ints(2, m), c.i(3), c.i(4), c.i(5));
     }},
    {"CalChi2Q", "i", [](Call& c) { CalChi2Q(c.i(0)); }},
    {"ClEO", "qi", [](Call& c) { ClEO(c.ints(0, modalityCount()), c.i(1)); }},
    {"ClEC", "pqiii",
     [](Call& c) {
         const int64_t m = modalityCount();
         ClEC(c.doubles(0, m), c.ints(1, m), c.i(2), c.i(3), c.i(4));
     }},
    {"ClChi2", "", [](Call&) { ClChi2(); }},
    {"CalFisher", "iiiii", [](Call& c) { CalFisher(c.i(0), c.i(1), c.i(2), c.i(3), c.i(4)); }},
};

}  // namespace
