// Lengths of the caller-owned arrays of ZTKMed, read from the state before a call as a
// host knows them from what it loaded: n of a sample and the class count of sample 0.
// A sample that does not exist has length 0.
#pragma once

#include <cstdint>

namespace fuzz::med_contract {

int64_t sampleSize(int32_t i);
int64_t headClassCount();

}  // namespace fuzz::med_contract
