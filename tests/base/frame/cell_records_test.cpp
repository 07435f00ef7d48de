// A cell of a two-way table without repetition holds only n and its entered value. The
// accessors still read its fields as they stand, but no computation takes the stale
// statistics of the record it replaced for its own.
#include "../fixture.h"

namespace {

// Sample 0 was the series 10, 20, ..., 60; it is now the cell 5 (and sample 1 the
// cell 7 where a call reads two records).
void loadCellsOverASeries() {
    int32_t flag;
    const double series[] = {10, 20, 30, 40, 50, 60};
    InitData(series, 6, 0, &flag);
    InitData(series, 6, 1, &flag);
    const double five = 5, seven = 7;
    InitDataA2NoRep(&five, 0);
    InitDataA2NoRep(&seven, 1);
}

double* scratch() {
    static double a[64];
    return a;
}
int32_t* counts() {
    static int32_t c[64];
    return c;
}

const RefusedCall<double> kOnCells[] = {
    {"ClTMT", [] { return ClTMT(0); }},
    {"CmpM", [] { return CmpM(); }},
    {"HVar", [] { return HVar(1, 1); }},
    {"ClTP", [] { return ClTP(); }},
    {"ClVF", [] { return ClVF(2); }},
    {"ClVR", [] { return ClVR(2, 0, 0); }},
    {"Bartlett", [] { return Bartlett(2); }},
    {"RetMaxOutUp", [] { return RetMaxOutUp(1.5, 0, 0, 1); }},
    {"RetMinOutLo", [] { return RetMinOutLo(1.5, 0, 0, 1); }},
    {"RetNExtUp", [] { return static_cast<double>(RetNExtUp(1.5, 0, 0, 1)); }},
    {"CalW", [] { return CalW(scratch(), scratch() + 8, 1, 0); }},
    {"CalFR", [] { return static_cast<double>(CalFR(scratch(), scratch() + 8, 0, 1, 0)); }},
    {"CalDM", [] { return CalDM(scratch(), scratch() + 8, scratch() + 16); }},
    {"RetDlim", [] { return RetDlim(0, 0, 2); }},
    {"CalZ", [] { return static_cast<double>(CalZ(scratch(), scratch() + 8, 0)); }},
    {"CalculSDBOEO",
     [] {
         CalculSDBOEO(scratch(), counts(), 0);
         return static_cast<double>(counts()[0]);
     }},
};

}  // namespace

class OnCells : public BaseTest, public ::testing::WithParamInterface<RefusedCall<double>> {};

TEST_P(OnCells, ComputationsRefuseACell) {
    loadCellsOverASeries();
    counts()[0] = 0;
    const base::BaseState before = base::state();
    EXPECT_EQ(GetParam().call(), 0.0);
    EXPECT_TRUE(base::state() == before);
}

INSTANTIATE_TEST_SUITE_P(StaleStatistics, OnCells, ::testing::ValuesIn(kOnCells), CaseName());

TEST_F(BaseTest, ACellKeepsItsFieldsForTheAccessorsAndRefusesComputations) {
    loadCellsOverASeries();
    // The accessors return the fields: n and the entered value are the cell's, the
    // mean is what the head held before.
    EXPECT_EQ(RetM(0), 35);
    EXPECT_EQ(base::state().samples.head().n, 1);
    EXPECT_EQ(base::state().samples.head().entered, std::vector<double>{5});
    EXPECT_FALSE(base::state().samples.head().holdsSeries());
    // Loading a series over the cell makes it a series again.
    load({1, 2, 3, 4});
    EXPECT_NE(ClTMT(0), 0.0);
    EXPECT_NE(RetMaxOutUp(1.5, 0, 0, 1), 0.0);
}
