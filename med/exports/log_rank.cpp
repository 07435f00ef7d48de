// Exports of the log-rank comparisons of two and of several groups. The merged tables
// take excludedTime from the host and need it no more: a group whose subjects have all
// had their events loses its later censorings by the rule of the other groups.
#include "ZTKMed.h"
#include "core/guard.h"
#include "log_rank.h"

// For each interval j the host runs steps 1, 3, 4, 5 and 6 in that order, once each: 4 to 6 use
// the totals that 1 and 3 store, and 3 to 6 add to running sums. Step 2 only returns the censored
// count.
ZTK_EXPORT double ZTK_CALL Med_ClLgRkAct(int32_t step, int32_t j, int32_t rows0, int32_t rows1) noexcept {
    return core::guarded(0.0, [&] { return med::actuarialStep(step, j, rows0, rows1); });
}

ZTK_EXPORT int32_t ZTK_CALL Med_ClNDTLR(int32_t groups) noexcept {
    return core::guarded(int32_t{0}, [&] { return med::distinctEventTimes(groups).value_or(0); });
}

ZTK_EXPORT void ZTK_CALL Med_ClLgRkKap(const char* eventLabel0, const char* eventLabel1, int32_t rows, int32_t rows0,
                                       int32_t rows1, int32_t excludedTime) noexcept {
    core::guarded([&] {
        (void)excludedTime;
        // The bool result is dropped. After a refused merge, Med_RetLgRkKap goes on reading the
        // merged table of the last one that succeeded.
        med::mergeTwoTables(eventLabel0, eventLabel1, rows, rows0, rows1);
    });
}

ZTK_EXPORT double ZTK_CALL Med_RetLgRkKap(int32_t what, int32_t row) noexcept {
    return core::guarded(0.0, [&] { return med::mergedRowField(what, row); });
}

ZTK_EXPORT double ZTK_CALL Med_RetLgRk(int32_t kind) noexcept {
    return core::guarded(0.0, [&] { return med::logRankStatistic(kind); });
}

ZTK_EXPORT double ZTK_CALL Med_RetRR1(int32_t rows0, int32_t rows1, int32_t kind) noexcept {
    // The row limits matter to kinds 3 and 4 only; kinds 1 and 2 use the stored totals.
    return core::guarded(0.0, [&] { return med::actuarialRelativeRisk(rows0, rows1, kind); });
}

ZTK_EXPORT double ZTK_CALL Med_RetRR2(int32_t rows, int32_t kind) noexcept {
    return core::guarded(0.0, [&] { return med::kaplanMeierRelativeRisk(rows, kind); });
}

ZTK_EXPORT double ZTK_CALL Med_RetPdsLR(int32_t j, int32_t which) noexcept {
    return core::guarded(0.0, [&] { return med::rowWeight(j, which); });
}

ZTK_EXPORT void ZTK_CALL Med_InitMatHet(int32_t k) noexcept {
    // Zeroes U and V and sizes them for k groups. The steps, merges and tests that follow refuse a
    // k that does not match this size.
    core::guarded([&] { med::startHeterogeneity(k); });
}

ZTK_EXPORT double ZTK_CALL Med_ClLgRkActHet(int32_t step, int32_t j, int32_t k) noexcept {
    // Steps 1 and 3 keep their totals in the same rowN and rowD as Med_ClLgRkAct, so the two step
    // sequences must not be interleaved within an interval.
    return core::guarded(0.0, [&] { return med::heterogeneityStep(step, j, k); });
}

ZTK_EXPORT double ZTK_CALL Med_RetLgRkActHet(int32_t what, int32_t j, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return med::heterogeneityActuarialField(what, j, g); });
}

ZTK_EXPORT double ZTK_CALL Med_ClActHet(int32_t k, int32_t intervals) noexcept {
    return core::guarded(0.0, [&] { return med::heterogeneityActuarial(k, intervals); });
}

ZTK_EXPORT double ZTK_CALL Med_RetRR1Het(int32_t g, int32_t h) noexcept {
    return core::guarded(0.0, [&] { return med::heterogeneityActuarialRatio(g, h); });
}

ZTK_EXPORT void ZTK_CALL Med_ClLgRkKapHet(int32_t rows, int32_t k, int32_t excludedTime) noexcept {
    core::guarded([&] {
        (void)excludedTime;
        // The merge subtracts its pair terms from the V already stored, so Med_InitMatHet has to
        // precede each merge; otherwise the terms are counted twice.
        med::mergeSeveralTables(rows, k);
    });
}

ZTK_EXPORT double ZTK_CALL Med_RetLgRkKapHet(int32_t what, int32_t row, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return med::heterogeneityMergedField(what, row, g); });
}

ZTK_EXPORT double ZTK_CALL Med_ClKapHet(int32_t k, int32_t rows) noexcept {
    return core::guarded(0.0, [&] { return med::heterogeneityKaplanMeier(k, rows); });
}

ZTK_EXPORT double ZTK_CALL Med_RetRR2Het(int32_t g, int32_t h, int32_t rows) noexcept {
    // Group h is on top: (Oh / Eh) / (Og / Eg). Swapping g and h inverts the ratio.
    return core::guarded(0.0, [&] { return med::heterogeneityMergedRatio(g, h, rows); });
}
