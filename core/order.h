// Stable ordering of records by a double key, for callers that sort records rather
// than values (subjects by their times, with their labels).
#pragma once

#include <cstdint>
#include <span>

namespace core {

// Rearranges order (indices into keys) so that keys[order[i]] ascend; records with
// equal keys keep the relative order they had in `order`. Keys are finite.
void stableOrderBy(std::span<const double> keys, std::span<uint32_t> order);

}  // namespace core
