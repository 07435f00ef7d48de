// Exports of the diagnostic indices and the ROC analysis.
#include "ZTKMed.h"
#include "core/guard.h"
#include "diagnostic.h"
#include "roc.h"
#include "state.h"

// A selector that reads a stored index, such as 3 or 11, works from what earlier calls left in the
// state, so the host asks for the selectors that store it first, on the same table. The counts
// start with the true negatives in a and end with the true positives in d.
ZTK_EXPORT double ZTK_CALL Med_RetSeSp(int32_t a, int32_t b, int32_t c, int32_t d, int32_t selector) noexcept {
    return core::guarded(0.0, [&] { return med::diagnosticIndex(a, b, c, d, selector); });
}

ZTK_EXPORT double ZTK_CALL Med_RetROC(int32_t a, int32_t b, int32_t c, int32_t d, int32_t selector) noexcept {
    return core::guarded(0.0, [&] { return med::rocPointIndex(a, b, c, d, selector); });
}

ZTK_EXPORT int32_t ZTK_CALL Med_ClEffROC(double* bounds, int32_t* countsFirst, int32_t* countsSecond) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        // A refusal arrives as an empty optional and leaves as 0, so the host sees the same answer
        // for a refused call and a zero result.
        return med::classFrequencies(bounds, countsFirst, countsSecond).value_or(0);
    });
}

ZTK_EXPORT void ZTK_CALL Med_AUCROCNum(const double* se, const double* sp, int32_t count, int32_t test) noexcept {
    core::guarded([&] { med::areaFromPoints(se, sp, count, test); });
}

ZTK_EXPORT void ZTK_CALL Med_AUCROCCat(int32_t test) noexcept {
    core::guarded([&] { med::areaFromCategories(test); });
}

ZTK_EXPORT double ZTK_CALL Med_RetAUCROC(int32_t test, int32_t what) noexcept {
    return core::guarded(0.0, [&] { return med::areaResult(test, what); });
}

ZTK_EXPORT double ZTK_CALL Med_CompAUCROC(int32_t design, int32_t correlationKind) noexcept {
    return core::guarded(0.0, [&] { return med::compareAreas(design, correlationKind); });
}

ZTK_EXPORT double ZTK_CALL Med_RetSE_AUCROC(void) noexcept {
    // Computes nothing: it reads the seDiff held in the shared ROC state, so the call that stores
    // it has to come first.
    return core::guarded(0.0, [&] { return med::state().roc.seDiff; });
}

ZTK_EXPORT int32_t ZTK_CALL Med_CalNCompROC(double area1, double area2, double zAlpha, double zBeta) noexcept {
    return core::guarded(int32_t{0}, [&] { return med::subjectsToCompare(area1, area2, zAlpha, zBeta).value_or(0); });
}
