// Kendall's score of two paired series by ZTKBase: each series ranked (ClKen), Y put in
// the order of X (Cl2Ken), the score S (ClSKen), the tied pairs of each series (ClExKen),
// tau-b (ClTKen) and its normal score (RetZK). Shared by ztk kendall and ztk agreement.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "library.h"

namespace host {

// S, the tied pairs and n(n - 1)/2 pass through the library's 32-bit integers, which
// hold them up to this many pairs.
inline constexpr std::size_t kKendallMostPairs = 65536;

struct KendallScore {
    int32_t n = 0, s = 0, tiesX = 0, tiesY = 0;
    double tau = 0, z = 0;
    // tau-b has a divisor: a series whose pairs are all tied (a constant one) has none,
    // and the library answers 0 in its place.
    bool defined() const {
        const int64_t pairs = static_cast<int64_t>(n) * (n - 1) / 2;
        return tiesX < pairs && tiesY < pairs;
    }
};

// Loads x and y as samples 0 and 1 of a new chain; throws when the library refuses one.
KendallScore kendallScore(const Library& base, const std::vector<double>& x, const std::vector<double>& y);

}  // namespace host
