// Every rank-test call outside the host's limits changes nothing and answers 0 (or the
// marker of its table).
#include "r_data.h"

namespace {

// Table-driven checks that a refused call leaves no trace: each case runs once after a valid
// two-sample analysis, and its answer, the whole base state and these shared output buffers are
// then compared with what they were before. The buffers are refilled for each case, so no case
// depends on another. A separate test covers the answers given when nothing has been loaded.
double gOut[3][8];
const double kRanks[] = {1, 2, 3, 4, 5};

// Exports without a result are wrapped to return 0.0, so for them the answer check proves nothing
// and only the state and buffer comparisons count. Limits such as k = 4 or block 3 are judged
// against the two series of two values that the test loads.
const RefusedCall<double> kRefused[] = {
    {"CCtMW with a null array", [] { CCtMW(gOut[0], nullptr, gOut[2]); return 0.0; }},
    {"ClUMW with a null array", [] { ClUMW(nullptr, kRanks); return 0.0; }},
    {"CCtW with a null array", [] { return double(CCtW(gOut[0], gOut[1], nullptr)); }},
    {"ClWW with a null array", [] { ClWW(kRanks, nullptr); return 0.0; }},
    {"CCtKW with k = 0", [] { CCtKW(gOut[0], gOut[1], gOut[2], 0); return 0.0; }},
    {"CCtKW past the chain", [] { CCtKW(gOut[0], gOut[1], gOut[2], 4); return 0.0; }},
    {"ClTKW with g = 0", [] { return ClTKW(kRanks, kRanks, 2, 0); }},
    {"ClTKW with g > k", [] { return ClTKW(kRanks, kRanks, 2, 3); }},
    {"ClRKW with g = 0", [] { return ClRKW(3, 0); }},
    {"ClRKW with a NaN", [] { return ClRKW(kNan, 1); }},
    {"RetRKW past the chain", [] { return RetRKW(3, 9); }},
    {"ClSEKW past the chain", [] { return ClSEKW(1, 2, 4); }},
    {"RetKW with a null array", [] { return RetKW(nullptr, 3, 2); }},
    {"RetKW with an infinite S", [] { return RetKW(kRanks, kInf, 2); }},
    {"CCtF with block 0", [] { CCtF(gOut[0], gOut[1], gOut[2], 2, 0); return 0.0; }},
    {"CCtF past the last block", [] { CCtF(gOut[0], gOut[1], gOut[2], 2, 3); return 0.0; }},
    {"CCtF past the chain", [] { CCtF(gOut[0], gOut[1], gOut[2], 4, 1); return 0.0; }},
    {"ClR2F with an overflowing square", [] { return ClR2F(1e200); }},
    {"ClFN with k = 0", [] { return ClFN(10, 0); }},
    {"CCtRCS past the chain", [] { CCtRCS(gOut[0], 5); return 0.0; }},
    {"CCtRCS with a null array", [] { CCtRCS(nullptr, 0); return 0.0; }},
    {"ClRCS with two values", [] { ClRCS(); return 0.0; }},
    {"ClKen past the chain", [] { ClKen(gOut[0], gOut[1], gOut[2], 5); return 0.0; }},
    {"Cl2Ken with a key outside 1 ... n", [] {
         // With n = 2 the key 1 is valid and only the 3 is out of range, so the refusal must come
         // from checking every key, not just the first.
         static double a[2] = {1, 2}, b[2] = {1, 2}, keys[2] = {1, 3};
         static const double order[2] = {2, 1};
         return double(Cl2Ken(a, b, order, keys));
     }},
    {"ClSKen with a NaN rank", [] { static const double r[2] = {1, kNan}; return double(ClSKen(r)); }},
    {"ClTKen with more tied pairs than pairs", [] { return ClTKen(0, 2, 0); }},
    {"ClTKen with S beyond the pairs", [] { return ClTKen(2, 0, 0); }},
    {"RetZK with a NaN", [] { return RetZK(kNan); }},
    {"ClKCcd with category 0", [] { return double(ClKCcd(0, 1)); }},
};

class RankRefused : public BaseTest, public ::testing::WithParamInterface<RefusedCall<double>> {};

TEST_P(RankRefused, ChangesNothing) {
    loadAll({{3, 1}, {2, 2}});
    double ranks[4], groups[4], values[4];
    // A completed ranking gives the state real results to lose; on a fresh state, a call that
    // wrongly cleared them could pass unnoticed.
    CCtMW(values, ranks, groups);
    ClUMW(ranks, groups);
    for (auto& row : gOut)
        for (double& x : row) x = -7;
    // This is a copy, taken after the setup calls and just before the refused one, so any
    // difference found later belongs to that call alone.
    const base::BaseState before = base::state();
    EXPECT_EQ(GetParam().call(), 0.0);
    EXPECT_TRUE(base::state() == before);
    for (const auto& row : gOut)
        for (double x : row) EXPECT_EQ(x, -7);
}

// CaseName keeps only letters and digits, so case names must still differ once spaces and signs
// are gone; GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(OutsideTheLimits, RankRefused, ::testing::ValuesIn(kRefused), CaseName());

using RankMarkers = BaseTest;

TEST_F(RankMarkers, BeforeAnyLoadTheTablesAnswerTheirMarkers) {
    EXPECT_EQ(ClNMW(), 0);
    // A limit of 0 is a genuine table entry, so a missing one is marked -1, while sizes and
    // statistics answer 0.
    EXPECT_EQ(RetUlim(), -1);
    EXPECT_EQ(RetUlim1(), -1);
    EXPECT_EQ(ClERU(), 0);
    EXPECT_EQ(CCtW(gOut[0], gOut[1], gOut[2]), 0);
}

}  // namespace
