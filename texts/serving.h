// Serving of the interface-text sets: the current set and the cursor of the entry
// handed out last. Sets are static tables, so serving one allocates nothing and an
// entry stays valid for the whole life of the library.
#pragma once

#include <cstddef>
#include <cstdint>

namespace texts {

struct TextState {
    const char* const* current = nullptr;  // entries of the set asked for last
    int32_t count = 0;                     // number of entries of the current set
    int32_t cursor = 0;                    // position of the entry handed out last
};

// The one instance, reached inline as in the other libraries.
namespace detail {
extern TextState instance;
}
inline TextState& state() { return detail::instance; }
void resetState();

int32_t serve(const char* const* entries, int32_t count);

template <std::size_t N>
int32_t serve(const char* const (&entries)[N]) {
    return serve(entries, static_cast<int32_t>(N));
}

// Advances the cursor and returns the entry under it; past the end of the set, or
// before any set was asked for, it returns an empty text instead of reading outside.
const char* nextEntry();

}  // namespace texts
