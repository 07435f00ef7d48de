// A contingency table read from the sample chain: every record is a column of n
// counts. Shared by the correspondence analysis and the clustering of modalities.
#pragma once

#include <optional>
#include <vector>

#include "core/matrix.h"

namespace datan {

struct Contingency {
    core::Matrix f;          // N / t, n x l
    std::vector<double> r;   // row masses
    std::vector<double> c;   // column masses
};

// Records first ... first + l - 1 (l = count, or every record from first when count < 0)
// of n counts each; nullopt when one is missing, of another length, negative, or when
// the total is not positive.
std::optional<Contingency> readContingency(int32_t first, int32_t count);

// f_ij / (r_i sqrt(c_j)) for rows (n x l), f_ij / (c_j sqrt(r_i)) for columns (l x n);
// 0 where a mass is 0.
core::Matrix rowProfiles(const Contingency& t);
core::Matrix columnProfiles(const Contingency& t);

}  // namespace datan
