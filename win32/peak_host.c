/* The peak memory of one analysis at the sheet's full size, in a 32-bit process of its
 * own, as the spreadsheet's add-in calls it: the host's arrays of values, the loaders,
 * the computing exports and the result arrays the host allocates.
 * Usage: peak_host FAMILY <ZTKBase.dll> <ZTKDatAn.dll>
 * Prints the peak working set (GetProcessMemoryInfo) and fails when it exceeds three
 * times the host's input arrays plus its result arrays, and the 16 MB that the process
 * holds before any analysis (the program, its libraries and the C runtime). */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <psapi.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ZTKBase.h"
#include "ZTKDatAn.h"

/* 2^20 rows, so one full column of doubles takes exactly 8 MB. */
enum { kRows = 1048576 };
static const double kMb = 1024.0 * 1024.0;

static HMODULE base, datan;
static int failures;

/* A missing export ends the process with code 1, so the pointer returned is never null and callers
   can call it without a test. */
static void (*lookup(HMODULE lib, const char* name))(void) {
    void (*fn)(void) = (void (*)(void))GetProcAddress(lib, name);
    if (fn == NULL) {
        printf("FAIL %s is not exported\n", name);
        exit(1);
    }
    return fn;
}
/* The name serves twice: its header declaration gives the pointer type, unevaluated inside
   __typeof__, and its spelling is the string looked up. */
#define BIND(lib, name) ((__typeof__(&name))lookup(lib, #name))

/* The host's arrays, counted as they are allocated: inputs and results. */
static double inputBytes, resultBytes;

/* Adds the requested size to the tally that main later turns into the bound. The arrays are not
   freed, so they stay allocated until the process ends. */
static double* hostArray(size_t count, double* tally) {
    double* a = malloc(count * sizeof(double));
    if (a == NULL) {
        printf("FAIL the host cannot allocate %lu doubles\n", (unsigned long)count);
        exit(1);
    }
    *tally += (double)count * sizeof(double);
    return a;
}

/* Values of a column: a fixed pseudo-random sequence with ties, column j shifted. */
static double* column(size_t n, unsigned j) {
    double* x = hostArray(n, &inputBytes);
    /* Each j gives another nonzero seed. Zero must not occur, as the shifts and XORs below would
       then yield zero for ever. */
    uint32_t s = 2463534242u + 977u * j;
    for (size_t i = 0; i < n; ++i) {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        /* The remainder and i % 7 allow at most 700,000 combinations, fewer than the 1,048,576
           rows, so a full column is certain to repeat values. */
        x[i] = (double)(s % 100000u) / 1000.0 + 0.25 * j + (double)(i % 7);
    }
    return x;
}

/* The third argument is 0 for the first column and 1 for each later one, so x[0] has to be the
   first column of the set. */
static void loadColumns(__typeof__(&InitData) load, double** x, int count, int32_t n) {
    int32_t flag;
    for (int j = 0; j < count; ++j) load(x[j], n, j == 0 ? 0 : 1, &flag);
}

static void describe(void) {
    double* x[1] = {column(kRows, 0)};
    loadColumns(BIND(base, InitData), x, 1, kRows);
    const double m = BIND(base, RetM)(0) + BIND(base, RetMed)(0) + BIND(base, RetQ25)(0) + BIND(base, RetQ75)(0);
    /* k sizes both result arrays, so it has to be read before they are allocated and filled. */
    int32_t k = BIND(base, RetK)(0);
    double* bounds = hostArray((size_t)k, &resultBytes);
    /* The tally counts 8 bytes per entry, as allocated, although an int32_t needs 4. */
    int32_t* counts = (int32_t*)hostArray((size_t)k, &resultBytes);
    BIND(base, CalculSDBOEO)(bounds, counts, 0);
    printf("describe: mean + median + quartiles %g\n", m);
}

static void simpleRegression(void) {
    double* x[2] = {column(kRows, 1), column(kRows, 2)};
    loadColumns(BIND(base, InitData), x, 2, kRows);
    /* One block holds five result columns end to end, 40 MB; column c starts at o + c * kRows. */
    double* o = hostArray(5 * (size_t)kRows, &resultBytes);
    BIND(base, ClRCP)();
    BIND(base, ClRCP2)(o, o + kRows, o + 2 * kRows, o + 3 * kRows, o + 4 * kRows, BIND(base, Retb)(), 1.96, 1);
    printf("simple regression: slope %g\n", BIND(base, Retb)());
}

static void multipleRegression(void) {
    enum { k = 11 };
    double* x[k];
    for (int j = 0; j < k; ++j) x[j] = column(kRows, 3 + (unsigned)j);
    loadColumns(BIND(base, InitData), x, k, kRows);
    double* o = hostArray(4 * (size_t)kRows, &resultBytes);
    BIND(base, ClMCM)(k);
    BIND(base, ClMPM)(k, 0);
    BIND(base, ClMH)(o, o + kRows, o + 2 * kRows, o + 3 * kRows);
    printf("multiple regression: R %g\n", BIND(base, RetRM)(1));
}

static void mannWhitney(void) {
    /* Two halves of 524,288 values make kRows in all, hence the full-length result arrays below. */
    double* x[2] = {column(kRows / 2, 20), column(kRows / 2, 21)};
    loadColumns(BIND(base, InitData), x, 2, kRows / 2);
    const int32_t ties = BIND(base, ClNMW)();
    double* values = hostArray(kRows, &resultBytes);
    double* ranks = hostArray(kRows, &resultBytes);
    double* groups = hostArray(kRows, &resultBytes);
    BIND(base, CCtMW)(values, ranks, groups);
    /* Takes the ranks and groups arrays that were handed to CCtMW, so it must follow that call. */
    BIND(base, ClUMW)(ranks, groups);
    printf("Mann-Whitney: %d tied, Ua %g\n", ties, BIND(base, RetUa)());
}

static void spearman(void) {
    double* x[2] = {column(kRows, 22), column(kRows, 23)};
    loadColumns(BIND(base, InitData), x, 2, kRows);
    double* ranks[2] = {hostArray(kRows, &resultBytes), hostArray(kRows, &resultBytes)};
    BIND(base, CCtRCS)(ranks[0], 0);
    BIND(base, CCtRCS)(ranks[1], 1);
    /* The rank arrays now go in as the data columns, so both CCtRCS calls must come first. They
       stay counted as results, not as inputs again. */
    loadColumns(BIND(base, InitData), ranks, 2, kRows);
    BIND(base, ClRCS)();
    printf("Spearman: rho %g\n", BIND(base, RetR)());
}

static void pca(void) {
    enum { p = 20 };
    double* x[p];
    for (int j = 0; j < p; ++j) x[j] = column(kRows, 30 + (unsigned)j);
    int32_t flag;
    for (int j = 0; j < p; ++j) BIND(datan, AD_InitData)(x[j], kRows, j == 0 ? 0 : 1, &flag);
    double varWeights[p];
    for (int j = 0; j < p; ++j) varWeights[j] = 1;
    /* One weight per row, 8 MB that counts as input; varWeights is on the stack and stays out of
       the tally. */
    double* obsWeights = hostArray(kRows, &inputBytes);
    for (int i = 0; i < kRows; ++i) obsWeights[i] = 1;
    BIND(datan, AD_ClMCM)(varWeights, obsWeights, p);
    BIND(datan, AD_ClVPVP)(p, 1);
    BIND(datan, AD_ClFI)(p, p, kRows);
    double* scores = hostArray((size_t)p * kRows, &resultBytes);
    /* Bound once, outside the loops, because they call it 20 * 1,048,576 = 20,971,520 times. */
    __typeof__(&AD_RetF) retF = BIND(datan, AD_RetF);
    for (int k = 0; k < p; ++k)
        for (int i = 0; i < kRows; ++i) scores[(size_t)k * kRows + (size_t)i] = retF(k, i, 0);
    printf("PCA: first score %g\n", scores[0]);
}

static const struct {
    const char* name;
    void (*run)(void);
} kFamilies[] = {
    {"describe", describe},         {"simple_regression", simpleRegression}, {"multiple_regression", multipleRegression},
    {"mann_whitney", mannWhitney}, {"spearman", spearman},                  {"pca", pca},
};

int main(int argc, char** argv) {
    if (argc != 4) {
        printf("usage: peak_host FAMILY ZTKBase.dll ZTKDatAn.dll\n");
        return 2;
    }
    base = LoadLibraryA(argv[2]);
    datan = LoadLibraryA(argv[3]);
    if (base == NULL || datan == NULL) {
        printf("FAIL cannot load the libraries\n");
        return 1;
    }
    /* Only one family runs per process: the peak working set never falls, so a second run would
       still show the first one's peak. */
    for (size_t f = 0; f < sizeof kFamilies / sizeof kFamilies[0]; ++f) {
        if (strcmp(argv[1], kFamilies[f].name) != 0) continue;
        kFamilies[f].run();
        PROCESS_MEMORY_COUNTERS counters;
        GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
        const double peak = (double)counters.PeakWorkingSetSize;
        /* For simple_regression, inputs are 16 MB and results 40 MB, so the bound is 3 * 16 + 40 +
           16 = 104 MB. */
        const double bound = 3 * inputBytes + resultBytes + 16 * kMb;
        printf("%s: peak working set %.0f MB; bound %.0f MB (inputs %.0f MB, results %.0f MB)\n", argv[1], peak / kMb,
               bound / kMb, inputBytes / kMb, resultBytes / kMb);
        if (peak > bound) {
            printf("FAIL %s: the peak is %.0f MB above the bound\n", argv[1], (peak - bound) / kMb);
            ++failures;
        }
        return failures != 0;
    }
    printf("FAIL no family %s\n", argv[1]);
    /* Code 2 marks a wrong command line, as above; 1 marks a failed load, export, allocation or
       bound. */
    return 2;
}
