// Loader exports of the data-analysis library.
#include <span>

#include "ZTKDatAn.h"
#include "core/guard.h"
#include "loaders.h"

namespace {

// append = 0 sets *outFlag to 0 (when the host passed one); append != 0 leaves it.
int32_t loadNumeric(const double* values, int32_t n, int32_t append, int32_t* outFlag, bool statistics) {
    // Cleared before values and n are checked, so a refused reset still leaves the flag at 0.
    if (append == 0 && outFlag != nullptr) *outFlag = 0;
    if (values == nullptr || n <= 0) return 0;
    // The check on n above matters for this cast: a negative n would turn into a huge span length.
    // A column longer than kSheetRows or holding a NaN is refused, and the answer is then 0
    // instead of n.
    return datan::loadColumn(std::span(values, static_cast<std::size_t>(n)), append != 0, statistics) ? n : 0;
}

// Answers nObs, not m, on success; m must be positive or the table is refused.
int32_t loadQualitative(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag) {
    if (append == 0 && outFlag != nullptr) *outFlag = 0;
    return datan::loadTable(nObs, m, append != 0) ? nObs : 0;
}

}  // namespace

// Loads with statistics on, because the principal component analysis later standardises with the
// mean and sd kept in each record.
ZTK_EXPORT int32_t ZTK_CALL AD_InitData(const double* values, int32_t n, int32_t append, int32_t* outFlag) noexcept {
    return core::guarded(int32_t{0}, [&] { return loadNumeric(values, n, append, outFlag, true); });
}

ZTK_EXPORT int32_t ZTK_CALL AD_InitDataAFD(const double* values, int32_t n, int32_t append, int32_t* outFlag) noexcept {
    return core::guarded(int32_t{0}, [&] { return loadNumeric(values, n, append, outFlag, true); });
}

ZTK_EXPORT int32_t ZTK_CALL AD_InitDataAFC(const double* values, int32_t n, int32_t append, int32_t* outFlag) noexcept {
    // Answers the length of the head column, not of the one just loaded: after a head of 10
    // values, appending 7 more as a new column returns 10. The early return on 0 ensures that a
    // record exists before column(0) is dereferenced.
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        if (loadNumeric(values, n, append, outFlag, false) == 0) return 0;
        return datan::column(0)->n;
    });
}

// Append is fixed at 1 and the last two arguments are ignored, so this call never resets the
// chain.
ZTK_EXPORT int32_t ZTK_CALL AD_InitDataIS(const double* values, int32_t n, int32_t, int32_t) noexcept {
    return core::guarded(int32_t{0}, [&] { return loadNumeric(values, n, 1, nullptr, false); });
}

ZTK_EXPORT int32_t ZTK_CALL AD_InitDataQ(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag) noexcept {
    return core::guarded(int32_t{0}, [&] { return loadQualitative(nObs, m, append, outFlag); });
}

ZTK_EXPORT int32_t ZTK_CALL AD_InitDataQAFD(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag) noexcept {
    return core::guarded(int32_t{0}, [&] { return loadQualitative(nObs, m, append, outFlag); });
}

// Answers 0 whether or not the label was stored.
ZTK_EXPORT uint8_t ZTK_CALL AD_InitTabQ(const char* label, int32_t slot, int32_t table) noexcept {
    return core::guarded(uint8_t{0}, [&]() -> uint8_t {
        datan::setTableLabel(label, slot, table);
        return 0;
    });
}

ZTK_EXPORT int32_t ZTK_CALL AD_InitMod(int32_t m, int32_t append) noexcept {
    return core::guarded(int32_t{0}, [&]() -> int32_t {
        datan::loadModalityList(m, append != 0);
        return 0;
    });
}

ZTK_EXPORT uint8_t ZTK_CALL AD_InitTabMod(const char* label, int32_t slot, int32_t list) noexcept {
    return core::guarded(uint8_t{0}, [&]() -> uint8_t {
        datan::setModalityLabel(label, slot, list);
        return 0;
    });
}
