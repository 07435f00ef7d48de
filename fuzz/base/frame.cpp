// Loaders, descriptive statistics, histograms and the outliers of the box plot.
#include "../harness/program.h"
#include "ZTKBase.h"
#include "contract.h"

namespace {
using fuzz::Call;
using namespace fuzz::base_contract;

// A series too long to expand within what the fuzzer loads is not asked for: its host
// would allocate that many values.
constexpr int64_t kMaxExpanded = 1 << 16;

// The letters s, t and v stand for the inputs fetched with c.series, c.text and c.value, while c
// and n are read through c.i just as i is. The trailing q is an array of one integer that the host
// owns, hence the length 1 in c.ints(3, 1). The tables of labels and modalities are filled one
// text at a time, after InitDataQ or InitMod has been given the counts.
const fuzz::Family loaders{
    {"InitData", "sciq", [](Call& c) { InitData(c.series(0), c.i(1), c.i(2), c.ints(3, 1)); }},
    {"InitData_RegLog", "sciq", [](Call& c) { InitData_RegLog(c.series(0), c.i(1), c.i(2), c.ints(3, 1)); }},
    {"InitDataQ", "nniq", [](Call& c) { InitDataQ(c.i(0), c.i(1), c.i(2), c.ints(3, 1)); }},
    {"InitDataQ_RegLog", "nniq", [](Call& c) { InitDataQ_RegLog(c.i(0), c.i(1), c.i(2), c.ints(3, 1)); }},
    {"InitTabQ", "tii", [](Call& c) { InitTabQ(c.text(0), c.i(1), c.i(2)); }},
    {"InitMod", "ni", [](Call& c) { InitMod(c.i(0), c.i(1)); }},
    {"InitTabMod", "tii", [](Call& c) { InitTabMod(c.text(0), c.i(1), c.i(2)); }},
    {"InitDataA2NoRep", "vi", [](Call& c) { InitDataA2NoRep(c.value(0), c.i(1)); }},
};

// One integer, the sample index, is passed on unchecked, so an index without a sample reaches the
// library too.
const fuzz::Family descriptive{
    {"RetM", "i", [](Call& c) { RetM(c.i(0)); }},
    {"RetVar", "i", [](Call& c) { RetVar(c.i(0)); }},
    {"RetSd", "i", [](Call& c) { RetSd(c.i(0)); }},
    {"RetCV", "i", [](Call& c) { RetCV(c.i(0)); }},
    {"RetSEM", "i", [](Call& c) { RetSEM(c.i(0)); }},
    {"RetMed", "i", [](Call& c) { RetMed(c.i(0)); }},
    {"RetQ25", "i", [](Call& c) { RetQ25(c.i(0)); }},
    {"RetQ75", "i", [](Call& c) { RetQ75(c.i(0)); }},
    {"RetMin", "i", [](Call& c) { RetMin(c.i(0)); }},
    {"RetMax", "i", [](Call& c) { RetMax(c.i(0)); }},
    {"RetPas", "i", [](Call& c) { RetPas(c.i(0)); }},
    {"RetAsy", "i", [](Call& c) { RetAsy(c.i(0)); }},
    {"RetAp", "i", [](Call& c) { RetAp(c.i(0)); }},
    {"RetK", "i", [](Call& c) { RetK(c.i(0)); }},
};

// The array lengths come from three places: the class count of a loaded sample, an argument of the
// call (CalculSDBOEObis, position 3), or the frequency table held in the samples.
const fuzz::Family histograms{
    {"CalculSDBOEO", "pqi",
     [](Call& c) {
         // The index is the third argument, after the two arrays, and the same value picks the
         // sample here and in the call. Both arrays thus get the length of the sample that is
         // really asked for.
         const int64_t k = classCount(c.i(2));
         CalculSDBOEO(c.doubles(0, k), c.ints(1, k), c.i(2));
     }},
    {"CalculSDBOEObis", "pqdi", [](Call& c) { CalculSDBOEObis(c.doubles(0, c.i(3)), c.ints(1, c.i(3)), c.d(2), c.i(3)); }},
    {"CalculSDBOEOter", "ppqi",
     [](Call& c) {
         // The length is worked out before any array is requested, so an oversized series costs no
         // memory. A total of 65,536 is still passed; 65,537 makes no call.
         const int64_t total = expandedSize(c.i(3));
         if (total > kMaxExpanded) return;
         // Two lengths are in play: the first array holds the expanded series, the other two hold
         // one entry per class. For whole counts 2, 3 and 1 that is 6 values against 3.
         const int64_t k = classesToExpand();
         CalculSDBOEOter(c.doubles(0, total), c.doubles(1, k), c.ints(2, k), c.i(3));
     }},
};

const fuzz::Family outliers{
    {"RetMaxOutUp", "diii", [](Call& c) { RetMaxOutUp(c.d(0), c.i(1), c.i(2), c.i(3)); }},
    {"RetMinOutLo", "diii", [](Call& c) { RetMinOutLo(c.d(0), c.i(1), c.i(2), c.i(3)); }},
    {"RetNExtUp", "diii", [](Call& c) { RetNExtUp(c.d(0), c.i(1), c.i(2), c.i(3)); }},
    {"RetNExtLo", "diii", [](Call& c) { RetNExtLo(c.d(0), c.i(1), c.i(2), c.i(3)); }},
    {"RetNOutUp", "ii", [](Call& c) { RetNOutUp(c.i(0), c.i(1)); }},
    {"RettOutUp", "iii", [](Call& c) { RettOutUp(c.i(0), c.i(1), c.i(2)); }},
    {"RetNOutLo", "ii", [](Call& c) { RetNOutLo(c.i(0), c.i(1)); }},
    {"RettOutLo", "iii", [](Call& c) { RettOutLo(c.i(0), c.i(1), c.i(2)); }},
    {"RettExtUp", "iii", [](Call& c) { RettExtUp(c.i(0), c.i(1), c.i(2)); }},
    {"RettExtLo", "iii", [](Call& c) { RettExtLo(c.i(0), c.i(1), c.i(2)); }},
};

}  // namespace
