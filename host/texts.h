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

}  // namespace host
