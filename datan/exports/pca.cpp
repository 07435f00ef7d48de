// Exports of the principal component analysis.
#include "ZTKDatAn.h"
#include "core/guard.h"
#include "pca.h"
#include "state.h"
#include "cells.h"

// Takes the principal component analysis through steps that share the matrices in datan::state().
// AD_ClMCM leaves the inertia matrix in axisMatrix, the diagonalisation export replaces it with
// eigenvectors, and AD_ClFI then fills the dualMatrix that AD_ClVSC projects on. AD_ClISC needs
// the eigenvectors, so it too must follow the diagonalisation.
ZTK_EXPORT int32_t ZTK_CALL AD_ClMCM(const double* varWeights, const double* obsWeights, int32_t p) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        datan::buildInertiaMatrix(varWeights, obsWeights, p);
        return 0;
    });
}

ZTK_EXPORT double ZTK_CALL AD_RetMCM(int32_t j, int32_t l) noexcept {
    return core::guarded(0.0, [&] { return datan::correlationAt(j, l); });
}

ZTK_EXPORT int32_t ZTK_CALL AD_ClFI(int32_t k, int32_t rowsG, int32_t rowsS) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        datan::scaleFactors(k, rowsG, rowsS);
        return 0;
    });
}

// Needs at least 2p columns: with p = 3, records 3 to 5 are standardised with the means and sds of
// records 0 to 2.
ZTK_EXPORT void ZTK_CALL AD_ClISC(int32_t p) noexcept {
    core::guarded([&] { datan::projectSupplementaryObservations(p); });
}

ZTK_EXPORT double ZTK_CALL AD_RetIS(int32_t k, int32_t i) noexcept {
    return core::guarded(0.0, [&] { return datan::cell(datan::state().pca.supplementaryObs, k, i); });
}

ZTK_EXPORT int32_t ZTK_CALL AD_ClVSC(int32_t first, int32_t q) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        datan::projectSupplementaryVariables(first, q);
        return 0;
    });
}

ZTK_EXPORT double ZTK_CALL AD_RetVS(int32_t k, int32_t j) noexcept {
    return core::guarded(0.0, [&] { return datan::cell(datan::state().pca.supplementaryVars, k, j); });
}
