// Exports of the comparison of two regression lines and of the per-group fits. A
// refused call (a missing pair, fewer than 4 pairs, a constant series, a group or code
// outside its table) answers 0, writes no array and leaves the module state as it was.
#include "ZTKBase.h"
#include "core/guard.h"
#include "linear/line_comparison.h"

ZTK_EXPORT void ZTK_CALL ClRCPComp(double* upperBand, double* lowerBand, double tQuantile, int32_t study) noexcept {
    core::guarded([&] { base::fitStudy(study, tQuantile, upperBand, lowerBand); });
}

ZTK_EXPORT double ZTK_CALL RetRCPComp(int32_t study, int32_t code) noexcept {
    return core::guarded(0.0, [&] { return base::studyField(study, code).value_or(0.0); });
}

ZTK_EXPORT int32_t ZTK_CALL InitParal(int32_t G) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::startGroupFits(G).value_or(0); });
}

ZTK_EXPORT void ZTK_CALL ClParal(double tQuantile, int32_t g) noexcept {
    core::guarded([&] { base::fitGroup(g, tQuantile); });
}

ZTK_EXPORT double ZTK_CALL RetParal(int32_t code, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return base::groupField(code, g).value_or(0.0); });
}
