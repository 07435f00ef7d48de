// The histogram of a series counts each value in its class without sorting; its counts
// and shape must be those of the classes read off the sorted values (the first value
// not below each limit), whatever the width: positive, zero, negative, or so large that
// the limits overflow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "core/sample.h"

namespace {

// The classes of the sorted values: each class the run between the first value not
// below its lower limit and the first value not below its upper one.
std::vector<int32_t> countsOfTheSortedValues(const core::Sample& s, std::size_t k, double width) {
    const std::span<const double> v = s.ascending();
    auto firstNotBelow = [&](double limit) { return std::lower_bound(v.begin(), v.end(), limit); };
    std::vector<int32_t> counts(k);
    auto classStart = firstNotBelow(s.min);
    for (std::size_t j = 0; j < k; ++j) {
        const auto from = std::max(classStart, firstNotBelow(s.min + static_cast<double>(j) * width));
        const auto to = std::max(from, firstNotBelow(s.min + static_cast<double>(j + 1) * width));
        counts[j] = static_cast<int32_t>(to - from);
        classStart = to;
    }
    counts[k - 1] += static_cast<int32_t>(v.end() - firstNotBelow(s.min + static_cast<double>(k) * width));
    return counts;
}

}  // namespace

TEST(SeriesHistogram, CountsAreThoseOfTheSortedValuesForEveryWidth) {
    std::mt19937_64 rng(31);
    std::normal_distribution<double> normal(0, 4);
    const std::vector<std::vector<double>> series = {
        {5},
        {-0.0, 0.0, -0.0, 1, 2, 2, 3},
        [&] {
            std::vector<double> v(5000);
            for (double& x : v) x = std::round(normal(rng) * 2) / 2;  // ties on the limits
            return v;
        }(),
        [&] {
            std::vector<double> v(20000);
            for (double& x : v) x = normal(rng) * 1e300;
            return v;
        }(),
    };
    for (const auto& values : series) {
        core::Sample s;
        core::computeStatistics(s, values);
        const double natural = s.classWidth;
        for (double width : {natural, natural / 3, 0.5, 0.0, -0.0, -natural, -1.0, 1e308, -1e308,
                             std::numeric_limits<double>::denorm_min()}) {
            for (std::size_t k : {1u, 2u, 7u, 30u}) {
                std::vector<double> bounds(k);
                std::vector<int32_t> counts(k);
                const core::Shape shape = core::histogram(s, static_cast<int32_t>(k), width, bounds.data(), counts.data());
                EXPECT_EQ(counts, countsOfTheSortedValues(s, k, width)) << "n=" << values.size() << " width=" << width << " k=" << k;
                core::ShapeMoments moments{s.mean, static_cast<double>(s.n)};
                for (std::size_t j = 0; j < k; ++j) moments.add(((j == 0 ? s.min : bounds[j - 1]) + bounds[j]) / 2, counts[j]);
                const core::Shape expected = moments.result(s.sd);
                EXPECT_EQ(std::memcmp(&shape, &expected, sizeof shape), 0);
            }
        }
    }
}
