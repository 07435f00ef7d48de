// The serving of the current set: every entry handed out is read to its NUL, so that
// a text served past its set's end shows under the address sanitizer.
#include <cstdlib>
#include <cstring>

#include "../harness/program.h"
#include "ZTKFra.h"

namespace {

// An entry is one NUL-terminated Windows-1252 line of the interface.
constexpr std::size_t kLongestEntry = 4096;

const fuzz::Family serving{
    {"RetourChaine", "",
     [](fuzz::Call&) {
         const char* entry = RetourChaine();
         if (entry == nullptr || std::strlen(entry) > kLongestEntry) std::abort();
     }},
};

}  // namespace
