// Log-rank comparison of survival tables: the two-group actuarial drive, the merge of
// Kaplan-Meier tables on their distinct event times, the four statistics (Mantel,
// Peto, Gehan-Breslow and Peto-Prentice weights) and the relative risks; then the
// several-group statistic U' V^-1 U.
#pragma once

#include <cstdint>
#include <optional>

#include "state.h"

namespace med {

// Step 1 ... 6 of interval j of the two-group actuarial drive; 0 for another step.
double actuarialStep(int32_t step, int32_t j, int32_t rows0, int32_t rows1);
// Distinct event times of the first `groups` Kaplan-Meier tables.
std::optional<int32_t> distinctEventTimes(int32_t groups);
// Merges Kaplan-Meier tables 0 and 1 into `rows` rows and accumulates the statistics.
bool mergeTwoTables(const char* eventLabel0, const char* eventLabel1, int32_t rows, int32_t rows0, int32_t rows1);
// Field `what` (MergedRow order) of merged row `row`.
double mergedRowField(int32_t what, int32_t row);
double logRankStatistic(int32_t kind);
double actuarialRelativeRisk(int32_t rows0, int32_t rows1, int32_t kind);
double kaplanMeierRelativeRisk(int32_t rows, int32_t kind);
// S*_j when which != 0, otherwise N_j.
double rowWeight(int32_t j, int32_t which);

// Merges the first `groups` Kaplan-Meier tables on `rows` rows, each group with its own
// event label: a group not at an event time loses at each row its censorings since the
// previous row. The result holds, per row and group, at risk, deaths and censored.
std::optional<MergedTable> mergeKaplanMeier(int32_t groups, int32_t rows, const LabelSlot* eventLabels);

// Several groups. The statistics (actuarial and Kaplan-Meier) are U' V^-1 U over the
// k' groups with expected events, on k' - 1 degrees of freedom as survdiff gives them;
// 0 when fewer than two groups have any, ZTK_UNDEFINED_RATIO when their V is singular.
bool startHeterogeneity(int32_t k);
double heterogeneityStep(int32_t step, int32_t j, int32_t k);
double heterogeneityActuarialField(int32_t what, int32_t j, int32_t g);
double heterogeneityActuarial(int32_t k, int32_t intervals);
double heterogeneityActuarialRatio(int32_t g, int32_t h);
bool mergeSeveralTables(int32_t rows, int32_t k);
double heterogeneityMergedField(int32_t what, int32_t row, int32_t g);
double heterogeneityKaplanMeier(int32_t k, int32_t rows);
double heterogeneityMergedRatio(int32_t g, int32_t h, int32_t rows);

}  // namespace med
