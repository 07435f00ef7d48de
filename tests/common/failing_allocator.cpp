// Replaces the program's global operator new and delete with malloc and free, with a
// countdown to a planned failure.
#include "failing_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// The forms of operator new defined below all go through allocate, which counts down gLeft and
// sets gFailed when it throws as planned; failAfter arms the pair and failed reads the outcome. A
// negative gLeft means no failure is planned.
std::atomic<int64_t> gLeft{-1};
std::atomic<bool> gFailed{false};

void* allocate(std::size_t size) {
    const int64_t left = gLeft.load(std::memory_order_relaxed);
    if (left == 0) {
        // Disarmed before the throw, so the code that handles the exception can allocate again.
        gLeft.store(-1, std::memory_order_relaxed);
        gFailed.store(true, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    // After failAfter(2), two calls take the count from 2 to 1 to 0, and the third throws.
    if (left > 0) gLeft.store(left - 1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for exhaustion here, so an empty request takes
    // one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    // Real exhaustion leaves gFailed unset: failed() reports the planned failure only.
    throw std::bad_alloc();
}
}  // namespace

namespace testing_alloc {
void failAfter(int64_t successes) {
    gFailed.store(false, std::memory_order_relaxed);
    gLeft.store(successes, std::memory_order_relaxed);
}
bool failed() { return gFailed.load(std::memory_order_relaxed); }
}  // namespace testing_alloc

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        // Nothrow requests use up the same countdown, but their planned failure reaches the caller
        // as null.
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
