// Exports of the diagonalisation and of the accessors shared by the four analyses.
#include "ZTKDatAn.h"
#include "core/guard.h"
#include "factors.h"

ZTK_EXPORT int32_t ZTK_CALL AD_ClVPVP(int32_t p, int32_t mode) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        datan::diagonalise(p, mode);
        return 0;
    });
}

ZTK_EXPORT double ZTK_CALL AD_RetVP1(int32_t k) noexcept {
    return core::guarded(0.0, [&] { return datan::eigenValue(k); });
}
ZTK_EXPORT double ZTK_CALL AD_RetVP3(int32_t k) noexcept {
    return core::guarded(0.0, [&] { return datan::eigenValue(k); });
}
ZTK_EXPORT double ZTK_CALL AD_RetVPAFC(int32_t k) noexcept {
    return core::guarded(0.0, [&] { return datan::eigenValue(k); });
}
ZTK_EXPORT double ZTK_CALL AD_RetVP2(int32_t k, int32_t j) noexcept {
    return core::guarded(0.0, [&] { return datan::eigenVectorComponent(k, j); });
}

// Releases nothing: every slot may still be read by the current analysis, and each
// computation replaces what it stores, so the footprint stays that of one analysis.
ZTK_EXPORT void ZTK_CALL AD_Liber(void) noexcept {
    core::guarded([&] {  });
}

ZTK_EXPORT double ZTK_CALL AD_RetF(int32_t k, int32_t i, int32_t set) noexcept {
    return core::guarded(0.0, [&] { return datan::coordinate(k, i, set); });
}

ZTK_EXPORT double ZTK_CALL AD_CTR(const double* weights, int32_t k, int32_t i, int32_t set) noexcept {
    return core::guarded(0.0, [&] { return datan::contribution(weights, k, i, set); });
}

ZTK_EXPORT double ZTK_CALL AD_QLT(int32_t m, int32_t k, int32_t i, int32_t set) noexcept {
    return core::guarded(0.0, [&] { return datan::quality(m, k, i, set); });
}

ZTK_EXPORT double ZTK_CALL AD_DIS(int32_t m, int32_t i, int32_t set, int32_t raw) noexcept {
    return core::guarded(0.0, [&] { return datan::distanceToCentre(m, i, set, raw); });
}

ZTK_EXPORT double ZTK_CALL AD_ITI(double x) noexcept {
    return core::guarded(0.0, [&] { return datan::shareOfDistances(x); });
}
