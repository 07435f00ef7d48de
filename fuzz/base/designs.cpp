// Designs and planning: variance-covariance matrices and sphericity, the two-way
// analysis of variance, sample sizes, multiple comparisons of means and the outlier
// tests of Dixon and Rosner (ClDix writes one value, ClRosner up to ten of each).
#include "../harness/program.h"
#include "ZTKBase.h"

namespace {
using fuzz::Call;

// Room the host gives to Rosner's outliers and their positions.
constexpr int64_t kRosnerRoom = 10;

// An entry holds the name of the call, one letter per argument and a lambda that makes the call.
// The number given to c.i is the position of its letter, so "iiiii" goes with c.i(0) to c.i(4) for
// HomVarCov. Change the letters and the reads together. The lambdas drop what the calls return.
const fuzz::Family covarianceMatrices{
    {"CalMatVarCov", "i", [](Call& c) { CalMatVarCov(c.i(0)); }},
    {"CalScores", "i", [](Call& c) { CalScores(c.i(0)); }},
    {"CalSpher", "ii", [](Call& c) { CalSpher(c.i(0), c.i(1)); }},
    {"HomVarCov", "iiiii", [](Call& c) { HomVarCov(c.i(0), c.i(1), c.i(2), c.i(3), c.i(4)); }},
};

// The accessors with an empty signature leave their Call parameter unnamed because they have no
// argument to read. What they answer can therefore depend only on what the library already holds,
// so they are worth calling after other entries of the program. The accessors of one factor take a
// single integer instead.
const fuzz::Family twoWayAnova{
    {"IDF1", "iii", [](Call& c) { IDF1(c.i(0), c.i(1), c.i(2)); }},
    {"IDF2", "iiii", [](Call& c) { IDF2(c.i(0), c.i(1), c.i(2), c.i(3)); }},
    {"RetF1N", "i", [](Call& c) { RetF1N(c.i(0)); }},
    {"RetF2N", "i", [](Call& c) { RetF2N(c.i(0)); }},
    {"RetF1M", "i", [](Call& c) { RetF1M(c.i(0)); }},
    {"RetF2M", "i", [](Call& c) { RetF2M(c.i(0)); }},
    {"RetF1Sd", "i", [](Call& c) { RetF1Sd(c.i(0)); }},
    {"RetF2Sd", "i", [](Call& c) { RetF2Sd(c.i(0)); }},
    {"RetF1Med", "i", [](Call& c) { RetF1Med(c.i(0)); }},
    {"RetF2Med", "i", [](Call& c) { RetF2Med(c.i(0)); }},
    {"RetF1Q25", "i", [](Call& c) { RetF1Q25(c.i(0)); }},
    {"RetF2Q25", "i", [](Call& c) { RetF2Q25(c.i(0)); }},
    {"RetF1Q75", "i", [](Call& c) { RetF1Q75(c.i(0)); }},
    {"RetF2Q75", "i", [](Call& c) { RetF2Q75(c.i(0)); }},
    {"ClA2", "iiiii", [](Call& c) { ClA2(c.i(0), c.i(1), c.i(2), c.i(3), c.i(4)); }},
    {"ClA2NoRep", "ii", [](Call& c) { ClA2NoRep(c.i(0), c.i(1)); }},
    {"RetA2VR", "", [](Call&) { RetA2VR(); }},
    {"RetA2VResF1", "", [](Call&) { RetA2VResF1(); }},
    {"RetA2VResF2", "", [](Call&) { RetA2VResF2(); }},
    {"RetA2VC", "", [](Call&) { RetA2VC(); }},
    {"RetA2VF1", "", [](Call&) { RetA2VF1(); }},
    {"RetA2VF2", "", [](Call&) { RetA2VF2(); }},
    {"RetA2VI", "", [](Call&) { RetA2VI(); }},
    {"RetA2F1", "", [](Call&) { RetA2F1(); }},
    {"RetA2F2", "", [](Call&) { RetA2F2(); }},
    {"RetA2FI", "", [](Call&) { RetA2FI(); }},
    {"RetA2ddlResF1", "", [](Call&) { RetA2ddlResF1(); }},
    {"RetA2ddlResF2", "", [](Call&) { RetA2ddlResF2(); }},
    {"RetA2ddlF1", "", [](Call&) { RetA2ddlF1(); }},
    {"RetA2ddlF2", "", [](Call&) { RetA2ddlF2(); }},
    {"RetA2ddlI", "", [](Call&) { RetA2ddlI(); }},
    {"RetA2ddlR", "", [](Call&) { RetA2ddlR(); }},
};

// Sample sizes and power-like planning calls mix doubles and integers, so a position must be read
// with the accessor of its letter: in "ddddi" positions 0 to 3 go through c.d and position 4
// through c.i.
const fuzz::Family planning{
    {"CalNSA", "ddddi", [](Call& c) { CalNSA(c.d(0), c.d(1), c.d(2), c.d(3), c.i(4)); }},
    {"CalNSB", "ddddi", [](Call& c) { CalNSB(c.d(0), c.d(1), c.d(2), c.d(3), c.i(4)); }},
    {"ClAnoAle", "iidddddidddi",
     [](Call& c) {
         // With twelve arguments the types are easy to misplace: positions 0, 1, 7 and 11 are
         // integers, and the eight others are doubles.
         ClAnoAle(c.i(0), c.i(1), c.d(2), c.d(3), c.d(4), c.d(5), c.d(6), c.i(7), c.d(8), c.d(9), c.d(10), c.i(11));
     }},
};

// These entries take scalars alone, so no array length has to be worked out before the call. ClDun
// has its double first and five integers after it, while RettLSD and RetQo share three doubles
// followed by two integers.
const fuzz::Family multipleComparisons{
    {"RettLSD", "dddii", [](Call& c) { RettLSD(c.d(0), c.d(1), c.d(2), c.i(3), c.i(4)); }},
    {"RetQo", "dddii", [](Call& c) { RetQo(c.d(0), c.d(1), c.d(2), c.i(3), c.i(4)); }},
    {"RetQl", "iii", [](Call& c) { RetQl(c.i(0), c.i(1), c.i(2)); }},
    {"ClDun", "diiiii", [](Call& c) { ClDun(c.d(0), c.i(1), c.i(2), c.i(3), c.i(4), c.i(5)); }},
};

// Neither array entry has a count among its arguments, so the room is a constant instead of a
// length read from the arguments or the state: 1 double for ClDix, kRosnerRoom doubles and as many
// integers for ClRosner.
const fuzz::Family outlierTests{
    {"ClDix", "p", [](Call& c) { ClDix(c.doubles(0, 1)); }},
    {"RetDixLim", "i", [](Call& c) { RetDixLim(c.i(0)); }},
    {"ClRosner", "pq", [](Call& c) { ClRosner(c.doubles(0, kRosnerRoom), c.ints(1, kRosnerRoom)); }},
};

}  // namespace
