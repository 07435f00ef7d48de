// Survival tables of one group of subjects: durations from dates, the interval width of
// an actuarial table, the actuarial life table and the Kaplan-Meier table, each with its
// cumulative survival and Greenwood variance.
#pragma once

#include <cstdint>
#include <optional>

#include "state.h"

namespace med {

// durations[i] = entered[i] of sample g + 1 minus entered[i] of sample g; the
// durations become sample g and the chain ends after it.
bool durationsFromDates(double* durations, int32_t g);
// Every entered value of sample g multiplied by factor; returns n.
std::optional<int32_t> changeUnit(int32_t g, int32_t factor);

// Width of the actuarial intervals for a maximum time, from the host's scale.
int32_t intervalWidth(double maxTime);
// ceil(trunc(maxTime) / width).
std::optional<int32_t> intervalCount(double maxTime, int32_t width);

bool buildActuarialTable(const char* eventLabel, double maxTime, int32_t width, int32_t intervals, int32_t g);
bool buildKaplanMeierTable(const char* eventLabel, int32_t events, int32_t g);

// Record g of the observation and life-table chains, moving their cursors; null when absent.
ObservationList* walkObservations(int32_t g);
LifeTable* walkLifeTable(int32_t g);
// Label of subject i (sorted order) of group g.
const LabelSlot* subjectLabel(int32_t i, int32_t g);

}  // namespace med
