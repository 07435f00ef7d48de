// Spearman's rho and Kendall's tau-b: R's cor and cor.test on cars, the worked cases,
// the perfect orders both ways, the exact tables, the rankings and Kendall's score (by
// merging and by counting) against plain counts over every pair, and the limit of the
// 32-bit interface.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "r_data.h"

namespace {

// The host's Spearman sequence on X and Y.
void runSpearman(const std::vector<double>& x, const std::vector<double>& y) {
    loadAll({x, y});
    std::vector<double> rx(x.size()), ry(y.size());
    CCtRCS(rx.data(), 0);
    CCtRCS(ry.data(), 1);
    loadAll({rx, ry});
    ClRCS();
}

using Spearman = BaseTest;

TEST_F(Spearman, RanksInEntryOrder) {
    loadAll({{30, 10, 20, 10}});
    double r[4];
    CCtRCS(r, 0);
    EXPECT_EQ(std::vector<double>(r, r + 4), (std::vector<double>{4, 1.5, 3, 1.5}));
}

TEST_F(Spearman, Cars) {
    runSpearman(rdata::kCarsSpeed, rdata::kCarsDist);
    // R: rs <- cor(cars$speed, cars$dist, method = "spearman"); rs * sqrt(49);
    // tanh(atanh(rs) +- 1.96 / sqrt(47))
    EXPECT_NEAR(RetR(), 0.83035683883299338, 1e-14);
    EXPECT_NEAR(Rett(), 5.8124978718309537, 1e-13);
    EXPECT_NEAR(RetRmax(), 0.90056098247190852, 1e-14);
    EXPECT_NEAR(RetRmin(), 0.71794409736460008, 1e-14);
    EXPECT_NEAR(base::state().regression.z, std::atanh(0.83035683883299338), 1e-13);
}

TEST_F(Spearman, PerfectOrdersKeepTheirSign) {
    const struct { std::vector<double> y; double r; } cases[] = {{{2, 4, 6, 8, 10}, 1.0}, {{10, 8, 6, 4, 2}, -1.0}};
    for (const auto& c : cases) {
        runSpearman({1, 2, 3, 4, 5}, c.y);
        EXPECT_EQ(RetR(), c.r);
        EXPECT_EQ(Rett(), 0);
        EXPECT_EQ(RetRmax(), c.r);
        EXPECT_EQ(RetRmin(), c.r);
        EXPECT_EQ(base::state().regression.z, 0);
    }
}

// A constant series has no rho (R: cor(rep(3, 5), 1:5, method = "spearman") is NA):
// after a study of rho = 1, the fields hold zeros, not the study before's.
TEST_F(Spearman, ConstantSeriesLeaveNothingOfTheStudyBefore) {
    const struct {
        const char* name;
        std::vector<double> x, y;
        double sxx;  // of the ranks of sample 1; Sxy0 is 45 (a constant series has ranks 3)
    } cases[] = {{"both constant", {3, 3, 3, 3, 3}, {7, 7, 7, 7, 7}, 0},
                 {"sample 0 constant", {3, 3, 3, 3, 3}, {1, 2, 3, 4, 5}, 10},
                 {"sample 1 constant", {1, 2, 3, 4, 5}, {7, 7, 7, 7, 7}, 0}};
    for (const auto& c : cases) {
        runSpearman({1, 2, 3, 4, 5}, {2, 4, 6, 8, 10});
        ASSERT_EQ(RetR(), 1.0);
        runSpearman(c.x, c.y);
        const base::RegressionResults& f = base::state().regression;
        EXPECT_EQ(RetR(), 0.0) << c.name;
        EXPECT_EQ(Rett(), 0.0) << c.name;
        EXPECT_EQ(RetRmax(), 0.0) << c.name;
        EXPECT_EQ(RetRmin(), 0.0) << c.name;
        EXPECT_EQ(f.z, 0.0) << c.name;
        EXPECT_EQ(f.Sxy, 0.0) << c.name;
        EXPECT_EQ(f.Sxx, c.sxx) << c.name;
        EXPECT_EQ(f.Sxy0, 45.0) << c.name;
    }
}

TEST_F(Spearman, OtherFieldsOfTheRecordAreKept) {
    base::state().regression.a = 3.5;
    base::state().regression.dw = 1.25;
    runSpearman(rdata::kCarsSpeed, rdata::kCarsDist);
    EXPECT_EQ(base::state().regression.a, 3.5);
    EXPECT_EQ(base::state().regression.dw, 1.25);
}

TEST_F(Spearman, CriticalValues) {
    EXPECT_EQ(RetRlim(1, 1), 5);
    EXPECT_EQ(RetRlim(1, 2), 1.0);
    EXPECT_EQ(RetRlim(1, 3), 0);
    EXPECT_EQ(RetRlim(6, 2), 0.65);
    EXPECT_EQ(RetRlim(6, 3), 0.79);
    EXPECT_EQ(RetRlim(0, 2), 0);
    EXPECT_EQ(RetRlim(7, 2), 0);
    EXPECT_EQ(RetRlim(3, 4), 0);
}

struct KendallRun {
    int32_t s, tx, ty;
    double tau;
};

// The host's Kendall sequence on X and Y.
KendallRun runKendall(const std::vector<double>& x, const std::vector<double>& y) {
    loadAll({x, y});
    const std::size_t n = x.size();
    std::vector<double> vx(n), rx(n), px(n), vy(n), ry(n), py(n);
    ClKen(vx.data(), rx.data(), px.data(), 0);
    ClKen(vy.data(), ry.data(), py.data(), 1);
    std::vector<double> rySorted = ry;
    EXPECT_EQ(Cl2Ken(vy.data(), ry.data(), px.data(), py.data()), static_cast<int32_t>(n));
    KendallRun k{};
    k.s = ClSKen(ry.data());
    k.tx = ClExKen(rx.data());
    k.ty = ClExKen(rySorted.data());
    k.tau = ClTKen(k.s, k.tx, k.ty);
    return k;
}

using Kendall = BaseTest;

TEST_F(Kendall, WorkedCase) {
    const KendallRun k = runKendall({1, 2, 3, 4}, {1, 3, 2, 4});
    EXPECT_EQ(k.s, 4);
    EXPECT_EQ(k.tx, 0);
    EXPECT_EQ(k.ty, 0);
    EXPECT_DOUBLE_EQ(k.tau, 4.0 / 6);
    EXPECT_EQ(RetpK(4), 0.167);
}

// Pairs tied in X count 0 in S: then tau-b is R's, whatever the row order.
TEST_F(Kendall, CarsWithTiesInBothSeries) {
    const KendallRun k = runKendall(rdata::kCarsSpeed, rdata::kCarsDist);
    // R: table(cars$speed), table(cars$dist): 56 and 20 tied pairs;
    // cor(cars$speed, cars$dist, method = "kendall")
    EXPECT_EQ(k.s, 794);
    EXPECT_EQ(k.tx, 56);
    EXPECT_EQ(k.ty, 20);
    EXPECT_NEAR(k.tau, 0.66899014998587514, 1e-14);
    // R: tau / sqrt(2 * (2 * 50 + 5) / (9 * 50 * 49))
    EXPECT_NEAR(RetZK(k.tau), 6.8551091298171887, 1e-13);
    std::vector<double> reversedX(rdata::kCarsSpeed.rbegin(), rdata::kCarsSpeed.rend());
    std::vector<double> reversedY(rdata::kCarsDist.rbegin(), rdata::kCarsDist.rend());
    EXPECT_EQ(runKendall(reversedX, reversedY).s, 794);
}

TEST_F(Kendall, WithoutAnOrderingRankingEveryPairCounts) {
    runKendall(rdata::kCarsSpeed, rdata::kCarsDist);
    std::vector<double> vy(50), ry(50), py(50), vx(50), rx(50), px(50);
    ClKen(vx.data(), rx.data(), px.data(), 0);
    ClKen(vy.data(), ry.data(), py.data(), 1);
    Cl2Ken(vy.data(), ry.data(), px.data(), py.data());
    base::state().rank.orderingRanks.clear();
    EXPECT_EQ(ClSKen(ry.data()), 849);
}

// The merge count equals the count over every pair, ties in X counting 0, on random
// data with many ties.
TEST_F(Kendall, MergeCountMatchesThePlainCount) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> small(0, 6);
    for (int trial = 0; trial < 20; ++trial) {
        const std::size_t n = 5 + static_cast<std::size_t>(trial) * 7;
        std::vector<double> x(n), y(n);
        for (std::size_t i = 0; i < n; ++i) {
            x[i] = small(rng);
            y[i] = small(rng);
        }
        int64_t plain = 0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                if (x[i] != x[j]) plain += ((x[j] > x[i]) == (y[j] > y[i]) ? 1 : -1) * (y[i] != y[j] ? 1 : 0);
        EXPECT_EQ(runKendall(x, y).s, plain) << "n = " << n;
    }
}

// Series for the rankings and the score, each on both sides of the run index's rule
// (at most one run in four entries): ties of a rounded normal, a few values, one value,
// continuous values, zeros of both signs, a skewed series whose runs crowd one cell,
// and a span that overflows a double.
std::vector<std::vector<double>> rankingSeries() {
    std::mt19937 rng(11);
    std::normal_distribution<double> normal;
    std::vector<std::vector<double>> series;
    for (const std::size_t n : {std::size_t{40}, std::size_t{1500}}) {
        std::vector<double> rounded(n), few(n), same(n, 2.5), continuous(n), zeros(n), skewed(n), huge(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double z = normal(rng);
            rounded[i] = std::round(z * 10) / 10;
            few[i] = static_cast<double>(static_cast<int>(i * 7 % 5) - 2);
            continuous[i] = z;
            zeros[i] = i % 3 == 0 ? -0.0 : (i % 3 == 1 ? 0.0 : std::round(z));
            skewed[i] = std::round(std::exp(2 * std::fabs(z))) + (i % 4 == 0 ? 1e6 : 0);
            huge[i] = (i % 5 == 0 ? -1e308 : 1e308) / 8 * std::round(std::fabs(z) + 1);
        }
        for (auto* v : {&rounded, &few, &same, &continuous, &zeros, &skewed, &huge}) series.push_back(*v);
    }
    return series;
}

// The plain stable order: -0.0 before +0.0, equal values in their order of entry.
std::vector<std::size_t> plainOrder(const std::vector<double>& v) {
    std::vector<std::size_t> order(v.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return v[a] < v[b] || (v[a] == v[b] && std::signbit(v[a]) && !std::signbit(v[b]));
    });
    return order;
}

// The plain mid-rank of every entry: those below it, plus the mean place among its equals.
std::vector<double> plainRanks(const std::vector<double>& v) {
    std::vector<double> ranks(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        double below = 0, equal = 0;
        for (double w : v) {
            below += w < v[i] ? 1 : 0;
            equal += w == v[i] ? 1 : 0;
        }
        ranks[i] = below + (equal + 1) / 2;
    }
    return ranks;
}

TEST_F(Spearman, RanksMatchThePlainCount) {
    for (const auto& x : rankingSeries()) {
        loadAll({x});
        std::vector<double> r(x.size());
        CCtRCS(r.data(), 0);
        EXPECT_EQ(r, plainRanks(x)) << "n = " << x.size() << ", x[1] = " << x[1];
    }
}

TEST_F(Kendall, RankingMatchesThePlainStableSort) {
    for (const auto& x : rankingSeries()) {
        loadAll({x});
        const std::size_t n = x.size();
        std::vector<double> v(n), r(n), p(n);
        ClKen(v.data(), r.data(), p.data(), 0);
        const std::vector<std::size_t> order = plainOrder(x);
        std::vector<double> values(n), positions(n), ranks(n);
        const std::vector<double> entryRanks = plainRanks(x);
        for (std::size_t k = 0; k < n; ++k) {
            values[k] = x[order[k]];
            positions[k] = static_cast<double>(order[k]) + 1;
            ranks[k] = entryRanks[order[k]];
        }
        EXPECT_EQ(p, positions) << "n = " << n << ", x[1] = " << x[1];
        EXPECT_EQ(r, ranks) << "n = " << n << ", x[1] = " << x[1];
        for (std::size_t k = 0; k < n; ++k) ASSERT_EQ(std::signbit(v[k]), std::signbit(values[k])) << k;
        EXPECT_EQ(v, values);
    }
}

// Both ways of scoring (counting over few distinct values, merging over many) equal the
// count over every pair, with and without the ordering ranking, on every pairing of
// the series above.
TEST_F(Kendall, ScoreMatchesThePlainCountOnEverySeries) {
    const auto series = rankingSeries();
    for (std::size_t a = 0; a < series.size(); ++a)
        for (std::size_t b = 0; b < series.size(); ++b) {
            const auto &x = series[a], &y = series[b];
            if (x.size() != y.size()) continue;
            const std::size_t n = x.size();
            int64_t plain = 0, everyPair = 0;
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 1; j < n; ++j) {
                    const int sx = (x[j] > x[i]) - (x[j] < x[i]), sy = (y[j] > y[i]) - (y[j] < y[i]);
                    plain += sx * sy;
                }
            const KendallRun k = runKendall(x, y);
            EXPECT_EQ(k.s, plain) << "series " << a << " and " << b;
            // Without the ordering ranking every pair counts, in X's sorted order.
            std::vector<double> vx(n), rx(n), px(n), vy(n), ry(n), py(n);
            ClKen(vx.data(), rx.data(), px.data(), 0);
            ClKen(vy.data(), ry.data(), py.data(), 1);
            Cl2Ken(vy.data(), ry.data(), px.data(), py.data());
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 1; j < n; ++j) everyPair += (ry[j] > ry[i]) - (ry[j] < ry[i]);
            base::state().rank.orderingRanks.clear();
            EXPECT_EQ(ClSKen(ry.data()), everyPair) << "series " << a << " and " << b;
        }
}

// Ranks that are not halves of whole numbers are counted as doubles, with the same S.
TEST_F(Kendall, ScoreOfAnyValues) {
    loadAll({{1, 2, 3, 4, 5}});
    const double spread[] = {0.1, 0.4, 0.3, 0.2, 0.3};
    const double halves[] = {1, 4, 3, 2, 3};
    // From 0.1: + + + +; from 0.4: - - -; from 0.3: - and 0; from 0.2: +. S = 5 - 4 = 1.
    EXPECT_EQ(ClSKen(spread), 1);
    EXPECT_EQ(ClSKen(halves), 1);
}

TEST_F(Kendall, TiedPairsAndTables) {
    loadAll({{1, 2, 3, 4, 5}});
    const double runs[] = {1, 3, 3, 3, 5};
    EXPECT_EQ(ClExKen(runs), 3);
    loadAll({{1, 2, 3, 4}});
    const struct { int32_t s; double p; } four[] = {{0, 0.625}, {2, 0.375}, {4, 0.167}, {6, 0.042}, {1, 0}, {8, 0}, {-2, 0}};
    for (const auto& c : four) EXPECT_EQ(RetpK(c.s), c.p) << c.s;
    const struct { std::size_t n; int32_t s; double p; } tails[] = {
        {5, 10, 0.0083}, {6, 1, 0.5}, {6, 15, 0.0014}, {7, 21, 0.0002}, {8, 28, 2.5e-5}, {9, 36, 2.8e-6},
        {10, 1, 0.5}, {10, 45, 2.8e-7}, {11, 1, 0}, {3, 1, 0}};
    for (const auto& c : tails) {
        loadAll({std::vector<double>(c.n, 1.0)});
        EXPECT_EQ(RetpK(c.s), c.p) << c.n << " " << c.s;
    }
}

TEST_F(Kendall, AlignFollowsTheKeyOrder) {
    loadAll({{1, 2, 3}});
    double a[] = {10, 20, 30}, b[] = {1, 2, 3}, keys[] = {1, 2, 3};
    const double order[] = {3, 1, 2};
    EXPECT_EQ(Cl2Ken(a, b, order, keys), 3);
    EXPECT_EQ(std::vector<double>(a, a + 3), (std::vector<double>{30, 10, 20}));
    EXPECT_EQ(std::vector<double>(b, b + 3), (std::vector<double>{3, 1, 2}));
    EXPECT_EQ(std::vector<double>(keys, keys + 3), (std::vector<double>{3, 1, 2}));
    const double repeated[] = {1, 1, 2};
    EXPECT_EQ(Cl2Ken(a, b, repeated, keys), 0);
    EXPECT_EQ(std::vector<double>(a, a + 3), (std::vector<double>{30, 10, 20}));
}

TEST_F(Kendall, PairsBeyondTheInterfaceAreRefused) {
    std::vector<double> x(65537);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i % 1000);
    loadAll({x, x});
    std::vector<double> v(x.size(), -1), r(x.size(), -1), p(x.size(), -1);
    ClKen(v.data(), r.data(), p.data(), 0);
    EXPECT_EQ(v[0], -1);
    EXPECT_EQ(ClSKen(x.data()), 0);
    EXPECT_EQ(ClExKen(x.data()), 0);
    EXPECT_EQ(ClTKen(1, 0, 0), 0);
    EXPECT_EQ(RetZK(0.5), 0);
    // At the limit the tied pairs still fit: 65,536 equal values make 2,147,450,880.
    x.pop_back();
    std::fill(x.begin(), x.end(), 1.0);
    loadAll({x, x});
    EXPECT_EQ(ClExKen(x.data()), 2147450880);
    EXPECT_EQ(ClTKen(0, 2147450880, 0), 0);  // no untied pair in X
}

}  // namespace
