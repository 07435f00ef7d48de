// The French labels of the host, read from ZTKFra and turned from Windows-1252
// into the terminal's UTF-8.
#pragma once

#include <string>
#include <vector>

#include "library.h"

namespace host {

std::string windows1252ToUtf8(const char* text);

// An export of ZTKFra that serves a set of texts, bound with ZTK_BIND(texts, TestT).
using TextSet = int32_t(ZTK_CALL*)();

// Reads the whole set that serve() starts serving.
std::vector<std::string> readTextSet(const Library& texts, TextSet serve);

// The entries of a set by their 1-based positions, as the sets are documented.
struct Labels {
    const std::vector<std::string>& entries;
    const std::string& operator()(int position) const { return entries.at(static_cast<std::size_t>(position - 1)); }
};

// The entry of a set that reads exactly `text` (UTF-8), so that a sheet shows the
// library's own wording; throws when the set holds no such entry.
const std::string& entryReading(const std::vector<std::string>& set, const std::string& text);

}  // namespace host
