// Exports of the analysis of covariance. A refused call (groups missing from the chain,
// a group too small or with a constant covariate, a code outside its table) answers 0
// and leaves the module state as it was.
#include "ZTKBase.h"
#include "core/guard.h"
#include "linear/ancova.h"

ZTK_EXPORT double ZTK_CALL AncoPente(int32_t G) noexcept {
    return core::guarded(0.0, [&] { return base::slopesEquality(G).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL AncoConstante(int32_t G) noexcept {
    return core::guarded(0.0, [&] { return base::interceptsEquality(G).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL RetAnco(int32_t code, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return base::ancovaField(code, g).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ValAjustAnco(int32_t i, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return base::adjustedValue(i, g).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL ChkHVAnco(int32_t G, int32_t source) noexcept {
    return core::guarded(0.0, [&] { return base::ancovaHomogeneity(G, source).value_or(0.0); });
}
