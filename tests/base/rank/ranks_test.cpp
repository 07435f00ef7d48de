// The ranking helpers against the exchange sort they replace, on random and on heavily
// tied data: the same values, the same ranks, and the same labels within each run of
// equal values (their order inside a run may differ).
#include <algorithm>
#include <cmath>
#include <random>

#include "../fixture.h"
#include "rank/ranks.h"

namespace {

void exchangeSort(std::vector<double>& v, std::vector<double>& l) {
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            if (v[i] > v[j]) {
                std::swap(v[i], v[j]);
                std::swap(l[i], l[j]);
            }
}

TEST(Ranks, SameAsTheExchangeSort) {
    std::mt19937_64 rng(11);
    for (const int distinct : {3, 50, 100000}) {
        for (const std::size_t n : {std::size_t{2}, std::size_t{17}, std::size_t{600}, std::size_t{2000}}) {
            std::uniform_int_distribution<int> value(-distinct, distinct);
            std::vector<double> v(n), l(n);
            for (std::size_t i = 0; i < n; ++i) {
                v[i] = value(rng) / 4.0;
                l[i] = static_cast<double>(i % 5);
            }
            std::vector<double> ev = v, el = l;
            exchangeSort(ev, el);
            base::sortWithLabels(v, l);
            ASSERT_EQ(v, ev);
            std::vector<double> ranks(n), exchangeRanks(n);
            const bool ties = base::assignMidRanks(v, ranks);
            base::assignMidRanks(ev, exchangeRanks);
            EXPECT_EQ(ranks, exchangeRanks);
            EXPECT_EQ(ties, std::adjacent_find(ev.begin(), ev.end()) != ev.end());
            for (std::size_t i = 0; i < n;) {
                std::size_t end = i + 1;
                while (end < n && v[end] == v[i]) ++end;
                std::vector<double> a(l.begin() + static_cast<std::ptrdiff_t>(i), l.begin() + static_cast<std::ptrdiff_t>(end));
                std::vector<double> b(el.begin() + static_cast<std::ptrdiff_t>(i), el.begin() + static_cast<std::ptrdiff_t>(end));
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                ASSERT_EQ(a, b);
                i = end;
            }
            for (const double g : {0.0, 1.0, 4.0})
                EXPECT_EQ(base::groupRankSum(ranks, l, g), base::groupRankSum(exchangeRanks, el, g));
        }
    }
}

TEST(Ranks, EqualValuesKeepTheirOrder) {
    std::vector<double> v(1000, 2.0), l(1000);
    for (std::size_t i = 0; i < l.size(); ++i) l[i] = static_cast<double>(i);
    v[10] = 1.0;
    base::sortWithLabels(v, l);
    EXPECT_EQ(l[0], 10);
    EXPECT_EQ(l[1], 0);
    EXPECT_EQ(l[999], 999);
}

TEST(Ranks, SingleValueAndRunsAtBothEnds) {
    std::vector<double> one{4}, r1(1);
    base::assignMidRanks(one, r1);
    EXPECT_EQ(r1[0], 1);
    std::vector<double> v{1, 1, 2, 3, 3, 3}, r(6);
    EXPECT_TRUE(base::assignMidRanks(v, r));
    EXPECT_EQ(r, (std::vector<double>{1.5, 1.5, 3, 5, 5, 5}));
    EXPECT_EQ(base::groupRankSum(r, std::vector<double>{1, 0, -1, 0, 1, 1}, 0), 4);
}

}  // namespace

namespace {

// Values a few units in the last place apart, beside values of both signs far away:
// the position no longer fits beside the whole key, and the bits it displaces must
// still order the values.
TEST(Ranks, ValuesThatDifferInTheirLastBits) {
    std::mt19937_64 rng(5);
    std::uniform_int_distribution<int> ulps(0, 7);
    std::vector<double> v(3000), l(3000);
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i] = i % 100 == 0 ? (i % 200 == 0 ? -1e300 : 1e300) : std::nextafter(1.0, 2.0) + ulps(rng) * 0x1p-52;
        l[i] = static_cast<double>(i);
    }
    std::vector<double> ev = v, el = l;
    std::stable_sort(el.begin(), el.end(), [&](double a, double b) { return v[static_cast<std::size_t>(a)] < v[static_cast<std::size_t>(b)]; });
    std::sort(ev.begin(), ev.end());
    base::sortWithLabels(v, l);
    EXPECT_EQ(v, ev);
    EXPECT_EQ(l, el);
}

}  // namespace
