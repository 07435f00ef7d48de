// Rank tests (Mann-Whitney, Wilcoxon, Kruskal-Wallis, Friedman, Spearman, Kendall) and
// the kappa building blocks. Pooled arrays hold N = n1 + ... + nk values; the Wilcoxon
// arrays n of sample 2 (the differences); a Friedman block k values; the Kendall and
// Spearman arrays n of sample 0 (Spearman: of the sample ranked).
#include "../harness/program.h"
#include "ZTKBase.h"
#include "contract.h"

namespace {
using fuzz::Call;
using namespace fuzz::base_contract;

// Just CCtMW and ClUMW need arrays. Neither says how many values there are, so the length comes
// from the loaded samples.
const fuzz::Family mannWhitney{
    {"ClNMW", "", [](Call&) { ClNMW(); }},
    {"RetNDMW", "", [](Call&) { RetNDMW(); }},
    {"CCtMW", "ppp",
     [](Call& c) {
         // The two groups are the first two samples, ranked together, so the arrays hold the sum
         // of their sizes: 12 and 10 values need 22 entries. With one sample loaded, its own n is
         // the length.
         const int64_t n = pooledSize(2);
         CCtMW(c.doubles(0, n), c.doubles(1, n), c.doubles(2, n));
     }},
    {"ClUMW", "pp",
     [](Call& c) {
         const int64_t n = pooledSize(2);
         ClUMW(c.doubles(0, n), c.doubles(1, n));
     }},
    {"RetUa", "", [](Call&) { RetUa(); }},
    {"RetUb", "", [](Call&) { RetUb(); }},
    {"RetUlim", "", [](Call&) { RetUlim(); }},
    {"RetUlim1", "", [](Call&) { RetUlim1(); }},
    {"ClERU", "", [](Call&) { ClERU(); }},
};

// These entries have no index argument either: the two array calls are tied to sample 2, and the
// others answer without any input.
const fuzz::Family wilcoxon{
    {"CCtW", "ppp",
     [](Call& c) {
         // Index 2 is the third sample. If it has not been loaded the length is 0, whatever
         // samples 0 and 1 hold.
         const int64_t n = sampleSize(2);
         CCtW(c.doubles(0, n), c.doubles(1, n), c.doubles(2, n));
     }},
    {"ClWW", "pp",
     [](Call& c) {
         const int64_t n = sampleSize(2);
         ClWW(c.doubles(0, n), c.doubles(1, n));
     }},
    {"RetWRgP", "", [](Call&) { RetWRgP(); }},
    {"RetWRgN", "", [](Call&) { RetWRgN(); }},
    {"RetWRgD", "", [](Call&) { RetWRgD(); }},
    {"RetWDlim5", "", [](Call&) { RetWDlim5(); }},
    {"RetWDlim1", "", [](Call&) { RetWDlim1(); }},
    {"RetERW", "", [](Call&) { RetERW(); }},
    {"RetExaeq", "", [](Call&) { RetExaeq(); }},
};

// Here the number of groups is an argument, so the pooled length changes with the fuzzed value and
// not just with the samples.
const fuzz::Family kruskalWallis{
    {"CCtKW", "pppi",
     [](Call& c) {
         // The group count is at position 3 here but at position 2 in ClTKW and RetKW. Reading the
         // wrong position would size the arrays for another number of groups than the call is
         // told.
         const int64_t n = pooledSize(c.i(3));
         CCtKW(c.doubles(0, n), c.doubles(1, n), c.doubles(2, n), c.i(3));
     }},
    {"ClTKW", "ppii",
     [](Call& c) {
         const int64_t n = pooledSize(c.i(2));
         ClTKW(c.doubles(0, n), c.doubles(1, n), c.i(2), c.i(3));
     }},
    {"ClRKW", "di", [](Call& c) { ClRKW(c.d(0), c.i(1)); }},
    {"RetRKW", "di", [](Call& c) { RetRKW(c.d(0), c.i(1)); }},
    {"ClSEKW", "ddi", [](Call& c) { ClSEKW(c.d(0), c.d(1), c.i(2)); }},
    {"RetKW", "pdi", [](Call& c) { RetKW(c.doubles(0, pooledSize(c.i(2))), c.d(1), c.i(2)); }},
    {"RetKWH", "iii", [](Call& c) { RetKWH(c.i(0), c.i(1), c.i(2)); }},
    {"RetKWp", "diii", [](Call& c) { RetKWp(c.d(0), c.i(1), c.i(2), c.i(3)); }},
};

// The two array calls get their length from different places, and ClRF depends on the block
// handled before it.
const fuzz::Family friedman{
    {"CCtF", "pppii",
     [](Call& c) {
         // k is the length of a single block and comes straight from the arguments; the loaded
         // samples play no part in it.
         const int64_t k = c.i(3);
         CCtF(c.doubles(0, k), c.doubles(1, k), c.doubles(2, k), c.i(3), c.i(4));
     }},
    {"ClRF", "ppdi",
     [](Call& c) {
         // ClRF has no argument for the number of treatments, so the count the library has kept is
         // used. Reading it from the state keeps the arrays in step with what the call will go
         // through.
         const int64_t k = friedmanTreatments();
         ClRF(c.doubles(0, k), c.doubles(1, k), c.d(2), c.i(3));
     }},
    {"ClR2F", "d", [](Call& c) { ClR2F(c.d(0)); }},
    {"ClFN", "di", [](Call& c) { ClFN(c.d(0), c.i(1)); }},
    {"RetFlim5", "ii", [](Call& c) { RetFlim5(c.i(0), c.i(1)); }},
    {"RetFlim1", "ii", [](Call& c) { RetFlim1(c.i(0), c.i(1)); }},
};

// CCtRCS sizes its array from the sample named by its own argument; the Kendall entries take
// theirs from sample 0 whatever their arguments are.
const fuzz::Family rankCorrelation{
    {"CCtRCS", "pi", [](Call& c) { CCtRCS(c.doubles(0, sampleSize(c.i(1))), c.i(1)); }},
    {"ClRCS", "", [](Call&) { ClRCS(); }},
    {"RetRlim", "ii", [](Call& c) { RetRlim(c.i(0), c.i(1)); }},
    {"ClKen", "pppi",
     [](Call& c) {
         // The integer in position 3 is passed to ClKen but has no influence on the length of its
         // arrays.
         const int64_t n = sampleSize(0);
         ClKen(c.doubles(0, n), c.doubles(1, n), c.doubles(2, n), c.i(3));
     }},
    {"Cl2Ken", "pppp",
     [](Call& c) {
         // Cl2Ken takes a fourth array where ClKen takes its integer, so the two signatures differ
         // in the last letter alone.
         const int64_t n = sampleSize(0);
         Cl2Ken(c.doubles(0, n), c.doubles(1, n), c.doubles(2, n), c.doubles(3, n));
     }},
    {"ClSKen", "p", [](Call& c) { ClSKen(c.doubles(0, sampleSize(0))); }},
    {"ClExKen", "p", [](Call& c) { ClExKen(c.doubles(0, sampleSize(0))); }},
    {"ClTKen", "iii", [](Call& c) { ClTKen(c.i(0), c.i(1), c.i(2)); }},
    {"RetpK", "i", [](Call& c) { RetpK(c.i(0)); }},
    {"RetZK", "d", [](Call& c) { RetZK(c.d(0)); }},
};

// These are small steps that take and return scalars. A host feeds the result of one into the
// next; here the arguments are drawn freely, so combinations no real table would give are tried as
// well.
const fuzz::Family kappa{
    {"ClKCcd", "ii", [](Call& c) { ClKCcd(c.i(0), c.i(1)); }},
    {"ClKNt", "ii", [](Call& c) { ClKNt(c.i(0), c.i(1)); }},
    {"ClKSC", "ii", [](Call& c) { ClKSC(c.i(0), c.i(1)); }},
    {"ClKSL", "ii", [](Call& c) { ClKSL(c.i(0), c.i(1)); }},
    {"ClKEC", "iii", [](Call& c) { ClKEC(c.i(0), c.i(1), c.i(2)); }},
    {"ClKPo", "di", [](Call& c) { ClKPo(c.d(0), c.i(1)); }},
    {"ClKP", "ddii", [](Call& c) { ClKP(c.d(0), c.d(1), c.i(2), c.i(3)); }},
    {"ClKK", "ddi", [](Call& c) { ClKK(c.d(0), c.d(1), c.i(2)); }},
    {"ClKm", "ii", [](Call& c) { ClKm(c.i(0), c.i(1)); }},
    {"ClKq", "dddii", [](Call& c) { ClKq(c.d(0), c.d(1), c.d(2), c.i(3), c.i(4)); }},
    {"ClKPa", "dd", [](Call& c) { ClKPa(c.d(0), c.d(1)); }},
    {"ClKd", "dd", [](Call& c) { ClKd(c.d(0), c.d(1)); }},
    {"ClQK", "dd", [](Call& c) { ClQK(c.d(0), c.d(1)); }},
};

}  // namespace
