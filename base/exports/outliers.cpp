// Outlier and extreme exports of the box plot. set 1, 2, 3 start at the head of the
// sample chain, the factor 1 chain and the factor 2 chain, any other value at the
// record under the sample cursor; the cursor is left on the record worked on. A
// refused call answers 0 and leaves the cursor where it was.
#include "ZTKBase.h"
#include "core/guard.h"
#include "frame/outliers.h"

using base::FenceRule;
using base::Side;

ZTK_EXPORT double ZTK_CALL RetMaxOutUp(double c, int32_t i, int32_t mode, int32_t set) noexcept {
    return core::guarded(0.0, [&] {
        return base::classifyOutliers(Side::upper, FenceRule{c, mode}, set, i).value_or(0);
    });
}

ZTK_EXPORT double ZTK_CALL RetMinOutLo(double c, int32_t i, int32_t mode, int32_t set) noexcept {
    return core::guarded(0.0, [&] {
        return base::classifyOutliers(Side::lower, FenceRule{c, mode}, set, i).value_or(0);
    });
}

ZTK_EXPORT int32_t ZTK_CALL RetNExtUp(double c, int32_t i, int32_t mode, int32_t set) noexcept {
    return core::guarded(int32_t{0}, [&] {
        return base::classifyExtremes(Side::upper, FenceRule{c, mode}, set, i).value_or(0);
    });
}

ZTK_EXPORT int32_t ZTK_CALL RetNExtLo(double c, int32_t i, int32_t mode, int32_t set) noexcept {
    return core::guarded(int32_t{0}, [&] {
        return base::classifyExtremes(Side::lower, FenceRule{c, mode}, set, i).value_or(0);
    });
}

ZTK_EXPORT int32_t ZTK_CALL RetNOutUp(int32_t i, int32_t set) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::outlierCount(Side::upper, set, i).value_or(0); });
}

ZTK_EXPORT double ZTK_CALL RettOutUp(int32_t i, int32_t j, int32_t set) noexcept {
    return core::guarded(0.0, [&] { return base::outlierAt(Side::upper, set, i, j).value_or(0); });
}

ZTK_EXPORT int32_t ZTK_CALL RetNOutLo(int32_t i, int32_t set) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::outlierCount(Side::lower, set, i).value_or(0); });
}

ZTK_EXPORT double ZTK_CALL RettOutLo(int32_t i, int32_t j, int32_t set) noexcept {
    return core::guarded(0.0, [&] { return base::outlierAt(Side::lower, set, i, j).value_or(0); });
}

ZTK_EXPORT double ZTK_CALL RettExtUp(int32_t i, int32_t j, int32_t set) noexcept {
    return core::guarded(0.0, [&] { return base::extremeAt(Side::upper, set, i, j).value_or(0); });
}

ZTK_EXPORT double ZTK_CALL RettExtLo(int32_t i, int32_t j, int32_t set) noexcept {
    return core::guarded(0.0, [&] { return base::extremeAt(Side::lower, set, i, j).value_or(0); });
}
