// Sample sizes: the worked cases, the rounding and its ceiling, the clamped conversion
// of an infinite or NaN size, and the 64-bit products of the random-factor plan.
#include <limits>

#include "../fixture.h"
#include "parametric/sample_size.h"

namespace {

class SampleSize : public BaseTest {};

TEST_F(SampleSize, WorkedCases) {
    load({2, 4, 6, 8, 10, 2.0});  // any series; replaced below
    load({1, 3, 5});              // variance 4
    EXPECT_EQ(CalNSA(1.96, 0.84, 2, 0, 2), 16);  // 2.8^2 x 8 / 4 = 15.68
    EXPECT_EQ(CalNSA(1.96, 0.84, 2, 4, 4), 16);
    // mode 1: 1.96^2 x 4 / 0.1^2 = 1536.64; mode 3 with v = 9: 3457.44
    EXPECT_EQ(CalNSA(10, 1.96, 0, 0, 1), 1537);
    EXPECT_EQ(CalNSA(10, 1.96, 0, 9, 3), 3457);
    EXPECT_EQ(CalNSB(0.5, 0.05, 1.96, 0, 1), 384);   // 384.16
    EXPECT_EQ(CalNSB(0.3, 1.96, 0.84, 10, 2), 329);  // 7.84 x 0.42 / 0.01 = 329.28
    EXPECT_EQ(CalNSA(1.96, 0.84, 2, 4, 7), 0);
    EXPECT_EQ(CalNSB(0.3, 1.96, 0.84, 10, 0), 0);
}

TEST_F(SampleSize, RoundsHalfUpAndCapsAtTheCeiling) {
    struct Row {
        double x;
        int32_t expected;
    };
    const Row rows[] = {
        {10.5, 11}, {10.49, 10}, {0, 0}, {0.5, 1}, {2147438646.4, 2147438646}, {2147438646.5, 2147438647},
        {2147438647, 2147438647}, {2147483647.0, 2147438647}, {1e300, 2147438647}, {kInf, 2147438647},
        {kNan, 0}, {-kInf, std::numeric_limits<int32_t>::min()}, {-2.7, -2},
    };
    for (const Row& r : rows) EXPECT_EQ(base::roundSampleSize(r.x), r.expected) << r.x;
    // Through the exports: a zero precision is an unbounded size, 0 / 0 is no size.
    EXPECT_EQ(CalNSA(0, 1.96, 0, 4, 3), 2147438647);
    EXPECT_EQ(CalNSA(0, 0, 0, 4, 3), 0);
    EXPECT_EQ(CalNSB(0.5, 0, 1.96, 0, 1), 2147438647);
    EXPECT_EQ(CalNSB(0.5, 1e200, 1e200, 1e-300, 2), 2147438647);
    EXPECT_EQ(CalNSB(kNan, 0.05, 1.96, 0, 1), 0);
}

TEST_F(SampleSize, MeansOfSampleZeroNeedASeries) {
    // A fresh chain holds no series: modes 1 and 2 are refused, 3 and 4 are not.
    EXPECT_EQ(CalNSA(1.96, 0.84, 2, 4, 2), 0);
    EXPECT_EQ(CalNSA(1.96, 0.84, 2, 4, 4), 16);
    const double cell = 3;
    InitDataA2NoRep(&cell, 0);
    EXPECT_EQ(CalNSA(1.96, 0.84, 2, 4, 2), 0);
}

TEST_F(SampleSize, RandomFactorPlan) {
    EXPECT_DOUBLE_EQ(ClAnoAle(0, 0, 0, 2, 8, 9, 1, 0, 0, 0, 0, 1), 6);
    EXPECT_DOUBLE_EQ(ClAnoAle(0, 5, 0, 0, 0, 10, 2, 0, 100, 0, 0, 3), 5);
    EXPECT_DOUBLE_EQ(ClAnoAle(5, 6, 0, 0, 0, 10, 2, 0, 0, 0, 0, 4), 110);
    // K for the precision: (2 + 8 / 4) x 2^2 / (10 x 50 / 100)^2 = 0.64
    EXPECT_DOUBLE_EQ(ClAnoAle(0, 4, 50, 2, 8, 0, 0, 10, 0, 2, 0, 2), 0.64);
    // Precision reached: 100 sqrt((2 + 8 / 4) x 4 / 16) / 50 = 2; absolute 2 sqrt(8 / 64 + 2 / 16)
    EXPECT_DOUBLE_EQ(ClAnoAle(16, 4, 50, 2, 8, 0, 0, 0, 0, 2, 0, 5), 2);
    EXPECT_DOUBLE_EQ(ClAnoAle(16, 4, 50, 2, 8, 0, 0, 0, 0, 0, 2, 6), 1);
    EXPECT_DOUBLE_EQ(ClAnoAle(5, 6, 0, 0, 0, 10, 2, 0, 0, 0, 0, 9), 0);
    // K x n beyond 32 bits is formed in 64: 65536 x 65536 x 1 + 65536 x 0.
    EXPECT_DOUBLE_EQ(ClAnoAle(65536, 65536, 0, 0, 0, 0, 1, 0, 0, 0, 0, 4), 4294967296.0);
    EXPECT_DOUBLE_EQ(ClAnoAle(65536, 65536, 0, 0, 4294967296.0, 0, 0, 0, 0, 0, 1, 6), 1.0);
    // Zero divisors are refused.
    EXPECT_EQ(ClAnoAle(0, 0, 0, 0, 8, 9, 1, 0, 0, 0, 0, 1), 0);
    EXPECT_EQ(ClAnoAle(0, 5, 0, 0, 0, 0, 0, 0, 100, 0, 0, 3), 0);
    EXPECT_EQ(ClAnoAle(0, 4, 50, 2, 8, 0, 0, 10, 0, 2, 0, 6), 0);
    EXPECT_EQ(ClAnoAle(16, 4, 0, 2, 8, 0, 0, 0, 0, 2, 0, 5), 0);
    EXPECT_EQ(ClAnoAle(16, 4, 50, -2, -8, 0, 0, 0, 0, 2, 0, 5), 0);  // a negative variance
}

}  // namespace
