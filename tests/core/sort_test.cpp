// The radix sort against std::sort on random, rounded (heavily tied), signed and
// extreme data, above and below the size where it takes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "core/sample.h"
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

// A selection gives at each rank asked the very value that the sort puts there: every
// rank of the short series, and the ends, the middle and scattered ranks of the long.
TEST(OrderSelection, AgreesWithTheSortAtEveryRankAsked) {
    std::mt19937_64 rng(26);
    for (const SortCase& c : kSortCases) {
        for (std::size_t n : {1u, 2u, 3u, 4u, 5u, 7u, 255u, 256u, 257u, 5000u, 100000u, 1048576u}) {
            const std::vector<double> input = c.make(rng, n);
            std::vector<double> sorted = input;
            std::sort(sorted.begin(), sorted.end(), before);
            std::vector<std::size_t> ranks;
            if (n <= 300) {
                for (std::size_t k = 0; k < n; ++k) ranks.push_back(k);
            } else {
                std::uniform_int_distribution<std::size_t> at(0, n - 1);
                ranks = {0, 1, n / 4, n / 4 + 1, n / 2 - 1, n / 2, 3 * n / 4, n - 2, n - 1};
                for (int k = 0; k < 8; ++k) ranks.push_back(at(rng));
                std::sort(ranks.begin(), ranks.end());
                ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
            }
            std::vector<double> found(ranks.size());
            core::selectRanks(input, ranks, found);
            for (std::size_t j = 0; j < ranks.size(); ++j)
                ASSERT_EQ(std::memcmp(&found[j], &sorted[ranks[j]], sizeof(double)), 0)
                    << c.name << " n=" << n << " rank " << ranks[j];
        }
    }
}

// The order statistics that loading selects are those of the sorted copy, bit for bit.
TEST(OrderSelection, LoadedOrderStatisticsAreThoseOfTheSortedCopy) {
    std::mt19937_64 rng(23);
    for (const SortCase& c : kSortCases) {
        for (std::size_t n : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 257u, 5001u, 5002u, 5003u, 5004u, 1048575u}) {
            const std::vector<double> input = c.make(rng, n);
            core::Sample s;
            core::computeStatistics(s, input);
            ASSERT_TRUE(s.sorted.empty());
            const std::span<const double> v = s.ascending();
            const double median = n % 2 == 1 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
            const core::Quartiles q = core::quartilesOf(v);
            const double expected[] = {median, q.q25, q.q75, v.front(), v.back()};
            const double loaded[] = {s.median, s.q25, s.q75, s.min, s.max};
            EXPECT_EQ(std::memcmp(expected, loaded, sizeof expected), 0) << c.name << " n=" << n;
        }
    }
}

// The stable order is that of std::stable_sort on the positions, equal values in entry
// order, also where value and position bits do not fit in one key together.
TEST(RadixSort, TheStableOrderIsThatOfTheStableComparisonSort) {
    std::mt19937_64 rng(29);
    for (const SortCase& c : kSortCases) {
        for (std::size_t n : {1u, 2u, 255u, 256u, 257u, 5000u, 100000u, 1048576u}) {
            const std::vector<double> input = c.make(rng, n);
            std::vector<uint32_t> reference(n);
            for (std::size_t i = 0; i < n; ++i) reference[i] = static_cast<uint32_t>(i);
            std::stable_sort(reference.begin(), reference.end(),
                             [&](uint32_t a, uint32_t b) { return before(input[a], input[b]); });
            ASSERT_EQ(core::sortOrder(input), reference) << c.name << " n=" << n;
        }
    }
}
