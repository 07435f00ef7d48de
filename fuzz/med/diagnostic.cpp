// Loaders, counts, sample accessors, the diagnostic indices and the ROC exports.
// Med_ClEffROC's arrays hold the class count of sample 0; the points of
// Med_AUCROCNum are as many as the count the host passes.
#include "../harness/program.h"
#include "ZTKMed.h"
#include "contract.h"

namespace {
using fuzz::Call;
using namespace fuzz::med_contract;

// Registers the loading, counting and ROC calls so a program can invoke them with decoded
// arguments. The position of a letter in the signature is the index its lambda must use: in sciq
// the series is 0, its count 1, the index 2 and the int32 array 3. That last array is lent with
// exactly one entry, so a second write would leave the block.
const fuzz::Family loaders{
    {"Med_InitData", "sciq", [](Call& c) { Med_InitData(c.series(0), c.i(1), c.i(2), c.ints(3, 1)); }},
    {"Med_InitDataQ", "nniq", [](Call& c) { Med_InitDataQ(c.i(0), c.i(1), c.i(2), c.ints(3, 1)); }},
    {"Med_InitTabQ", "tii", [](Call& c) { Med_InitTabQ(c.text(0), c.i(1), c.i(2)); }},
    {"Med_InitMod", "ni", [](Call& c) { Med_InitMod(c.i(0), c.i(1)); }},
    {"Med_InitTabMod", "tii", [](Call& c) { Med_InitTabMod(c.text(0), c.i(1), c.i(2)); }},
};

// These take plain values only, so no array is lent. Accessors must match the letters: iidiii has
// its double at position 2, hence c.d(2) among integers.
const fuzz::Family counts{
    {"Med_Insp", "ii", [](Call& c) { Med_Insp(c.i(0), c.i(1)); }},
    {"Med_RetND", "ti", [](Call& c) { Med_RetND(c.text(0), c.i(1)); }},
    {"Med_DenBin", "ii", [](Call& c) { Med_DenBin(c.i(0), c.i(1)); }},
    {"Med_DenSe", "iidiii", [](Call& c) { Med_DenSe(c.i(0), c.i(1), c.d(2), c.i(3), c.i(4), c.i(5)); }},
    {"Med_RetMax", "i", [](Call& c) { Med_RetMax(c.i(0)); }},
    {"Med_RetPas", "i", [](Call& c) { Med_RetPas(c.i(0)); }},
    {"Med_RetK", "i", [](Call& c) { Med_RetK(c.i(0)); }},
    {"Med_RetSeSp", "iiiii", [](Call& c) { Med_RetSeSp(c.i(0), c.i(1), c.i(2), c.i(3), c.i(4)); }},
};

const fuzz::Family roc{
    {"Med_RetROC", "iiiii", [](Call& c) { Med_RetROC(c.i(0), c.i(1), c.i(2), c.i(3), c.i(4)); }},
    {"Med_ClEffROC", "pqq",
     [](Call& c) {
         // Read before the call, since one length sizes all three arrays: three classes give three
         // entries each, and an absent sample 0 gives arrays of no entry.
         const int64_t k = headClassCount();
         Med_ClEffROC(c.doubles(0, k), c.ints(1, k), c.ints(2, k));
     }},
    {"Med_AUCROCNum", "ppii",
     [](Call& c) { Med_AUCROCNum(c.doubles(0, c.i(2)), c.doubles(1, c.i(2)), c.i(2), c.i(3)); }},
    {"Med_AUCROCCat", "i", [](Call& c) { Med_AUCROCCat(c.i(0)); }},
    {"Med_RetAUCROC", "ii", [](Call& c) { Med_RetAUCROC(c.i(0), c.i(1)); }},
    {"Med_CompAUCROC", "ii", [](Call& c) { Med_CompAUCROC(c.i(0), c.i(1)); }},
    {"Med_RetSE_AUCROC", "", [](Call&) { Med_RetSE_AUCROC(); }},
    {"Med_CalNCompROC", "dddd", [](Call& c) { Med_CalNCompROC(c.d(0), c.d(1), c.d(2), c.d(3)); }},
};

}  // namespace
