// Repeated measures per subject rewritten for the simple regression: Y is the head of
// the sample chain and X the next record, each holding the N observations with those
// of one subject consecutive and in the same order in both.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace base {

// counts[s] is the number of measures of subject s (>= 1, summing to N, the count of
// both series). When some subject has a single measure, each subject becomes one pair:
// the means of its measures, or its single observation read from xValues and yValues;
// both samples then hold S values, also written to the first S places of xValues and
// yValues, and S is returned. Otherwise Y is rewritten by Poon's treatment: each y of
// subject s is standardised within the subject, z = (y - mean y_s) / sd y_s (0 when
// the subject's Y does not vary), rescaled by the subject's X spread, z sd x_s / mean
// sd x, shifted by its X mean, + (mean x_s - mean of the mean x) / mean sd x (both only
// when the mean X spread is not 0), and returned to the scale of Y, z mean sd y + mean
// of the mean y; the new Y goes to the sample and to yValues, X stays, and N is
// returned. Refused (nothing changes) unless the counts fit the two series.
std::optional<int32_t> rewriteRepeatedMeasures(std::span<double> xValues, std::span<double> yValues,
                                               std::span<const int32_t> counts);

}  // namespace base
