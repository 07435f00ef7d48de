// The host's side of ZTKMed: loading series and labels at their positions, grouping
// the subjects of a survival analysis, and showing the library's markers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/csv.h"
#include "library.h"

namespace host {

class Report;

// Sample `position` of ZTKMed (Med_InitData).
void loadMedValues(const Library& med, const std::vector<double>& values, int32_t position);
// Table `position` (Med_InitDataQ and Med_InitTabQ); a label longer than 49 bytes is an error.
void loadMedLabels(const Library& med, const std::vector<std::string>& labels, int32_t position);
// Modality list `position` (Med_InitMod and Med_InitTabMod).
void loadMedList(const Library& med, const std::vector<std::string>& labels, int32_t position);

// Subjects of a survival analysis, split by the group column (one group when it is
// empty), groups in order of first appearance. Rows without a time or a status are left out.
struct SurvivalGroups {
    std::vector<std::string> names;
    std::vector<std::vector<double>> times;
    std::vector<std::vector<std::string>> states;
};
SurvivalGroups survivalGroups(Report& sheet, const Table& table, const std::string& time, const std::string& status,
                              const std::string& group);

// Builds the Kaplan-Meier table of every group (Med_ClSurKap with its event count from
// Med_RetND); returns each group's row count.
std::vector<int32_t> kaplanMeierTables(const Library& med, const SurvivalGroups& groups, const std::string& event);

// A value of the library, or "non défini" for its 9999.0 marker.
std::string orUndefined(double value);

}  // namespace host
