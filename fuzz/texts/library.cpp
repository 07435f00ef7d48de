// ZTKFra as the fuzzer sees it: a fresh serving state for each program, and the entry
// count of the current set as the size of what is loaded.
#include "../harness/program.h"
#include "serving.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ZTKFra.h"

namespace {
std::vector<int32_t> loadedSizes() { return {texts::state().count, texts::state().cursor}; }

// A dialog opened after the program reads the same entries as on a fresh library.
std::vector<std::string> dialog() {
    std::vector<std::string> entries;
    for (int32_t k = TestT(); k >= 0; --k) entries.emplace_back(RetourChaine());
    return entries;
}

void newAnalysis() {
    const std::vector<std::string> after = dialog();
    static const std::vector<std::string> fresh = [] {
        texts::resetState();
        return dialog();
    }();
    if (after != fresh) std::abort();
}
}  // namespace

const fuzz::Hooks fuzz::hooks{"ZTKFra", &texts::resetState, &loadedSizes, &newAnalysis};
