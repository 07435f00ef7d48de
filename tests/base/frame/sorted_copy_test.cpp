// A loaded series keeps no sorted copy until a computation needs the whole order.
// Whatever reads the series must give the same bits whether the copy was built by an
// earlier call or not, so each reading is run after every other one, and after the
// copies were all built at once, and compared with the same reading on a fresh load.
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "../fixture.h"

namespace {

constexpr int32_t kN = 24;

// x has few distinct values and signed zeros (the rank tests then take their runs from
// the sorted copy), y is continuous, and the third series is x - y.
std::vector<std::vector<double>> series() {
    std::mt19937_64 rng(26);
    std::normal_distribution<double> normal(0, 1);
    std::vector<double> x(kN), y(kN), d(kN);
    for (int32_t i = 0; i < kN; ++i) {
        x[static_cast<std::size_t>(i)] = i % 6 == 0 ? -0.0 : i % 5 == 0 ? 0.0 : std::round(normal(rng)) * 1.5;
        y[static_cast<std::size_t>(i)] = normal(rng) * 3 + 0.25;
        d[static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(i)] - y[static_cast<std::size_t>(i)];
    }
    return {x, y, d};
}

void loadSeries() {
    const auto all = series();
    for (std::size_t k = 0; k < all.size(); ++k) {
        int32_t flag = 7;
        ASSERT_EQ(InitData(all[k].data(), kN, k == 0 ? 0 : 1, &flag), kN);
    }
}

// One reading: the figures and arrays it gives, as doubles.
struct Reading {
    const char* name;
    std::function<std::vector<double>()> read;
};

std::vector<double> arrays(std::initializer_list<const std::vector<double>*> parts) {
    std::vector<double> all;
    for (const auto* p : parts) all.insert(all.end(), p->begin(), p->end());
    return all;
}

const std::vector<Reading>& readings() {
    static const std::vector<Reading> table = {
        {"accessors",
         [] {
             std::vector<double> v;
             for (int32_t i = 0; i < 3; ++i)
                 for (double f : {RetM(i), RetVar(i), RetSd(i), RetCV(i), RetSEM(i), RetMed(i), RetQ25(i), RetQ75(i),
                                  RetMin(i), RetMax(i), RetPas(i), static_cast<double>(RetK(i))})
                     v.push_back(f);
             return v;
         }},
        {"CalculSDBOEO",
         [] {
             std::vector<double> bounds(static_cast<std::size_t>(RetK(1)));
             std::vector<int32_t> counts(bounds.size());
             CalculSDBOEO(bounds.data(), counts.data(), 1);
             bounds.insert(bounds.end(), counts.begin(), counts.end());
             bounds.push_back(RetAsy(1));
             bounds.push_back(RetAp(1));
             return bounds;
         }},
        {"CalculSDBOEObis",
         [] {
             std::vector<double> bounds(5);
             std::vector<int32_t> counts(5);
             CalculSDBOEObis(bounds.data(), counts.data(), 0.75, 5);
             bounds.insert(bounds.end(), counts.begin(), counts.end());
             bounds.push_back(RetAsy(0));
             return bounds;
         }},
        {"CalW",
         [] {
             std::vector<double> d(kN / 2), a(kN / 2);
             const double w = CalW(d.data(), a.data(), kN / 2, 1);
             auto v = arrays({&d, &a});
             v.push_back(w);
             return v;
         }},
        {"CalFR",
         [] {
             std::vector<double> F(kN), Z(kN);
             const int32_t n = CalFR(F.data(), Z.data(), 0, 1, 0);
             auto v = arrays({&F, &Z});
             v.push_back(n);
             return v;
         }},
        {"ClData",
         [] {
             std::vector<double> values = series()[1];
             ClData(values.data(), 1, 1);
             return values;
         }},
        {"ClDix",
         [] {
             double suspect = 0;
             const double r = ClDix(&suspect);
             return std::vector<double>{r, suspect};
         }},
        {"CCtRCS",
         [] {
             std::vector<double> r0(kN), r1(kN);
             CCtRCS(r0.data(), 0);
             CCtRCS(r1.data(), 1);
             return arrays({&r0, &r1});
         }},
        {"ClKen",
         [] {
             std::vector<double> v0(kN), r0(kN), p0(kN), v1(kN), r1(kN), p1(kN);
             ClKen(v0.data(), r0.data(), p0.data(), 0);
             ClKen(v1.data(), r1.data(), p1.data(), 1);
             return arrays({&v0, &r0, &p0, &v1, &r1, &p1});
         }},
        {"MannWhitney",
         [] {
             const double tied = ClNMW();
             std::vector<double> values(2 * kN), ranks(2 * kN), groups(2 * kN);
             CCtMW(values.data(), ranks.data(), groups.data());
             ClUMW(ranks.data(), groups.data());
             auto v = arrays({&values, &ranks, &groups});
             v.push_back(tied);
             v.push_back(RetUa());
             v.push_back(RetUb());
             return v;
         }},
        {"CCtKW",
         [] {
             std::vector<double> values(2 * kN), ranks(2 * kN), groups(2 * kN);
             CCtKW(values.data(), ranks.data(), groups.data(), 2);
             return arrays({&values, &ranks, &groups});
         }},
        {"outliers",
         [] {
             std::vector<double> v;
             for (int32_t mode : {0, 1})  // set 1: the series by its place in the chain
                 for (double f : {RetMaxOutUp(0.5, 1, mode, 1), RetMinOutLo(0.5, 1, mode, 1),
                                  static_cast<double>(RetNExtUp(0.5, 1, mode, 1))})
                     v.push_back(f);
             return v;
         }},
        {"CCtW",  // last among the readings of x - y, as it replaces that record
         [] {
             std::vector<double> absDiffs(kN), ranks(kN), signs(kN);
             const int32_t m = CCtW(absDiffs.data(), ranks.data(), signs.data());
             ClWW(ranks.data(), signs.data());
             auto v = arrays({&absDiffs, &ranks, &signs});
             for (double f : {static_cast<double>(m), RetWRgP(), RetWRgN(), RetWRgD()}) v.push_back(f);
             return v;
         }},
    };
    return table;
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

std::vector<double> onAFreshLoad(const Reading& r) {
    base::resetState();
    loadSeries();
    return r.read();
}

}  // namespace

TEST_F(BaseTest, LoadingLeavesTheSortedCopyToTheFirstCallThatNeedsIt) {
    loadSeries();
    for (const auto& s : base::state().samples.records) EXPECT_TRUE(s.sorted.empty());
    EXPECT_NE(RetMed(0), 0.5);  // the order statistics come without the copy
    EXPECT_TRUE(base::state().samples.records[0].sorted.empty());
    std::vector<double> d(kN / 2), a(kN / 2);
    CalW(d.data(), a.data(), kN / 2, 1);
    EXPECT_EQ(base::state().samples.records[1].sorted.size(), static_cast<std::size_t>(kN));
}

TEST_F(BaseTest, EveryReadingGivesTheSameBitsAfterEveryOther) {
    const auto& table = readings();
    for (const Reading& second : table) {
        const std::vector<double> fresh = onAFreshLoad(second);
        ASSERT_FALSE(fresh.empty()) << second.name;
        for (const Reading& first : table) {
            base::resetState();
            loadSeries();
            first.read();
            EXPECT_TRUE(sameBits(second.read(), fresh)) << first.name << " then " << second.name;
        }
        base::resetState();
        loadSeries();
        for (const auto& s : base::state().samples.records) (void)s.ascending();
        EXPECT_TRUE(sameBits(second.read(), fresh)) << "every copy built, then " << second.name;
    }
}

// Every reading in one sequence, forwards and backwards, each compared with itself on a
// fresh load: the copies built along the way serve every later reading alike.
TEST_F(BaseTest, EveryReadingInOneSequenceEitherWay) {
    const auto& table = readings();
    std::vector<std::vector<double>> fresh;
    for (const Reading& r : table) fresh.push_back(onAFreshLoad(r));
    for (bool backwards : {false, true}) {
        base::resetState();
        loadSeries();
        for (std::size_t k = 0; k < table.size(); ++k) {
            // CCtW replaces x - y, so it stays last either way.
            const std::size_t at = backwards && k + 1 < table.size() ? table.size() - 2 - k : k;
            EXPECT_TRUE(sameBits(table[at].read(), fresh[at])) << table[at].name << (backwards ? " backwards" : "");
        }
    }
}
