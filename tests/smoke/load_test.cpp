// Loads each shared library by file name, as a host does, and resolves every name of
// its export list.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../case_name.h"

namespace {

struct LibraryCase {
    const char* name;
    const char* file;
    const char* def;
};

// Shown by name in test listings.
inline void PrintTo(const LibraryCase& c, std::ostream* os) { *os << c.name; }

const LibraryCase kLibraries[] = {
    {"ZTKBase", ZTK_BASE_SO, ZTK_BASE_DEF},
    {"ZTKFra", ZTK_FRA_SO, ZTK_FRA_DEF},
    {"ZTKMed", ZTK_MED_SO, ZTK_MED_DEF},
    {"ZTKDatAn", ZTK_DATAN_SO, ZTK_DATAN_DEF},
};

// Collects the names under the EXPORTS line. A semicolon starts a comment, blank lines are skipped
// and just the first word of a line counts, so "Foo @1 ; note" gives Foo. A file that cannot be
// opened gives an empty list.
std::vector<std::string> exportsListedIn(const char* def) {
    std::ifstream in(def);
    std::vector<std::string> names;
    std::string line;
    bool inExports = false;
    while (std::getline(in, line)) {
        // Without a semicolon, find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find(';'));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        if (word == "EXPORTS") {
            inExports = true;
        } else if (inExports) {
            names.push_back(word);
        }
    }
    return names;
}

}  // namespace

class SharedLibrary : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(SharedLibrary, ResolvesEveryListedExport) {
    // RTLD_NOW resolves undefined symbols during the load, so a missing dependency fails here and
    // not at a first call.
    void* handle = dlopen(GetParam().file, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    const auto names = exportsListedIn(GetParam().def);
    // An empty or unread list would let the loop below pass without one lookup.
    EXPECT_GT(names.size(), 10u);
    for (const auto& name : names) EXPECT_NE(dlsym(handle, name.c_str()), nullptr) << name;
    dlclose(handle);
}

INSTANTIATE_TEST_SUITE_P(ByName, SharedLibrary, ::testing::ValuesIn(kLibraries), CaseName());

// The export lists hold the public names only: an internal routine stays inside.
TEST(SharedLibrary, KeepsItsInternalRoutinesInside) {
    void* handle = dlopen(ZTK_BASE_SO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    EXPECT_EQ(dlsym(handle, "incompleteGamma"), nullptr);
    dlclose(handle);
}
