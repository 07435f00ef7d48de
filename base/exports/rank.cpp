// Exports of the rank tests (Mann-Whitney, Wilcoxon, Kruskal-Wallis, Friedman, Spearman,
// Kendall) and of the kappa building blocks. A refused call answers 0 (or -1 for a
// critical value of the Mann-Whitney and Wilcoxon tables) and changes nothing.
#include <cmath>

#include "ZTKBase.h"
#include "core/guard.h"
#include "frame/state.h"
#include "rank/friedman.h"
#include "rank/kappa.h"
#include "rank/kendall.h"
#include "rank/kruskal_wallis.h"
#include "rank/mann_whitney.h"
#include "rank/spearman.h"
#include "rank/tables/spearman.h"
#include "rank/tables/friedman.h"
#include "rank/tables/kruskal_wallis.h"
#include "rank/wilcoxon.h"

namespace {
// Runs the rank tests in small steps: the host passes its own arrays to a ranking call, hands the
// ranks on to a scoring call, then reads the outcome. Mann-Whitney and Wilcoxon figures are read
// from state().rank through the const reference returned here, so a getter shows whatever the last
// computation left there. The Kruskal-Wallis, Friedman, Kendall and kappa steps pass figures back
// through the host as return values and arguments, which makes the host responsible for their
// order.
const base::RankResults& results() { return base::state().rank; }
}  // namespace

// ---- Mann-Whitney
ZTK_EXPORT int32_t ZTK_CALL ClNMW() noexcept {
    return core::guarded(int32_t{0}, [&] { return base::mannWhitneySizes().value_or(0); });
}

// Reads nDiff as last stored and computes nothing, so it belongs after the step that sets it.
ZTK_EXPORT int32_t ZTK_CALL RetNDMW() noexcept {
    return core::guarded(int32_t{0}, [&] { return results().nDiff; });
}

// The arrays are writable here, and ClUMW takes ranks and groups back read-only. The host must not
// reorder one without the other between the two calls, because entries are matched by position.
ZTK_EXPORT void ZTK_CALL CCtMW(double* values, double* ranks, double* groups) noexcept {
    core::guarded([&] { base::mannWhitneyRanks(values, ranks, groups); });
}

// Returns nothing; the two statistics are picked up afterwards with RetUa and RetUb.
ZTK_EXPORT void ZTK_CALL ClUMW(const double* ranks, const double* groups) noexcept {
    core::guarded([&] { base::mannWhitneyU(ranks, groups); });
}

ZTK_EXPORT double ZTK_CALL RetUa() noexcept {
    return core::guarded(0.0, [&] { return results().Ua; });
}

ZTK_EXPORT double ZTK_CALL RetUb() noexcept {
    return core::guarded(0.0, [&] { return results().Ub; });
}

// Selector 1 here and 2 in RetUlim1 choose the critical value. mannWhitneyCritical returns a plain
// integer, so the -1 of a refusal comes from there, while the 0 given to the guard answers only a
// failure that the guard catches.
ZTK_EXPORT int32_t ZTK_CALL RetUlim() noexcept {
    return core::guarded(int32_t{0}, [&] { return base::mannWhitneyCritical(1); });
}

ZTK_EXPORT int32_t ZTK_CALL RetUlim1() noexcept {
    return core::guarded(int32_t{0}, [&] { return base::mannWhitneyCritical(2); });
}

ZTK_EXPORT double ZTK_CALL ClERU() noexcept {
    return core::guarded(0.0, [&] { return base::mannWhitneyNormalScore().value_or(0.0); });
}

// ---- Wilcoxon signed ranks
ZTK_EXPORT int32_t ZTK_CALL CCtW(double* absDiffs, double* ranks, double* signs) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::signedRanks(absDiffs, ranks, signs).value_or(0); });
}

ZTK_EXPORT void ZTK_CALL ClWW(const double* ranks, const double* signs) noexcept {
    core::guarded([&] { base::signedRankSums(ranks, signs); });
}

ZTK_EXPORT double ZTK_CALL RetWRgP() noexcept {
    return core::guarded(0.0, [&] { return results().wPlus; });
}

ZTK_EXPORT double ZTK_CALL RetWRgN() noexcept {
    return core::guarded(0.0, [&] { return results().wMinus; });
}

// wMin is a stored field and is not derived here from wPlus and wMinus, so code that changes those
// two has to keep it in step.
ZTK_EXPORT double ZTK_CALL RetWRgD() noexcept {
    return core::guarded(0.0, [&] { return results().wMin; });
}

// Reads a limit stored earlier, unlike RetUlim, which asks for its critical value at each call.
// RetWDlim1 works the same way.
ZTK_EXPORT int32_t ZTK_CALL RetWDlim5() noexcept {
    return core::guarded(int32_t{0}, [&] { return results().wLim5; });
}

ZTK_EXPORT int32_t ZTK_CALL RetWDlim1() noexcept {
    return core::guarded(int32_t{0}, [&] { return results().wLim1; });
}

// The direction of the difference is lost here: a stored -1.96 and a stored 1.96 both answer 1.96.
ZTK_EXPORT double ZTK_CALL RetERW() noexcept {
    return core::guarded(0.0, [&] { return std::fabs(results().zW); });
}

ZTK_EXPORT int32_t ZTK_CALL RetExaeq() noexcept {
    return core::guarded(int32_t{0}, [&] { return results().tiesFound ? 1 : 0; });
}

// ---- Kruskal-Wallis
ZTK_EXPORT void ZTK_CALL CCtKW(double* values, double* ranks, double* groups, int32_t k) noexcept {
    core::guarded([&] { base::kruskalRanks(values, ranks, groups, k); });
}

// Handles the one group chosen by g, so the host repeats the call for each of the k groups. The
// rank sum it answers is the r that ClRKW expects for the same g.
ZTK_EXPORT double ZTK_CALL ClTKW(const double* ranks, const double* groups, int32_t k, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return base::kruskalRankSum(ranks, groups, k, g).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ClRKW(double r, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return base::groupMeanRank(r, g).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL RetRKW(double r, int32_t k) noexcept {
    return core::guarded(0.0, [&] { return base::overallMeanRank(r, k).value_or(0.0); });
}

// Gives the term of one group only; the host adds the terms up and passes the total to RetKW as s.
ZTK_EXPORT double ZTK_CALL ClSEKW(double a, double b, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return base::weightedSquaredDeviation(a, b, g).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL RetKW(const double* values, double s, int32_t k) noexcept {
    return core::guarded(0.0, [&] { return base::kruskalH(values, s, k).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL RetKWH(int32_t a, int32_t b, int32_t c) noexcept {
    return core::guarded(0.0, [&] { return base::kruskalCriticalH(a, b, c).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL RetKWp(double h, int32_t a, int32_t b, int32_t c) noexcept {
    // kruskalProbability returns a plain double and so has no empty result for a bad input. The
    // test here makes a NaN or infinite h answer 0.0 without reaching it.
    return core::guarded(0.0, [&] { return std::isfinite(h) ? base::kruskalProbability(h, a, b, c) : 0.0; });
}

// ---- Friedman
ZTK_EXPORT void ZTK_CALL CCtF(double* values, double* ranks, double* groups, int32_t k, int32_t block) noexcept {
    core::guarded([&] { base::friedmanBlock(values, ranks, groups, k, block); });
}

// The unnamed fourth argument is accepted and ignored; the answer depends on the first three
// alone.
ZTK_EXPORT double ZTK_CALL ClRF(const double* values, const double* ranks, double x, int32_t) noexcept {
    return core::guarded(0.0, [&] { return base::friedmanRank(values, ranks, x).value_or(0.0); });
}

// Takes one rank sum per call; adding up the squares is left to the host, which passes the total
// to ClFN as s.
ZTK_EXPORT double ZTK_CALL ClR2F(double x) noexcept {
    return core::guarded(0.0, [&] { return base::squaredRankSum(x).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ClFN(double s, int32_t k) noexcept {
    return core::guarded(0.0, [&] { return base::friedmanStatistic(s, k).value_or(0.0); });
}

// The number passed last is a selector, not a percentage: 1 here, 2 in RetFlim1.
ZTK_EXPORT double ZTK_CALL RetFlim5(int32_t k, int32_t n) noexcept {
    return core::guarded(0.0, [&] { return base::friedmanCritical(k, n, 1).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL RetFlim1(int32_t k, int32_t n) noexcept {
    return core::guarded(0.0, [&] { return base::friedmanCritical(k, n, 2).value_or(0.0); });
}

// ---- Spearman
ZTK_EXPORT void ZTK_CALL CCtRCS(double* ranksOut, int32_t sampleIndex) noexcept {
    core::guarded([&] { base::spearmanRanks(ranksOut, sampleIndex); });
}

// Has neither arguments nor a return value, so input and outcome both live in the module state;
// the array filled by CCtRCS is not read back from the host.
ZTK_EXPORT void ZTK_CALL ClRCS() noexcept {
    core::guarded([&] { base::spearmanCorrelation(); });
}

ZTK_EXPORT double ZTK_CALL RetRlim(int32_t row, int32_t column) noexcept {
    return core::guarded(0.0, [&] { return base::spearmanCritical(row, column).value_or(0.0); });
}

// ---- Kendall
ZTK_EXPORT void ZTK_CALL ClKen(double* values, double* ranks, double* positions, int32_t sampleIndex) noexcept {
    core::guarded([&] { base::kendallRanking(values, ranks, positions, sampleIndex); });
}

// keyOrder is only read, while a, b and keys are writable, so a host that still needs their
// earlier order must keep a copy.
ZTK_EXPORT int32_t ZTK_CALL Cl2Ken(double* a, double* b, const double* keyOrder, double* keys) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::kendallAlign(a, b, keyOrder, keys).value_or(0); });
}

// The score can be negative, and it is truly 0 when concordant and discordant pairs balance, so 0
// does not prove a refusal.
ZTK_EXPORT int32_t ZTK_CALL ClSKen(const double* ranks) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::kendallScore(ranks).value_or(0); });
}

// Needs ranks that are already sorted, so that equal ones stand side by side. ClTKen takes two tie
// counts, so the host calls this once per ranking.
ZTK_EXPORT int32_t ZTK_CALL ClExKen(const double* sortedRanks) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::kendallTiedPairs(sortedRanks).value_or(0); });
}

ZTK_EXPORT double ZTK_CALL ClTKen(int32_t s, int32_t tx, int32_t ty) noexcept {
    return core::guarded(0.0, [&] { return base::kendallTau(s, tx, ty).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL RetpK(int32_t s) noexcept {
    return core::guarded(0.0, [&] { return base::kendallTailProbability(s).value_or(0.0); });
}

// Starts from the tau of ClTKen, whereas RetpK starts from the integer score. Passing the score
// here would compile, since int32_t converts to double.
ZTK_EXPORT double ZTK_CALL RetZK(double tau) noexcept {
    return core::guarded(0.0, [&] { return base::kendallNormalScore(tau).value_or(0.0); });
}

// ---- Kappa building blocks
ZTK_EXPORT int32_t ZTK_CALL ClKCcd(int32_t i, int32_t j) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::agreementCell(i, j).value_or(0); });
}

ZTK_EXPORT int32_t ZTK_CALL ClKNt(int32_t a, int32_t b) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::countSum(a, b).value_or(0); });
}

// Shares countSum with ClKNt and ClKSL, so a change to that function reaches all three exports.
ZTK_EXPORT int32_t ZTK_CALL ClKSC(int32_t a, int32_t b) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::countSum(a, b).value_or(0); });
}

ZTK_EXPORT int32_t ZTK_CALL ClKSL(int32_t a, int32_t b) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::countSum(a, b).value_or(0); });
}

ZTK_EXPORT double ZTK_CALL ClKEC(int32_t a, int32_t b, int32_t c) noexcept {
    return core::guarded(0.0, [&] { return base::expectedCount(a, b, c).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ClKPo(double x, int32_t k) noexcept {
    return core::guarded(0.0, [&] { return base::shiftedBy(x, k).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ClKP(double p, double q, int32_t n, int32_t mode) noexcept {
    return core::guarded(0.0, [&] { return base::kappaProportion(p, q, n, mode).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ClKK(double e, double o, int32_t mode) noexcept {
    return core::guarded(0.0, [&] { return base::kappaCoefficient(e, o, mode).value_or(0.0); });
}

// disagreementWeight returns a plain double, so the 0.0 here serves only the guard.
ZTK_EXPORT double ZTK_CALL ClKm(int32_t i, int32_t j) noexcept {
    return core::guarded(0.0, [&] { return base::disagreementWeight(i, j); });
}

ZTK_EXPORT double ZTK_CALL ClKq(double s, double w, double c, int32_t k, int32_t mode) noexcept {
    return core::guarded(0.0, [&] { return base::weightedSum(s, w, c, k, mode).value_or(0.0); });
}

// A refusal answers 0, not the a it was given, so a host that stores the answer over a running
// total loses that total. ClKd behaves the same.
ZTK_EXPORT double ZTK_CALL ClKPa(double a, double b) noexcept {
    return core::guarded(0.0, [&] { return base::sum(a, b).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ClKd(double a, double b) noexcept {
    return core::guarded(0.0, [&] { return base::sum(a, b).value_or(0.0); });
}

// 0 stands both for a refusal and for a true quotient such as 0 / 5, so the host has to check its
// operands to tell them apart.
ZTK_EXPORT double ZTK_CALL ClQK(double a, double b) noexcept {
    return core::guarded(0.0, [&] { return base::quotient(a, b).value_or(0.0); });
}
