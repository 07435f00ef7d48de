// Exports of the correlation with repeated measures per subject: the table of subject
// labels and the rewrite of the two series before the simple regression runs. A
// refused call answers 0 and changes neither the module state nor the host's arrays.
#include <span>

#include "ZTKBase.h"
#include "core/guard.h"
#include "frame/loaders.h"
#include "frame/state.h"
#include "linear/repeated_measures.h"

ZTK_EXPORT int32_t ZTK_CALL InitDataQMesRep(int32_t nObs, int32_t append, int32_t* outFlag) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        if (outFlag != nullptr) *outFlag = 0;
        if (outFlag == nullptr) return 0;
        return base::loadLabelTable(nObs, append != 0) ? nObs : 0;
    });
}

ZTK_EXPORT int32_t ZTK_CALL RCPMesRep(double* xValues, double* yValues, const int32_t* counts, int32_t S) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        if (xValues == nullptr || yValues == nullptr || counts == nullptr || S < 1 || S > base::kSheetRows) return 0;
        const auto n = static_cast<std::size_t>(base::state().samples.head().n);
        return base::rewriteRepeatedMeasures(std::span(xValues, n), std::span(yValues, n),
                                             std::span(counts, static_cast<std::size_t>(S)))
            .value_or(0);
    });
}
