// An allocator that fails on demand: the test program's operator new counts down and
// throws std::bad_alloc at the chosen allocation, as an exhausted host process would.
#pragma once

#include <cstdint>

namespace testing_alloc {

// The next `successes` allocations succeed and the one after throws, once; -1 (the
// default) never fails.
void failAfter(int64_t successes);
// Whether the planned failure has happened since the last failAfter().
bool failed();

}  // namespace testing_alloc
