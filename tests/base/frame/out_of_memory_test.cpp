// Exhausted memory at every allocation of a call: the export answers its refusal,
// nothing escapes to the host, and the module state is what it was.
#include "../../common/allocating_call.h"
#include "../fixture.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The counts add up to 2000 + 0 + 1000 = 3000, which is the size CalculSDBOEOter's output buffer
// must have below. The class with a count of zero contributes nothing to it.
void loadFrequencyTable() {
    const double classes[] = {1, 2, 3}, counts[] = {2000, 0, 1000};
    int32_t flag;
    InitData(classes, 3, 0, &flag);
    InitData(counts, 3, 1, &flag);
}

// The same twelve values become samples 0 and 1. Sorted, the fourth is 3 and the tenth is 8, so
// the quartile distance is 5: for c = 1.5 the outer upper fence is 8 + 15 = 23, below 100, and for
// c = 0.5 the outer lower one is 3 - 5 = -2, above -50. Both outlier calls below therefore have a
// far value to find.
void loadSeries() {
    const double v[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 100, -50, 4};
    int32_t flag;
    InitData(v, 12, 0, &flag);
    InitData(v, 12, 1, &flag);
}

// The response has to be loaded first: a third argument of 0 starts the chain anew and 1 appends,
// so y is sample 0 and the regressors are samples 1 and 2.
void loadRegression() {
    const double y[] = {1, 3, 2, 5, 4, 6, 8, 7, 9, 12, 10, 11};
    const double x1[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const double x2[] = {2, 1, 4, 3, 6, 5, 8, 9, 7, 10, 12, 11};
    int32_t flag;
    InitData(y, 12, 0, &flag);
    InitData(x1, 12, 1, &flag);
    InitData(x2, 12, 1, &flag);
}

// The sizes are given before the entries, for the labels as for the modalities. The loop writes a,
// b, a, b, so each of the two modalities occurs twice.
void loadLabels() {
    int32_t flag;
    InitDataQ(4, 2, 0, &flag);
    for (int32_t j = 0; j < 4; ++j) InitTabQ(j % 2 ? "b" : "a", j, 0);
    InitMod(2, 0);
    InitTabMod("a", 0, 0);
    InitTabMod("b", 1, 0);
}


// Series k of the list becomes sample k, because the first one restarts the chain and the rest are
// appended. The flag is not looked at.
void loadMany(std::initializer_list<std::vector<double>> series) {
    int32_t flag;
    bool first = true;
    for (const auto& v : series) {
        InitData(v.data(), static_cast<int32_t>(v.size()), first ? 0 : 1, &flag);
        first = false;
    }
}

// Rank tests: three groups, two paired series, paired differences (sample 2).
void loadThreeGroups() { loadMany({{1, 2, 9}, {2, 3, 5}, {4, 6}}); }
void loadPairs() { loadMany({{1, 2, 3, 4, 5, 6}, {2, 1, 4, 3, 6, 5}}); }
// CCtW works on sample 2, so the two short series only fill the places before it. The differences
// include two zeros and a tie in absolute value, 2 and -2.
void loadDifferences() { loadMany({{1, 2}, {3, 4}, {0, 0, 3, -1, 2, -2, 5}}); }

// A 2 x 2 design with two values a cell.
void loadCells() { loadMany({{1, 3}, {5, 7}, {2, 4}, {6, 8}}); }
// Prepares the state for ClA2: the chains of both factors are built from the four cells, each with
// one call for index 0 and one for index 1.
void factorChains() {
    loadCells();
    IDF1(2, 2, 0);
    IDF1(2, 2, 1);
    IDF2(2, 2, 2, 0);
    IDF2(2, 2, 2, 1);
}
// mtcars' am on wt and hp (the response as table 0 with its modality list).
void loadLogistic() {
    static const double wt[] = {2.62,  2.875, 2.32,  3.215, 3.44,  3.46,  3.57, 3.19,  3.15, 3.44, 3.44,
                                4.07,  3.73,  3.78,  5.25,  5.424, 5.345, 2.2,  1.615, 1.835, 2.465, 3.52,
                                3.435, 3.84,  3.845, 1.935, 2.14,  1.513, 3.17, 2.77,  3.57, 2.78};
    static const double hp[] = {110, 110, 93, 110, 175, 105, 245, 62, 95, 123, 123, 180, 180, 180, 205, 215,
                                230, 66, 52, 65, 97, 150, 150, 245, 175, 66, 91, 113, 264, 175, 335, 109};
    static const char* am = "11100000000000000111000001111111";
    // Static storage starts as zeros, so the second byte of each label stays its terminator and
    // the loop needs to write only the first.
    static char labels[32][2];
    int32_t flag;
    InitData_RegLog(wt, 32, 0, &flag);
    InitData_RegLog(hp, 32, 1, &flag);
    InitDataQ_RegLog(32, 2, 0, &flag);
    for (int32_t i = 0; i < 32; ++i) {
        labels[i][0] = am[i];
        InitTabQ(labels[i], i, 0);
    }
    // The modality texts must match the labels written above, which are the characters 0 and 1 of
    // the am string.
    InitMod(2, 0);
    InitTabMod("0", 0, 0);
    InitTabMod("1", 1, 0);
}

// The kernel of planar rotations on eight weighted rows of (1, x1, x2).
void kernelRows() {
    static double rows[8][3];
    const double x1[] = {1, 2, 3, 4, 5, 6, 7, 8}, x2[] = {2, 1, 4, 3, 6, 5, 8, 9};
    const double y[] = {1.2, 1.9, 3.2, 3.8, 5.5, 5.9, 7.4, 8.8}, w[] = {1, 2, 1, 3, 1, 2, 1, 0.5};
    // Two predictors and a constant make three columns, which is why each row starts with a 1 and
    // lindep and sterr have three entries elsewhere.
    startup(2, 1);
    // The rows are static and passed as writable arrays, so they are filled again on every run
    // before includ gets them.
    for (int32_t i = 0; i < 8; ++i) {
        rows[i][0] = 1;
        rows[i][1] = x1[i];
        rows[i][2] = x2[i];
        includ(w[i], rows[i], y[i]);
    }
}
// Brings the kernel to the point where cov can be called: rows included, tolerances set, then the
// singularity check, which relies on those tolerances.
void kernelSolved() {
    kernelRows();
    static uint8_t lindep[3];
    tolset();
    sing(lindep, 0);
}

// Two groups of (X, Y) pairs for the covariance analysis and the lines compared.
void loadLines() { loadMany({{1, 2, 3, 4, 5}, {1, 3, 2, 4, 6}, {1, 2, 3, 4, 5}, {11, 13, 12, 14, 15}}); }
// The table of 6 observations is set up before the two series of the same length are loaded.
void loadRepeated() {
    int32_t flag;
    InitDataQMesRep(6, 0, &flag);
    loadMany({{1, 3, 2, 5, 4, 6}, {1, 2, 3, 1, 2, 3}});
}

// Each row holds a name, a preparation and the call under test. Whatever the call depends on, such
// as ClMCM before ClSR, belongs in the preparation, so that the state compared afterwards already
// includes it. Output buffers must fit the data that the preparation loads.
const AllocatingCall kCalls[] = {
    {"CalculSDBOEOter", loadFrequencyTable,
     [] {
         static double expanded[3000], values[3];
         static int32_t counts[3];
         CalculSDBOEOter(expanded, values, counts, 0);
     }},
    {"InitData", loadSeries,
     [] {
         // The initializer sets three values and the other 1997 are zero. With 1 as the third
         // argument the series is appended, so a failure has to leave the two loaded samples as
         // the whole chain.
         const double v[2000] = {3, 1, 2};
         int32_t flag;
         InitData(v, 2000, 1, &flag);
     }},
    {"InitDataA2NoRep", loadSeries,
     [] {
         // The cell takes the place of sample 1, so a failure halfway must leave the old series
         // there.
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
         // Adds a second table with the same 4 observations and 2 modalities, since CalEOQ works
         // on a pair of tables.
         InitDataQ(4, 2, 1, &flag);
     },
     [] {
         int32_t a[2], b[2], totals[2];
         CalEOQ(a, b, totals);
     }},
    {"ClRCP2", [] { loadSeries(); ClRCP(); },
     [] {
         // Five output columns with one entry for each of the twelve observations.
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
    // Rank tests.
    {"CCtW", loadDifferences,
     [] {
         static double v[7], r[7], g[7];
         CCtW(v, r, g);
     }},
    {"CCtKW", loadThreeGroups,
     [] {
         // The three groups hold 3 + 3 + 2 = 8 values in all.
         static double v[8], r[8], g[8];
         CCtKW(v, r, g, 3);
     }},
    {"CCtRCS", loadPairs,
     [] {
         static double r[6];
         CCtRCS(r, 1);
     }},
    {"ClKen", loadPairs,
     [] {
         static double v[6], r[6], p[6];
         ClKen(v, r, p, 1);
     }},
    {"Cl2Ken", loadPairs,
     [] {
         static double vx[6], rx[6], px[6], vy[6], ry[6], py[6];
         // Cl2Ken takes arrays filled by ClKen, and both ClKen calls are made here rather than in
         // the preparation, so their allocations are under test as well.
         ClKen(vx, rx, px, 0);
         ClKen(vy, ry, py, 1);
         Cl2Ken(vy, ry, px, py);
     }},
    // Two-way analysis of variance.
    {"IDF1", loadCells, [] { IDF1(2, 2, 0); }},
    {"IDF2", loadCells, [] { IDF2(2, 2, 2, 1); }},
    {"ClA2 same subjects", factorChains, [] { ClA2(2, 2, 2, 2, 1); }},
    // Logistic regression and its kernel.
    {"PreLogistic", loadLogistic, [] { PreLogistic(2, 0); }},
    {"StepwiseLogistic", loadLogistic, [] { StepwiseLogistic(2, 0, 0.05, 0.1); }},
    {"ClEOLog", loadLogistic,
     [] {
         static int32_t counts[2];
         ClEOLog(counts, 0);
     }},
    {"Logistic", [] {},
     [] {
         static const double x[] = {1, 2, 3, 4, 5, 6, 7, 8};
         // One pointer per observation, each to a row with a single covariate. All data come in as
         // arguments, hence the empty preparation; beta and se have room for a constant and one
         // slope.
         static const double* rows[] = {&x[0], &x[1], &x[2], &x[3], &x[4], &x[5], &x[6], &x[7]};
         static const int32_t successes[] = {2, 9, 4, 15, 6, 17, 10, 19}, trials[] = {20, 20, 20, 20, 20, 20, 20, 20};
         static double beta[2], se[2];
         Logistic(8, rows, 1, successes, trials, 0, 0, 6, beta, se, 0, 0, 0);
     }},
    {"startup", [] {}, [] { startup(3, 1); }},
    {"sing", kernelRows,
     [] {
         static uint8_t lindep[3];
         tolset();
         sing(lindep, 0);
     }},
    {"cov", kernelSolved,
     [] {
         // The triangle of a symmetric 3 x 3 matrix has 3 * 4 / 2 = 6 entries.
         static double covmat[6], sterr[3];
         cov(3, covmat, 6, sterr, 0);
     }},
    // Regression: the line, the covariance analysis, lines compared, repeated measures.
    {"AncoPente", loadLines, [] { AncoPente(2); }},
    {"AncoConstante", [] { loadLines(); AncoPente(2); }, [] { AncoConstante(2); }},
    {"ChkHVAnco", loadLines, [] { ChkHVAnco(2, 2); }},
    {"InitParal", loadLines, [] { InitParal(2); }},
    {"InitDataQMesRep", loadRepeated,
     [] {
         int32_t flag;
         InitDataQMesRep(60, 1, &flag);
     }},
    {"RCPMesRep", loadRepeated,
     [] {
         static double xs[6], ys[6];
         static const int32_t counts[] = {3, 3};
         const double x[] = {1, 2, 3, 1, 2, 3}, y[] = {1, 3, 2, 5, 4, 6};
         // RCPMesRep receives writable arrays, so they are copied afresh for each run and every
         // attempt starts from the same input. The counts 3 and 3 split the six pairs into two
         // subjects.
         std::copy(x, x + 6, xs);
         std::copy(y, y + 6, ys);
         RCPMesRep(xs, ys, counts, 2);
     }},
};

}  // namespace

class OutOfMemory : public BaseTest, public ::testing::WithParamInterface<AllocatingCall> {};

TEST_P(OutOfMemory, EveryAllocationOfTheCallMayFail) {
    // The harness is handed the function that resets the module and the one that reads its state,
    // which it needs to compare the state around a failed call.
    expectEveryAllocationMayFail(GetParam(), base::resetState, base::state, false);
}

INSTANTIATE_TEST_SUITE_P(Exports, OutOfMemory, ::testing::ValuesIn(kCalls), CaseName());
