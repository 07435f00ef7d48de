// Exports of the qualitative-variable tests: frequency tables with their chi-square
// statistics, and Fisher's exact test.
#include "ZTKBase.h"
#include "core/guard.h"
#include "qualitative/chi_square.h"
#include "qualitative/fisher.h"

// Takes qualitative tables through three steps: observed counts and totals, expected counts from
// those totals, then the chi-square statistic. The arrays belong to the host, which carries the
// totals from the first step to the second. CalChi2Q and ClChi2 receive no arrays and work from
// module state, so the earlier steps have to come first. CalFisher stands apart and gets its four
// cells as arguments.
ZTK_EXPORT int32_t ZTK_CALL CalEOQ(int32_t* obsA, int32_t* obsB, int32_t* totals) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::countTwoTables(obsA, obsB, totals).value_or(0); });
}

ZTK_EXPORT int32_t ZTK_CALL CalEOQEff(const int32_t* obsA, const int32_t* obsB, int32_t* totals) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::enterTwoTables(obsA, obsB, totals).value_or(0); });
}

// Returns nothing, so the host gets no signal of a refusal; totals must be the ones filled by
// CalEOQ or CalEOQEff for the same data.
ZTK_EXPORT void ZTK_CALL CalECQ(double* expA, double* expB, const int32_t* totals, int32_t nA, int32_t nB,
                                int32_t n) noexcept {
    core::guarded([&] {
        base::expectTwoTables(expA, expB, totals, nA, nB, n);
    });
}

ZTK_EXPORT double ZTK_CALL CalChi2Q(int32_t mode) noexcept {
    return core::guarded(0.0, [&] { return base::chiSquareTwoTables(mode); });
}

ZTK_EXPORT int32_t ZTK_CALL ClEO(int32_t* obs, int32_t t) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::countTable(obs, t).value_or(0); });
}

ZTK_EXPORT void ZTK_CALL ClEC(double* expected, const int32_t* totals, int32_t nT, int32_t n, int32_t t) noexcept {
    core::guarded([&] {
        base::expectTable(expected, totals, nT, n, t);
    });
}

ZTK_EXPORT double ZTK_CALL ClChi2(void) noexcept {
    return core::guarded(0.0, [&] { return base::chiSquareTables(); });
}

// The four cells go on in the order a, b, c, d; all are int32_t, so a swapped pair would compile
// unnoticed.
ZTK_EXPORT double ZTK_CALL CalFisher(int32_t a, int32_t b, int32_t c, int32_t d, int32_t mode) noexcept {
    return core::guarded(0.0, [&] { return base::fisherTest(a, b, c, d, mode).value_or(0.0); });
}
