// Forward stepwise logistic regression driven by likelihood-ratio tests, with the
// removal of a variable whose removal p-value exceeds the removal threshold.
#pragma once

#include <cstdint>

namespace base {

// A p-value cell that a step did not compute.
inline constexpr double kNotComputed = -1.0;

// true when value differs from every element of list[0 ... n - 1] (true for n <= 0).
bool differsFromAll(int32_t value, const int32_t* list, int32_t n);

// Chooses among the nQuant + nQual loaded candidates (read as PreLogistic reads
// them), records the history of the steps and fits the chosen model into the last
// fit. Refused, changing nothing, when the data cannot be read, there is no candidate,
// a threshold is NaN or the response is not coded 0/1. Throws std::bad_alloc.
bool stepwiseLogistic(int32_t nQuant, int32_t nQual, double pEnter, double pRemove);

}  // namespace base
