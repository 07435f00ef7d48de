// Outliers and extremes of a series for its box plot: the values beyond the inner and
// the outer fences, stored in the record, and the ends of the whiskers. Every
// function works on the record that a chain selector and an index reach (see
// findBySelector), leaves the sample cursor on it, and refuses a call outside the
// host's limits: it changes nothing, the cursor included, and returns nullopt.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

enum class Side { upper, lower };

// How the fences are built: coefficient c, and hinges on mean +- sd (mode 1) or on
// the quartiles (any other mode). Refused when c is not finite.
struct FenceRule {
    double c;
    int32_t mode;
};

// Stores the outliers of one side (between the inner and the outer fence, the outer
// one included) and returns the whisker end: the farthest value from the hinge that
// does not pass the inner fence, or the hinge itself when no value lies between.
std::optional<double> classifyOutliers(Side side, FenceRule rule, int32_t set, int32_t i);

// Stores the extremes of one side (beyond the outer fence) and returns their count.
std::optional<int32_t> classifyExtremes(Side side, FenceRule rule, int32_t set, int32_t i);

// What the last classification stored: the outlier count, outlier j and extreme j.
// A position at or past the stored count is refused.
std::optional<int32_t> outlierCount(Side side, int32_t set, int32_t i);
std::optional<double> outlierAt(Side side, int32_t set, int32_t i, int32_t j);
std::optional<double> extremeAt(Side side, int32_t set, int32_t i, int32_t j);

}  // namespace base
