// Linear models: simple and multiple regression, stepwise selection, the analysis of
// covariance, regression lines compared and the correlation with repeated measures.
// Y is sample 0: the arrays of fitted values, residuals and bands hold its n values
// (ClYC: one per value of X, sample 1; ClRCPComp: n of the study's Y record).
#include "../harness/program.h"
#include "ZTKBase.h"
#include "contract.h"

namespace {
using fuzz::Call;
using namespace fuzz::base_contract;

// Apart from ClRCP2 and ClYC, these entries take no argument and need no array. The lengths for
// those two come from the loaded samples, since neither call carries a count of its own.
const fuzz::Family simpleRegression{
    {"ClRCP", "", [](Call&) { ClRCP(); }},
    {"ClRCP2", "pppppddi",
     [](Call& c) {
         // The size of sample 0 is read once and shared by the five arrays, so they cannot differ
         // in length. The scalars follow at positions 5 to 7.
         const int64_t n = sampleSize(0);
         ClRCP2(c.doubles(0, n), c.doubles(1, n), c.doubles(2, n), c.doubles(3, n), c.doubles(4, n), c.d(5), c.d(6),
                c.i(7));
     }},
    {"ClYC", "p", [](Call& c) { ClYC(c.doubles(0, sampleSize(1))); }},
    {"RetR", "", [](Call&) { RetR(); }},
    {"RetRaj", "", [](Call&) { RetRaj(); }},
    {"RetRmax", "", [](Call&) { RetRmax(); }},
    {"RetRmin", "", [](Call&) { RetRmin(); }},
    {"Rett", "", [](Call&) { Rett(); }},
    {"Reta", "", [](Call&) { Reta(); }},
    {"Retb", "", [](Call&) { Retb(); }},
    {"Rett_a", "", [](Call&) { Rett_a(); }},
    {"Rett_b", "", [](Call&) { Rett_b(); }},
    {"Retamax", "", [](Call&) { Retamax(); }},
    {"Retamin", "", [](Call&) { Retamin(); }},
    {"Retbmax", "", [](Call&) { Retbmax(); }},
    {"Retbmin", "", [](Call&) { Retbmin(); }},
    {"RetDW", "", [](Call&) { RetDW(); }},
    {"Retdinf", "", [](Call&) { Retdinf(); }},
    {"Retdsup", "", [](Call&) { Retdsup(); }},
    {"RetZLin", "", [](Call&) { RetZLin(); }},
};

// Three kinds of entry are mixed here: calls that take integers, accessors that take an index, and
// two that fill host arrays. ClMH is sized from sample 0, RetTE from the answer of another library
// call.
const fuzz::Family multipleRegression{
    {"ClMCM", "i", [](Call& c) { ClMCM(c.i(0)); }},
    {"RetMCM", "ii", [](Call& c) { RetMCM(c.i(0), c.i(1)); }},
    {"ClMPM", "ii", [](Call& c) { ClMPM(c.i(0), c.i(1)); }},
    {"RetMPM", "i", [](Call& c) { RetMPM(c.i(0)); }},
    {"RetSdP", "i", [](Call& c) { RetSdP(c.i(0)); }},
    {"RettP", "i", [](Call& c) { RettP(c.i(0)); }},
    {"RetICP", "dii", [](Call& c) { RetICP(c.d(0), c.i(1), c.i(2)); }},
    {"RetFM", "i", [](Call& c) { RetFM(c.i(0)); }},
    {"RetRM", "i", [](Call& c) { RetRM(c.i(0)); }},
    {"ClMH", "pppp",
     [](Call& c) {
         // ClMH has no count argument, so its four arrays take their common length from sample 0,
         // which is Y.
         const int64_t n = sampleSize(0);
         ClMH(c.doubles(0, n), c.doubles(1, n), c.doubles(2, n), c.doubles(3, n));
     }},
    {"ClSR", "i", [](Call& c) { ClSR(c.i(0)); }},
    {"ClRPS", "i", [](Call& c) { ClRPS(c.i(0)); }},
    {"RetLV", "i", [](Call& c) { RetLV(c.i(0)); }},
    {"RetNE", "", [](Call&) { RetNE(); }},
    {"RetTE", "ppq",
     [](Call& c) {
         // This is a real call into the library, not a look at its state, so RetNE also runs each
         // time RetTE is chosen. Its answer must be taken before the arrays are requested, as it
         // is the length of all three.
         const int64_t steps = RetNE();  // the host asks the step count first
         RetTE(c.doubles(0, steps), c.ints(1, steps), c.ints(2, steps));
     }},
    {"ClNStDes", "i", [](Call& c) { ClNStDes(c.i(0)); }},
};

// Integers are the sole arguments here, so no length is derived. RetAnco, ValAjustAnco and
// ChkHVAnco are given two of them, the Ancova calls one.
const fuzz::Family covariance{
    {"AncoPente", "i", [](Call& c) { AncoPente(c.i(0)); }},
    {"AncoConstante", "i", [](Call& c) { AncoConstante(c.i(0)); }},
    {"RetAnco", "ii", [](Call& c) { RetAnco(c.i(0), c.i(1)); }},
    {"ValAjustAnco", "ii", [](Call& c) { ValAjustAnco(c.i(0), c.i(1)); }},
    {"ChkHVAnco", "ii", [](Call& c) { ChkHVAnco(c.i(0), c.i(1)); }},
};

// ClRCPComp is the one entry here that fills arrays; the others pass scalars and return a figure
// or start a step.
const fuzz::Family lines{
    {"ClRCPComp", "ppdi",
     [](Call& c) {
         // The last argument chooses the study, and with it the sample that sets the length: 0
         // gives sample 0, while any other value, such as 1 or -3, gives sample 2. The call
         // receives the argument itself, unchanged.
         const int64_t n = sampleSize(c.i(3) == 0 ? 0 : 2);
         ClRCPComp(c.doubles(0, n), c.doubles(1, n), c.d(2), c.i(3));
     }},
    {"RetRCPComp", "ii", [](Call& c) { RetRCPComp(c.i(0), c.i(1)); }},
    {"InitParal", "i", [](Call& c) { InitParal(c.i(0)); }},
    {"ClParal", "di", [](Call& c) { ClParal(c.d(0), c.i(1)); }},
    {"RetParal", "ii", [](Call& c) { RetParal(c.i(0), c.i(1)); }},
};

// InitDataQMesRep hands over a single integer to write to, as the loaders in frame.cpp do.
const fuzz::Family repeatedMeasures{
    {"InitDataQMesRep", "niq", [](Call& c) { InitDataQMesRep(c.i(0), c.i(1), c.ints(2, 1)); }},
    {"RCPMesRep", "ppqi",
     [](Call& c) {
         // Two lengths meet in this call: the double arrays follow the n of sample 0, while the
         // integer array has as many entries as the last argument says. With 12 values and a last
         // argument of 3 they are 12, 12 and 3.
         const int64_t n = sampleSize(0);
         RCPMesRep(c.doubles(0, n), c.doubles(1, n), c.ints(2, c.i(3)), c.i(3));
     }},
};

}  // namespace
