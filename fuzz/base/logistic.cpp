// Logistic regression, its goodness of fit and stepwise choice, the distribution
// functions and the planar-rotation least-squares kernel.
#include <cstdint>
#include <vector>

#include "../harness/program.h"
#include "ZTKBase.h"
#include "contract.h"

namespace {
using fuzz::Call;
using namespace fuzz::base_contract;

uint8_t byte(int32_t v) { return static_cast<uint8_t>(v & 0xff); }

inline constexpr int32_t kMaxColumns = 256;

// n(n - 1)/2 and n(n + 1)/2 in 64 bits, 0 for a count below 1.
int64_t strictTriangle(int32_t n) { return n < 1 ? 0 : int64_t{n} * (int64_t{n} - 1) / 2; }
int64_t triangle(int32_t n) { return n < 1 ? 0 : int64_t{n} * (int64_t{n} + 1) / 2; }

// The host's design for Logistic and retLogL: an array of n row pointers, each row a
// block of its own of exactly k values (so that a read past a row is seen), filled from
// the host array of argument `arg`, read by rows. Null when that argument is null.
// A design of more values than the fuzzer ever loads is not built (`fits` is false):
// the entry then makes no call.
class Design {
public:
    Design(Call& c, int arg, int32_t n, int32_t k) {
        const int64_t rows = n < 0 ? 0 : n, cols = k < 0 ? 0 : k;
        if (rows > fuzz::kMaxLoad || rows * cols > fuzz::kMaxLoad) {
            fits = false;
            return;
        }
        const double* values = c.doubles(arg, rows * cols);
        if (values == nullptr) return;
        rows_.resize(static_cast<std::size_t>(rows));
        pointers_.resize(static_cast<std::size_t>(rows));
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            rows_[i].assign(values + i * static_cast<std::size_t>(cols), values + (i + 1) * static_cast<std::size_t>(cols));
            pointers_[i] = rows_[i].data();
        }
        x = pointers_.empty() ? empty_ : pointers_.data();
    }
    bool fits = true;
    const double* const* x = nullptr;

private:
    std::vector<std::vector<double>> rows_;
    std::vector<const double*> pointers_;
    const double* const empty_[1] = {nullptr};
};

const fuzz::Family leastSquares{
    // A problem of nvar columns costs nvar^2 / 2 values to hold and nvar^3 operations for
    // its covariances: one of more than a few hundred columns is more than a host holding
    // a few thousand values poses, and is not started. The counts the kernel refuses
    // (below 1, above its 16,384 variables) are still passed.
    {"startup", "ii",
     [](Call& c) {
         if (c.i(0) > kMaxColumns && c.i(0) <= 16384) return;
         startup(c.i(0), byte(c.i(1)));
     }},
    {"tolset", "", [](Call&) { tolset(); }},
    {"ss", "", [](Call&) { ss(); }},
    // xrow: one row of the problem's ncol columns, overwritten.
    {"includ", "dpd", [](Call& c) { includ(c.d(0), c.doubles(1, kernelColumns()), c.d(2)); }},
    // lindep: ncol 8-bit flags, a block of exactly that many bytes.
    {"sing", "pi",
     [](Call& c) {
         std::vector<uint8_t> lindep(static_cast<std::size_t>(kernelColumns()));
         uint8_t none = 0;  // before startup: a host's array of no flag
         uint8_t* flags = lindep.empty() ? &none : lindep.data();
         sing(c.doubles(0, 0) != nullptr ? flags : nullptr, c.i(1));
     }},
    {"regcf", "pii", [](Call& c) { regcf(c.doubles(0, c.i(1)), c.i(1), c.i(2)); }},
    {"inv", "ip", [](Call& c) { inv(c.i(0), c.doubles(1, strictTriangle(c.i(0)))); }},
    {"cov", "ipipi",
     [](Call& c) { cov(c.i(0), c.doubles(1, triangle(c.i(0))), c.i(2), c.doubles(3, c.i(0)), c.i(4)); }},
    {"hdiag", "pii", [](Call& c) { hdiag(c.doubles(0, kernelColumns()), c.i(1), c.i(2)); }},
};

const fuzz::Family distributions{
    {"chi_squared", "id", [](Call& c) { chi_squared(c.i(0), c.d(1)); }},
    {"lngamma", "d", [](Call& c) { lngamma(c.d(0)); }},
    {"alnorm", "di", [](Call& c) { alnorm(c.d(0), byte(c.i(1))); }},
};

const fuzz::Family logistic{
    {"PreLogistic", "ii", [](Call& c) { PreLogistic(c.i(0), c.i(1)); }},
    // nGroups rows of k values, successes and trials of nGroups, beta and seBeta of k + 1.
    {"Logistic", "ipiqqddippiii",
     [](Call& c) {
         const int32_t n = c.i(0), k = c.i(2);
         const Design design(c, 1, n, k);
         if (!design.fits) return;
         const int64_t coefficients = k < 0 ? 0 : int64_t{k} + 1;
         Logistic(n, design.x, k, c.ints(3, n), c.ints(4, n), c.d(5), c.d(6), c.i(7), c.doubles(8, coefficients),
                  c.doubles(9, coefficients), c.i(10), c.i(11), c.i(12));
     }},
    // n rows of k values and beta of k + 1.
    {"retLogL", "iipp",
     [](Call& c) {
         const int32_t n = c.i(0), k = c.i(1);
         const Design design(c, 2, n, k);
         if (!design.fits) return;
         retLogL(n, k, design.x, c.doubles(3, k < 0 ? 0 : int64_t{k} + 1));
     }},
    {"retLogBeta", "i", [](Call& c) { retLogBeta(c.i(0)); }},
    {"retLogSeBeta", "i", [](Call& c) { retLogSeBeta(c.i(0)); }},
    {"retLogWald", "i", [](Call& c) { retLogWald(c.i(0)); }},
    {"retOddR", "i", [](Call& c) { retOddR(c.i(0)); }},
    {"retICS_OR", "i", [](Call& c) { retICS_OR(c.i(0)); }},
    {"retICI_OR", "i", [](Call& c) { retICI_OR(c.i(0)); }},
    {"retLogChi2", "", [](Call&) { retLogChi2(); }},
    {"retLogChi2p", "", [](Call&) { retLogChi2p(); }},
    {"retLogDev", "", [](Call&) { retLogDev(); }},
    {"retLogDevp", "", [](Call&) { retLogDevp(); }},
    {"retLL", "", [](Call&) { retLL(); }},
    {"retLogGLR", "", [](Call&) { retLogGLR(); }},
    {"retLogPLR", "", [](Call&) { retLogPLR(); }},
    {"retLogHosmerLemeshow", "", [](Call&) { retLogHosmerLemeshow(); }},
    {"retLogHosmerLemeshowp", "", [](Call&) { retLogHosmerLemeshowp(); }},
    {"retLogYCalc", "i", [](Call& c) { retLogYCalc(c.i(0)); }},
    {"retLogRes", "i", [](Call& c) { retLogRes(c.i(0)); }},
    {"retLogStdRes", "i", [](Call& c) { retLogStdRes(c.i(0)); }},
    {"retLogLev", "i", [](Call& c) { retLogLev(c.i(0)); }},
    {"retLogDeltaChi2", "i", [](Call& c) { retLogDeltaChi2(c.i(0)); }},
    {"retLogDeltaDev", "i", [](Call& c) { retLogDeltaDev(c.i(0)); }},
    {"retLogDeltaBeta", "i", [](Call& c) { retLogDeltaBeta(c.i(0)); }},
    {"retLogNonConverge", "", [](Call&) { retLogNonConverge(); }},
    // counts: one entry per modality of the list k links after the list cursor.
    {"ClEOLog", "qi", [](Call& c) { ClEOLog(c.ints(0, modalityCountAfter(c.i(1))), c.i(1)); }},
    // m patterns: p, trials and successes hold m entries each.
    {"CalAjustRegLog", "piqqi",
     [](Call& c) { CalAjustRegLog(c.doubles(0, c.i(4)), c.i(1), c.ints(2, c.i(4)), c.ints(3, c.i(4)), c.i(4)); }},
    {"EPSILON", "", [](Call&) { EPSILON(); }},
    {"MAXRegLog", "dd", [](Call& c) { MAXRegLog(c.d(0), c.d(1)); }},
    {"MINRegLog", "dd", [](Call& c) { MINRegLog(c.d(0), c.d(1)); }},
    {"StepwiseLogistic", "iidd", [](Call& c) { StepwiseLogistic(c.i(0), c.i(1), c.d(2), c.d(3)); }},
    {"retLogNbStep", "", [](Call&) { retLogNbStep(); }},
    {"retLogNbvarSW", "", [](Call&) { retLogNbvarSW(); }},
    {"retLogIndVarSW", "i", [](Call& c) { retLogIndVarSW(c.i(0)); }},
    {"retLogIndVarSW2", "i", [](Call& c) { retLogIndVarSW2(c.i(0)); }},
    {"retLogPval", "ii", [](Call& c) { retLogPval(c.i(0), c.i(1)); }},
    {"jDiffAll", "iqi", [](Call& c) { jDiffAll(c.i(0), c.ints(1, c.i(2)), c.i(2)); }},
};

}  // namespace
