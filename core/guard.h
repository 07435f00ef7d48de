// The boundary rules of the computing libraries.
// - No exception reaches the host: every export runs its body through guarded(), which
//   turns any exception (in practice std::bad_alloc) into the call's refusal.
// - An internal function that can refuse a call returns std::optional<T>, nullopt
//   meaning refused, or bool when it has no value to give; the export turns a refusal
//   into 0 or the call's marker.
// - A computation builds its results aside and stores them last, so that a refused
//   call leaves the module state as it was.
// - Results do not depend on the caller's floating-point mode. On 32-bit Windows exp
//   and log run on the x87 unit, whose precision a host may have lowered (programs of
//   other compilers set 53 bits): each guarded call runs with the word of the C
//   runtime's start-up, and the caller's word is back on every return.
#pragma once

#include <cstdint>
#include <utility>

namespace core {

#if defined(_WIN32) && defined(__i386__)
// The x87 control word of the call: all exceptions masked, 64-bit precision, rounding
// to nearest; the one a MinGW program starts with, and the tests run with.
class X87Mode {
public:
    X87Mode() noexcept {
        __asm__ volatile("fnstcw %0" : "=m"(caller_) : : "memory");
        if (caller_ != kCallWord) __asm__ volatile("fldcw %0" : : "m"(kCallWord) : "memory");
    }
    ~X87Mode() {
        if (caller_ != kCallWord) __asm__ volatile("fldcw %0" : : "m"(caller_) : "memory");
    }
    X87Mode(const X87Mode&) = delete;
    X87Mode& operator=(const X87Mode&) = delete;

private:
    static constexpr std::uint16_t kCallWord = 0x037F;
    std::uint16_t caller_;
};
#else
// Elsewhere the arithmetic is SSE2 throughout and needs no mode of its own.
struct X87Mode {};
#endif

template <typename Result, typename Body>
Result guarded(Result refused, Body&& body) noexcept {
    [[maybe_unused]] const X87Mode mode;
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return refused;
    }
}

template <typename Body>
void guarded(Body&& body) noexcept {
    [[maybe_unused]] const X87Mode mode;
    try {
        std::forward<Body>(body)();
    } catch (...) {
    }
}

}  // namespace core
