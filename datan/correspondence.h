// Correspondence analysis of a contingency table: masses, the eigenpairs of the
// standardised residuals, principal coordinates of rows and columns, and the
// projection of supplementary columns and rows by the transition formulas with the
// active masses.
#pragma once

#include <cstdint>
#include <optional>

namespace datan {

// K = min(n, l) - 1, or nullopt when the table is refused.
std::optional<int32_t> analyseCorrespondence();
bool projectSupplementaryColumns(int32_t l, int32_t q);
bool projectSupplementaryRows(int32_t l, int32_t q, int32_t m);
double supplementaryCoordinate(int32_t k, int32_t e, int32_t which);

}  // namespace datan
