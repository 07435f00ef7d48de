// Fisher's exact test: reference p-values from R 4.2, the plain partial-product
// evaluation of every table re-done on small tables, and the log-probabilities of
// large tables against 50-digit arithmetic.
#include <cmath>
#include <random>

#include "../fixture.h"
#include "qualitative/fisher.h"
#include "qualitative/hypergeometric.h"

namespace {

struct FisherCase {
    const char* name;
    int32_t a, b, c, d;
    double oneSided, twoSided;
};

// Shown by name in test listings.
inline void PrintTo(const FisherCase& c, std::ostream* os) { *os << c.name; }

// R: fisher.test(matrix(c(a, c, b, d), 2), alternative = ...)$p.value, two.sided and
// the one-sided alternative towards a smaller smallest cell: "less" when that cell is
// a or d, "greater" when it is b or c.
const FisherCase kFisher[] = {
    {"SmallestCellB", 10, 2, 3, 15, 0.00046518094336290585, 0.00053672411914343593},
    {"SmallestCellIsTheFirstOfTwoEqual", 2, 7, 8, 2, 0.018521725952066501, 0.023014137565221159},
    // The mirror table a = 5, d = 5 is as probable as the observed one: 2/252.
    {"MirrorTableOfTheSameProbability", 0, 5, 5, 0, 1.0 / 252, 2.0 / 252},
    {"TwoTablesOfEachProbability", 3, 1, 1, 3, 0.24285714285714288, 0.48571428571428582},
    {"HundredThousand", 25000, 25100, 25300, 24700, 0.013629751524345484, 0.026932178141716515},
    {"SixHundredThousand", 700, 300000, 760, 290000, 0.01429180655248955, 0.027684986327236802},
    {"TwoBillion", 3, 1000000000, 9, 1100000000, 0.098875528128067255, 0.15147056092466427},
    {"ThousandsWithATinyPValue", 367, 1364, 344, 126, 2.6906937468625807e-96, 2.6906937468625333e-96},
};

// P(a, b, c, d) as the product of partial factorials paired with the largest margin,
// never forming N!: x^y = y (y + 1) ... x.
double rising(int64_t x, int64_t y) {
    double p = 1;
    for (int64_t k = std::max<int64_t>(y, 1); k <= x; ++k) p *= static_cast<double>(k);
    return p;
}

double partialProducts(const int64_t (&t)[4]) {
    const int64_t a = t[0], b = t[1], c = t[2], d = t[3], n = a + b + c + d;
    const int64_t margins[4] = {a + b, c + d, a + c, b + d};
    int largest = 0;
    for (int i = 1; i < 4; ++i)
        if (margins[i] > margins[largest]) largest = i;
    const double ab = rising(a + b, a + 1), cd = rising(c + d, d + 1), ac = rising(a + c, c + 1),
                 bd = rising(b + d, b + 1);
    const double top = rising(n, margins[largest] + 1);
    switch (largest) {
        case 0: return cd * ac * bd / (rising(a, 1) * top);
        case 1: return ab * ac * bd / (rising(d, 1) * top);
        case 2: return ab * cd * bd / (rising(c, 1) * top);
        default: return ab * cd * ac / (rising(b, 1) * top);
    }
}

// The test table by table: from the observed table, steps towards a smaller smallest
// cell, then (two-sided) steps the other way up to the smaller of its row and column
// totals, adding every table at most as probable as the observed one.
double tableByTable(int64_t a, int64_t b, int64_t c, int64_t d, bool twoSided) {
    int64_t t[4] = {a, b, c, d};
    int k = 0;
    for (int i = 1; i < 4; ++i)
        if (t[i] < t[k]) k = i;
    const double p0 = partialProducts(t), limit = p0 * (1 + base::kSameProbability);
    double p = p0;
    int64_t walk[4] = {a, b, c, d};
    while (walk[k] > 0) {
        --walk[k], ++walk[k ^ 1], ++walk[k ^ 2], --walk[k ^ 3];
        if (const double q = partialProducts(walk); q <= limit) p += q;
    }
    if (twoSided) {
        std::copy(t, t + 4, walk);
        const int64_t last = std::min(t[k] + t[k ^ 1], t[k] + t[k ^ 2]);
        while (walk[k] < last) {
            ++walk[k], --walk[k ^ 1], --walk[k ^ 2], ++walk[k ^ 3];
            if (const double q = partialProducts(walk); q <= limit) p += q;
        }
    }
    return p;
}

}  // namespace

class Fisher : public BaseTest, public ::testing::WithParamInterface<FisherCase> {};

TEST_P(Fisher, MatchesR) {
    const FisherCase& c = GetParam();
    EXPECT_NEAR(CalFisher(c.a, c.b, c.c, c.d, 1), c.oneSided, 1e-12 * c.oneSided);
    EXPECT_NEAR(CalFisher(c.a, c.b, c.c, c.d, 2), c.twoSided, 1e-12 * c.twoSided);
}

INSTANTIATE_TEST_SUITE_P(Reference, Fisher, ::testing::ValuesIn(kFisher), CaseName());

// Random tables up to N = 150, where no partial product leaves the double range; ties
// of probability are frequent at these sizes.
TEST(FisherExact, AgreesWithThePartialProductsTableByTable) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 3000; ++round) {
        const int64_t n = std::uniform_int_distribution<int64_t>(0, 150)(rng);
        std::uniform_int_distribution<int64_t> cut(0, n);
        int64_t cuts[3] = {cut(rng), cut(rng), cut(rng)};
        std::sort(cuts, cuts + 3);
        const int64_t a = cuts[0], b = cuts[1] - cuts[0], c = cuts[2] - cuts[1], d = n - cuts[2];
        for (bool twoSided : {false, true}) {
            const double expected = std::min(1.0, tableByTable(a, b, c, d, twoSided));
            EXPECT_NEAR(base::fisherPValue(a, b, c, d, twoSided), expected, 1e-12 * expected)
                << a << " " << b << " " << c << " " << d << (twoSided ? " two-sided" : " one-sided");
        }
    }
}

TEST(FisherExact, ASmallestCellOfZeroLeavesTheObservedTableAloneOneSided) {
    // C(3, 0) C(6, 4) / C(9, 4)
    EXPECT_NEAR(base::fisherPValue(0, 3, 4, 2, false), 15.0 / 126, 1e-15);
    EXPECT_EQ(base::fisherPValue(0, 0, 0, 0, true), 1.0);
    EXPECT_EQ(base::fisherPValue(0, 7, 0, 9, false), 1.0) << "a column without counts";
}

// Swapping rows or columns or transposing keeps the two-sided p-value; the one-sided
// one sums part of the same tables. Counts up to a total near INT32_MAX.
TEST(FisherExact, LargeTablesGiveFiniteSymmetricPValues) {
    std::mt19937_64 rng(77);
    for (int round = 0; round < 100; ++round) {
        const int64_t scale = int64_t{1} << (rng() % 29);
        int64_t t[4];
        for (int64_t& x : t) x = static_cast<int64_t>(rng() % static_cast<uint64_t>(scale)) + (rng() % 3) * (scale / 4);
        const double p = base::fisherPValue(t[0], t[1], t[2], t[3], true);
        ASSERT_TRUE(p >= 0 && p <= 1) << p;
        EXPECT_NEAR(base::fisherPValue(t[2], t[3], t[0], t[1], true), p, 1e-9 * p + 1e-300);
        EXPECT_NEAR(base::fisherPValue(t[1], t[0], t[3], t[2], true), p, 1e-9 * p + 1e-300);
        EXPECT_NEAR(base::fisherPValue(t[0], t[2], t[1], t[3], true), p, 1e-9 * p + 1e-300);
        EXPECT_LE(base::fisherPValue(t[0], t[1], t[2], t[3], false), p * (1 + 1e-12));
    }
    const int32_t quarter = INT32_MAX / 4;
    const double balanced = CalFisher(quarter, quarter + 1, quarter + 1, quarter + 1, 2);
    EXPECT_GT(balanced, 0.99);
    EXPECT_LE(balanced, 1.0);
    EXPECT_EQ(CalFisher(0, INT32_MAX / 2, INT32_MAX / 2, 1, 2), 0.0) << "far below the smallest double";
}

using FisherState = BaseTest;

TEST_F(FisherState, KeepsTheLastPValue) {
    EXPECT_EQ(base::state().fisher.lastPValue, 0.0);
    const double p = CalFisher(10, 2, 3, 15, 2);
    EXPECT_EQ(base::state().fisher.lastPValue, p);
    CalFisher(10, 2, 3, 15, 1);
    EXPECT_LT(base::state().fisher.lastPValue, p);
    base::resetState();
    EXPECT_EQ(base::state().fisher.lastPValue, 0.0);
}

// log P(X = x), X hypergeometric: x marked items among `drawn` from `total` of which
// `marked` are marked. mpmath, 50 digits: logC(R, x) + logC(N - R, C - x) - logC(N, C)
// with logC(n, k) = loggamma(n + 1) - loggamma(k + 1) - loggamma(n - k + 1).
TEST(Hypergeometric, LogProbabilitiesOfLargeTables) {
    const struct {
        int64_t x, marked, drawn, total;
        double logP;
    } cases[] = {
        {0, 5, 5, 10, -5.5294290875114233067},
        {16, 40, 60, 100, -7.2874700383360768342},
        {25000, 50100, 50300, 100100, -7.7406825560407732169},
        {100, 1000, 1000, 100000, -151.85896920813930395},
        {2000, 1000000, 1000000, 1000000000, -392.01362721880237143},
        {3, 1000000003, 12, 2100000012, -2.6518289623950087567},
        {536870911, 1073741823, 1073741823, 2147483647, -10.276425471113180384},
        {0, 1073741823, 1073741823, 2147483646, -1488522223.5539190237},
    };
    for (const auto& c : cases) {
        // An absolute error in log P is the relative error of P.
        const double tolerance = 2e-14 * std::max(1.0, std::fabs(c.logP) / 100);
        EXPECT_NEAR(base::logHypergeometricProbability(c.x, c.marked, c.drawn, c.total), c.logP, tolerance)
            << c.x << " of " << c.drawn << " from " << c.marked << " / " << c.total;
    }
    EXPECT_EQ(base::logHypergeometricProbability(6, 5, 5, 10), -std::numeric_limits<double>::infinity());
}
