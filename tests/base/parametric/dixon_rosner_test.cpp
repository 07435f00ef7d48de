// Dixon's and Rosner's outlier tests. Rosner's fast selection is re-derived by the
// plain procedure (sort every deviation, recompute each reduced sample) on random and
// on rounded, tied data; its exact critical values above 500 values are checked
// against R 4.2's qt.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "../fixture.h"
#include "parametric/rosner_test.h"
#include "parametric/student_quantile.h"

namespace {

class Dixon : public BaseTest {};

TEST_F(Dixon, RatiosByNAndEnd) {
    struct Case {
        std::vector<double> x;
        double ratio;
        double suspect;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 10}, 6.0 / 9, 10},                        // r10, high end
        {{1, 5, 9}, 0.5, 9},                                     // equal distances: the high end
        {{-10, 1, 2, 3}, 11.0 / 13, -10},                        // r10, low end
        {{1, 2, 3, 4, 5, 6, 20}, 14.0 / 19, 20},                 // n = 7: r10
        {{1, 2, 3, 4, 5, 6, 7, 20}, 13.0 / 18, 20},              // n = 8: r11, x(2) below
        {{-20, 1, 2, 3, 4, 5, 6, 7}, 21.0 / 26, -20},            // n = 8, low end: x(n-1) above
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30}, 21.0 / 28, 30},    // n = 11: r21
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 40}, 28.0 / 37, 40},  // n = 14: r22
    };
    for (const Case& c : cases) {
        load(c.x);
        double suspect = 0;
        EXPECT_NEAR(ClDix(&suspect), c.ratio, 1e-15) << c.x.size();
        EXPECT_EQ(suspect, c.suspect);
    }
}

TEST_F(Dixon, CriticalValues) {
    load({1, 2, 3, 4, 10});
    RetM(0);
    EXPECT_DOUBLE_EQ(RetDixLim(1), 0.6423);
    EXPECT_DOUBLE_EQ(RetDixLim(2), 0.7291);
    EXPECT_DOUBLE_EQ(RetDixLim(3), 0.7819);
    EXPECT_DOUBLE_EQ(RetDixLim(4), 0.8234);
    EXPECT_DOUBLE_EQ(RetDixLim(-7), 0.8234);
    std::vector<double> x(25);
    std::iota(x.begin(), x.end(), 1.0);
    load(x);
    EXPECT_DOUBLE_EQ(RetDixLim(1), 0.4058);
    load({1, 2, 3, 4, 10}, 1);
    RetM(1);
    EXPECT_DOUBLE_EQ(RetDixLim(1), 0.4058);  // the head's n, and the cursor back on it
    EXPECT_EQ(sampleCursor(), 0u);
}

TEST_F(Dixon, RefusedCalls) {
    double suspect = 5;
    EXPECT_EQ(ClDix(&suspect), 0);  // nothing loaded
    load({1, 2});
    EXPECT_EQ(ClDix(&suspect), 0);
    EXPECT_EQ(RetDixLim(1), 0);
    load({3, 3, 3, 3});
    EXPECT_EQ(ClDix(&suspect), 0);  // no spread
    EXPECT_EQ(suspect, 5);
    load({1, 2, 10});
    EXPECT_EQ(ClDix(nullptr), 0);
    std::vector<double> x(26, 1.0);
    x[3] = 2;
    load(x);
    EXPECT_EQ(RetDixLim(1), 0);
}

// The procedure as written: deviations ordered by an exchange-free stable sort, each
// reduced sample's mean and sd recomputed from its values.
base::RosnerResult plainRosner(const std::vector<double>& x) {
    const double n = static_cast<double>(x.size());
    const double mean = std::accumulate(x.begin(), x.end(), 0.0) / n;
    std::vector<std::size_t> order(x.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return std::fabs(x[a] - mean) > std::fabs(x[b] - mean); });
    base::RosnerResult r;
    for (int32_t k = 0; k < 10; ++k) {
        r.values[static_cast<std::size_t>(k)] = x[order[static_cast<std::size_t>(k)]];
        r.positions[static_cast<std::size_t>(k)] = static_cast<int32_t>(order[static_cast<std::size_t>(k)] + 1);
    }
    for (int32_t k = 10; k >= 1; --k) {
        double sum = 0;
        for (std::size_t i = static_cast<std::size_t>(k - 1); i < order.size(); ++i) sum += x[order[i]];
        const double count = n - k + 1;
        const double m = sum / count;
        double ss = 0;
        for (std::size_t i = static_cast<std::size_t>(k - 1); i < order.size(); ++i) ss += (x[order[i]] - m) * (x[order[i]] - m);
        const double s = std::sqrt(ss / (count - 1));
        const double value = x[order[static_cast<std::size_t>(k - 1)]];
        if (s > 0 && std::fabs(value - m) / s > base::rosnerCritical(static_cast<int32_t>(x.size()), k)) {
            r.count = k;
            break;
        }
    }
    return r;
}

class Rosner : public BaseTest {
protected:
    static int32_t run(const std::vector<double>& x, double* values, int32_t* positions) {
        load(x);
        return ClRosner(values, positions);
    }
};

TEST_F(Rosner, AgreesWithThePlainProcedure) {
    std::mt19937 rng(13);
    std::normal_distribution<double> normal(50, 10);
    for (std::size_t n : {11, 26, 40, 75, 180, 240, 420, 501, 2000}) {
        for (int32_t rounded = 0; rounded < 2; ++rounded) {
            std::vector<double> x(n);
            for (double& v : x) v = rounded ? std::round(normal(rng) / 5) : normal(rng);
            // Two or three planted values, some of them far enough to be outliers.
            x[n / 3] = rounded ? 30 : 130;
            x[n / 2] = rounded ? -30 : -40;
            if (n > 100) x[n - 1] = rounded ? 25 : 115;
            const base::RosnerResult expected = plainRosner(x);
            double values[10] = {};
            int32_t positions[10] = {};
            const int32_t k = run(x, values, positions);
            EXPECT_EQ(k, expected.count) << n << " " << rounded;
            for (int32_t i = 0; i < k; ++i) {
                EXPECT_EQ(values[i], expected.values[static_cast<std::size_t>(i)]) << n << " " << i;
                EXPECT_EQ(positions[i], expected.positions[static_cast<std::size_t>(i)]) << n << " " << i;
            }
        }
    }
}

TEST_F(Rosner, EqualDeviationsKeepTheirEntryOrder) {
    // Mean 0: -9 (position 3) and 9 (position 8) deviate equally and far.
    std::vector<double> x;
    for (int32_t i = 0; i < 14; ++i) {
        x.push_back(0.01 * (i + 1));
        x.push_back(-0.01 * (i + 1));
    }
    x.insert(x.begin() + 2, -9);
    x.insert(x.begin() + 7, 9);
    double values[10] = {};
    int32_t positions[10] = {};
    const int32_t k = run(x, values, positions);
    ASSERT_GE(k, 2);
    EXPECT_EQ(positions[0], 3);
    EXPECT_EQ(positions[1], 8);
    EXPECT_EQ(values[0], -9);
}

TEST_F(Rosner, ExactCriticalValuesAboveFiveHundredMatchQt) {
    // R: lam <- function(n, k) { p <- 1 - 0.05 / (2 (n - k + 1)); t <- qt(p, n - k - 1);
    //    (n - k) t / sqrt((n - k - 1 + t^2) (n - k + 1)) }
    struct Row {
        int32_t n, k;
        double lambda;
    };
    const Row rows[] = {
        {501, 1, 3.86365585223348},     {501, 10, 3.85885351434836},    {1000, 1, 4.03997816376102},
        {1000, 5, 4.03898986168341},    {1000, 10, 4.03774837799450},   {1000000, 1, 5.45127130224995},
        {1000000, 10, 5.45126970138023},
    };
    for (const Row& r : rows) EXPECT_NEAR(base::rosnerCritical(r.n, r.k), r.lambda, 1e-9) << r.n << " " << r.k;
    // The Student quantile itself: qt(1 - 0.05 / 1002, 499), qt(1 - 0.05 / 2e6, 1e6 - 2),
    // and at lower df qt(1 - 0.05 / 240, 118), qt(1 - 0.05 / 202, 99).
    EXPECT_NEAR(base::studentUpperQuantile(0.05 / 1002, 499), 3.92276921422504, 1e-9);
    EXPECT_NEAR(base::studentUpperQuantile(0.05 / 2e6, 1e6 - 2), 5.45135230018144, 1e-9);
    EXPECT_NEAR(base::studentUpperQuantile(0.05 / 240, 118), 3.63254349338538, 1e-7);
    EXPECT_NEAR(base::studentUpperQuantile(0.05 / 202, 99), 3.60249106238559, 1e-7);
    // The tables stay as given up to 500 values.
    EXPECT_DOUBLE_EQ(base::rosnerCritical(500, 3), 3.86);
    EXPECT_DOUBLE_EQ(base::rosnerCritical(420, 1), 3.84);
    EXPECT_DOUBLE_EQ(base::rosnerCritical(420, 2), 3.83);
    EXPECT_DOUBLE_EQ(base::rosnerCritical(20, 2), 3.2068 - (0.00003 * 4 + 0.0071 * 2));
    EXPECT_DOUBLE_EQ(base::rosnerCritical(26, 1), 2.8547 - (0.0008 + 0.0153));
}

// A normal sample of n values (its quantiles, in an order that mixes them), with three
// planted outliers.
std::vector<double> plantedSample(std::size_t n) {
    std::vector<double> x(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i * 7919) % n;  // 7919 is prime to the sizes used
        x[i] = -base::normalUpperQuantile((static_cast<double>(j) + 0.5) / static_cast<double>(n));
    }
    x[n / 5] = 9;
    x[n / 2] = -8.5;
    x[n - 2] = 8;
    return x;
}

TEST_F(Rosner, FindsExactlyThePlantedOutliersOfALargeSample) {
    for (std::size_t n : {std::size_t{1000}, std::size_t{100000}, static_cast<std::size_t>(base::kSheetRows)}) {
        double values[10] = {};
        int32_t positions[10] = {};
        ASSERT_EQ(run(plantedSample(n), values, positions), 3) << n;
        EXPECT_EQ(values[0], 9);
        EXPECT_EQ(values[1], -8.5);
        EXPECT_EQ(values[2], 8);
        EXPECT_EQ(positions[0], static_cast<int32_t>(n / 5 + 1));
        EXPECT_EQ(positions[1], static_cast<int32_t>(n / 2 + 1));
        EXPECT_EQ(positions[2], static_cast<int32_t>(n - 1));
    }
    // Without the planted values, no outlier: lambda is no longer 0 above 500 values.
    std::vector<double> clean(2000);
    for (std::size_t i = 0; i < clean.size(); ++i)
        clean[i] = -base::normalUpperQuantile((static_cast<double>(i) + 0.5) / 2000);
    double values[10] = {};
    int32_t positions[10] = {};
    EXPECT_EQ(run(clean, values, positions), 0);
}

TEST_F(Rosner, RefusedCallsWriteNothing) {
    double values[10] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    int32_t positions[10] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(ClRosner(values, positions), 0);  // nothing loaded
    load({1, 2, 3, 4, 5, 6, 7, 8, 9, 100});  // ten values
    EXPECT_EQ(ClRosner(values, positions), 0);
    load({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100});
    EXPECT_EQ(ClRosner(nullptr, positions), 0);
    EXPECT_EQ(ClRosner(values, nullptr), 0);
    EXPECT_EQ(values[0], 7);
    EXPECT_EQ(positions[0], 7);
    // Constant values: every reduced sample without spread, no outlier.
    load(std::vector<double>(20, 3.0));
    EXPECT_EQ(ClRosner(values, positions), 0);
}

}  // namespace
