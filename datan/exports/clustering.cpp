// Exports of the hierarchical clustering.
#include "ZTKDatAn.h"
#include "cells.h"
#include "clustering.h"
#include "core/guard.h"
#include "state.h"

// Each export runs one call of the datan clustering code inside core::guarded, with a zero of its
// own return type. AD_ClCAH or AD_ClCAH2 computes, AD_ClCoo lays out the dendrogram, and the Ret
// accessors read results back one value at a time; heights and leaf order stay in datan::state()
// between calls. An empty optional from a computation becomes 0.0.
ZTK_EXPORT double ZTK_CALL AD_ClCAH(const double*, const double* obsWeights, int32_t p, int32_t source,
                                    int32_t criterion, int32_t standardise) noexcept {
    return core::guarded(0.0, [&] {
        return datan::clusterObservations(obsWeights, p, source, criterion, standardise).value_or(0.0);
    });
}

// The first argument is ignored. rows is a flag, so 1 and -1 select the same case.
ZTK_EXPORT double ZTK_CALL AD_ClCAH2(int32_t, int32_t criterion, int32_t rows) noexcept {
    return core::guarded(0.0, [&] { return datan::clusterModalities(criterion, rows != 0).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL AD_RetDis(int32_t k) noexcept {
    return core::guarded(0.0, [&] { return datan::entry(datan::state().clustering.heights, k); });
}
ZTK_EXPORT int32_t ZTK_CALL AD_RetKnot(int32_t k, int32_t part) noexcept {
    return core::guarded(int32_t{0}, [&] { return datan::mergeNode(k, part); });
}
ZTK_EXPORT int32_t ZTK_CALL AD_RetXDen(int32_t k) noexcept {
    return core::guarded(int32_t{0}, [&] { return datan::entry(datan::state().clustering.leafOrder, k); });
}
ZTK_EXPORT double ZTK_CALL AD_RetDisDen(int32_t k) noexcept {
    return core::guarded(0.0, [&] { return datan::leafMergeHeight(k); });
}

// Answers 0 however the layout went, so the return value carries no status.
ZTK_EXPORT int32_t ZTK_CALL AD_ClCoo(int32_t m) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        datan::layOutDendrogram(m);
        return 0;
    });
}

ZTK_EXPORT double ZTK_CALL AD_RetCoo(int32_t part, int32_t k) noexcept {
    return core::guarded(0.0, [&] { return datan::mergeCoordinate(part, k); });
}
ZTK_EXPORT double ZTK_CALL AD_RetCoo2(int32_t member, int32_t part, int32_t k) noexcept {
    return core::guarded(0.0, [&] { return datan::memberCoordinate(member, part, k); });
}
ZTK_EXPORT double ZTK_CALL AD_RetCoo3(int32_t k) noexcept {
    return core::guarded(0.0, [&] { return datan::leafMergeX(k); });
}
