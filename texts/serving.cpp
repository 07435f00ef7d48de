/*
 * Keeps one shared cursor over the set served last.
 */
#include "serving.h"

namespace texts {
namespace detail {
TextState instance;
}

namespace {
constexpr char kNoEntry[] = "";
}  // namespace

void resetState() { state() = TextState{}; }

int32_t serve(const char* const* entries, int32_t count) {
    TextState& s = state();
    s.current = entries;
    s.count = count;
    // The first nextEntry() steps this to entry 0.
    s.cursor = -1;
    return count;
}

const char* nextEntry() {
    TextState& s = state();
    // Stops at count, so further calls cannot overflow the cursor.
    if (s.cursor < s.count) ++s.cursor;
    if (s.current == nullptr || s.cursor < 0 || s.cursor >= s.count) return kNoEntry;
    return s.current[s.cursor];
}

}  // namespace texts
