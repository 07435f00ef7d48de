// RocResults: the areas under the ROC curves of two tests, their standard errors and
// Hanley-McNeil Q1, Q2, and the standard error of their difference.
#pragma once

#include <array>

namespace med {

struct RocResults {
    std::array<double, 2> auc{};
    std::array<double, 2> se{};
    std::array<double, 2> q1{};
    std::array<double, 2> q2{};
    double seDiff = 0;
    bool operator==(const RocResults&) const = default;
};

}  // namespace med
