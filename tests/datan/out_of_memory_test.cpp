// Exhausted memory at every allocation of each allocating export of ZTKDatAn: the
// export answers its refusal, nothing escapes to the host, and the module state is
// what it was.
#include "../common/allocating_call.h"
#include "fixture.h"

namespace {

// Eight entries, so the array has room for one per observation (8) as well as one per variable
// (3).
const double kOnes[] = {1, 1, 1, 1, 1, 1, 1, 1};

// Starts a new chain with the first column (append 0) and adds the other two (append 1), eight
// values each. The loader is a parameter so that the three analyses share the same numbers. The
// flag is written at the chain's start and never read here.
void loadColumns(int32_t (*loader)(const double*, int32_t, int32_t, int32_t*)) {
    static const double x0[] = {1, 2, 3, 4, 6, 5, 2.5, 4.5}, x1[] = {2, 1, 3, 5, 4, 7, 2.2, 5.5};
    static const double x2[] = {3, 1, 2, 2, 5, 4, 1.5, 3.5};
    int32_t flag;
    loader(x0, 8, 0, &flag);
    loader(x1, 8, 1, &flag);
    loader(x2, 8, 1, &flag);
}

// Principal components of three variables on eight observations.
void pcaLoaded() { loadColumns(AD_InitData); }
// Each stage runs the one before it: load, matrix, axes, factors. A case can therefore start from
// an empty state and name the last stage its export needs, which leaves that export's own
// allocations to the call under test.
void pcaMatrix() {
    pcaLoaded();
    AD_ClMCM(kOnes, kOnes, 3);
}
void pcaAxes() {
    pcaMatrix();
    AD_ClVPVP(3, 1);
}
void pcaFactors() {
    pcaAxes();
    AD_ClFI(3, 3, 8);
}
// One observation (2, 3, 1), given as one single-value record per variable. The records go behind
// the three active columns, so they are loaded after the factors are computed.
void pcaSupplementary() {
    pcaFactors();
    static const double o0[] = {2}, o1[] = {3}, o2[] = {1};
    AD_InitDataIS(o0, 1, 0, 0);
    AD_InitDataIS(o1, 1, 0, 0);
    AD_InitDataIS(o2, 1, 0, 0);
}

// A 3 x 3 contingency table, one column a record, and a supplementary row.
void tableLoaded() { loadColumns(AD_InitDataAFC); }
void tableAnalysed() {
    tableLoaded();
    AD_ClAFC();
}

// Two groups of four observations for the discriminant analysis.
void groupsLoaded() {
    // The first six values of the first two columns are those of the discriminant worked example.
    loadColumns(AD_InitDataAFD);
    int32_t flag;
    // The table must exist before its labels are set: a label without a slot is dropped. The same
    // holds for AD_InitMod and AD_InitTabMod below.
    AD_InitDataQAFD(8, 2, 0, &flag);
    // Observations 0, 1, 2 and 6 are in A and 3, 4, 5 and 7 in B, so the groups have equal size
    // but are not contiguous.
    const char* groups[] = {"A", "A", "A", "B", "B", "B", "A", "B"};
    for (int32_t i = 0; i < 8; ++i) AD_InitTabQ(groups[i], i, 0);
    AD_InitMod(2, 0);
    AD_InitTabMod("A", 0, 0);
    AD_InitTabMod("B", 1, 0);
}
void groupsAnalysed() {
    groupsLoaded();
    AD_ClAFD(3);
}

// Each row holds a name, the preparation and the call whose allocations are made to fail.
const AllocatingCall kCalls[] = {
    {"AD_InitData", pcaLoaded,
     [] {
         static const double v[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
         int32_t flag;
         AD_InitData(v, 10, 1, &flag);
     }},
    {"AD_InitData at the head", pcaLoaded,
     [] {
         static const double v[] = {5, 6, 7};
         int32_t flag;
         // Append 0 restarts the chain: success leaves one column of three, so a refusal has to
         // keep all three.
         AD_InitData(v, 3, 0, &flag);
     }},
    {"AD_InitDataAFD", groupsLoaded,
     [] {
         static const double v[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
         int32_t flag;
         AD_InitDataAFD(v, 10, 1, &flag);
     }},
    {"AD_InitDataAFC", tableLoaded,
     [] {
         static const double v[] = {5, 6, 7};
         int32_t flag;
         AD_InitDataAFC(v, 3, 1, &flag);
     }},
    {"AD_InitDataIS", pcaFactors,
     [] {
         static const double v[] = {5};
         AD_InitDataIS(v, 1, 0, 0);
     }},
    {"AD_InitDataQ", groupsLoaded,
     [] {
         int32_t flag;
         AD_InitDataQ(40, 3, 1, &flag);
     }},
    {"AD_InitDataQAFD", groupsLoaded,
     [] {
         int32_t flag;
         // Append 0 again, here replacing the label table already loaded.
         AD_InitDataQAFD(40, 3, 0, &flag);
     }},
    {"AD_InitMod", groupsLoaded, [] { AD_InitMod(30, 1); }},
    {"AD_ClMCM", pcaLoaded, [] { AD_ClMCM(kOnes, kOnes, 3); }},
    {"AD_ClVPVP", pcaMatrix, [] { AD_ClVPVP(3, 1); }},
    {"AD_ClFI", pcaAxes, [] { AD_ClFI(3, 3, 8); }},
    {"AD_ClISC", pcaSupplementary, [] { AD_ClISC(3); }},
    {"AD_ClVSC",
     [] {
         // The fourth column comes after the factors, which are computed from the first three
         // alone.
         pcaFactors();
         static const double v[] = {8, 7, 6, 5, 4, 3, 2, 1};
         int32_t flag;
         AD_InitData(v, 8, 1, &flag);
     },
     [] { AD_ClVSC(3, 1); }},
    {"AD_ClAFC", tableLoaded, [] { AD_ClAFC(); }},
    {"AD_ClVCS",
     [] {
         // AD_ClAFC takes no column count, so the extra column is added only once the analysis is
         // done.
         tableAnalysed();
         static const double v[] = {4, 4, 2};
         int32_t flag;
         AD_InitDataAFC(v, 3, 1, &flag);
     },
     [] { AD_ClVCS(3, 1); }},
    {"AD_ClVLS",
     [] {
         tableAnalysed();
         static const double column[] = {4, 4, 2}, row[] = {3, 1, 2};
         int32_t flag;
         // The supplementary column goes before the supplementary row, the order in which
         // AD_ClVLS(3, 1, 1) counts them.
         AD_InitDataAFC(column, 3, 1, &flag);
         AD_InitDataAFC(row, 3, 1, &flag);
     },
     [] { AD_ClVLS(3, 1, 1); }},
    {"AD_ClCAH Ward", pcaLoaded, [] { AD_ClCAH(kOnes, kOnes, 3, 1, 4, 1); }},
    {"AD_ClCAH single", pcaLoaded, [] { AD_ClCAH(kOnes, kOnes, 3, 1, 1, 0); }},
    {"AD_ClCAH2", tableAnalysed, [] { AD_ClCAH2(0, 3, 3); }},
    {"AD_ClCoo", [] { pcaLoaded(); AD_ClCAH(kOnes, kOnes, 3, 1, 4, 1); }, [] { AD_ClCoo(3); }},
    {"AD_ClAFD", groupsLoaded, [] { AD_ClAFD(3); }},
    {"AD_StatDescAFD", groupsAnalysed,
     [] {
         static double out[6];
         AD_StatDescAFD(out, 1, 1);
     }},
    {"AD_CalDisBary", groupsAnalysed, [] { AD_CalDisBary(3, 1, 2, 0); }},
};

}  // namespace

// DatAnTest already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class OutOfMemory : public DatAnTest, public ::testing::WithParamInterface<AllocatingCall> {};

TEST_P(OutOfMemory, EveryAllocationOfTheCallMayFail) {
    // The reset and the state reader are passed as functions, not results, so the helper can call
    // them whenever it needs to.
    expectEveryAllocationMayFail(GetParam(), datan::resetState, datan::state, true);
}

INSTANTIATE_TEST_SUITE_P(Exports, OutOfMemory, ::testing::ValuesIn(kCalls), CaseName());
