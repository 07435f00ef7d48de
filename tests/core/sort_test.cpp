// The radix sort against std::sort on random, rounded (heavily tied), signed and
// extreme data, above and below the size where it takes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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
    {"constant", [](std::mt19937_64&, std::size_t n) { return std::vector<double>(n, -2.5); }},
    {"wide and narrow", [](std::mt19937_64& r, std::size_t n) {
         // Most values in one binade, a few far away: runs split unevenly.
         std::uniform_real_distribution<double> d(1.0, 2.0);
         std::vector<double> v(n);
         for (std::size_t i = 0; i < n; ++i) v[i] = i % 97 == 0 ? -1e200 * d(r) : d(r);
         return v;
     }},
    {"already sorted", [](std::mt19937_64&, std::size_t n) {
         std::vector<double> v(n);
         for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<double>(i) - 100.0;
         return v;
     }},
};

}  // namespace

// The comparison sort's order, with each negative zero before the positive zeros.
bool before(double a, double b) { return a < b || (a == b && std::signbit(a) && !std::signbit(b)); }

TEST(RadixSort, AgreesWithTheComparisonSortBitForBit) {
    std::mt19937_64 rng(7);
    // Around the comparison-sort threshold, around the cache-sized run, and a sheet.
    for (const SortCase& c : kSortCases) {
        for (std::size_t n : {1u, 2u, 255u, 256u, 257u, 5000u, 16384u, 16385u, 100000u, 1048576u}) {
            const std::vector<double> input = c.make(rng, n);
            std::vector<double> ours = input, copied(n);
            std::vector<double> reference = input;
            core::sortValues(ours);
            core::sortInto(input, copied);
            std::sort(reference.begin(), reference.end(), before);
            ASSERT_EQ(std::memcmp(ours.data(), reference.data(), n * sizeof(double)), 0) << c.name << " n=" << n;
            ASSERT_EQ(std::memcmp(copied.data(), reference.data(), n * sizeof(double)), 0) << c.name << " n=" << n;
        }
    }
}
