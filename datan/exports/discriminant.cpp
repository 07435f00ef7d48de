// Exports of the discriminant analysis.
#include "ZTKDatAn.h"
#include "cells.h"
#include "core/guard.h"
#include "discriminant.h"
#include "state.h"

// Runs the discriminant analysis and serves its figures one by one, with 0 in place of an empty
// optional. AD_RetVP4 and AD_RetBary read the shared slots workMatrix and dualMatrix. The
// principal component code overwrites both, so read them before running that analysis on the same
// state.
ZTK_EXPORT int32_t ZTK_CALL AD_ClAFD(int32_t p) noexcept {
    return core::guarded(int32_t{0}, [&] { return datan::analyseDiscriminant(p).value_or(0); });
}

ZTK_EXPORT double ZTK_CALL AD_RetVP4(int32_t k, int32_t j) noexcept {
    return core::guarded(0.0, [&] { return datan::cell(datan::state().slots.workMatrix, k, j); });
}
ZTK_EXPORT double ZTK_CALL AD_RetBary(int32_t k, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return datan::cell(datan::state().slots.dualMatrix, k, g); });
}
ZTK_EXPORT double ZTK_CALL AD_RetCoV(int32_t j, int32_t l, int32_t which) noexcept {
    return core::guarded(0.0, [&] { return datan::covarianceAt(j, l, which); });
}

ZTK_EXPORT int32_t ZTK_CALL AD_StatDescAFD(double* out, int32_t j, int32_t g) noexcept {
    return core::guarded(int32_t{0}, [&] { return datan::groupStatistics(out, j, g).value_or(0); });
}

// Only supplementary equal to 1 selects the supplementary case; 2 or -1 counts as 0.
ZTK_EXPORT double ZTK_CALL AD_CalDisBary(int32_t p, int32_t g, int32_t i, int32_t supplementary) noexcept {
    return core::guarded(0.0, [&] { return datan::squaredDistance(p, g, i, supplementary == 1).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL AD_CalProBa(int32_t g, int32_t i) noexcept {
    return core::guarded(0.0, [&] { return datan::membershipProbability(g, i); });
}
