// Rosner's generalized extreme studentized deviate procedure on the head series: how
// many of its ten most deviant values are outliers at the 5 % level.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace base {

inline constexpr int32_t kRosnerMaxOutliers = 10;

struct RosnerResult {
    int32_t count = 0;  // outliers found, 0 ... 10
    // The ten most deviant values by decreasing |x - mean|, equal deviations in entry
    // order, with their 1-based entry positions; the first `count` are the outliers.
    std::array<double, kRosnerMaxOutliers> values{};
    std::array<int32_t, kRosnerMaxOutliers> positions{};
};

// lambda(n, k): the tables up to n = 500, Rosner's exact value above.
double rosnerCritical(int32_t n, int32_t k);

// lambda = (n - k) t / sqrt((n - k - 1 + t^2)(n - k + 1)), t the Student quantile at
// 1 - 0.05 / (2 (n - k + 1)) on n - k - 1 degrees of freedom.
double rosnerExactCritical(int32_t n, int32_t k);

// Refused unless the head holds a series of more than 10 values.
std::optional<RosnerResult> rosnerTest();

}  // namespace base
