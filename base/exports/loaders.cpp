// Loader exports of the sample store.
#include <span>

#include "ZTKBase.h"
#include "core/guard.h"
#include "frame/loaders.h"

namespace {
// Answers n when the store accepts the series and 0 when it is refused, so 12 accepted values
// answer 12. The flag is cleared before the other arguments are tested, so a refused call still
// leaves it at 0. A null flag refuses the load even when the values are good.
int32_t loadQuantitative(const double* values, int32_t n, int32_t append, int32_t* outFlag) {
    if (outFlag != nullptr) *outFlag = 0;
    if (values == nullptr || outFlag == nullptr || n <= 0) return 0;
    // The cast relies on the n <= 0 test above: a negative count would turn into a huge unsigned
    // length.
    return base::loadSample(std::span(values, static_cast<std::size_t>(n)), append != 0) ? n : 0;
}

// Unlike the quantitative loader, this one does not test the counts itself; loadTable decides
// whether they are acceptable.
int32_t loadQualitative(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag) {
    if (outFlag != nullptr) *outFlag = 0;
    if (outFlag == nullptr) return 0;
    return base::loadTable(nObs, m, append != 0) ? nObs : 0;
}
}  // namespace

ZTK_EXPORT int32_t ZTK_CALL InitData(const double* values, int32_t n, int32_t append, int32_t* outFlag) noexcept {
    return core::guarded(int32_t{0}, [&] { return loadQuantitative(values, n, append, outFlag); });
}

// Shares its whole path with InitData, so a change to loadQuantitative reaches both exports.
ZTK_EXPORT int32_t ZTK_CALL InitData_RegLog(const double* values, int32_t n, int32_t append,
                                            int32_t* outFlag) noexcept {
    return core::guarded(int32_t{0}, [&] { return loadQuantitative(values, n, append, outFlag); });
}

ZTK_EXPORT int32_t ZTK_CALL InitDataQ(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag) noexcept {
    return core::guarded(int32_t{0}, [&] { return loadQualitative(nObs, m, append, outFlag); });
}

ZTK_EXPORT int32_t ZTK_CALL InitDataQ_RegLog(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag) noexcept {
    return core::guarded(int32_t{0}, [&] { return loadQualitative(nObs, m, append, outFlag); });
}

// The answer is 0 whether or not the label was stored. The explicit return type is needed because
// a bare return 0 would deduce int.
ZTK_EXPORT uint8_t ZTK_CALL InitTabQ(const char* label, int32_t slot, int32_t table) noexcept {
    return core::guarded(uint8_t{0}, [&]() -> uint8_t {
        base::setTableLabel(label, slot, table);
        return 0;
    });
}

ZTK_EXPORT int32_t ZTK_CALL InitMod(int32_t m, int32_t append) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        base::loadModalityList(m, append != 0);
        return 0;
    });
}

ZTK_EXPORT uint8_t ZTK_CALL InitTabMod(const char* label, int32_t slot, int32_t list) noexcept {
    return core::guarded(uint8_t{0}, [&]() -> uint8_t {
        base::setModalityLabel(label, slot, list);
        return 0;
    });
}

// Loads a single cell per call, passed by pointer; a null pointer loads nothing, and the answer is
// 0 either way.
ZTK_EXPORT int32_t ZTK_CALL InitDataA2NoRep(const double* value, int32_t append) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        if (value == nullptr) return 0;
        base::loadCell(*value, append != 0);
        return 0;
    });
}
