// The radix sort against std::sort on random, rounded (heavily tied), signed and
// extreme data, above and below the size where it takes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "core/sort.h"

namespace {

struct SortCase {
    const char* name;
    std::vector<double> (*make)(std::mt19937_64&, std::size_t);
};

const SortCase kSortCases[] = {
    {"normal", [](std::mt19937_64& r, std::size_t n) {
         std::normal_distribution<double> d(0, 1e3);
         std::vector<double> v(n);
         for (double& x : v) x = d(r);
         return v;
     }},
    {"rounded ties", [](std::mt19937_64& r, std::size_t n) {
         std::uniform_int_distribution<int> d(-5, 5);
         std::vector<double> v(n);
         for (double& x : v) x = d(r) * 0.5;
         return v;
     }},
    {"extremes and signed zeros", [](std::mt19937_64& r, std::size_t n) {
         const double pool[] = {0.0, -0.0, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(), 1.0, -1.0, 1e-300, -1e300};
         std::uniform_int_distribution<std::size_t> d(0, std::size(pool) - 1);
         std::vector<double> v(n);
         for (double& x : v) x = pool[d(r)];
         return v;
     }},
    {"already sorted", [](std::mt19937_64&, std::size_t n) {
         std::vector<double> v(n);
         for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<double>(i) - 100.0;
         return v;
     }},
};

}  // namespace

TEST(RadixSort, AgreesWithTheComparisonSort) {
    std::mt19937_64 rng(7);
    for (const SortCase& c : kSortCases) {
        for (std::size_t n : {1u, 2u, 511u, 512u, 513u, 5000u, 100000u}) {
            std::vector<double> ours = c.make(rng, n);
            std::vector<double> reference = ours;
            core::sortValues(ours);
            std::sort(reference.begin(), reference.end());
            ASSERT_EQ(ours.size(), reference.size());
            for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(ours[i], reference[i]) << c.name << " n=" << n << " i=" << i;
            // A negative zero may only stand where a zero is.
            ASSERT_TRUE(std::is_sorted(ours.begin(), ours.end())) << c.name;
        }
    }
}
