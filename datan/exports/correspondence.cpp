// Exports of the correspondence analysis.
#include "ZTKDatAn.h"
#include "cells.h"
#include "core/guard.h"
#include "correspondence.h"
#include "state.h"

// Offers correspondence analysis as C calls, each inside core::guarded with a zero of its return
// type. AD_ClAFC computes, an empty optional becoming 0, and the row and column masses are read
// from datan::state().correspondence. Supplementary columns and rows have their own projection
// calls, which answer 0 in every case.
ZTK_EXPORT int32_t ZTK_CALL AD_ClAFC(void) noexcept {
    return core::guarded(int32_t{0}, [] { return datan::analyseCorrespondence().value_or(0); });
}

ZTK_EXPORT double ZTK_CALL AD_RetMAFC(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return datan::entry(datan::state().correspondence.rowMasses, i); });
}
ZTK_EXPORT double ZTK_CALL AD_RetPAFC(int32_t j) noexcept {
    return core::guarded(0.0, [&] { return datan::entry(datan::state().correspondence.columnMasses, j); });
}

ZTK_EXPORT int32_t ZTK_CALL AD_ClVCS(int32_t l, int32_t q) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        datan::projectSupplementaryColumns(l, q);
        return 0;
    });
}

ZTK_EXPORT int32_t ZTK_CALL AD_ClVLS(int32_t l, int32_t q, int32_t m) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        datan::projectSupplementaryRows(l, q, m);
        return 0;
    });
}

ZTK_EXPORT double ZTK_CALL AD_RetAFCS(int32_t k, int32_t e, int32_t which) noexcept {
    return core::guarded(0.0, [&] { return datan::supplementaryCoordinate(k, e, which); });
}

// The read of AD_RetAFCS with which fixed at 1: AD_RetCorFV(2, 5) equals AD_RetAFCS(2, 5, 1).
ZTK_EXPORT double ZTK_CALL AD_RetCorFV(int32_t k, int32_t e) noexcept {
    return core::guarded(0.0, [&] { return datan::supplementaryCoordinate(k, e, 1); });
}
