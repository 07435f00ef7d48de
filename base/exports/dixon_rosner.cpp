// Exports of Dixon's and Rosner's outlier tests on the head series. A refused call
// answers 0 and writes nothing to the host's arrays.
#include <algorithm>

#include "ZTKBase.h"
#include "core/guard.h"
#include "parametric/dixon_test.h"
#include "parametric/rosner_test.h"

ZTK_EXPORT double ZTK_CALL ClDix(double* suspect) noexcept {
    return core::guarded(0.0, [&] {
        const auto r = suspect != nullptr ? base::dixonRatio() : std::nullopt;
        if (!r) return 0.0;
        *suspect = r->suspect;
        return r->ratio;
    });
}

ZTK_EXPORT double ZTK_CALL RetDixLim(int32_t level) noexcept {
    return core::guarded(0.0, [&] { return base::dixonLimit(level).value_or(0.0); });
}

ZTK_EXPORT int32_t ZTK_CALL ClRosner(double* outliers, int32_t* positions) noexcept {
    return core::guarded(int32_t{0}, [&] {
        if (outliers == nullptr || positions == nullptr) return 0;
        const auto r = base::rosnerTest();
        if (!r) return 0;
        std::copy_n(r->values.begin(), r->count, outliers);
        std::copy_n(r->positions.begin(), r->count, positions);
        return r->count;
    });
}
