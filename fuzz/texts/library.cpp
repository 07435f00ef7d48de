// ZTKFra as the fuzzer sees it: a fresh serving state for each program, and the entry
// count of the current set as the size of what is loaded.
#include "../harness/program.h"
#include "serving.h"

namespace {
std::vector<int32_t> loadedSizes() { return {texts::textState().count, texts::textState().cursor}; }
}  // namespace

const fuzz::Hooks fuzz::hooks{"ZTKFra", &texts::resetState, &loadedSizes};
