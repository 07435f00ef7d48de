// Multiple comparisons after a one-way analysis of variance. Reference values from
// R 4.2: TukeyHSD(aov(weight ~ group, PlantGrowth)) and qtukey; the telling rows of
// the published tables and the edge cases of the lookups.
#include <cmath>

#include "../fixture.h"

namespace {

class MultipleComparisons : public BaseTest {};

TEST_F(MultipleComparisons, StatisticsMatchTukeyHSD) {
    // PlantGrowth: MSE = 0.388595925925926 on 27 df, means trt1 4.661, trt2 5.526, n = 10.
    const double mse = 0.388595925925926;
    // (m2 - m1) / sqrt(MSE / 10) = 4.38800370816849, whose ptukey(q, 3, 27, lower = FALSE)
    // is TukeyHSD's p adj 0.0120064239794527.
    EXPECT_NEAR(RetQo(mse, 5.526, 4.661, 10, 10), 4.38800370816849, 1e-12);
    EXPECT_NEAR(RetQo(mse, 4.661, 5.526, 10, 10), -4.38800370816849, 1e-12);
    EXPECT_NEAR(RettLSD(mse, 5.526, 4.661, 10, 10), 4.38800370816849 / std::sqrt(2.0), 1e-12);
    // Unequal groups (Tukey-Kramer): sqrt(MSE (1/5 + 1/10) / 2)
    EXPECT_NEAR(RetQo(2, 3, 1, 5, 10), 2 / std::sqrt(2 * 0.15), 1e-14);
    EXPECT_DOUBLE_EQ(RettLSD(2, 4, 4, 3, 7), 0);
    EXPECT_DOUBLE_EQ(RetQo(2, 4, 4, 3, 7), 0);
}

TEST_F(MultipleComparisons, TellingRowsOfTheTables) {
    const double q5df1[] = {17.97, 26.98, 32.82, 37.08, 40.41, 43.12, 45.4, 47.36, 49.07};
    const double q5df10[] = {3.151, 3.877, 4.327, 4.654, 4.912, 5.124, 5.305, 5.461, 5.599};
    const double q5inf[] = {2.772, 3.314, 3.633, 3.858, 4.03, 4.17, 4.286, 4.387, 4.474};
    const double q1df1[] = {90.03, 135.0, 164.3, 185.6, 202.2, 215.8, 227.2, 237.0, 245.6};
    const double q1df10[] = {4.482, 5.27, 5.769, 6.136, 6.428, 6.669, 6.875, 7.055, 7.213};
    const double q1inf[] = {3.643, 4.12, 4.403, 4.603, 4.757, 4.882, 4.987, 5.078, 5.157};
    for (int32_t k = 2; k <= 10; ++k) {
        EXPECT_EQ(RetQl(1, k, 0), q5df1[k - 2]);
        EXPECT_EQ(RetQl(10, k, 5), q5df10[k - 2]);
        EXPECT_EQ(RetQl(100000, k, 2), q5inf[k - 2]);
        EXPECT_EQ(RetQl(1, k, 1), q1df1[k - 2]);
        EXPECT_EQ(RetQl(10, k, 1), q1df10[k - 2]);
        EXPECT_EQ(RetQl(121, k, 1), q1inf[k - 2]);
    }
    const int32_t ps[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20};
    const double d5df5[] = {2.57, 3.03, 3.29, 3.48, 3.62, 3.73, 3.82, 3.9, 3.97, 4.03, 4.09, 4.14, 4.26, 4.42};
    const double d5inf[] = {1.96, 2.21, 2.35, 2.44, 2.51, 2.57, 2.61, 2.65, 2.69, 2.72, 2.74, 2.77, 2.83, 2.91};
    const double d1df5[] = {4.03, 4.63, 4.98, 5.22, 5.41, 5.56, 5.69, 5.8, 5.89, 5.98, 6.05, 6.12, 6.3, 6.52};
    const double d1inf[] = {2.58, 2.79, 2.92, 3.0, 3.06, 3.11, 3.15, 3.19, 3.22, 3.25, 3.27, 3.29, 3.35, 3.42};
    // With MSE = 0.5 and n1 = n2 = 1 the critical difference is d itself.
    for (std::size_t i = 0; i < 14; ++i) {
        EXPECT_DOUBLE_EQ(ClDun(0.5, ps[i] + 1, 5, 1, 1, 0), d5df5[i]);
        EXPECT_DOUBLE_EQ(ClDun(0.5, ps[i] + 1, 1000, 1, 1, 0), d5inf[i]);
        EXPECT_DOUBLE_EQ(ClDun(0.5, ps[i] + 1, 5, 1, 1, 1), d1df5[i]);
        EXPECT_DOUBLE_EQ(ClDun(0.5, ps[i] + 1, 121, 1, 1, 1), d1inf[i]);
    }
    // The p = 1 column is the two-sided Student quantile: qt(0.995, 40) = 2.704.
    EXPECT_DOUBLE_EQ(ClDun(0.5, 2, 40, 1, 1, 1), 2.70);
}

TEST_F(MultipleComparisons, LookupsMatchQtukeyWhereThePrintIsExact) {
    struct Row {
        int32_t df, k, level;
        double qtukey;  // R: qtukey(1 - level, k, df)
    };
    const Row rows[] = {
        {10, 3, 0, 3.87677674919156},   // qtukey(0.95, 3, 10)
        {1000, 10, 0, 4.47412447126307},  // qtukey(0.95, 10, Inf)
        {30, 3, 0, 3.48642006476638},    // qtukey(0.95, 3, 30)
        {24, 3, 1, 4.54556900523138},    // qtukey(0.99, 3, 24)
        {27, 2, 0, 2.888},               // df 27 reads the 30 row: qtukey(0.95, 2, 30) = 2.8881
        {10, 15, 0, 5.599},              // k capped at 10
    };
    for (const Row& r : rows) EXPECT_NEAR(RetQl(r.df, r.k, r.level), r.qtukey, 5e-4) << r.df << " " << r.k;
    // df 22 reads the 24 row; that cell is printed one unit above qtukey(0.99, 2, 24) =
    // 3.95547 (the print rounds up), and is kept as printed.
    EXPECT_EQ(RetQl(22, 2, 1), 3.956);
    // ClDun(MSE, 2, 5, n, n, 0) = 2.57 sqrt(2 MSE / n); k = 15 reads p = 15, k = 30 p = 20.
    EXPECT_DOUBLE_EQ(ClDun(3, 2, 5, 6, 6, 0), 2.57 * std::sqrt(2 * 3.0 / 6));
    EXPECT_DOUBLE_EQ(ClDun(0.5, 15, 5, 1, 1, 0), 4.26);
    EXPECT_DOUBLE_EQ(ClDun(0.5, 30, 5, 1, 1, 0), 4.42);
    EXPECT_DOUBLE_EQ(ClDun(0.5, 14, 22, 1, 1, 1), 3.78);  // p = 13 -> 15, df 22 -> 24
}

TEST_F(MultipleComparisons, OutsideTheTablesAnswersZero) {
    EXPECT_EQ(RetQl(0, 3, 0), 0);
    EXPECT_EQ(RetQl(10, 1, 0), 0);
    EXPECT_EQ(ClDun(1, 3, 4, 5, 5, 0), 0);
    EXPECT_EQ(ClDun(1, 1, 10, 5, 5, 0), 0);
    EXPECT_EQ(ClDun(-1, 3, 10, 5, 5, 0), 0);
    EXPECT_EQ(ClDun(kNan, 3, 10, 5, 5, 0), 0);
    EXPECT_EQ(RettLSD(1, 2, 1, 0, 5), 0);
    EXPECT_EQ(RetQo(0, 2, 1, 5, 5), 0);
    EXPECT_EQ(RetQo(kInf, 2, 1, 5, 5), 0);
    EXPECT_EQ(RettLSD(1, kNan, 1, 5, 5), 0);
    EXPECT_EQ(RetQo(1, 2, 1, INT32_MAX, INT32_MAX), 1 / std::sqrt(1.0 / INT32_MAX));
}

}  // namespace
