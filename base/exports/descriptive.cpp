// Accessor and histogram exports of the descriptive statistics. An accessor walks to
// sample i, leaving the sample cursor on it; past the end of the chain it answers 0.
#include "ZTKBase.h"
#include "core/guard.h"
#include "frame/histogram.h"
#include "frame/loaders.h"

namespace {
// Taking a pointer to member lets one walk serve both double and integer fields; Field is deduced
// from the member, so the value-initialised Field{} is 0.0 for mean and 0 for classCount.
template <typename Field>
Field fieldOf(int32_t i, Field core::Sample::*field) {
    // The walk moves the shared sample cursor, so even a plain read changes module state. Later
    // exports that work on the record under the cursor will see sample i, and the order of
    // accessor calls matters to them.
    const core::Sample* s = base::walkTo(i);
    return s != nullptr ? s->*field : Field{};
}
}  // namespace

ZTK_EXPORT double ZTK_CALL RetM(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::mean); });
}
ZTK_EXPORT double ZTK_CALL RetVar(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::variance); });
}
ZTK_EXPORT double ZTK_CALL RetSd(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::sd); });
}
ZTK_EXPORT double ZTK_CALL RetCV(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::cv); });
}
ZTK_EXPORT double ZTK_CALL RetSEM(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::sem); });
}
ZTK_EXPORT double ZTK_CALL RetMed(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::median); });
}
ZTK_EXPORT double ZTK_CALL RetQ25(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::q25); });
}
ZTK_EXPORT double ZTK_CALL RetQ75(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::q75); });
}
ZTK_EXPORT double ZTK_CALL RetMin(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::min); });
}
ZTK_EXPORT double ZTK_CALL RetMax(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::max); });
}
ZTK_EXPORT double ZTK_CALL RetPas(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::classWidth); });
}
ZTK_EXPORT double ZTK_CALL RetAsy(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::skewness); });
}
ZTK_EXPORT double ZTK_CALL RetAp(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return fieldOf(i, &core::Sample::kurtosis); });
}
// The fallback is written int32_t{0} to match the exported integer type, where the double
// accessors pass 0.0.
ZTK_EXPORT int32_t ZTK_CALL RetK(int32_t i) noexcept {
    return core::guarded(int32_t{0}, [&] { return fieldOf(i, &core::Sample::classCount); });
}

// The host passes its arrays first and the index last, while histogramOfSample wants the index
// first. Nothing is returned, so the host gets no sign of a refusal.
ZTK_EXPORT void ZTK_CALL CalculSDBOEO(double* bounds, int32_t* counts, int32_t i) noexcept {
    core::guarded([&] {
        base::histogramOfSample(i, bounds, counts);
    });
}

// Class width and count come from the host here and no sample index is accepted; the work is on
// the head sample.
ZTK_EXPORT void ZTK_CALL CalculSDBOEObis(double* bounds, int32_t* counts, double width, int32_t k) noexcept {
    core::guarded([&] {
        base::histogramOfHead(width, k, bounds, counts);
    });
}

// No length travels with the three arrays, so the host must size them before the call.
ZTK_EXPORT void ZTK_CALL CalculSDBOEOter(double* expanded, double* values, int32_t* counts, int32_t mode) noexcept {
    core::guarded([&] {
        base::expandFrequencyTable(expanded, values, counts, mode);
    });
}
