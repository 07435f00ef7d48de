// The boundary rules of the computing libraries.
// - No exception reaches the host: every export runs its body through guarded(), which
//   turns any exception (in practice std::bad_alloc) into the call's refusal.
// - An internal function that can refuse a call returns std::optional<T>, nullopt
//   meaning refused, or bool when it has no value to give; the export turns a refusal
//   into 0 or the call's marker.
// - A computation builds its results aside and stores them last, so that a refused
//   call leaves the module state as it was.
#pragma once

#include <utility>

namespace core {

template <typename Result, typename Body>
Result guarded(Result refused, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return refused;
    }
}

template <typename Body>
void guarded(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
    }
}

}  // namespace core
