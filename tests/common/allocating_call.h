// One export call under exhausted memory: its k-th allocation fails, for every k until
// the call needs no more. Nothing may escape to the host, and the call either refuses
// (the state as it was) or, where an algorithm works on without the memory it asked
// for, ends as it ends with all its memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "failing_allocator.h"

struct AllocatingCall {
    const char* name;
    void (*prepare)();
    void (*call)();
};

inline void PrintTo(const AllocatingCall& c, std::ostream* os) { *os << c.name; }

// reset and state: the library's resetState() and state(). With mustAllocate, a call
// that allocates nothing fails the test: its case would show nothing.
template <typename State>
void expectEveryAllocationMayFail(const AllocatingCall& c, void (*reset)(), State& (*state)(), bool mustAllocate) {
    reset();
    c.prepare();
    c.call();
    const State done = state();
    for (int64_t k = 0;; ++k) {
        ASSERT_LT(k, 1000) << "the call never ran to its end";
        reset();
        c.prepare();
        const State before = state();
        testing_alloc::failAfter(k);
        EXPECT_NO_THROW(c.call()) << "allocation " << k;
        const bool failed = testing_alloc::failed();  // read before failAfter clears it
        testing_alloc::failAfter(-1);
        if (!failed) {
            if (mustAllocate) {
                EXPECT_GT(k, 0) << "the call allocates nothing";
            }
            break;
        }
        EXPECT_TRUE(state() == before || state() == done) << "allocation " << k << " changed the state";
    }
}
