// The radix ordering against std::stable_sort on the same records: random, tied and
// negative keys, short and long series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "core/order.h"

namespace {

TEST(StableOrder, MatchesStableSortOnTiedAndSignedKeys) {
    std::mt19937_64 rng(3);
    std::normal_distribution<double> normal;
    for (const std::size_t n : {std::size_t{0}, std::size_t{7}, std::size_t{600}, std::size_t{50000}}) {
        for (const bool tied : {false, true}) {
            std::vector<double> keys(n);
            for (auto& k : keys) k = tied ? std::round(normal(rng) * 5) : normal(rng) * 1e6;
            std::vector<uint32_t> order(n), expected(n);
            std::iota(order.begin(), order.end(), 0u);
            std::shuffle(order.begin(), order.end(), rng);  // the caller's order, kept among ties
            expected = order;
            std::stable_sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
            core::stableOrderBy(keys, order);
            EXPECT_EQ(order, expected) << n << (tied ? " tied" : "");
        }
    }
}

}  // namespace
