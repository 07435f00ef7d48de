// Counting exports of the two-by-two tables: labels of a table equal to a modality or
// a given label, crossed counts of two tables, and the threshold counts of a test.
#pragma once

#include <cstdint>
#include <optional>

namespace med {

// Labels of table k equal to label `modality` of list k.
std::optional<int32_t> countModality(int32_t k, int32_t modality);
// Labels of table k equal to label.
std::optional<int32_t> countLabel(const char* label, int32_t k);
// Observations whose table-0 label is label i of list 0 and table-1 label is label j of list 1.
std::optional<int32_t> countCrossed(int32_t i, int32_t j);
// Observations of the selected table with the modality label whose value in sample k
// passes the threshold test (strict, direction as the host gives them).
std::optional<int32_t> countThreshold(int32_t modality, int32_t strict, double threshold, int32_t direction,
                                      int32_t k, int32_t paired);

}  // namespace med
