// Normality tests: Shapiro-Wilk, Kolmogorov-Smirnov and the chi-square fit of the
// histogram classes.
#include "../harness/program.h"
#include "ZTKBase.h"
#include "contract.h"

namespace {
using fuzz::Call;
using namespace fuzz::base_contract;

// The lengths follow what the host would know: CalW is told its length in position 2, the tests on
// values use the n of a sample, and the tests on histogram classes use a class count.
const fuzz::Family normality{
    {"CalW", "ppii", [](Call& c) { CalW(c.doubles(0, c.i(2)), c.doubles(1, c.i(2)), c.i(2), c.i(3)); }},
    {"RetWSha", "ii", [](Call& c) { RetWSha(c.i(0), c.i(1)); }},
    {"CalFR", "ppddi",
     [](Call& c) {
         // CalFR has no sample index to go by, so sample 0 sets the length. ClData, in contrast,
         // uses the index it is given.
         const int64_t n = sampleSize(0);
         CalFR(c.doubles(0, n), c.doubles(1, n), c.d(2), c.d(3), c.i(4));
     }},
    {"ClData", "pii", [](Call& c) { ClData(c.doubles(0, sampleSize(c.i(2))), c.i(1), c.i(2)); }},
    {"CalDM", "ppp",
     [](Call& c) {
         const int64_t n = sampleSize(0);
         CalDM(c.doubles(0, n), c.doubles(1, n), c.doubles(2, n));
     }},
    {"RetDlim", "iii", [](Call& c) { RetDlim(c.i(0), c.i(1), c.i(2)); }},
    {"CalZ", "ppi",
     [](Call& c) {
         // The first array is one shorter than the second: 5 classes give 4 and 5 entries. Giving
         // both k would hide a write one place too far in the first.
         const int64_t k = classCount(c.i(2));
         CalZ(c.doubles(0, k - 1), c.doubles(1, k), c.i(2));
     }},
    {"CalEC", "ppi",
     [](Call& c) {
         const int64_t k = classCount(c.i(2));
         CalEC(c.doubles(0, k - 1), c.doubles(1, k), c.i(2));
     }},
    {"ChkEO", "ppqi",
     [](Call& c) {
         // Three arrays come before the sample index here, so it is at position 3, not at 2 as in
         // CalZ, CalEC and CalChi2.
         const int64_t k = classCount(c.i(3));
         ChkEO(c.doubles(0, k), c.doubles(1, k), c.ints(2, k), c.i(3));
     }},
    {"CalChi2", "pqi",
     [](Call& c) {
         const int64_t k = classCount(c.i(2));
         CalChi2(c.doubles(0, k), c.ints(1, k), c.i(2));
     }},
};

}  // namespace
