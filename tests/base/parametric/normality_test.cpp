// Normality tests. Shapiro-Wilk W against hand computation with the coefficients of
// Shapiro and Wilk (1965) and their worked example; Kolmogorov-Smirnov against R
// 4.2 (ks.test, and the exact distribution of D for the table); the chi-square fit
// worked by hand, step by step and end to end.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>

#include "../fixture.h"
#include "parametric/tables/shapiro_wilk.h"

namespace {

// The host's normal distribution function.
double phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

std::vector<double> phiOf(const std::vector<double>& z) {
    std::vector<double> p(z.size());
    std::transform(z.begin(), z.end(), p.begin(), phi);
    return p;
}

std::vector<double> squaresUpTo(int n) {
    std::vector<double> v;
    for (int j = 1; j <= n; ++j) v.push_back(static_cast<double>(j * j));
    return v;
}

}  // namespace

// ---- Shapiro-Wilk ---------------------------------------------------------------

namespace {

struct WCase {
    const char* name;
    std::vector<double> values;
    double w;
};

// Shown by name in test listings.
inline void PrintTo(const WCase& c, std::ostream* os) { *os << c.name; }

// b = sum of a_(n-j+1) (x_(n-j+1) - x_(j)) with the Table 5 coefficients, SS the sum
// of squared deviations, W = b^2 / SS.
const WCase kW[] = {
    // b = 0.5739 x 9 + 0.3291 x 7 + 0.2141 x 5 + 0.1224 x 3 + 0.0399 x 1 = 8.9464, SS = 82.5.
    {"OneToTen", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.97015846012121221},
    // The worked example of Shapiro and Wilk (1965), weights of 11 men, W = 0.79:
    // b = 70.0808, SS = 6226.
    {"WeightsOfElevenMen", {148, 154, 158, 160, 161, 162, 166, 170, 182, 195, 236}, 0.78884011060713133},
    // b = 0.7071 x 3, SS = 42/9; the middle value has no coefficient.
    {"ThreeValuesInAnyOrder", {4, 1, 2}, 0.96426721928571391},
    // W = 2 x 0.7071^2 for any two distinct values.
    {"TwoValues", {3.1, 2.5}, 0.99998082},
    // The last row of the table: b = 5049.1224, SS = 28815552.5.
    {"FiftySquares", squaresUpTo(50), 0.88471796645862555},
    {"ConstantSeries", {4, 4, 4, 4, 4}, 0},
};

}  // namespace

// The printed coefficients a_(n-i+1), i = 1 ... n/2, of the row for n in the published
// table, kept beside the tests.
std::vector<double> publishedCoefficients(int32_t n) {
    std::ifstream file(ZTK_SHAPIRO_WILK_TABLE);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int32_t rowN = 0;
        fields >> rowN;
        if (rowN != n) continue;
        std::vector<double> a;
        for (double x; fields >> x;) a.push_back(x);
        return a;
    }
    return {};
}

class ShapiroWilk : public BaseTest, public ::testing::WithParamInterface<WCase> {};

TEST_P(ShapiroWilk, WMatchesHandComputation) {
    const WCase& c = GetParam();
    load({1, 2, 3});
    load(c.values, 1);
    RetM(0);
    const auto n = static_cast<int32_t>(c.values.size());
    const int32_t k = n / 2;
    std::vector<double> d(static_cast<std::size_t>(k) + 1, -1), a(d);
    EXPECT_NEAR(CalW(d.data(), a.data(), k, 1), c.w, 1e-14);
    std::vector<double> x = c.values;
    std::sort(x.begin(), x.end());
    const std::vector<double> published = publishedCoefficients(n);
    ASSERT_EQ(published.size(), static_cast<std::size_t>(k));
    for (int32_t j = 0; j < k; ++j) {
        EXPECT_EQ(d[j], x[n - 1 - j] - x[j]) << j;
        EXPECT_EQ(a[j], published[static_cast<std::size_t>(j)]) << j;
    }
    EXPECT_EQ(d[k], -1) << "d and a receive k entries";
    EXPECT_EQ(a[k], -1);
    EXPECT_EQ(sampleCursor(), 0u) << "CalW does not move the sample cursor";
}

INSTANTIATE_TEST_SUITE_P(HandWorked, ShapiroWilk, ::testing::ValuesIn(kW), CaseName());

TEST(ShapiroWilkTable, EveryCoefficientIsThePrintedOne) {
    for (int32_t n = 2; n <= 50; ++n) {
        const std::vector<double> published = publishedCoefficients(n);
        ASSERT_EQ(published.size(), static_cast<std::size_t>(n / 2)) << n;
        for (int32_t i = 1; i <= n / 2; ++i)
            EXPECT_EQ(base::shapiroWilkCoefficient(i, n), published[static_cast<std::size_t>(i - 1)]) << n << ", " << i;
    }
}

TEST(ShapiroWilkTable, TellingRowsOfTheCoefficients) {
    const struct {
        int32_t n;
        std::vector<double> first;
    } rows[] = {
        {2, {0.7071}},
        {3, {0.7071}},
        {4, {0.6872, 0.1677}},
        {10, {0.5739, 0.3291, 0.2141, 0.1224, 0.0399}},
        {50, {0.3751, 0.2574, 0.2260}},
    };
    for (const auto& r : rows)
        for (std::size_t i = 0; i < r.first.size(); ++i)
            EXPECT_EQ(base::shapiroWilkCoefficient(static_cast<int32_t>(i + 1), r.n), r.first[i]) << r.n << ", " << i + 1;
    EXPECT_EQ(base::shapiroWilkCoefficient(25, 50), 0.0035);
    for (auto [i, n] : {std::pair{0, 10}, {6, 10}, {2, 3}, {1, 1}, {1, 0}, {26, 50}, {1, 51}, {-1, 4}})
        EXPECT_EQ(base::shapiroWilkCoefficient(i, n), 0) << i << ", " << n;
}

// The full coefficient vector has unit length, so each half-row squares to 1/2 up to
// the rounding of its four decimals, |sum 2 a delta| <= 1e-4 sum a. A digit copied
// wrong shows here. The n = 4 row is printed as 0.6872, 0.1677 (the exact a_3 is
// 0.1668; its squares add up to 0.50036713) and is kept as published.
TEST(ShapiroWilkTable, EveryRowDecreasesAndHasUnitLengthToItsRounding) {
    for (int32_t n = 2; n <= 50; ++n) {
        double sum = 0, squares = 0, previous = 1;
        for (int32_t i = 1; i <= n / 2; ++i) {
            const double a = base::shapiroWilkCoefficient(i, n);
            EXPECT_LT(a, previous) << "n = " << n << ", i = " << i;
            EXPECT_GT(a, 0) << "n = " << n << ", i = " << i;
            previous = a;
            sum += a;
            squares += a * a;
        }
        if (n == 4)
            EXPECT_NEAR(squares, 0.50036713, 1e-12);
        else
            EXPECT_LE(std::fabs(squares - 0.5), 1e-4 * sum + n * 2.5e-9) << "n = " << n;
    }
}

TEST(ShapiroWilkTable, CriticalValuesOfW) {
    const struct {
        int32_t row, column;
        double w;
    } cells[] = {
        {1, 1, 0.762}, {1, 2, 0.686}, {6, 1, 0.842}, {6, 2, 0.781}, {26, 2, 0.900},
        {27, 2, 0.902},  // n = 31: the printed 1 % point, between 0.900 and 0.904
        {27, 1, 0.929}, {46, 1, 0.947}, {46, 2, 0.930},
    };
    for (const auto& c : cells) EXPECT_EQ(RetWSha(c.row, c.column), c.w) << c.row << ", " << c.column;
    for (int32_t row = 1; row <= 46; ++row) {
        EXPECT_LT(RetWSha(row, 2), RetWSha(row, 1)) << row;
        if (row > 1) {
            EXPECT_GE(RetWSha(row, 1), RetWSha(row - 1, 1)) << row;
            EXPECT_GE(RetWSha(row, 2), RetWSha(row - 1, 2)) << row;
        }
    }
}

// ---- Kolmogorov-Smirnov ---------------------------------------------------------

using Kolmogorov = BaseTest;

namespace {

// R: x <- c(4.2, 5.1, 3.9, 6.8, 5.5, 4.7, 9.6, 5.0, 4.4, 5.9, 4.1, 5.3)
const std::vector<double> kKsSeries{4.2, 5.1, 3.9, 6.8, 5.5, 4.7, 9.6, 5.0, 4.4, 5.9, 4.1, 5.3};

// CalFR, the host's Phi of each Z, then CalDM on the empirical frequencies.
double distance(double mu, double sigma, int32_t mode) {
    const std::size_t n = kKsSeries.size();
    std::vector<double> F(n), Z(n), D(n);
    EXPECT_EQ(CalFR(F.data(), Z.data(), mu, sigma, mode), static_cast<int32_t>(n));
    const std::vector<double> B = phiOf(Z);
    return CalDM(F.data(), B.data(), D.data());
}

}  // namespace

// CalDM keeps the signed B - A at the steps F = (j + 1) / n. Where R's two-sided D is
// its D+ = max(j / n - Phi), the result is -D.
TEST_F(Kolmogorov, DistanceToTheFittedNormalIsMinusRsD) {
    load(kKsSeries);
    // ks.test(x, "pnorm", mean(x), sd(x))$statistic, equal to alternative = "greater".
    EXPECT_NEAR(distance(0, 0, 0), -0.2181936042909543, 1e-14);
}

TEST_F(Kolmogorov, DistanceToAGivenNormal) {
    load(kKsSeries);
    // ks.test(x, "pnorm", 5, 1, alternative = "greater")$statistic; the two-sided D,
    // 0.1357, is taken between the steps, which CalDM does not look at.
    EXPECT_NEAR(distance(5, 1, 1), -0.059080215583259557, 1e-14);
}

TEST_F(Kolmogorov, FrequenciesAndStandardisedValuesOfTheOrderedSeries) {
    load(kKsSeries);
    load({100, 200}, 1);
    const double mean = 5.375, sd = 1.5661910948075732;  // R: mean(x), sd(x)
    std::vector<double> F(13, -1), Z(13, -1);
    ASSERT_EQ(CalFR(F.data(), Z.data(), 0, 0, 2), 12);
    std::vector<double> x = kKsSeries;
    std::sort(x.begin(), x.end());
    for (std::size_t j = 0; j < 12; ++j) {
        EXPECT_EQ(F[j], static_cast<double>(j + 1) / 12);
        EXPECT_NEAR(Z[j], (x[j] - mean) / sd, 1e-14);
    }
    EXPECT_EQ(F[12], -1) << "n of sample 0, not of the chain";
    CalFR(F.data(), Z.data(), 5, 0.5, 1);
    EXPECT_DOUBLE_EQ(Z[0], -2.2);  // (3.9 - 5) / 0.5

    load({7, 7, 7});
    ASSERT_EQ(CalFR(F.data(), Z.data(), 0, 0, 0), 3);
    EXPECT_EQ(Z[0] + Z[1] + Z[2], 0) << "a constant series has no scale: Z = 0";
}

TEST_F(Kolmogorov, LargestDifferenceKeepsItsSignAndTheFirstOfEqualMagnitudes) {
    load({1, 2, 3});
    const struct {
        const char* name;
        double a[3], b[3], largest;
    } cases[] = {
        {"first of equal magnitudes", {0.5, 0.25, 0.75}, {0.25, 0.5, 0.75}, -0.25},
        {"positive largest", {0.5, 0.25, 0.75}, {0.5, 0.125, 1.0}, 0.25},
        {"all equal", {0.5, 0.25, 0.75}, {0.5, 0.25, 0.75}, 0},
    };
    for (const auto& c : cases) {
        double d[4] = {9, 9, 9, 9};
        EXPECT_EQ(CalDM(c.a, c.b, d), c.largest) << c.name;
        for (int j = 0; j < 3; ++j) EXPECT_EQ(d[j], c.b[j] - c.a[j]) << c.name;
        EXPECT_EQ(d[3], 9) << c.name;
    }
}

// R: the exact two-sided points, uniroot(function(d) .Call(stats:::C_pKolmogorov2x,
// d, n) - (1 - alpha), c(0.01, 0.999)) for alpha = 0.05 and 0.01.
TEST(KolmogorovTable, AgreesWithTheExactDistributionToThreeDecimals) {
    const struct {
        int32_t n;
        double five, one;
    } exact[] = {
        {1, 0.97500, 0.99500},  {2, 0.84189, 0.92929},  {3, 0.70760, 0.82900},  {4, 0.62394, 0.73424},
        {5, 0.56328, 0.66853},  {6, 0.51926, 0.61661},  {7, 0.48342, 0.57581},  {8, 0.45427, 0.54179},
        {9, 0.43001, 0.51332},  {10, 0.40925, 0.48893}, {11, 0.39122, 0.46770}, {12, 0.37543, 0.44905},
        {13, 0.36143, 0.43247}, {14, 0.34890, 0.41762}, {15, 0.33760, 0.40420}, {16, 0.32733, 0.39201},
        {17, 0.31796, 0.38086}, {18, 0.30936, 0.37062}, {19, 0.30143, 0.36117}, {20, 0.29408, 0.35241},
        {21, 0.28724, 0.34426}, {22, 0.28087, 0.33666}, {23, 0.27490, 0.32954}, {24, 0.26931, 0.32286},
        {25, 0.26404, 0.31657}, {30, 0.24170, 0.28986}, {35, 0.22425, 0.26897}, {40, 0.21012, 0.25205},
        {45, 0.19837, 0.23798}, {50, 0.18841, 0.22604},
    };
    for (int32_t column = 1; column <= 30; ++column) {
        const auto& e = exact[column - 1];
        EXPECT_NEAR(RetDlim(1, column, 1), e.five, 0.0005 + 5e-6) << "n = " << e.n;
        EXPECT_NEAR(RetDlim(2, column, 0), e.one, 0.0005 + 5e-6) << "n = " << e.n;
    }
}

TEST(KolmogorovTable, OnePercentPointOfFourValuesIs0734) {
    EXPECT_EQ(RetDlim(2, 4, 1), 0.734);
    EXPECT_EQ(RetDlim(2, 3, 1), 0.829);
    EXPECT_EQ(RetDlim(2, 5, 1), 0.669);
}

TEST_F(Kolmogorov, LargeSamplePointsUseTheCountOfSampleZero) {
    std::vector<double> v(100);
    std::iota(v.begin(), v.end(), 1.0);
    load(v);
    load({1, 2, 3, 4}, 1);
    EXPECT_NEAR(RetDlim(0, 0, 2), 0.136, 1e-15);
    EXPECT_NEAR(RetDlim(1, 99, 3), 0.163, 1e-15);
}

TEST_F(Kolmogorov, ClDataSortsTheHostArrayOverTheCountOfSampleI) {
    load({1, 2, 3, 4, 5});
    load({9, 8, 7}, 1);
    const core::Sample before = base::state().samples.records[1];
    double v[6] = {3, -0.0, -2.5, 0.0, 11, -4};
    ClData(v, 1, 1);
    const double sorted[6] = {-2.5, -0.0, 3, 0.0, 11, -4};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(v[j], sorted[j]) << j;
    EXPECT_TRUE(std::signbit(v[1])) << "-0.0 goes before the +0.0 it equals, as the loaders sort";
    EXPECT_EQ(base::state().samples.records[1].sorted, before.sorted);

    // Past the radix sort's threshold: the same order as std::sort.
    std::vector<double> big(5000);
    std::mt19937_64 rng(7);
    std::normal_distribution<double> normal(0, 100);
    for (double& x : big) x = std::round(normal(rng));
    load(big);
    std::vector<double> expected = big;
    std::sort(expected.begin(), expected.end());
    ClData(big.data(), 0, 0);
    EXPECT_EQ(big, expected);
}

// ---- Chi-square fit -------------------------------------------------------------

using ChiSquare = BaseTest;

TEST_F(ChiSquare, CalZStandardisesTheInnerLimitsOnly) {
    load({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});  // K = 5, limits 2.8, 4.6, 6.4, 8.2, 10
    double bounds[5];
    int32_t counts[5];
    CalculSDBOEO(bounds, counts, 0);
    double z[5] = {9, 9, 9, 9, 9};
    ASSERT_EQ(CalZ(z, bounds, 0), 4);
    const double sd = std::sqrt(55.0 / 6);
    EXPECT_NEAR(z[0], -2.7 / sd, 1e-14);
    EXPECT_NEAR(z[1], -0.9 / sd, 1e-14);
    EXPECT_NEAR(z[3], 2.7 / sd, 1e-14);
    EXPECT_EQ(z[4], 9);

    load({3, 3, 3, 3, 3, 3});
    CalculSDBOEO(bounds, counts, 0);
    ASSERT_EQ(CalZ(z, bounds, 0), 3);
    EXPECT_EQ(z[0] + z[1] + z[2], 0) << "sd 0 gives z = 0";
}

TEST_F(ChiSquare, ExpectedCountsAreWholeRoundedHalfUpAndAddUpToN) {
    const struct {
        const char* name;
        int32_t n, classCount;
        std::vector<double> P, expected;
    } cases[] = {
        // 2, then 5.4, 5.2 and 5.4 round down, and the last class takes 20 - 17.
        {"twenty values in five classes", 20, 5, {0.1, 0.37, 0.63, 0.9}, {2, 5, 5, 5, 3}},
        // 2.5 rounds up, three times; 0.9999999999999998 rounds to 1, the last class takes 0.
        {"halves round up", 10, 5, {0.25, 0.5, 0.75, 0.85}, {3, 3, 3, 1, 0}},
        {"two classes", 7, 2, {0.5}, {4, 3}},
    };
    for (const auto& c : cases) {
        std::vector<double> v(static_cast<std::size_t>(c.n));
        std::iota(v.begin(), v.end(), 1.0);
        load(v);
        base::state().samples.head().classCount = c.classCount;  // as after a merge
        std::vector<double> expected(c.expected.size() + 1, -1);
        CalEC(c.P.data(), expected.data(), 0);
        for (std::size_t j = 0; j < c.expected.size(); ++j) EXPECT_EQ(expected[j], c.expected[j]) << c.name << ", " << j;
        EXPECT_EQ(expected.back(), -1) << c.name;
    }
}

namespace {

struct MergeCase {
    const char* name;
    std::vector<double> expected;
    std::vector<int32_t> observed;
    std::vector<double> mergedExpected;
    std::vector<int32_t> mergedObserved;
    std::vector<double> mergedBounds;  // the class limits are 1 ... K
};

// Shown by name in test listings.
inline void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

const MergeCase kMerges[] = {
    // Classes 0 and 1 merge, K = 4 stops the passes; 3 and 4 stay apart.
    {"LowEndThenStopAtFour", {2, 3, 9, 3, 3}, {1, 2, 3, 4, 5}, {5, 9, 3, 3}, {3, 3, 4, 5}, {2, 3, 4, 5}},
    // Pass 1 merges 5 into 4 at the high end; the merged class (4) is then small next
    // to a large one and stays.
    {"HighEndOnce", {9, 9, 9, 9, 2, 2}, {8, 9, 10, 11, 1, 2}, {9, 9, 9, 9, 4}, {8, 9, 10, 11, 3}, {1, 2, 3, 4, 6}},
    // The merged class is the next hi: it takes class 3 in the second pass.
    {"HighEndTwice", {9, 9, 9, 2, 2, 2}, {1, 1, 1, 1, 1, 1}, {9, 9, 9, 6}, {1, 1, 1, 3}, {1, 2, 3, 6}},
    {"BothEnds", {1, 1, 9, 9, 9, 1, 1}, {0, 2, 9, 9, 9, 2, 0}, {2, 9, 9, 9, 2}, {2, 9, 9, 9, 2}, {2, 3, 4, 5, 7}},
    // The ends meet at class 3 of 7, not below K / 2 = 3: it joins class 2.
    {"MeetingJoinsTheLowerNeighbour", {9, 9, 9, 2, 9, 9, 9}, {1, 2, 3, 4, 5, 6, 7}, {9, 9, 11, 9, 9, 9},
     {1, 2, 7, 5, 6, 7}, {1, 2, 4, 5, 6, 7}},
    // A low-end merge keeps lo at 0 while hi comes down; they meet at 3 with K = 8:
    // 3 < 4, so class 4 joins class 3.
    {"MeetingTakesTheUpperNeighbour", {2, 2, 9, 9, 3, 9, 9, 9, 9}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {4, 9, 9, 12, 9, 9, 9},
     {2, 1, 1, 2, 1, 1, 1}, {2, 3, 4, 6, 7, 8, 9}},
    // A small class at the meeting point of a large neighbourhood stays when large.
    {"MeetingOnALargeClassMergesNothing", {9, 9, 9, 5, 9, 9, 9}, {1, 1, 1, 1, 1, 1, 1}, {9, 9, 9, 5, 9, 9, 9},
     {1, 1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7}},
    // The first pass's low-end step runs at K = 4, so K ends at 3.
    {"FourClassesCanEndAtThree", {2, 2, 8, 8}, {3, 1, 8, 8}, {4, 8, 8}, {4, 8, 8}, {2, 3, 4}},
    {"FourClassesWithoutALowMergeStay", {9, 2, 2, 9}, {9, 2, 2, 9}, {9, 2, 2, 9}, {9, 2, 2, 9}, {1, 2, 3, 4}},
    {"TwoSmallClassesBecomeOne", {1, 2}, {2, 1}, {3}, {3}, {2}},
    // Five low-end merges bring hi down to class 0 with K = 5 still: the high end has
    // no class below it, and the passes end.
    {"LowEndMergesDownToTheFirstClass", {0, 0, 0, 0, 0, 0, 9, 9, 9, 9}, {1, 0, 0, 0, 0, 1, 9, 9, 9, 9},
     {0, 9, 9, 9, 9}, {2, 9, 9, 9, 9}, {6, 7, 8, 9, 10}},
};

}  // namespace

class Merges : public BaseTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(Merges, ClassesMergeAsWorkedByHand) {
    const MergeCase& c = GetParam();
    load({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    load({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1);
    const auto k = static_cast<int32_t>(c.expected.size());
    base::state().samples.records[1].classCount = k;
    std::vector<double> expected = c.expected, bounds(c.expected.size());
    std::iota(bounds.begin(), bounds.end(), 1.0);
    std::vector<int32_t> observed = c.observed;
    const int32_t merged = ChkEO(bounds.data(), expected.data(), observed.data(), 1);
    ASSERT_EQ(merged, static_cast<int32_t>(c.mergedExpected.size()));
    EXPECT_EQ(RetK(1), merged) << "the record keeps the merged class count";
    EXPECT_EQ(RetK(0), 5);
    const auto m = static_cast<std::size_t>(merged);
    EXPECT_EQ(std::vector<double>(expected.begin(), expected.begin() + merged), c.mergedExpected);
    EXPECT_EQ(std::vector<int32_t>(observed.begin(), observed.begin() + merged), c.mergedObserved);
    EXPECT_EQ(std::vector<double>(bounds.begin(), bounds.begin() + merged), c.mergedBounds);
    EXPECT_LE(m, c.expected.size());
}

INSTANTIATE_TEST_SUITE_P(HandWorked, Merges, ::testing::ValuesIn(kMerges), CaseName());

// Every table of 2 to 10 classes with expected counts from {0, 3, 6}, in arrays of
// exactly K entries (the sanitizer build sees any access outside them): the merged
// table is always a coarsening of the original, keeping its totals and its last limit.
TEST_F(ChiSquare, EveryMergeIsACoarseningWithinTheArrays) {
    load({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const double levels[] = {0, 3, 6};
    for (int32_t k = 2; k <= 10; ++k) {
        int patterns = 1;
        for (int32_t j = 0; j < k; ++j) patterns *= 3;
        for (int p = 0; p < patterns; ++p) {
            std::vector<double> original(static_cast<std::size_t>(k));
            for (int32_t j = 0, q = p; j < k; ++j, q /= 3) original[static_cast<std::size_t>(j)] = levels[q % 3];
            std::vector<double> expected = original, bounds(original.size());
            std::iota(bounds.begin(), bounds.end(), 1.0);
            std::vector<int32_t> observed(original.size());
            std::iota(observed.begin(), observed.end(), 1);
            base::state().samples.head().classCount = k;
            const int32_t merged = ChkEO(bounds.data(), expected.data(), observed.data(), 0);
            ASSERT_GE(merged, k >= 5 ? 4 : k == 4 ? 3 : 1) << "K = " << k << ", pattern " << p;
            ASSERT_LE(merged, k);
            ASSERT_EQ(bounds[static_cast<std::size_t>(merged) - 1], k);
            // Class j now spans the original classes above the previous kept limit.
            int32_t from = 0;
            for (int32_t j = 0; j < merged; ++j) {
                const auto to = static_cast<int32_t>(bounds[static_cast<std::size_t>(j)]);
                ASSERT_GT(to, from);
                double e = 0;
                int32_t o = 0;
                for (int32_t q = from; q < to; ++q) {
                    e += original[static_cast<std::size_t>(q)];
                    o += q + 1;
                }
                ASSERT_EQ(expected[static_cast<std::size_t>(j)], e) << "K = " << k << ", pattern " << p;
                ASSERT_EQ(observed[static_cast<std::size_t>(j)], o);
                from = to;
            }
        }
    }
}

TEST_F(ChiSquare, CalChi2SkipsClassesExpectedEmpty) {
    load({1, 2, 3, 4, 5, 6});  // K = 4
    const double expected[] = {4, 6, 0, 10};
    const int32_t observed[] = {2, 9, 1, 8};
    EXPECT_DOUBLE_EQ(CalChi2(expected, observed, 0), 2.9);  // 4/4 + 9/6 + 4/10
}

// R, on x below: mean 16.6333, sd 6.4620, K = 7, width 32/7; counts 10 13 4 1 1 0 1;
// z <- (limits[1:6] - mean(x)) / sd(x); P <- pnorm(z); expected 10 8 7 4 1 0 0.
// ChkEO, by hand: the high end merges 6 into 5, 5 into 4, then 4 into 3 and stops at
// K = 4: expected 10 8 7 5, observed 10 13 4 3; chi-square 25/8 + 9/7 + 4/5.
TEST_F(ChiSquare, FromTheHistogramToTheStatistic) {
    load({12, 15, 9, 22, 18, 14, 11, 30, 16, 13, 19, 10, 17, 25, 14, 12, 20, 15, 13, 16, 41, 11, 18, 14, 15, 21, 12, 17,
          13, 16});
    ASSERT_EQ(RetK(0), 7);
    double bounds[7], expected[7], z[6];
    int32_t observed[7];
    CalculSDBOEO(bounds, observed, 0);
    EXPECT_EQ(std::vector<int32_t>(observed, observed + 7), (std::vector<int32_t>{10, 13, 4, 1, 1, 0, 1}));
    ASSERT_EQ(CalZ(z, bounds, 0), 6);
    EXPECT_NEAR(z[0], -0.47383221329499364, 1e-14);
    EXPECT_NEAR(z[5], 3.06332894349500595, 1e-14);
    const std::vector<double> P = phiOf({z, z + 6});
    CalEC(P.data(), expected, 0);
    EXPECT_EQ(std::vector<double>(expected, expected + 7), (std::vector<double>{10, 8, 7, 4, 1, 0, 0}));
    ASSERT_EQ(ChkEO(bounds, expected, observed, 0), 4);
    EXPECT_EQ(std::vector<double>(expected, expected + 4), (std::vector<double>{10, 8, 7, 5}));
    EXPECT_EQ(std::vector<int32_t>(observed, observed + 4), (std::vector<int32_t>{10, 13, 4, 3}));
    EXPECT_EQ(bounds[3], 41);
    EXPECT_DOUBLE_EQ(CalChi2(expected, observed, 0), 25.0 / 8 + 9.0 / 7 + 4.0 / 5);
    EXPECT_EQ(RetK(0), 4);

    // A later histogram uses the merged count with the unchanged width: the values
    // from the fourth limit on go to the last class.
    double again[4];
    int32_t counts[4];
    CalculSDBOEO(again, counts, 0);
    EXPECT_EQ(std::vector<int32_t>(counts, counts + 4), (std::vector<int32_t>{10, 13, 4, 3}));
    EXPECT_NEAR(again[3], 9 + 4 * 32.0 / 7, 1e-12);
}

// ---- Refused calls --------------------------------------------------------------

namespace {

// Host buffers: refused calls must leave them as they are.
struct Buffers {
    double a[64], b[64], c[64];
    int32_t counts[64];
    double nanP[4] = {0.1, kNan, 0.6, 0.9};
    double withNan[5] = {3, 1, kNan, 2, 0};
    double withInf[5] = {3, -kInf, 1, 2, 0};
    int32_t huge[5] = {INT32_MAX, 1, 0, 0, 0};

    void fill() {
        for (int j = 0; j < 64; ++j) {
            a[j] = 1.0 + j, b[j] = 0.5, c[j] = -7;
            counts[j] = 3;
        }
    }
    bool operator==(const Buffers& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
Buffers gBuf;

double asDouble(int32_t v) { return static_cast<double>(v); }

// Sample 0: 1 ... 10 (K = 5); sample 1: 51 values; sample 2: a record with K = 1.
const RefusedCall<double> kRefused[] = {
    {"CalW with a null d", [] { return CalW(nullptr, gBuf.a, 5, 0); }},
    {"CalW with a null a", [] { return CalW(gBuf.a, nullptr, 5, 0); }},
    {"CalW with a negative k", [] { return CalW(gBuf.a, gBuf.b, -1, 0); }},
    {"CalW with k above n over 2", [] { return CalW(gBuf.a, gBuf.b, 6, 0); }},
    {"CalW on more than 50 values", [] { return CalW(gBuf.a, gBuf.b, 25, 1); }},
    {"CalW past the chain", [] { return CalW(gBuf.a, gBuf.b, 0, 4); }},
    {"CalW on a two-way cell", [] { return CalW(gBuf.a, gBuf.b, 0, 3); }},
    {"RetWSha at row 0", [] { return RetWSha(0, 1); }},
    {"RetWSha past the last row", [] { return RetWSha(47, 2); }},
    {"RetWSha at column 3", [] { return RetWSha(10, 3); }},
    {"RetWSha at column 0", [] { return RetWSha(10, 0); }},
    {"CalFR with a null F", [] { return asDouble(CalFR(nullptr, gBuf.a, 0, 1, 0)); }},
    {"CalFR with a null Z", [] { return asDouble(CalFR(gBuf.a, nullptr, 0, 1, 0)); }},
    {"CalFR with sigma 0", [] { return asDouble(CalFR(gBuf.a, gBuf.b, 0, 0, 1)); }},
    {"CalFR with a negative sigma", [] { return asDouble(CalFR(gBuf.a, gBuf.b, 0, -1, 1)); }},
    {"CalFR with a NaN sigma", [] { return asDouble(CalFR(gBuf.a, gBuf.b, 0, kNan, 1)); }},
    {"CalFR with an infinite mu", [] { return asDouble(CalFR(gBuf.a, gBuf.b, kInf, 1, 1)); }},
    {"ClData with a null array", [] { ClData(nullptr, 1, 0); return 0.0; }},
    {"ClData with a NaN", [] { ClData(gBuf.withNan, 0, 2); return 0.0; }},
    {"ClData with an infinity", [] { ClData(gBuf.withInf, 1, 2); return 0.0; }},
    {"ClData past the chain", [] { ClData(gBuf.a, 0, 4); return 0.0; }},
    {"CalDM with a null A", [] { return CalDM(nullptr, gBuf.b, gBuf.c); }},
    {"CalDM with a null B", [] { return CalDM(gBuf.a, nullptr, gBuf.c); }},
    {"CalDM with a null D", [] { return CalDM(gBuf.a, gBuf.b, nullptr); }},
    {"RetDlim at row 0", [] { return RetDlim(0, 1, 1); }},
    {"RetDlim at row 3", [] { return RetDlim(3, 1, 0); }},
    {"RetDlim at column 0", [] { return RetDlim(1, 0, 4); }},
    {"RetDlim past the last column", [] { return RetDlim(2, 31, 1); }},
    {"CalZ with null limits", [] { return asDouble(CalZ(gBuf.a, nullptr, 0)); }},
    {"CalZ with a null z", [] { return asDouble(CalZ(nullptr, gBuf.a, 0)); }},
    {"CalZ on one class", [] { return asDouble(CalZ(gBuf.a, gBuf.b, 2)); }},
    {"CalZ past the chain", [] { return asDouble(CalZ(gBuf.a, gBuf.b, 9)); }},
    {"CalEC with a null P", [] { CalEC(nullptr, gBuf.a, 0); return 0.0; }},
    {"CalEC with a null expected", [] { CalEC(gBuf.b, nullptr, 0); return 0.0; }},
    {"CalEC with a NaN P", [] { CalEC(gBuf.nanP, gBuf.a, 0); return 0.0; }},
    {"CalEC on one class", [] { CalEC(gBuf.b, gBuf.a, 2); return 0.0; }},
    {"ChkEO with null limits", [] { return asDouble(ChkEO(nullptr, gBuf.b, gBuf.counts, 0)); }},
    {"ChkEO with a null expected", [] { return asDouble(ChkEO(gBuf.a, nullptr, gBuf.counts, 0)); }},
    {"ChkEO with a null observed", [] { return asDouble(ChkEO(gBuf.a, gBuf.b, nullptr, 0)); }},
    {"ChkEO on one class", [] { return asDouble(ChkEO(gBuf.a, gBuf.b, gBuf.counts, 2)); }},
    {"ChkEO past the chain", [] { return asDouble(ChkEO(gBuf.a, gBuf.b, gBuf.counts, 4)); }},
    {"ChkEO with counts beyond 32 bits", [] { return asDouble(ChkEO(gBuf.a, gBuf.b, gBuf.huge, 0)); }},
    {"CalChi2 with a null expected", [] { return CalChi2(nullptr, gBuf.counts, 0); }},
    {"CalChi2 with a null observed", [] { return CalChi2(gBuf.b, nullptr, 0); }},
    {"CalChi2 past the chain", [] { return CalChi2(gBuf.b, gBuf.counts, 4); }},
};

// The module state and the host's buffers.
struct Snapshot {
    base::BaseState state;
    Buffers buffers;

    static Snapshot take() { return {base::state(), gBuf}; }
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class RefusedNormalityCall : public BaseTest, public ::testing::WithParamInterface<RefusedCall<double>> {};

TEST_P(RefusedNormalityCall, ChangesNothingAndAnswersZero) {
    load({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::vector<double> many(51);
    std::iota(many.begin(), many.end(), 1.0);
    load(many, 1);
    load({6, 5, 4, 3, 2, 1}, 1);
    base::state().samples.records[2].classCount = 1;  // as after merging down to one class
    const double cell = 2.5;
    InitDataA2NoRep(&cell, 1);
    RetM(1);
    gBuf.fill();
    const Snapshot before = Snapshot::take();
    EXPECT_EQ(GetParam().call(), 0);
    EXPECT_TRUE(Snapshot::take() == before);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheLimits, RefusedNormalityCall, ::testing::ValuesIn(kRefused), CaseName());

// Before any load the head holds no values: the exports on sample 0 answer 0 and
// write nothing.
TEST_F(Kolmogorov, BeforeAnyLoadNothingIsComputed) {
    gBuf.fill();
    const Buffers before = gBuf;
    EXPECT_EQ(CalFR(gBuf.a, gBuf.b, 0, 1, 0), 0);
    EXPECT_EQ(CalDM(gBuf.a, gBuf.b, gBuf.c), 0);
    EXPECT_EQ(RetDlim(1, 1, 2), 0);
    EXPECT_EQ(RetDlim(1, 1, 3), 0);
    EXPECT_EQ(CalZ(gBuf.a, gBuf.b, 0), 0);
    CalEC(gBuf.b, gBuf.a, 0);
    EXPECT_EQ(ChkEO(gBuf.a, gBuf.b, gBuf.counts, 0), 0);
    EXPECT_TRUE(gBuf == before);
}
