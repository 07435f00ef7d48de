// The boundary rule of every library: no exception reaches the host. Each export that
// calls code which may allocate runs it through guarded(), which turns any exception
// (in practice std::bad_alloc) into the call's refusal: the export's 0 or its marker.
// Implementations build their results aside and store them last, so that a refused
// call leaves the module state as it was.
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
