/*
 * One shared cursor links serving and reading, so serving a set abandons the previous one.
 */
#include "serving.h"

namespace texts {
namespace {
TextState gState;
constexpr char kNoEntry[] = "";
}  // namespace

TextState& textState() { return gState; }

void resetState() { gState = TextState{}; }

int32_t serve(const char* const* entries, int32_t count) {
    gState.current = entries;
    gState.count = count;
    // Starts before entry 0 because nextEntry increments first.
    gState.cursor = -1;
    return count;
}

const char* nextEntry() {
    // Stops at count, so extra calls never overflow the cursor.
    if (gState.cursor < gState.count) ++gState.cursor;
    if (gState.current == nullptr || gState.cursor < 0 || gState.cursor >= gState.count) return kNoEntry;
    return gState.current[gState.cursor];
}

}  // namespace texts
