// Loader, counting and sample-accessor exports of ZTKMed.
#include <span>

#include "ZTKMed.h"
#include "core/guard.h"
#include "counting.h"
#include "loaders.h"

// Success shows as n itself, and 0 stands for a refusal. That is unambiguous because an n of 0 or
// less is refused.
ZTK_EXPORT int32_t ZTK_CALL Med_InitData(const double* values, int32_t n, int32_t position, int32_t* outFlag) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        // Cleared before the checks, so a refused call also leaves 0 there; no other value is
        // written to it here.
        if (outFlag != nullptr) *outFlag = 0;
        // Must come before the span is formed: cast to size_t, an n of -1 would become an enormous
        // length.
        if (values == nullptr || outFlag == nullptr || n <= 0) return 0;
        return med::loadSample(std::span(values, static_cast<std::size_t>(n)), position) ? n : 0;
    });
}

ZTK_EXPORT int32_t ZTK_CALL Med_InitDataQ(int32_t nObs, int32_t m, int32_t position, int32_t* outFlag) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        if (outFlag != nullptr) *outFlag = 0;
        if (outFlag == nullptr) return 0;
        // The new table holds nObs empty labels. Med_InitTabQ then fills slots 0 to nObs - 1 one
        // at a time, so it has to follow this call.
        return med::loadTable(nObs, m, position) ? nObs : 0;
    });
}

ZTK_EXPORT void ZTK_CALL Med_InitTabQ(const char* label, int32_t slot, int32_t table) noexcept {
    core::guarded([&] { med::setTableLabel(label, slot, table); });
}

// Works like Med_InitDataQ for a list of m labels, which Med_InitTabMod fills afterwards, but
// returns nothing, so a refused list is not reported.
ZTK_EXPORT void ZTK_CALL Med_InitMod(int32_t m, int32_t position) noexcept {
    core::guarded([&] { med::loadModalityList(m, position); });
}

ZTK_EXPORT void ZTK_CALL Med_InitTabMod(const char* label, int32_t slot, int32_t list) noexcept {
    core::guarded([&] { med::setModalityLabel(label, slot, list); });
}

ZTK_EXPORT int32_t ZTK_CALL Med_Insp(int32_t k, int32_t modality) noexcept {
    // An empty optional becomes 0, the same answer as a true count of zero.
    return core::guarded(int32_t{0}, [&] { return med::countModality(k, modality).value_or(0); });
}

ZTK_EXPORT int32_t ZTK_CALL Med_RetND(const char* label, int32_t k) noexcept {
    return core::guarded(int32_t{0}, [&] { return med::countLabel(label, k).value_or(0); });
}

ZTK_EXPORT int32_t ZTK_CALL Med_DenBin(int32_t i, int32_t j) noexcept {
    return core::guarded(int32_t{0}, [&] { return med::countCrossed(i, j).value_or(0); });
}

ZTK_EXPORT int32_t ZTK_CALL Med_DenSe(int32_t modality, int32_t strict, double threshold, int32_t direction, int32_t k,
                                     int32_t paired) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        return med::countThreshold(modality, strict, threshold, direction, k, paired).value_or(0);
    });
}

ZTK_EXPORT double ZTK_CALL Med_RetMax(int32_t k) noexcept {
    return core::guarded(0.0, [&]() -> double {
        // This read moves the cursor of the sample chain onto record k, so it changes shared
        // state. A k of 0 or less means the head, and a missing record gives 0.
        const med::Sample* s = med::walkSample(k);
        return s != nullptr ? s->max : 0.0;
    });
}

ZTK_EXPORT double ZTK_CALL Med_RetPas(int32_t k) noexcept {
    return core::guarded(0.0, [&]() -> double {
        const med::Sample* s = med::walkSample(k);
        return s != nullptr ? s->classWidth : 0.0;
    });
}

ZTK_EXPORT int32_t ZTK_CALL Med_RetK(int32_t k) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        const med::Sample* s = med::walkSample(k);
        return s != nullptr ? s->classCount : 0;
    });
}
