// The distribution functions against R 4.2's pchisq, lgamma and pnorm, each to the
// accuracy of its algorithm: AS 239's tolerance 1e-14 (and ln Gamma's); AS 66 is
// good to about 1e-9 absolute, 1.3e-8 at its switch of expansions at 1.28.
#include <cmath>

#include "../fixture.h"
#include "logistic/distributions.h"

namespace {

struct ChiCase {
    int32_t ndf;
    double x, expected;  // pchisq(x, ndf)
};
const ChiCase kChi[] = {{1, 3.84, 0.949956478751295}, {5, 10, 0.924764753853488},   {3, 0.5, 0.0811085883453242},
                        {80, 100, 0.935429631078867}, {2, 1e-3, 0.000499875020830729}, {30, 25, 0.2749681158194}};

TEST(Distributions, ChiSquaredMatchesPchisq) {
    for (const ChiCase& c : kChi) EXPECT_NEAR(chi_squared(c.ndf, c.x), c.expected, 1e-13) << c.ndf << " " << c.x;
    for (double x : {0.1, 1.0, 7.5, 40.0}) EXPECT_NEAR(chi_squared(2, x), 1 - std::exp(-x / 2), 1e-14) << x;
    EXPECT_EQ(base::incompleteGamma(0, 3.5), 0);
    EXPECT_EQ(chi_squared(0, 3), 0);  // no degree of freedom: refused
    EXPECT_TRUE(std::isnan(base::incompleteGamma(kNan, 2)));
    EXPECT_EQ(base::incompleteGamma(kInf, 2), 1);
    EXPECT_EQ(base::incompleteGamma(-1, 2), 0);
}

// The p-values of the logistic fits, Q = 1 - P evaluated without the cancellation that
// made every tail below about 1e-16 exactly 0.
TEST(Distributions, UpperTailMatchesPchisqDownTo1e300) {
    // pchisq(x, ndf, lower.tail = FALSE)
    const ChiCase cases[] = {{1, 3.84, 0.050043521248705224},     {5, 10, 0.075235246146512197},
                             {3, 0.5, 0.91889141165467592},       {80, 100, 0.064570368921132992},
                             {2, 1e-3, 0.99950012497916929},      {30, 25, 0.72503188418059983},
                             {1, 0.2, 0.65472084601857694},       {1, 80, 3.7440973842028994e-19},
                             {8, 150, 1.9607890424131312e-28},    {1, 600, 1.6741679846917882e-132},
                             {4, 1300, 3.3278807185719031e-280},  {1, 1370, 6.9429373646436158e-300},
                             {9, 1400, 7.7309942439992715e-296},  {2, 1380, 2.1717382813898272e-300}};
    for (const ChiCase& c : cases)
        EXPECT_NEAR(base::chiSquareUpper(c.ndf, c.x), c.expected, 1e-12 * c.expected) << c.ndf << " " << c.x;
    // Where the series serves, the two tails still add up to 1.
    for (const ChiCase& c : kChi)
        EXPECT_NEAR(base::chiSquareUpper(c.ndf, c.x), 1 - c.expected, 1e-13) << c.ndf << " " << c.x;
    EXPECT_EQ(base::chiSquareUpper(3, 0), 1);
    EXPECT_EQ(base::chiSquareUpper(3, kInf), 0);
    EXPECT_EQ(base::chiSquareUpper(0, 3), 0);
    EXPECT_TRUE(std::isnan(base::chiSquareUpper(3, kNan)));
}

TEST(Distributions, LngammaMatchesLgamma) {
    // lgamma(c(0.5, 3.7, 10, 123.4, 1e-3))
    const double z[] = {0.5, 3.7, 10, 123.4, 1e-3};
    const double expected[] = {0.5723649429247, 1.42807232666539, 12.8018274800815, 469.336097442191, 6.90717888538385};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(lngamma(z[i]), expected[i], 1e-13 * std::fmax(1, expected[i])) << z[i];
    EXPECT_NEAR(lngamma(1), 0, 1e-14);
    EXPECT_NEAR(lngamma(2), 0, 1e-14);
    EXPECT_EQ(lngamma(0), 0);
    EXPECT_EQ(lngamma(-2.5), 0);
}

TEST(Distributions, AlnormMatchesPnorm) {
    // pnorm(c(-3, -1.5, 0.3, 1.28, 2.5, 6)); pnorm(8, lower.tail = FALSE)
    const double x[] = {-3, -1.5, 0.3, 1.28, 2.5, 6};
    const double lower[] = {0.00134989803163009, 0.0668072012688581, 0.617911422188953,
                            0.899727432045558,   0.993790334674224,  0.999999999013412};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(alnorm(x[i], 0), lower[i], 2e-8) << x[i];
        EXPECT_NEAR(alnorm(x[i], 1), 1 - lower[i], 2e-8) << x[i];
        EXPECT_NEAR(alnorm(-x[i], 1), lower[i], 2e-8) << x[i];
    }
    EXPECT_NEAR(alnorm(8, 1), 6.22096057427178e-16, 1e-20);
    EXPECT_EQ(alnorm(20, 1), 0);
    EXPECT_EQ(alnorm(20, 0), 1);
}

}  // namespace
