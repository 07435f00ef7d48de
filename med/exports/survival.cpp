// Exports of the survival tables.
#include <cstring>

#include "ZTKMed.h"
#include "core/guard.h"
#include "survival.h"

namespace {
// Column `field` of table g at a row; 0 outside the table.
double tableValue(const std::vector<double> med::LifeTable::*field, int32_t row, int32_t g) {
    // The member pointer picks the column, so the Med_RetSur exports share a single lookup and
    // bounds check.
    const med::LifeTable* t = med::walkLifeTable(g);
    // The sign is tested before the cast below, where a row of -1 would turn into a huge index.
    // Since 0 is also a possible cell value, the host has to keep to the table's row count itself.
    if (t == nullptr || row < 0 || row >= t->rows) return 0;
    return (t->*field)[static_cast<std::size_t>(row)];
}
}  // namespace

ZTK_EXPORT void ZTK_CALL Med_TrDur(double* durations, int32_t g) noexcept {
    core::guarded([&] { med::durationsFromDates(durations, g); });
}

ZTK_EXPORT int32_t ZTK_CALL Med_AccDur(int32_t g, int32_t factor) noexcept {
    return core::guarded(int32_t{0}, [&] { return med::changeUnit(g, factor).value_or(0); });
}

ZTK_EXPORT int32_t ZTK_CALL Med_RetPal(double maxTime) noexcept {
    // First step of the actuarial sequence: the width found here goes to Med_RetNPal, and both the
    // width and the interval count then go to Med_ClSurAct with the same maxTime.
    return core::guarded(int32_t{0}, [&] { return med::intervalWidth(maxTime); });
}

ZTK_EXPORT int32_t ZTK_CALL Med_RetNPal(double maxTime, int32_t width) noexcept {
    return core::guarded(int32_t{0}, [&] { return med::intervalCount(maxTime, width).value_or(0); });
}

ZTK_EXPORT void ZTK_CALL Med_ClSurAct(const char* eventLabel, double maxTime, int32_t width, int32_t intervals,
                                      int32_t g) noexcept {
    // The outcome is not returned to the host, which reads the finished table through the
    // Med_RetSur exports with the same g.
    core::guarded([&] { med::buildActuarialTable(eventLabel, maxTime, width, intervals, g); });
}

ZTK_EXPORT void ZTK_CALL Med_ClSurKap(const char* eventLabel, int32_t events, int32_t g) noexcept {
    core::guarded([&] { med::buildKaplanMeierTable(eventLabel, events, g); });
}

ZTK_EXPORT void ZTK_CALL Med_RetObsEtat(char** destination, int32_t i, int32_t g) noexcept {
    core::guarded([&] {
        const med::LabelSlot* label = med::subjectLabel(i, g);
        // The host owns the buffer that *destination points to. On refusal nothing is written, so
        // the buffer keeps its previous text.
        if (destination == nullptr || *destination == nullptr || label == nullptr) return;
        // The length is capped at kLabelSlot - 1 and one more byte takes the terminating NUL, so
        // "dead" copies 5 bytes and an empty label copies 1. The host's buffer must have room for
        // kLabelSlot bytes.
        std::memcpy(*destination, label->data(), strnlen(label->data(), med::kLabelSlot - 1) + 1);
    });
}

ZTK_EXPORT double ZTK_CALL Med_RetObsTps(int32_t i, int32_t g) noexcept {
    return core::guarded(0.0, [&]() -> double {
        const med::ObservationList* list = med::walkObservations(g);
        // The negative test comes first, because the cast to size_t would turn -1 into a very
        // large number.
        if (list == nullptr || i < 0 || static_cast<std::size_t>(i) >= list->times.size()) return 0;
        return list->times[static_cast<std::size_t>(i)];
    });
}

ZTK_EXPORT double ZTK_CALL Med_RetSurTps(int32_t row, int32_t g) noexcept {
    // This export and those below differ only in the column they name; a new column needs just
    // another member pointer.
    return core::guarded(0.0, [&] { return tableValue(&med::LifeTable::times, row, g); });
}
ZTK_EXPORT double ZTK_CALL Med_RetSurTot(int32_t row, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return tableValue(&med::LifeTable::atRisk, row, g); });
}
ZTK_EXPORT double ZTK_CALL Med_RetSurCen(int32_t row, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return tableValue(&med::LifeTable::censored, row, g); });
}
ZTK_EXPORT double ZTK_CALL Med_RetSurDec(int32_t row, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return tableValue(&med::LifeTable::deaths, row, g); });
}
ZTK_EXPORT double ZTK_CALL Med_RetSurSTot(int32_t row, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return tableValue(&med::LifeTable::survival, row, g); });
}
ZTK_EXPORT double ZTK_CALL Med_RetSurVarS(int32_t row, int32_t g) noexcept {
    return core::guarded(0.0, [&] { return tableValue(&med::LifeTable::variance, row, g); });
}
