// The French labels of the host, read from ZTKFra and turned from Windows-1252
// into the terminal's UTF-8.
#pragma once

#include <string>
#include <vector>

#include "library.h"

namespace host {

std::string windows1252ToUtf8(const char* text);

// Reads the whole set served by the export setName.
std::vector<std::string> readTextSet(const Library& texts, const char* setName);

// The entry of a set that reads exactly `text` (UTF-8), so that a sheet shows the
// library's own wording; throws when the set holds no such entry.
const std::string& entryReading(const std::vector<std::string>& set, const std::string& text);

}  // namespace host
