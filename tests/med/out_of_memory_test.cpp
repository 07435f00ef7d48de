// Exhausted memory at every allocation of each allocating export of ZTKMed: the export
// answers its refusal, nothing escapes to the host, and the module state is what it was.
#include "../common/allocating_call.h"
#include "fixture.h"

namespace {

// Two tests of the same subjects: status in tables 0 and 2, values in samples 0 and 1,
// ordinal ratings in tables 1 and 3.
void loadRoc() {
    // Every M subject has higher values than every S subject; the ratings tie one M with one S at
    // 2, so of the 16 M-S pairs 15.5 are won and the area is 0.96875. A mean area below 0.7 has no
    // column in the correlation table, so the ratings must stay well separated for the paired
    // comparisons.
    const std::vector<std::string> status = {"M", "M", "M", "S", "S", "S", "M", "S"};
    const std::vector<std::string> rating = {"3", "3", "2", "1", "2", "1", "3", "1"};
    for (int32_t t = 0; t < 4; t += 2) {
        MedTest::loadLabels(status, t);
        MedTest::loadList({"M", "S"}, t);
        MedTest::loadLabels(rating, t + 1);
        MedTest::loadList({"1", "2", "3"}, t + 1);
    }
    MedTest::loadValues({9, 8, 6, 1, 3, 2, 7, 4}, 0);
    MedTest::loadValues({9, 7, 8, 2, 1, 3, 6, 4}, 1);
}

// Computes both areas beforehand, because the comparison reads them; only its own allocations are
// then left to the call under test.
void loadRocAreas() {
    loadRoc();
    Med_AUCROCCat(0);
    Med_AUCROCCat(1);
}

// Three survival groups of six subjects, D the event.
void loadGroups() {
    const std::vector<std::string> states = {"D", "C", "D", "D", "C", "D"};
    MedTest::loadGroup({1, 2, 3, 5, 8, 9}, states, 0);
    MedTest::loadGroup({2, 3, 4, 4, 6, 7}, states, 1);
    MedTest::loadGroup({1, 3, 5, 6, 7, 10}, states, 2);
}

// Each table gets one row per D, tied or not, so Med_RetND supplies the row count, 4 in each group
// here. Groups go in ascending order, since building one detaches the tables of the later ones.
void kaplanMeierTables() {
    loadGroups();
    for (int32_t g = 0; g < 3; ++g) Med_ClSurKap("D", Med_RetND("D", g), g);
}

// Five intervals of width 2 reach 10, the longest time in any group.
void actuarialTables() {
    loadGroups();
    for (int32_t g = 0; g < 3; ++g) Med_ClSurAct("D", 10, 2, 5, g);
}

// Read when the call runs, since the tables exist only after the preparation.
int32_t tableRows(std::size_t g) { return med::state().lifeTables.records[g].rows; }

void severalGroupActuarial() {
    actuarialTables();
    Med_InitMatHet(3);
}

// Med_ClNDTLR returns the number of distinct times, which the log-rank call takes as its row
// count.
void severalGroupMerged() {
    kaplanMeierTables();
    Med_InitMatHet(3);
    Med_ClLgRkKapHet(Med_ClNDTLR(3), 3, 0);
}

// Each entry holds a name, a preparation and the single call under test; whatever that call
// depends on belongs in the preparation.
const AllocatingCall kCalls[] = {
    {"Med_InitData", loadRoc,
     [] {
         static const double v[] = {4, 5, 6, 7, 8, 9, 10, 11, 12};
         int32_t flag;
         Med_InitData(v, 9, 1, &flag);
     }},
    {"Med_InitData at the head", loadRoc,
     [] {
         static const double v[] = {4, 5, 6};
         int32_t flag;
         Med_InitData(v, 3, 0, &flag);
     }},
    {"Med_InitDataQ", loadRoc,
     [] {
         int32_t flag;
         Med_InitDataQ(100, 2, 2, &flag);
     }},
    {"Med_InitMod", loadRoc, [] { Med_InitMod(40, 1); }},
    {"Med_ClEffROC", loadRoc,
     [] {
         // Static output arrays take no heap memory, so the case adds no allocation of its own.
         static double bounds[64];
         static int32_t first[64], second[64];
         Med_ClEffROC(bounds, first, second);
     }},
    {"Med_AUCROCCat", loadRoc, [] { Med_AUCROCCat(1); }},
    {"Med_CompAUCROC paired, Pearson", loadRocAreas, [] { Med_CompAUCROC(2, 1); }},
    {"Med_CompAUCROC paired, Kendall", loadRocAreas, [] { Med_CompAUCROC(2, 0); }},
    {"Med_TrDur", loadGroups,
     [] {
         static double durations[6];
         Med_TrDur(durations, 0);
     }},
    {"Med_ClSurAct", loadGroups, [] { Med_ClSurAct("D", 10, 2, 5, 0); }},
    {"Med_ClSurKap", loadGroups, [] { Med_ClSurKap("D", 4, 0); }},
    {"Med_ClSurKap of a later group", kaplanMeierTables, [] { Med_ClSurKap("D", 4, 1); }},
    {"Med_ClNDTLR", kaplanMeierTables, [] { Med_ClNDTLR(2); }},
    {"Med_ClLgRkKap", [] { kaplanMeierTables(); Med_ClNDTLR(2); },
     [] { Med_ClLgRkKap("D", "D", med::state().logRank.distinctTimes, tableRows(0), tableRows(1), 0); }},
    {"Med_InitMatHet", kaplanMeierTables, [] { Med_InitMatHet(3); }},
    {"Med_ClLgRkActHet",
     [] {
         // Steps 1 to 3 of interval 2 run first, leaving step 4 as the call under test.
         severalGroupActuarial();
         for (int32_t step = 1; step <= 3; ++step) Med_ClLgRkActHet(step, 2, 3);
     },
     [] { Med_ClLgRkActHet(4, 2, 3); }},
    {"Med_ClActHet",
     [] {
         // All six steps for each of the five intervals, 30 calls, come before the total.
         severalGroupActuarial();
         for (int32_t j = 0; j < 5; ++j)
             for (int32_t step = 1; step <= 6; ++step) Med_ClLgRkActHet(step, j, 3);
     },
     [] { Med_ClActHet(3, 5); }},
    {"Med_ClLgRkKapHet",
     [] {
         kaplanMeierTables();
         Med_InitMatHet(3);
         Med_ClNDTLR(3);
     },
     [] { Med_ClLgRkKapHet(med::state().logRank.distinctTimes, 3, 0); }},
    {"Med_ClKapHet", severalGroupMerged, [] { Med_ClKapHet(3, med::state().heterogeneity.merged.rows); }},
};

}  // namespace

class OutOfMemory : public MedTest, public ::testing::WithParamInterface<AllocatingCall> {};

TEST_P(OutOfMemory, EveryAllocationOfTheCallMayFail) {
    expectEveryAllocationMayFail(GetParam(), med::resetState, med::state, true);
}

// An entry added to kCalls becomes a separate test with no other change.
INSTANTIATE_TEST_SUITE_P(Exports, OutOfMemory, ::testing::ValuesIn(kCalls), CaseName());
