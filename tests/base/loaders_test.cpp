// The chains, the cursors and the refusal of calls outside the host's limits.
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "fixture.h"

using Loaders = BaseTest;

// The second argument of load chooses between replacing and appending: 0, the default, starts a
// new chain, while a non-zero value, even the negative -5 here, appends. It is not a position, so
// the third series gets index 2 because it was loaded third, and RetM(2) gives (100 + 200 + 300 +
// 400) / 4 = 250.
TEST_F(Loaders, SeriesTakeTheirIndicesInLoadingOrderAndAResetDropsTheRest) {
    EXPECT_EQ(load({1, 2, 3}), 3);
    EXPECT_EQ(load({10, 20}, 1), 2);
    EXPECT_EQ(load({100, 200, 300, 400}, -5), 4);
    EXPECT_DOUBLE_EQ(RetM(0), 2);
    EXPECT_DOUBLE_EQ(RetM(1), 15);
    EXPECT_DOUBLE_EQ(RetM(2), 250);

    // Loading at 0 drops the three earlier series, so index 1 lies past the chain and RetM answers
    // 0 instead of the old mean 15.
    load({7});
    EXPECT_EQ(chainLength(), 1u);
    EXPECT_DOUBLE_EQ(RetM(0), 7);
    EXPECT_DOUBLE_EQ(RetM(1), 0) << "the old series 1 must not be reachable";
}

// Accessors move the shared cursor to the record they read, so an index has to be resolved from
// the head whatever the last call left behind. The chain here is {1, 2}, {3, 4}, {5, 6}, {7, 8}:
// RetQ25(3) parks the cursor on the last record, and RetM(-4) must still come back to the head,
// whose mean is 1.5.
TEST_F(Loaders, CursorFollowsWalksAndLoadersPutItBackOnTheHead) {
    load({1, 2});
    load({3, 4}, 1);
    load({5, 6}, 1);
    RetSd(2);
    EXPECT_EQ(sampleCursor(), 2u);
    load({7, 8}, 1);
    EXPECT_EQ(sampleCursor(), 0u) << "an append leaves the cursor on the head";
    RetQ25(3);
    EXPECT_EQ(sampleCursor(), 3u);
    EXPECT_DOUBLE_EQ(RetM(-4), 1.5) << "a negative index reads the head";
    EXPECT_EQ(sampleCursor(), 0u);
}

TEST_F(Loaders, RegLogLoaderLeavesTheSameStateAsThePlainOne) {
    const double v[] = {4, 8, 15, 16, 23, 42};
    int32_t flag = 1;
    InitData(v, 6, 0, &flag);
    const base::BaseState plain = base::state();
    // Both loaders must start from the same empty state, otherwise the comparison would also
    // measure what the first load left.
    base::resetState();
    EXPECT_EQ(InitData_RegLog(v, 6, 0, &flag), 6);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(base::state() == plain);
}

TEST_F(Loaders, LoadersCopyAndLeaveTheHostArrayUntouched) {
    double v[] = {3, 1, 2};
    load({v, v + 3});
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], 1);
    v[0] = 99;
    EXPECT_EQ(base::state().samples.head().entered, (std::vector<double>{3, 1, 2}));
    const core::Sample& head = base::state().samples.head();
    // Each record keeps the loading order and gives the ascending one separately: entered stays 3,
    // 1, 2 while ascending() yields 1, 2, 3.
    const std::span<const double> sorted = head.ascending();
    EXPECT_EQ(std::vector<double>(sorted.begin(), sorted.end()), (std::vector<double>{1, 2, 3}));
}

TEST_F(Loaders, QualitativeTablesAndTheTableCursor) {
    int32_t flag = 9;
    EXPECT_EQ(InitDataQ(3, 2, 0, &flag), 3);
    EXPECT_EQ(flag, 0);
    // Three appends after the head give tables 0 to 3, which makes index 3 below the last valid
    // one.
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(InitDataQ_RegLog(2, 2, 1, &flag), 2);
    auto& tables = base::state().tables;
    tables.cursor = 2;
    // The arguments are the label, its slot and the table index. InitTabQ answers 0 on success as
    // well as on refusal, so only reading the label back proves that it was stored.
    EXPECT_EQ(InitTabQ("homme", 1, 3), 0);
    EXPECT_STREQ(tables.records[3].labels[1].data(), "homme");
    EXPECT_EQ(tables.cursor, 0u) << "InitTabQ puts the table cursor back on the head";
    EXPECT_EQ(InitTabQ("femme", 0, 0), 0);
    EXPECT_STREQ(tables.records[0].labels[0].data(), "femme");
    EXPECT_EQ(tables.records[0].total, 0);

    // A third argument of 0 replaces the whole chain, here four tables by one.
    InitDataQ(1, 1, 0, &flag);
    EXPECT_EQ(tables.size(), 1u);
}

// Lists follow the same rules as tables: 0 starts the chain, 1 appends, and a negative index reads
// the head. Slot 2 is the last of the three in list 1.
TEST_F(Loaders, ModalityListsAndTheirCursor) {
    InitMod(2, 0);
    InitMod(3, 1);
    auto& lists = base::state().modalityLists;
    lists.cursor = 1;
    EXPECT_EQ(InitTabMod("bleu", 2, 1), 0);
    EXPECT_STREQ(lists.records[1].labels[2].data(), "bleu");
    EXPECT_EQ(lists.cursor, 0u);
    EXPECT_EQ(InitTabMod("rouge", 0, -3), 0);
    EXPECT_STREQ(lists.records[0].labels[0].data(), "rouge");
}

TEST_F(Loaders, ALabelLongerThan49BytesIsCutTo49) {
    int32_t flag;
    InitDataQ(1, 1, 0, &flag);
    const std::string longLabel(80, 'x');
    InitTabQ(longLabel.c_str(), 0, 0);
    // The label is read as a C string, so equality with 49 characters also shows that a
    // terminating zero follows the cut.
    EXPECT_EQ(std::string(base::state().tables.head().labels[0].data()), std::string(49, 'x'));
}

// Each call loads a single value as a record of its own. The first, with 0, replaces the
// three-value series, and the second, with 1, appends, hence two records with n = 1.
TEST_F(Loaders, TwoWayCellsKeepOnlyTheirEnteredValue) {
    load({5, 6, 7});
    const double a = 2.5, b = 4.0;
    InitDataA2NoRep(&a, 0);
    InitDataA2NoRep(&b, 1);
    auto& chain = base::state().samples;
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain.records[0].n, 1);
    EXPECT_EQ(chain.records[0].entered, std::vector<double>{2.5});
    EXPECT_EQ(chain.records[1].entered, std::vector<double>{4.0});
    EXPECT_TRUE(chain.records[1].sorted.empty());
    // Histograms refuse a record that has no sorted values.
    double bounds[4] = {-1, -1, -1, -1};
    // The -1 fill is a sentinel: finding it unchanged after the call shows that the first bound
    // was not written.
    int32_t counts[4] = {-1, -1, -1, -1};
    CalculSDBOEO(bounds, counts, 1);
    EXPECT_EQ(bounds[0], -1);
}

// Every class of call outside the host's limits changes nothing and answers 0.
namespace {
// The lambdas in the table below capture nothing, so the arguments they share live at namespace
// scope.
const double kValues[] = {1, 2, 3};
double gBounds[64];
int32_t gCounts[64];
int32_t gFlag;
// The NaN sits between finite values, so a check of the first or last value alone would miss it.
const double kNonFinite[] = {1, kNan, 3};
const double kInfinite[] = {1, kInf};

// The indices are chosen against the state that the test below builds: two series, one table with
// two label slots and one list with three. Slot 2 of the table, slot 3 of the list and series 2
// are therefore each the first one out of range. Calls whose lambda ends in its own return 0 are
// judged by the state comparison alone. Changing the set-up can turn a refused call into an
// accepted one.
const RefusedCall<int32_t> kRefused[] = {
    {"InitData with n = 0", [] { return InitData(kValues, 0, 0, &gFlag); }},
    {"InitData with a negative n", [] { return InitData(kValues, -3, 1, &gFlag); }},
    {"InitData with a null array", [] { return InitData(nullptr, 3, 0, &gFlag); }},
    {"InitData with a null out-flag", [] { return InitData(kValues, 3, 0, nullptr); }},
    {"InitData with a NaN", [] { return InitData(kNonFinite, 3, 0, &gFlag); }},
    {"InitData with an infinity", [] { return InitData_RegLog(kInfinite, 2, 1, &gFlag); }},
    {"InitDataQ with nObs = 0", [] { return InitDataQ(0, 2, 0, &gFlag); }},
    {"InitDataQ with m < 0", [] { return InitDataQ(2, -1, 0, &gFlag); }},
    {"InitDataQ_RegLog with a null out-flag", [] { return InitDataQ_RegLog(2, 2, 0, nullptr); }},
    {"InitDataQ with more observations than a sheet has rows", [] { return InitDataQ(1048577, 2, 1, &gFlag); }},
    {"InitMod with m = 0", [] { return InitMod(0, 0); }},
    {"InitMod with more modalities than a sheet has rows", [] { return InitMod(INT32_MAX, 1); }},
    {"InitTabQ past the slots", [] { return int32_t{InitTabQ("a", 2, 0)}; }},
    {"InitTabQ with a negative slot", [] { return int32_t{InitTabQ("a", -1, 0)}; }},
    {"InitTabQ past the chain", [] { return int32_t{InitTabQ("a", 0, 5)}; }},
    {"InitTabQ with a null label", [] { return int32_t{InitTabQ(nullptr, 0, 0)}; }},
    {"InitTabMod past the slots", [] { return int32_t{InitTabMod("a", 3, 0)}; }},
    {"InitTabMod past the chain", [] { return int32_t{InitTabMod("a", 0, 2)}; }},
    {"InitTabMod with a null label", [] { return int32_t{InitTabMod(nullptr, 0, 0)}; }},
    {"InitDataA2NoRep with a null value", [] { return InitDataA2NoRep(nullptr, 0); }},
    {"InitDataA2NoRep with a NaN", [] { return InitDataA2NoRep(&kNan, 1); }},
    {"an accessor past the chain", [] { return static_cast<int32_t>(RetM(2) + RetK(7)); }},
    {"CalculSDBOEO past the chain", [] { CalculSDBOEO(gBounds, gCounts, 2); return 0; }},
    {"CalculSDBOEO with null arrays", [] { CalculSDBOEO(nullptr, nullptr, 0); return 0; }},
    {"CalculSDBOEObis with k = 0", [] { CalculSDBOEObis(gBounds, gCounts, 1.0, 0); return 0; }},
    {"CalculSDBOEObis with more classes than a sheet has rows", [] { CalculSDBOEObis(gBounds, gCounts, 1.0, INT32_MAX); return 0; }},
    {"CalculSDBOEObis with a NaN width", [] { CalculSDBOEObis(gBounds, gCounts, kNan, 4); return 0; }},
    {"CalculSDBOEObis with null arrays", [] { CalculSDBOEObis(nullptr, gCounts, 1.0, 4); return 0; }},
    {"CalculSDBOEOter with fewer counts than classes", [] { CalculSDBOEOter(gBounds, gBounds, gCounts, 0); return 0; }},
    {"CalculSDBOEOter with null arrays", [] { CalculSDBOEOter(nullptr, gBounds, gCounts, 0); return 0; }},
};

// A snapshot of everything a refused call could change.
}  // namespace

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one BaseTest already has.
class Refused : public BaseTest, public ::testing::WithParamInterface<RefusedCall<int32_t>> {};

TEST_P(Refused, ChangesNothingAndAnswersZero) {
    load({4, 9, 1, 7});
    load({2, 2}, 1);
    int32_t flag;
    InitDataQ(2, 2, 0, &flag);
    InitTabQ("oui", 0, 0);
    InitMod(3, 0);
    InitTabMod("non", 1, 0);
    // Called for its side effect: it walks the sample cursor to series 1.
    RetM(1);
    // Leave the cursors away from the head, so that a refused call moving them shows.
    base::state().tables.cursor = 1;
    base::state().modalityLists.cursor = 1;
    const base::BaseState before = base::state();
    // The out-flag is outside the state being compared, so a refused loader may still clear it.
    gFlag = 5;
    EXPECT_EQ(GetParam().call(), 0);
    EXPECT_TRUE(base::state() == before);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheLimits, Refused, ::testing::ValuesIn(kRefused), CaseName());

// The counts -1 and 0 are refused, 1 and 3 accepted. The flag is set to 42 again before the second
// loader, so a zero left by the first cannot satisfy its check.
TEST_F(Loaders, TheOutFlagIsZeroAfterEveryLoaderCallEvenARefusedOne) {
    for (int32_t n : {-1, 0, 1, 3}) {
        int32_t flag = 42;
        InitData(kValues, n, 0, &flag);
        EXPECT_EQ(flag, 0) << n;
        flag = 42;
        InitDataQ(n, 2, 1, &flag);
        EXPECT_EQ(flag, 0) << n;
    }
}

// A new head reuses the arrays of the head it replaces, and a later series the arrays of
// the records a reset dropped; each record must be the one a fresh load makes, whatever
// the arrays held before (longer, shorter, tied, signed zeros).
TEST_F(BaseTest, ANewHeadIsTheRecordAFreshLoadMakes) {
    std::mt19937_64 rng(11);
    std::normal_distribution<double> normal(0, 1);
    std::vector<std::vector<double>> series;
    for (std::size_t n : {100000u, 70000u, 3u, 200000u, 1u}) {
        std::vector<double> v(n);
        // Multiples of 0.25 produce many ties, and both zeros occur: index 0 gives -0.0, index 7
        // gives 0.0, and index 35 gives -0.0 because the test for 5 comes first.
        for (std::size_t i = 0; i < n; ++i) v[i] = i % 5 == 0 ? -0.0 : i % 7 == 0 ? 0.0 : std::round(normal(rng) * 8) / 4;
        series.push_back(v);
    }
    for (std::size_t k = 0; k < series.size(); ++k) {
        base::resetState();
        load(series[k]);
        // A copy, not a reference, since the reset that follows empties the chain.
        const core::Sample fresh = base::state().samples.head();
        base::resetState();
        // The next series in the list is the head to be replaced, so reuse is tried both ways:
        // 70000 values go over 3, then 3 over 200000.
        load(series[(k + 1) % series.size()]);
        load({1, 2}, 1);
        load(series[k]);
        const core::Sample& reused = base::state().samples.head();
        EXPECT_TRUE(reused.sorted.empty() && fresh.sorted.empty()) << k;
        EXPECT_TRUE(reused == fresh) << k;
        // The sorted copy that a computation builds in the reused arrays is the fresh one.
        const core::Sample reusedCopy = reused, freshCopy = fresh;
        const std::span<const double> reusedOrder = reusedCopy.ascending(), freshOrder = freshCopy.ascending();
        ASSERT_EQ(reusedOrder.size(), freshOrder.size());
        // Bytes are compared because -0.0 == 0.0 holds for doubles; a different order among the
        // signed zeros would pass an ordinary comparison.
        EXPECT_EQ(std::memcmp(reusedOrder.data(), freshOrder.data(), freshOrder.size() * sizeof(double)), 0);
        EXPECT_EQ(chainLength(), 1u);

        load(series[(k + 2) % series.size()], 1);
        load(series[(k + 3) % series.size()], 1);
        // This reset drops three records, whose arrays the next two appends may take over.
        load({5, 6, 7});
        load(series[k], 1);
        load(series[k], 1);
        ASSERT_EQ(chainLength(), 3u);
        EXPECT_TRUE(base::state().samples.records[1] == fresh) << k;
        EXPECT_TRUE(base::state().samples.records[2] == fresh) << k;
    }
}

// A small analysis after a large one keeps no array of the large one: the head's and the
// spare arrays too long for the new series are released as it loads, not reused.
TEST_F(BaseTest, ASmallSeriesAfterALargeOneReleasesTheLargeArrays) {
    std::vector<double> large(1 << 20);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<double>(i % 1000) / 8;
    const std::vector<double> small = {3, 1, 2};
    load(large);
    load(large, 1);
    std::vector<double> F(large.size()), Z(large.size());
    load(large);  // Kolmogorov-Smirnov's reading of the head builds its sorted copy
    load(large, 1);
    ASSERT_EQ(CalFR(F.data(), Z.data(), 0, 1, 0), static_cast<int32_t>(large.size()));
    ASSERT_EQ(base::state().samples.head().sorted.size(), large.size());
    // Without large arrays in place beforehand, the capacity checks below would pass without
    // showing any release.
    for (const auto& s : base::state().samples.records) ASSERT_GE(s.entered.capacity(), large.size());
    load(small);
    load(small, 1);
    for (const auto& s : base::state().samples.records) {
        // Capacity may exceed the three values held, so the bound leaves room while staying far
        // below the 1048576 of the large series.
        EXPECT_LT(s.entered.capacity(), std::size_t{1024});
        EXPECT_LT(s.sorted.capacity(), std::size_t{1024});
    }
    // Capacities are summed rather than entries counted, as an empty array that holds no memory is
    // allowed to remain.
    std::size_t kept = 0;
    for (const auto& array : base::state().spare.arrays) kept += array.capacity();
    EXPECT_EQ(kept, 0u) << "the spare arrays of the large series";
    // Series of a like size still reuse what the state holds.
    load(large);
    load(large, 1);
    // The address is kept only to be compared: the same one after the reload means the head's
    // buffer was reused.
    const double* head = base::state().samples.head().entered.data();
    load(large);
    EXPECT_EQ(base::state().samples.head().entered.data(), head);
}
