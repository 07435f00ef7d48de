// Every class of qualitative call outside the host's limits changes nothing, writes
// no host array and answers 0.

#include "tables.h"

namespace {

// The state a call is refused in, built from a valid one: tables A (3 labels) and B
// (2 labels) of two modality slots and a list of two modalities.
enum class Start { kValid, kOneTable, kNoList, kListLongerThanTables, kShortTableB, kShortTableAfterB, kFullTotal };

// One row of the table. The lambda must capture nothing, because only then does it convert to a
// plain function pointer. Integer answers widen to double without loss, and a call that returns
// nothing is wrapped to give 0.0, so for those rows the check rests on the snapshot alone.
struct RefusedCallFrom {
    const char* name;
    Start start;
    double (*call)();
};

// Shown by name in test listings.
inline void PrintTo(const RefusedCallFrom& c, std::ostream* os) { *os << c.name; }

// Host arrays at namespace scope, since lambdas without captures can reach only static storage. In
// the CalEOQ calls rows 0 and 1 take the counts of the two tables and row 2 the totals.
int32_t gInts[3][8];
double gDoubles[2][8];
const int32_t kCounts[] = {3, 4, 5};
// The -1 stands at index 1, within the first two entries, because the list of the starting state
// has only two modalities.
const int32_t kNegative[] = {3, -1, 5};
// Passed as both tables, so column 0 would total 2 x 2147483647 = 4294967294, while each count
// alone still fits.
const int32_t kLargest[] = {INT32_MAX, 1, 1};

// A row should break one limit and keep every other argument acceptable, otherwise it no longer
// shows which limit refused the call. Rows with Start::kValid put the departure in the arguments,
// the others put it in the state.
const RefusedCallFrom kRefused[] = {
    {"CalEOQ with a null count array", Start::kValid, [] { return double(CalEOQ(gInts[0], nullptr, gInts[2])); }},
    {"CalEOQ with null totals", Start::kValid, [] { return double(CalEOQ(gInts[0], gInts[1], nullptr)); }},
    {"CalEOQ without table B", Start::kOneTable, [] { return double(CalEOQ(gInts[0], gInts[1], gInts[2])); }},
    {"CalEOQ without a modality list", Start::kNoList, [] { return double(CalEOQ(gInts[0], gInts[1], gInts[2])); }},
    {"CalEOQ with more modalities than the tables have slots", Start::kListLongerThanTables,
     [] { return double(CalEOQ(gInts[0], gInts[1], gInts[2])); }},
    {"CalEOQ with a running total that would pass INT32_MAX", Start::kFullTotal,
     [] { return double(CalEOQ(gInts[0], gInts[1], gInts[2])); }},
    {"CalEOQEff with a negative count", Start::kValid, [] { return double(CalEOQEff(kCounts, kNegative, gInts[2])); }},
    {"CalEOQEff with a column total above INT32_MAX", Start::kValid,
     [] { return double(CalEOQEff(kLargest, kLargest, gInts[2])); }},
    {"CalEOQEff with a null array", Start::kValid, [] { return double(CalEOQEff(nullptr, kCounts, gInts[2])); }},
    {"CalEOQEff without table B", Start::kOneTable, [] { return double(CalEOQEff(kCounts, kCounts, gInts[2])); }},
    {"CalEOQEff with table B shorter than table A", Start::kShortTableB,
     [] { return double(CalEOQEff(kCounts, kCounts, gInts[2])); }},
    {"CalEOQEff with a running total that would pass INT32_MAX", Start::kFullTotal,
     [] { return double(CalEOQEff(kCounts, kCounts, gInts[2])); }},
    {"CalECQ with n = 0", Start::kValid, [] { CalECQ(gDoubles[0], gDoubles[1], kCounts, 1, 1, 0); return 0.0; }},
    {"CalECQ with a negative table size", Start::kValid,
     [] { CalECQ(gDoubles[0], gDoubles[1], kCounts, -2, 1, 9); return 0.0; }},
    {"CalECQ with a negative column total", Start::kValid,
     [] { CalECQ(gDoubles[0], gDoubles[1], kNegative, 2, 1, 9); return 0.0; }},
    {"CalECQ with a null array", Start::kValid, [] { CalECQ(gDoubles[0], nullptr, kCounts, 2, 1, 9); return 0.0; }},
    {"CalECQ without table B", Start::kOneTable, [] { CalECQ(gDoubles[0], gDoubles[1], kCounts, 2, 1, 9); return 0.0; }},
    {"CalECQ with more modalities than the tables have slots", Start::kListLongerThanTables,
     [] { CalECQ(gDoubles[0], gDoubles[1], kCounts, 2, 1, 9); return 0.0; }},
    {"CalChi2Q without table B", Start::kOneTable, [] { return CalChi2Q(1); }},
    {"CalChi2Q without a modality list", Start::kNoList, [] { return CalChi2Q(2); }},
    {"CalChi2Q with more modalities than the tables have slots", Start::kListLongerThanTables,
     [] { return CalChi2Q(1); }},
    {"ClEO past the chain", Start::kValid, [] { return double(ClEO(gInts[0], 2)); }},
    {"ClEO with a null array", Start::kValid, [] { return double(ClEO(nullptr, 0)); }},
    {"ClEO without a modality list", Start::kNoList, [] { return double(ClEO(gInts[0], 0)); }},
    {"ClEO with more modalities than the table has slots", Start::kListLongerThanTables,
     [] { return double(ClEO(gInts[0], 1)); }},
    {"ClEO with a running total that would pass INT32_MAX", Start::kFullTotal, [] { return double(ClEO(gInts[0], 0)); }},
    {"ClEC past the chain", Start::kValid, [] { ClEC(gDoubles[0], kCounts, 2, 9, INT32_MAX); return 0.0; }},
    {"ClEC with n = 0", Start::kValid, [] { ClEC(gDoubles[0], kCounts, 2, 0, 0); return 0.0; }},
    {"ClEC with a negative table size", Start::kValid, [] { ClEC(gDoubles[0], kCounts, -2, 9, 0); return 0.0; }},
    {"ClEC with null totals", Start::kValid, [] { ClEC(gDoubles[0], nullptr, 2, 9, 0); return 0.0; }},
    {"ClChi2 without a modality list", Start::kNoList, [] { return ClChi2(); }},
    {"ClChi2 with a later table shorter than the list", Start::kShortTableAfterB, [] { return ClChi2(); }},
    {"CalFisher with a negative count", Start::kValid, [] { return CalFisher(3, -1, 2, 5, 2); }},
    {"CalFisher with a total above INT32_MAX", Start::kValid, [] { return CalFisher(INT32_MAX, 0, 0, 1, 1); }},
    {"CalFisher with mode 0", Start::kValid, [] { return CalFisher(3, 1, 2, 5, 0); }},
    {"CalFisher with a negative mode", Start::kValid, [] { return CalFisher(3, 1, 2, 5, -1); }},
    {"CalFisher with mode 3", Start::kValid, [] { return CalFisher(3, 1, 2, 5, 3); }},
};

// Everything a refused call could change: the module state and the host's arrays.
struct Snapshot {
    // Held by value, so that changes made by the call cannot reach the earlier snapshot.
    base::BaseState state;
    std::vector<int32_t> ints;
    std::vector<double> doubles;

    // Flattens the host arrays into vectors: 3 x 8 = 24 integers and 2 x 8 = 16 doubles. These
    // lengths are written out and must follow any change to the array sizes.
    static Snapshot take() {
        return {base::state(), std::vector<int32_t>(&gInts[0][0], &gInts[0][0] + 24),
                std::vector<double>(&gDoubles[0][0], &gDoubles[0][0] + 16)};
    }
    // The defaulted comparison needs an operator== on BaseState. Doubles compare by value, so a
    // NaN anywhere in the snapshot would make it differ from itself.
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class RefusedQualitative : public QualitativeTest, public ::testing::WithParamInterface<RefusedCallFrom> {
protected:
    // Takes the start as an argument instead of reading GetParam(), because the plain TEST_F below
    // uses it too and has no parameter.
    static void build(Start start) {
        const bool shortB = start == Start::kShortTableB;
        int32_t flag;
        InitDataQ(3, 2, 0, &flag);
        // The third argument is 0 for the first table and 1 for a table appended behind it. For
        // kShortTableB this table gets one slot against a list of two modalities.
        if (start != Start::kOneTable) InitDataQ(2, shortB ? 1 : 2, 1, &flag);
        // A third table with one slot. A and B stay well formed, so only a call that goes on past
        // B can notice it.
        if (start == Start::kShortTableAfterB) InitDataQ(1, 1, 1, &flag);
        const char* labels[] = {"oui", "non", "oui"};
        // Over the list "oui", "non" table A counts 2 and 1, and table B below counts 0 and 2.
        for (int32_t s = 0; s < 3; ++s) InitTabQ(labels[s], s, 0);
        InitTabQ("non", 0, 1);
        InitTabQ("non", 1, 1);
        // Three names against two slots per table make the list too long. With kNoList neither
        // branch runs and no list exists.
        if (start == Start::kListLongerThanTables) loadModalities({"oui", "non", "peut-être"});
        else if (start != Start::kNoList) loadModalities({"oui", "non"});
        // Set directly, as entering that many labels is out of reach. The total has room for one
        // more, so adding the three labels of table A would give 2147483649. It has to follow
        // InitDataQ, which creates the record.
        if (start == Start::kFullTotal) base::state().tables.records[0].total = INT32_MAX - 1;
        // A value other than 0, so that a refused CalFisher which stored its answer of 0 would
        // show in the snapshot.
        base::state().fisher.lastPValue = 0.25;
        // The arrays outlive a test, so each build refills them. Neither -7 nor -7.5 is a
        // plausible result, and a call that merely cleared an array would be noticed as well.
        for (auto& row : gInts)
            for (int32_t& v : row) v = -7;
        for (auto& row : gDoubles)
            for (double& v : row) v = -7.5;
    }
};

TEST_P(RefusedQualitative, ChangesNothingAndAnswersZero) {
    // The first snapshot comes after the build and before the call, so it already holds everything
    // the loading itself changed.
    build(GetParam().start);
    const Snapshot before = Snapshot::take();
    EXPECT_EQ(GetParam().call(), 0.0);
    EXPECT_TRUE(Snapshot::take() == before);
}

// A new row in kRefused becomes a test without further registration.
INSTANTIATE_TEST_SUITE_P(OutsideTheLimits, RefusedQualitative, ::testing::ValuesIn(kRefused), CaseName());

// The valid state of the refused calls is accepted, so that each refusal above is due
// to its one departure from it.
TEST_F(RefusedQualitative, TheStateTheyStartFromIsValid) {
    build(Start::kValid);
    // The three labels of A and the two of B make 5.
    EXPECT_EQ(CalEOQ(gInts[0], gInts[1], gInts[2]), 5);
    // Tables are numbered from 0, so 1 is table B with its two labels. The refused call past the
    // chain uses 2.
    EXPECT_EQ(ClEO(gInts[0], 1), 2);
    CalECQ(gDoubles[0], gDoubles[1], kCounts, 2, 1, 9);
    ClEC(gDoubles[0], kCounts, 2, 9, 0);
    EXPECT_GT(CalChi2Q(1) + ClChi2(), 0);
    EXPECT_GT(CalEOQEff(kCounts, kCounts, gInts[2]), 0);
    // The same four counts as in the refused mode cases, now with mode 1, so there the mode alone
    // is at fault.
    EXPECT_GT(CalFisher(3, 1, 2, 5, 1), 0);
}
