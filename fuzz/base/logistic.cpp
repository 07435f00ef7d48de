// Logistic regression, its goodness of fit and stepwise choice, the distribution
// functions and the planar-rotation least-squares kernel. The exports whose arrays
// the harness cannot size yet (rows given as pointers, AS 274's column count) are
// listed in pending.txt.
#include "../harness/program.h"
#include "ZTKBase.h"

namespace {
using fuzz::Call;

uint8_t byte(int32_t v) { return static_cast<uint8_t>(v & 0xff); }

const fuzz::Family leastSquares{
    {"startup", "ii", [](Call& c) { startup(c.i(0), byte(c.i(1))); }},
    {"tolset", "", [](Call&) { tolset(); }},
    {"ss", "", [](Call&) { ss(); }},
};

const fuzz::Family distributions{
    {"incompleteGamma", "dd", [](Call& c) { incompleteGamma(c.d(0), c.d(1)); }},
    {"chi_squared", "id", [](Call& c) { chi_squared(c.i(0), c.d(1)); }},
    {"lngamma", "d", [](Call& c) { lngamma(c.d(0)); }},
    {"alnorm", "di", [](Call& c) { alnorm(c.d(0), byte(c.i(1))); }},
};

const fuzz::Family logistic{
    {"PreLogistic", "ii", [](Call& c) { PreLogistic(c.i(0), c.i(1)); }},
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
