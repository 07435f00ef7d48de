// Exhausted memory at every allocation of a call: the export answers its refusal,
// nothing escapes to the host, and the module state is what it was.
#include "../../shared/failing_allocator.h"
#include "../fixture.h"

namespace {

struct AllocatingCall {
    const char* name;
    void (*prepare)();
    void (*call)();
};

inline void PrintTo(const AllocatingCall& c, std::ostream* os) { *os << c.name; }

void loadFrequencyTable() {
    const double classes[] = {1, 2, 3}, counts[] = {2000, 0, 1000};
    int32_t flag;
    InitData(classes, 3, 0, &flag);
    InitData(counts, 3, 1, &flag);
}

void loadSeries() {
    const double v[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 100, -50, 4};
    int32_t flag;
    InitData(v, 12, 0, &flag);
    InitData(v, 12, 1, &flag);
}

void loadRegression() {
    const double y[] = {1, 3, 2, 5, 4, 6, 8, 7, 9, 12, 10, 11};
    const double x1[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const double x2[] = {2, 1, 4, 3, 6, 5, 8, 9, 7, 10, 12, 11};
    int32_t flag;
    InitData(y, 12, 0, &flag);
    InitData(x1, 12, 1, &flag);
    InitData(x2, 12, 1, &flag);
}

void loadLabels() {
    int32_t flag;
    InitDataQ(4, 2, 0, &flag);
    for (int32_t j = 0; j < 4; ++j) InitTabQ(j % 2 ? "b" : "a", j, 0);
    InitMod(2, 0);
    InitTabMod("a", 0, 0);
    InitTabMod("b", 1, 0);
}

const AllocatingCall kCalls[] = {
    {"CalculSDBOEOter", loadFrequencyTable,
     [] {
         static double expanded[3000], values[3];
         static int32_t counts[3];
         CalculSDBOEOter(expanded, values, counts, 0);
     }},
    {"InitData", loadSeries,
     [] {
         const double v[2000] = {3, 1, 2};
         int32_t flag;
         InitData(v, 2000, 1, &flag);
     }},
    {"InitDataA2NoRep", loadSeries,
     [] {
         const double v = 5;
         InitDataA2NoRep(&v, 1);
     }},
    {"InitDataQ", loadLabels,
     [] {
         int32_t flag;
         InitDataQ(100, 10, 1, &flag);
     }},
    {"InitMod", loadLabels, [] { InitMod(50, 1); }},
    {"RetMaxOutUp", loadSeries, [] { RetMaxOutUp(1.5, 1, 0, 1); }},
    {"RetNExtLo", loadSeries, [] { RetNExtLo(0.5, 0, 0, 1); }},
    {"ClData", loadSeries,
     [] {
         double v[12] = {5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -6};
         ClData(v, 0, 0);
     }},
    {"ClEO", loadLabels,
     [] {
         int32_t obs[2];
         ClEO(obs, 0);
     }},
    {"CalEOQ",
     [] {
         loadLabels();
         int32_t flag;
         InitDataQ(4, 2, 1, &flag);
     },
     [] {
         int32_t a[2], b[2], totals[2];
         CalEOQ(a, b, totals);
     }},
    {"ClRCP2", [] { loadSeries(); ClRCP(); },
     [] {
         static double out[5][12];
         ClRCP2(out[0], out[1], out[2], out[3], out[4], 0, 2.2, 1);
     }},
    {"ClMCM", loadRegression, [] { ClMCM(3); }},
    {"ClMPM", loadRegression, [] { ClMPM(3, 0); }},
    {"ClMPM simple", loadRegression, [] { ClMPM(2, 1); }},
    {"ClMH", [] { loadRegression(); ClMPM(3, 0); },
     [] {
         static double out[4][12];
         ClMH(out[0], out[1], out[2], out[3]);
     }},
    {"ClSR", [] { loadRegression(); ClMCM(3); }, [] { ClSR(2); }},
    {"ClRPS", [] { loadRegression(); ClMCM(3); ClSR(2); }, [] { ClRPS(1); }},
};

}  // namespace

class OutOfMemory : public BaseTest, public ::testing::WithParamInterface<AllocatingCall> {};

// The k-th allocation of the call fails, for every k until the call needs no more. The
// call then either refuses (the state as it was) or, where an algorithm works on
// without the memory it asked for, ends as it ends with all its memory.
TEST_P(OutOfMemory, EveryAllocationOfTheCallMayFail) {
    const AllocatingCall& c = GetParam();
    base::resetState();
    c.prepare();
    c.call();
    const base::BaseState done = base::state();
    for (int64_t k = 0;; ++k) {
        ASSERT_LT(k, 1000) << "the call never ran to its end";
        base::resetState();
        c.prepare();
        const base::BaseState before = base::state();
        testing_alloc::failAfter(k);
        EXPECT_NO_THROW(c.call()) << "allocation " << k;
        const bool failed = testing_alloc::failed();  // read before failAfter clears it
        testing_alloc::failAfter(-1);
        if (!failed) break;
        EXPECT_TRUE(base::state() == before || base::state() == done) << "allocation " << k << " changed the state";
    }
}

INSTANTIATE_TEST_SUITE_P(Exports, OutOfMemory, ::testing::ValuesIn(kCalls), CaseName());
