// Loading series into ZTKBase's chain, as every host procedure starts: sample 0 opens
// a new chain, each next one is appended.
#pragma once

#include <vector>

#include "library.h"

namespace host {

// Loads the series (or those pointed at) as samples 0, 1, ... of a new chain; throws when the library
// refuses one (or one is longer than its 32-bit counts hold).
void loadSeriesAt(const Library& base, const std::vector<const std::vector<double>*>& series);
void loadSeries(const Library& base, const std::vector<std::vector<double>>& series);

}  // namespace host
