// Dixon's ratio test for the single most extreme value of the head series.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

struct DixonRatio {
    double ratio;
    double suspect;  // the value tested: the largest or the smallest
};

// r10, r11, r21 or r22 by n, at the end farther from the mean (the high end on a
// tie). Refused unless the head holds a series of at least 3 values with a spread.
std::optional<DixonRatio> dixonRatio();

// Critical ratio for the head's n at a level (1 = 5 %, 2 = 2 %, 3 = 1 %, other
// 0.5 %); leaves the sample cursor on the head. Refused for n outside 3 ... 25.
std::optional<double> dixonLimit(int32_t level);

}  // namespace base
