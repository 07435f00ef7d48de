// The logistic model built from the loaded data: the response table under the table
// cursor, the quantitative explanatory series from the sample cursor on, and the
// qualitative explanatory tables that follow the response, their labels read as
// integer codes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frame/state.h"

namespace base {

struct LoadedModel {
    int32_t n = 0;
    int32_t k = 0;
    std::vector<int32_t> response;
    std::vector<double> design;  // n rows of k: the quantitative columns, then the qualitative ones
    std::optional<int32_t> ndf;  // none when the model has no explanatory variable
    // Where the cursors stand once the data are consumed.
    SampleChainId sampleChain = SampleChainId::samples;
    std::size_t sampleCursor = 0;
    std::size_t tableCursor = 0;
};

// The integer code of a label, as the C library's atol reads it (leading blanks, a
// sign, digits), held to the 32-bit range.
int32_t labelCode(const LabelSlot& label);

// Reads the model without changing anything. ndf = n - k - 1 when nQuant >= 1, else
// the product of the modality counts of the first nQual modality lists from the
// list cursor, minus k + 1. Refused when a count is negative, the response table is
// missing or empty, a series is shorter than n, a table is missing or holds fewer
// than n labels, or (without quantitative variables) a modality list is missing.
// Throws std::bad_alloc.
std::optional<LoadedModel> readModel(int32_t nQuant, int32_t nQual);

// Puts the cursors past the data that model consumed.
void consume(const LoadedModel& model);

// Builds the model, replaces the design, response and trials of the last fit, and
// fits it with every trial 1. Refused, changing nothing, when readModel refuses; a
// model that the fit refuses leaves the previous statistics, with the new design and
// zero coefficients. Throws std::bad_alloc.
bool preLogistic(int32_t nQuant, int32_t nQual);

}  // namespace base
