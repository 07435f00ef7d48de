/* Windows host check of the 32-bit DLLs. Loads each library the way the spreadsheet
 * add-in does (LoadLibraryA, then GetProcAddress by undecorated name), calls the
 * exports through stdcall pointers of the host's own declarations, and checks from
 * assembly that the callee removed its arguments and returned a double in ST0.
 * Usage: host_test <ZTKBase.dll> <ZTKFra.dll> <ZTKMed.dll> <ZTKDatAn.dll>; exits non-zero on any
 * failure. */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <math.h>
#include <stdarg.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "export_names.h"
#include "mtcars.h"

/* The host's declarations of the exports it calls. */
typedef int32_t(__stdcall* LoadSeriesFn)(const double* values, int32_t n, int32_t append, int32_t* outFlag);
/* No data pointer is passed here: the call announces nObs labels and m modalities, and the labels
   follow one by one through LabelFn. checkChiSquare shows the sequence: a table of 30 is opened,
   then 30 label calls fill slots 0 to 29. */
typedef int32_t(__stdcall* LoadTableFn)(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag);
/* The result is declared 8 bits wide, so just the low byte of EAX carries it; the upper bits may
   hold anything. The probe tables use kResultInt8 for the same reason, and reading this result as
   an int32_t could fail at random. */
typedef uint8_t(__stdcall* LabelFn)(const char* label, int32_t slot, int32_t table);
typedef double(__stdcall* DoubleAccessorFn)(int32_t sample);
typedef int32_t(__stdcall* IntAccessorFn)(int32_t sample);
typedef void(__stdcall* HistogramFn)(double* bounds, int32_t* counts, int32_t sample);
typedef void(__stdcall* WidthHistogramFn)(double* bounds, int32_t* counts, double width, int32_t k);
/* The leading double occupies two stack words, so this signature takes five words and the callee
   has to remove 20 bytes. The probe tables spell the same call as lowWord, highWord, i, mode, set. */
typedef double(__stdcall* WhiskerFn)(double c, int32_t i, int32_t mode, int32_t set);
typedef int32_t(__stdcall* ExtremeCountFn)(double c, int32_t i, int32_t mode, int32_t set);
typedef int32_t(__stdcall* StoredCountFn)(int32_t i, int32_t set);
typedef double(__stdcall* StoredValueFn)(int32_t i, int32_t j, int32_t set);
typedef double(__stdcall* ShapiroWilkFn)(double* d, double* a, int32_t k, int32_t sample);
typedef double(__stdcall* CriticalWFn)(int32_t row, int32_t column);
typedef int32_t(__stdcall* FrequenciesFn)(double* F, double* Z, double mu, double sigma, int32_t mode);
typedef void(__stdcall* SortFn)(double* values, int32_t flag, int32_t sample);
typedef double(__stdcall* DistanceFn)(const double* A, const double* B, double* D);
typedef double(__stdcall* CriticalDFn)(int32_t row, int32_t column, int32_t mode);
typedef int32_t(__stdcall* StandardiseFn)(double* z, const double* bounds, int32_t sample);
typedef void(__stdcall* ExpectedFn)(const double* P, double* expected, int32_t sample);
typedef int32_t(__stdcall* MergeFn)(double* bounds, double* expected, int32_t* observed, int32_t sample);
typedef double(__stdcall* ChiSquareFn)(const double* expected, const int32_t* observed, int32_t sample);
/* The typed calls ignore this result, and the probe tables list InitMod with kResultNone. Under
   stdcall the integer result plays no part in removing the arguments, so both views of the export
   can live side by side. */
typedef int32_t(__stdcall* LoadListFn)(int32_t m, int32_t append);
typedef int32_t(__stdcall* CountTwoTablesFn)(int32_t* obsA, int32_t* obsB, int32_t* totals);
typedef int32_t(__stdcall* EnterTwoTablesFn)(const int32_t* obsA, const int32_t* obsB, int32_t* totals);
typedef void(__stdcall* ExpectTwoTablesFn)(double* expA, double* expB, const int32_t* totals, int32_t nA, int32_t nB,
                                           int32_t n);
typedef double(__stdcall* ChiSquareModeFn)(int32_t mode);
typedef int32_t(__stdcall* CountTableFn)(int32_t* obs, int32_t t);
typedef void(__stdcall* ExpectTableFn)(double* expected, const int32_t* totals, int32_t nT, int32_t n, int32_t t);
/* A signature without arguments that returns a double. checkRank reuses it to call RetRmax, so
   changing it for ClChi2 would change that call as well. */
typedef double(__stdcall* TableChiSquareFn)(void);
typedef double(__stdcall* FisherFn)(int32_t a, int32_t b, int32_t c, int32_t d, int32_t mode);
typedef int32_t(__stdcall* TextSetFn)(void);
typedef const char*(__stdcall* NextTextFn)(void);

/* void (*)(void) converts to and from every function pointer type without a
 * -Wcast-function-type warning; each call site casts it to its declared type. */
typedef void (*AnyFn)(void);

/* Raised in report alone and turned into the exit code at the end of main. The checks carry on
   after a failure, so one run lists everything that went wrong. */
static int failures;

/* Prints one PASS or FAIL line and counts the failures. The attribute tells the compiler that
   parameter 2 is a printf format whose values start at parameter 3, so a mismatched conversion is
   diagnosed while building. Each call prints a complete line, because the newline is added here
   and must not be in the format. */
static void __attribute__((format(printf, 2, 3))) report(bool ok, const char* format, ...) {
    va_list args;
    va_start(args, format);
    fputs(ok ? "PASS " : "FAIL ", stdout);
    vprintf(format, args);
    fputc('\n', stdout);
    va_end(args);
    if (!ok) ++failures;
}

/* One DLL under test. module stays NULL until loadLibrary succeeds, and later code relies on that:
   require refuses to look up a name through a NULL module, and main frees just the libraries whose
   module is set. */
typedef struct {
    const char* name;
    const char* path;
    HMODULE module;
} Library;

/* Returns NULL silently when the DLL does not export the undecorated name; the caller decides
   whether that counts. A stdcall function built without a .def alias would be exported under a
   name such as _RetM@4, and this lookup would not find it. */
static AnyFn lookup(const Library* lib, const char* name) {
    return (AnyFn)GetProcAddress(lib->module, name);
}

/* A bound export that a later check needs; a missing one fails that check. */
static AnyFn require(const Library* lib, const char* name) {
    /* An unloaded library is treated like an absent export, since GetProcAddress with a NULL
       module would search the executable itself instead of the DLL. */
    AnyFn fn = lib->module != NULL ? lookup(lib, name) : NULL;
    /* Skipping a check must not look like passing it, so the absent export is counted as a failure
       here. One absent name can therefore be counted several times: once in bindAll and again in
       each check that asks for it. */
    if (fn == NULL) report(false, "%s: %s is not available, its checks are skipped", lib->name, name);
    return fn;
}

/* Loads the DLL and records the handle in the Library. The error code is taken while the arguments
   of the failing report are evaluated, so no output call can overwrite it before it is read. */
static bool loadLibrary(Library* lib) {
    lib->module = LoadLibraryA(lib->path);
    if (lib->module != NULL)
        report(true, "%s: LoadLibraryA(\"%s\")", lib->name, lib->path);
    else
        report(false, "%s: LoadLibraryA(\"%s\") failed with error %lu", lib->name, lib->path,
               (unsigned long)GetLastError());
    /* The library checks return at once on false. Without that, every later require on this
       library would add its own failure to the one that matters. */
    return lib->module != NULL;
}

/* Tries each name of the export list and reports those that are not found one by one. The local
   counter decides on the single summary PASS line, so a library with one absent export prints just
   the failures. */
static void bindAll(const Library* lib, const char* const* names, int count) {
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        if (lookup(lib, names[i]) == NULL) {
            report(false, "%s: GetProcAddress(\"%s\") found nothing", lib->name, names[i]);
            ++missing;
        }
    }
    if (missing == 0) report(true, "%s: GetProcAddress binds all %d names of its .def file", lib->name, count);
}

/* ---- Calling-convention probe ------------------------------------------------ */

typedef enum { kResultNone, kResultInt32, kResultInt8, kResultDouble } ResultKind;

/* One call made from assembly: the arguments are pushed as 32-bit words, the last
 * first, and the stack pointer is compared before the pushes and after the return.
 * A stdcall callee leaves it where it was. */
typedef struct {
    /* The assembly reaches the members through offsetof constants, so their order may change
       freely. Their width may not: the code reads and writes 32-bit words, and 64 bits for st0. */
    AnyFn fn;
    /* Words in declaration order, args[0] being the first parameter. Pushed from the last to the
       first, they end up in memory in the same order as this array. */
    const uint32_t* args;
    /* Counts 32-bit words, not parameters. CalculSDBOEObis has four parameters but five words,
       because its width is a double. */
    uint32_t argCount;
    /* A full 32-bit flag because the assembly tests it with a 32-bit compare; a one-byte bool
       would drag neighbouring bytes into the test. */
    uint32_t returnsDouble;
    /* Stored after each call, whatever the result kind. It means something for the integer kinds,
       and for kResultInt8 just in its low byte. */
    uint32_t eax;
    int32_t bytesLeft; /* argument bytes the callee left on the stack */
    /* Written only when returnsDouble is set; otherwise it keeps the 0.0 of the initialiser.
       Storing it also takes the value off the x87 stack. */
    double st0;
} Probe;

/* Makes one call with the arguments of p and fills eax, bytesLeft and st0. Once the callee
   returns, the saved stack pointer minus the current one gives the bytes left behind: 0 for
   stdcall, 8 for a cdecl function with one double, negative if the callee removed too much. The
   saved pointer is then restored, so the probe survives either convention. With argCount 0 the
   push loop ends at once and args is never read. ST0 is popped only on request, since popping an
   empty x87 stack would yield a NaN and leaving a result there would use up a register. */
static void runProbe(Probe* p) {
    /* ESI (the probe) and EDI (the stack pointer before the pushes) are callee-saved,
     * so they survive the call; everything else the callee may change. */
    __asm__ volatile(
        "movl %%esp, %%edi\n\t"
        "movl %c[count](%%esi), %%ecx\n\t"
        "movl %c[args](%%esi), %%edx\n"
        "1:\n\t"
        "testl %%ecx, %%ecx\n\t"
        "jz 2f\n\t"
        "decl %%ecx\n\t"
        "pushl (%%edx,%%ecx,4)\n\t"
        "jmp 1b\n"
        "2:\n\t"
        "call *%c[fn](%%esi)\n\t"
        "movl %%eax, %c[eax](%%esi)\n\t"
        "movl %%edi, %%ecx\n\t"
        "subl %%esp, %%ecx\n\t"
        "movl %%ecx, %c[left](%%esi)\n\t"
        "movl %%edi, %%esp\n\t"
        "cmpl $0, %c[dbl](%%esi)\n\t"
        "je 3f\n\t"
        "fstpl %c[st0](%%esi)\n"
        "3:"
        :
        : "S"(p), [count] "i"(offsetof(Probe, argCount)), [args] "i"(offsetof(Probe, args)),
          [fn] "i"(offsetof(Probe, fn)), [eax] "i"(offsetof(Probe, eax)), [left] "i"(offsetof(Probe, bytesLeft)),
          [dbl] "i"(offsetof(Probe, returnsDouble)), [st0] "i"(offsetof(Probe, st0))
        : "eax", "ecx", "edx", "edi", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6",
          "xmm7");
}

/* One row of a probe table: the export, its stack words and what it must return. The rows run in
   table order and the exports keep state between calls, so a row often loads the data that the
   next rows read; reordering them changes the expected values. */
typedef struct {
    const char* name;
    /* Twenty words is the longest list in the tables, that of ClAnoAle: nine single-word or
       two-word groups aside, its doubles alone take sixteen words and its four integers the rest.
       Entries that a row leaves out are zero. */
    uint32_t args[20];
    /* Counted by hand in each row, with two words for a double. A count that is too small makes
       the callee remove more than was pushed, and the probe then reports a negative number of
       bytes. */
    uint32_t argCount;
    ResultKind result;
    /* A double for every result kind. An int32_t fits exactly, so converting back in resultMatches
       loses nothing. kResultNone rows carry a 0 that is not looked at. */
    double expected;
} ProbeCase;

/* Puts an address into one stack word. The cast loses nothing because the program and the DLLs are
   32-bit; the step through uintptr_t makes the conversion from pointer to integer explicit. */
static uint32_t word(const void* p) { return (uint32_t)(uintptr_t)p; }

/* The two stack words of a double argument, low word first. */
static uint32_t lowWord(double x) {
    /* memcpy reads the bit pattern without breaking the aliasing rules that a pointer cast would
       break. 2.0 is 0x4000000000000000, so its low word is 0 and its high word 0x40000000. */
    uint64_t bits;
    memcpy(&bits, &x, sizeof bits);
    return (uint32_t)bits;
}
/* Must follow lowWord in an argument list. The words keep their order in memory, and on
   little-endian x86 the low half of a double sits at the lower address; swapped, 2.0 would arrive
   as a tiny denormal number. */
static uint32_t highWord(double x) {
    uint64_t bits;
    memcpy(&bits, &x, sizeof bits);
    return (uint32_t)(bits >> 32);
}

/* Compares the captured registers with the expected figure according to the declared kind. A call
   without a result always matches, so a kResultNone row checks nothing but the stack. */
static bool resultMatches(const ProbeCase* c, const Probe* p) {
    switch (c->result) {
        case kResultInt32: return (int32_t)p->eax == (int32_t)c->expected;
        /* Masks to the low byte, as a callee returning uint8_t need not clear the rest of EAX. */
        case kResultInt8: return (uint8_t)(p->eax & 0xFFu) == (uint8_t)c->expected;
        /* An exact comparison. The value was rounded from the 80-bit register to 64 bits when it
           was stored, so it compares like an ordinary double. Rows that need a tolerance go
           through probeCallsWithin, runSteps or probeNear instead. */
        case kResultDouble: return p->st0 == c->expected;
        case kResultNone: break;
    }
    return true;
}

/* Runs the rows in order and makes up to two reports for each: the stack balance, then the result
   if the row has one. An export that is not found is reported by require and its row skipped, but
   the following rows still run, possibly on data the skipped row should have loaded. */
static void probeCalls(const Library* lib, const ProbeCase* cases, int count) {
    for (int i = 0; i < count; ++i) {
        const ProbeCase* c = &cases[i];
        AnyFn fn = require(lib, c->name);
        if (fn == NULL) continue;
        /* The zeros are the output members. returnsDouble is derived from the result kind, so a
           wrong kind in the table would either leave a value on the x87 stack or pop one that is
           not there. */
        Probe p = {fn, c->args, c->argCount, c->result == kResultDouble, 0, 0, 0.0};
        runProbe(&p);
        /* Reported apart from the result, so a function that computes correctly but leaves its
           arguments on the stack is still caught. For a double plus four integers the message
           speaks of 4 * 6 = 24 bytes. */
        report(p.bytesLeft == 0, "%s: %s removes its %u argument bytes (stack pointer moved by %d)", lib->name,
               c->name, (unsigned)(4 * c->argCount), (int)p.bytesLeft);
        if (c->result == kResultDouble)
            report(resultMatches(c, &p), "%s: %s returns %.17g in ST0 (expected %.17g)", lib->name, c->name, p.st0,
                   c->expected);
        else if (c->result != kResultNone)
            report(resultMatches(c, &p), "%s: %s returns 0x%08lx in EAX (expected %g in its %d bits)", lib->name,
                   c->name, (unsigned long)p.eax, c->expected, c->result == kResultInt8 ? 8 : 32);
    }
}

/* The probe must tell the conventions apart, or its passes mean nothing: msvcrt's
 * floor is cdecl, so it leaves its double argument (8 bytes) to the caller, and it
 * returns its result in ST0. */
static void checkProbe(void) {
    /* GetModuleHandleA finds a module that is already in the process and does not raise its
       reference count, so there is nothing to free afterwards. */
    const HMODULE crt = GetModuleHandleA("msvcrt.dll");
    const AnyFn floorFn = crt != NULL ? (AnyFn)GetProcAddress(crt, "floor") : NULL;
    if (floorFn == NULL) {
        report(false, "probe: msvcrt.dll floor is not available to check the probe");
        return;
    }
    /* 2.5 is exact in binary and its floor is a different number, so reading 2.0 back shows that
       the result came from ST0 and is not the argument echoed. */
    const double x = 2.5;
    uint32_t args[2];
    memcpy(args, &x, sizeof args);
    /* Two words for the one double, and returnsDouble set by hand because this call does not come
       from a ProbeCase. */
    Probe p = {floorFn, args, 2, 1, 0, 0, 0.0};
    runProbe(&p);
    report(p.bytesLeft == 8 && p.st0 == 2.0,
           "probe: cdecl floor(2.5) leaves %d argument bytes (expected 8) and returns %.17g in ST0 (expected 2)",
           (int)p.bytesLeft, p.st0);
}

/* ---- ZTKBase ------------------------------------------------------------------ */

static bool approxEqual(double got, double expected, double relTol) {
    /* Zero asks for equality. With a non-zero relTol the margin scales with the expected value:
       1e-13 against 77.25 allows about 7.7e-12. An expected 0 shrinks the margin to nothing, so it
       must then be met exactly. A NaN fails on both paths, because comparisons with NaN are false. */
    if (relTol == 0.0) return got == expected;
    return fabs(got - expected) <= relTol * fabs(expected);
}

/* Statistics of the series 3, 1, 2, 5, 4 (sample 0) and 10, 20, 30, 40 (sample 1),
 * worked by hand: sorted 1..5, variance 10/4, classCount 4 for n <= 5, class width
 * (5 - 1) / 4; n = 4 is a multiple of 4, so its quartiles are sorted[1] and sorted[3]. */
static const struct {
    const char* name;
    /* Index of the series in loading order. checkBase loads 3 1 2 5 4 as 0 and 10 20 30 40 as 1
       before the table is used. */
    int32_t sample;
    double expected;
    double relTol; /* 0: the value is exact in binary and must come back exactly */
} kAccessorCases[] = {
    {"RetM", 0, 3.0, 0},
    {"RetVar", 0, 2.5, 0},
    {"RetSd", 0, 1.5811388300841898, 1e-15},  /* sqrt(2.5) */
    {"RetCV", 0, 0.5270462766947299, 1e-15},  /* sqrt(2.5) / 3 */
    {"RetSEM", 0, 0.7071067811865476, 1e-15}, /* sqrt(2.5) / sqrt(5) */
    {"RetMed", 0, 3.0, 0},
    {"RetQ25", 0, 2.0, 0},
    {"RetQ75", 0, 4.0, 0},
    {"RetMin", 0, 1.0, 0},
    {"RetMax", 0, 5.0, 0},
    {"RetPas", 0, 1.0, 0},
    {"RetAsy", 0, 0.0, 0}, /* no histogram has run yet */
    {"RetAp", 0, 0.0, 0},
    {"RetM", -1, 3.0, 0}, /* a negative index reads the head */
    {"RetM", 1, 25.0, 0},
    {"RetVar", 1, 166.66666666666666, 1e-15}, /* 500 / 3 */
    {"RetMed", 1, 25.0, 0},
    {"RetQ25", 1, 20.0, 0},
    {"RetQ75", 1, 40.0, 0},
    {"RetMin", 1, 10.0, 0},
    {"RetMax", 1, 40.0, 0},
    {"RetPas", 1, 7.5, 0},
};

/* Loads one series and checks the count that comes back. The flag starts at -1, so finding 0
   proves that the export wrote to it. Callers pass append 0 for the first series of a new set and
   1 for those that follow; the series is then addressed by its position in that order. */
static void checkLoad(const Library* lib, LoadSeriesFn initData, const double* values, int32_t n, int32_t append) {
    int32_t flag = -1;
    const int32_t got = initData(values, n, append, &flag);
    report(got == n && flag == 0, "%s: InitData(n = %d, append = %d) returns %d (expected %d), out-flag %d", lib->name,
           (int)n, (int)append, (int)got, (int)n, (int)flag);
}

/* Walks kAccessorCases over the two series that checkBase has just loaded. It has to run before
   checkHistograms, because the table expects RetAsy and RetAp to be 0, and a histogram fills both
   in. */
static void checkAccessors(const Library* lib) {
    for (size_t i = 0; i < sizeof kAccessorCases / sizeof kAccessorCases[0]; ++i) {
        AnyFn fn = require(lib, kAccessorCases[i].name);
        if (fn == NULL) continue;
        const double got = ((DoubleAccessorFn)fn)(kAccessorCases[i].sample);
        report(approxEqual(got, kAccessorCases[i].expected, kAccessorCases[i].relTol), "%s: %s(%d) = %.17g (expected %.17g)",
               lib->name, kAccessorCases[i].name, (int)kAccessorCases[i].sample, got, kAccessorCases[i].expected);
    }
    AnyFn retK = require(lib, "RetK");
    if (retK != NULL) {
        /* Both series are small enough for four classes: n = 5 for sample 0 and n = 4 for sample
           1. */
        for (int32_t s = 0; s < 2; ++s) {
            const int32_t k = ((IntAccessorFn)retK)(s);
            report(k == 4, "%s: RetK(%d) = %d (expected 4)", lib->name, (int)s, (int)k);
        }
    }
}

/* Exact comparison, meant for values that are small integers or exact binary fractions. It reads n
   elements of both arrays, so callers with a guard element compare that one separately. */
static bool sameDoubles(const double* got, const double* expected, int n) {
    for (int i = 0; i < n; ++i)
        if (got[i] != expected[i]) return false;
    return true;
}

static bool sameInts(const int32_t* got, const int32_t* expected, int n) {
    for (int i = 0; i < n; ++i)
        if (got[i] != expected[i]) return false;
    return true;
}

/* Histogram of sample 0 with its own 4 classes of width 1 from 1: upper limits 2..5,
 * the maximum 5 joins the last class. Grouped moments about the mean 3 with midpoints
 * 1.5 .. 4.5 and frequencies .2 .2 .2 .4: M3 = 0.675, M4 = 3.0625; sd^2 = 2.5. */
static void checkHistograms(const Library* lib) {
    /* The five exports are fetched together because the checks below feed each other: the
       accessors read what the two histogram calls have left in the record. If one is absent, the
       whole group is skipped. */
    AnyFn histogram = require(lib, "CalculSDBOEO");
    AnyFn widthHistogram = require(lib, "CalculSDBOEObis");
    AnyFn asy = require(lib, "RetAsy");
    AnyFn ap = require(lib, "RetAp");
    AnyFn retK = require(lib, "RetK");
    if (histogram == NULL || widthHistogram == NULL || asy == NULL || ap == NULL || retK == NULL) return;

    /* Placed one element after the last class in the arrays below. If an export wrote five classes
       instead of four, the guard would change and the check would fail, rather than the overrun
       going unseen. */
    static const double kSentinel = -12345.0;
    double bounds[5] = {0, 0, 0, 0, kSentinel};
    int32_t counts[5] = {0, 0, 0, 0, -7};
    ((HistogramFn)histogram)(bounds, counts, 0);
    static const double kBounds[] = {2, 3, 4, 5};
    static const int32_t kCounts[] = {1, 1, 1, 2};
    report(sameDoubles(bounds, kBounds, 4) && bounds[4] == kSentinel, "%s: CalculSDBOEO upper limits %g %g %g %g",
           lib->name, bounds[0], bounds[1], bounds[2], bounds[3]);
    report(sameInts(counts, kCounts, 4) && counts[4] == -7, "%s: CalculSDBOEO counts %d %d %d %d", lib->name,
           (int)counts[0], (int)counts[1], (int)counts[2], (int)counts[3]);
    /* Reads the moment that CalculSDBOEO stored. The midpoints lie -1.5, -0.5, 0.5 and 1.5 from
       the mean, so M3 = 0.2 * (-3.375 - 0.125 + 0.125) + 0.4 * 3.375 = 0.675, which is then
       divided by 2.5^1.5. */
    double got = ((DoubleAccessorFn)asy)(0);
    report(approxEqual(got, 0.17076299364909245, 1e-13), "%s: RetAsy(0) after CalculSDBOEO = %.17g (expected 0.675/2.5^1.5)",
           lib->name, got);
    /* M4 = 0.6 * 5.0625 + 0.4 * 0.0625 = 3.0625. Divided by 2.5^2 = 6.25 that is 0.49, and
       subtracting the 3 of a normal distribution gives -2.51. */
    got = ((DoubleAccessorFn)ap)(0);
    report(approxEqual(got, -2.51, 1e-13), "%s: RetAp(0) after CalculSDBOEO = %.17g (expected 3.0625/6.25 - 3)", lib->name,
           got);

    /* Two classes of width 2 passed as a double on the stack: [1,3) holds 1 and 2,
     * [3,5) holds 3 and 4 and the maximum; midpoints 2 and 4, M3 = 0.2, M4 = 1. */
    double bisBounds[3] = {0, 0, kSentinel};
    int32_t bisCounts[3] = {0, 0, -7};
    ((WidthHistogramFn)widthHistogram)(bisBounds, bisCounts, 2.0, 2);
    /* The limits are upper ones: 1 + 2 = 3 and 3 + 2 = 5. The value 3 belongs to the second class,
       and so does the maximum 5 although it equals the last limit, hence counts 2 and 3. */
    report(bisBounds[0] == 3 && bisBounds[1] == 5 && bisBounds[2] == kSentinel && bisCounts[0] == 2 &&
               bisCounts[1] == 3 && bisCounts[2] == -7,
           "%s: CalculSDBOEObis(width 2.0, k 2) limits %g %g, counts %d %d", lib->name, bisBounds[0], bisBounds[1],
           (int)bisCounts[0], (int)bisCounts[1]);
    /* The second histogram has replaced the moments of the first. With midpoints 2 and 4 both
       deviations from the mean 3 are 1 in size, so M4 = 1 and 1 / 6.25 - 3 = -2.84. */
    got = ((DoubleAccessorFn)ap)(0);
    report(approxEqual(got, -2.84, 1e-13), "%s: RetAp(0) after CalculSDBOEObis = %.17g (expected 1/6.25 - 3)", lib->name, got);
    /* The two classes asked for above belong to that call alone. A host that reads RetK afterwards
       still sizes its arrays for four classes. */
    const int32_t k = ((IntAccessorFn)retK)(0);
    report(k == 4, "%s: RetK(0) after CalculSDBOEObis = %d (the record keeps its 4 classes)", lib->name, (int)k);
}

/* Checks the two steps of loading labels: InitDataQ opens table 0 for two labels of two
   modalities, then InitTabQ stores one label in slot 0. Only one of the two slots is filled, since
   the point is the results and not an analysis. */
static void checkQualitative(const Library* lib) {
    AnyFn loadTable = require(lib, "InitDataQ");
    AnyFn label = require(lib, "InitTabQ");
    if (loadTable == NULL || label == NULL) return;
    int32_t flag = -1;
    const int32_t nObs = ((LoadTableFn)loadTable)(2, 2, 0, &flag);
    report(nObs == 2 && flag == 0, "%s: InitDataQ(2, 2, 0) returns %d (expected 2), out-flag %d", lib->name, (int)nObs,
           (int)flag);
    const uint8_t r = ((LabelFn)label)("Temoin", 0, 0);
    report(r == 0, "%s: InitTabQ returns %u in its 8-bit result (expected 0)", lib->name, (unsigned)r);
}

/* The 2 x 2 table A = 10 "oui", 20 "non" and B = 30 "oui", 40 "non" through both
 * procedures: expected counts 12, 18 / 28, 42, chi-square 4/12 + 4/18 + 4/28 + 4/42
 * (no expected count below 5). Then B's counts 20, 30 against the given 25, 25:
 * 25/25 + 25/25 = 2. */
static void checkChiSquare(const Library* lib) {
    /* All eleven exports are needed at once, because each step uses counts that an earlier one has
       written or that the library has kept. */
    AnyFn loadTable = require(lib, "InitDataQ");
    AnyFn label = require(lib, "InitTabQ");
    AnyFn loadList = require(lib, "InitMod");
    AnyFn modality = require(lib, "InitTabMod");
    AnyFn countTwo = require(lib, "CalEOQ");
    AnyFn enterTwo = require(lib, "CalEOQEff");
    AnyFn expectTwo = require(lib, "CalECQ");
    AnyFn chi2Two = require(lib, "CalChi2Q");
    AnyFn countOne = require(lib, "ClEO");
    AnyFn expectOne = require(lib, "ClEC");
    AnyFn chi2All = require(lib, "ClChi2");
    if (loadTable == NULL || label == NULL || loadList == NULL || modality == NULL || countTwo == NULL ||
        enterTwo == NULL || expectTwo == NULL || chi2Two == NULL || countOne == NULL || expectOne == NULL ||
        chi2All == NULL)
        return;
    /* Table A has 10 "oui" among 30 labels and table B 30 among 70; the remaining labels are
       "non". */
    static const int32_t kYes[2] = {10, 30};
    static const int32_t kSize[2] = {30, 70};
    int32_t flag = -1;
    /* t serves both as the table index and as the append argument: table 0 starts a new set and
       table 1 is added to it. Reversing the loop would append before starting. */
    for (int32_t t = 0; t < 2; ++t) {
        ((LoadTableFn)loadTable)(kSize[t], 2, t, &flag);
        /* The first kYes[t] slots receive "oui" and the others "non", so the counts are known
           without depending on the order of the labels. */
        for (int32_t s = 0; s < kSize[t]; ++s) ((LabelFn)label)(s < kYes[t] ? "oui" : "non", s, t);
    }
    ((LoadListFn)loadList)(2, 0);
    ((LabelFn)modality)("oui", 0, 0);
    ((LabelFn)modality)("non", 1, 0);

    const double kChi2 = 4.0 / 12 + 4.0 / 18 + 4.0 / 28 + 4.0 / 42;
    /* The arrays start at -1, a count that cannot occur, so a class that is never written shows up
       as a failure. */
    int32_t obsA[2] = {-1, -1}, obsB[2] = {-1, -1}, totals[2] = {-1, -1};
    /* Counts the stored labels against the modality list, "oui" in slot 0 and "non" in slot 1. The
       result is the size of both tables together, 30 + 70, and totals receives the column sums 10
       + 30 and 20 + 40. */
    const int32_t n = ((CountTwoTablesFn)countTwo)(obsA, obsB, totals);
    report(n == 100 && obsA[0] == 10 && obsA[1] == 20 && obsB[0] == 30 && obsB[1] == 40 && totals[0] == 40 &&
               totals[1] == 60,
           "%s: CalEOQ returns %d and counts %d %d / %d %d, totals %d %d", lib->name, (int)n, (int)obsA[0],
           (int)obsA[1], (int)obsB[0], (int)obsB[1], (int)totals[0], (int)totals[1]);
    double expA[2] = {0, 0}, expB[2] = {0, 0};
    ((ExpectTwoTablesFn)expectTwo)(expA, expB, totals, 30, 70, 100);
    /* Each expected count is a column total times a table size over n: 40 * 30 / 100 = 12 and 60 *
       30 / 100 = 18 for A, 40 * 70 / 100 = 28 and 60 * 70 / 100 = 42 for B. totals must therefore
       still hold what CalEOQ wrote. */
    report(expA[0] == 12 && expA[1] == 18 && expB[0] == 28 && expB[1] == 42,
           "%s: CalECQ expected counts %g %g / %g %g", lib->name, expA[0], expA[1], expB[0], expB[1]);
    /* The call carries nothing but a mode, so the observed and expected counts come from what the
       library kept of the preceding calls. Every observed count differs from its expected one by
       2, which is why the numerators in kChi2 are all 4. */
    double got = ((ChiSquareModeFn)chi2Two)(1);
    report(approxEqual(got, kChi2, 1e-15), "%s: CalChi2Q(1) = %.17g (expected %.17g)", lib->name, got, kChi2);

    int32_t obs[2] = {-1, -1};
    /* Counts one table at a time. The result is the last count, 40 "non", not the sum 70; the
       probe below finds 20 for table 0 in the same way. */
    const int32_t last = ((CountTableFn)countOne)(obs, 1);
    report(last == 40 && obs[0] == 30 && obs[1] == 40, "%s: ClEO(t = 1) returns %d, counts %d %d", lib->name,
           (int)last, (int)obs[0], (int)obs[1]);
    double expected[2] = {0, 0};
    ((ExpectTableFn)expectOne)(expected, totals, 70, 100, 1);
    report(expected[0] == 28 && expected[1] == 42, "%s: ClEC(t = 1) expected counts %g %g", lib->name, expected[0],
           expected[1]);
    /* Takes no argument and must reach the same chi-square as the two-table procedure, although
       ClEO and ClEC have only been called for table 1: table 0 is still there from the calls
       before. */
    got = ((TableChiSquareFn)chi2All)();
    report(approxEqual(got, kChi2, 1e-15), "%s: ClChi2() = %.17g (expected %.17g)", lib->name, got, kChi2);

    /* Running totals: A 30 + 50, B 70 + 70 (ClEO) + 50. */
    static const int32_t kGiven[2] = {25, 25}, kObserved[2] = {20, 30};
    /* Enters ready-made counts instead of counting labels. The result keeps growing from the
       earlier calls: 30 + 50 = 80 for A and 70 + 70 + 50 = 190 for B make 270. totals holds this
       call alone, 25 + 20 and 25 + 30. */
    const int32_t sum = ((EnterTwoTablesFn)enterTwo)(kGiven, kObserved, totals);
    report(sum == 270 && totals[0] == 45 && totals[1] == 55, "%s: CalEOQEff returns %d (expected 270), totals %d %d",
           lib->name, (int)sum, (int)totals[0], (int)totals[1]);
    /* Mode 2 takes the first pair of counts as the theoretical ones: (20 - 25)^2 / 25 + (30 -
       25)^2 / 25 = 2. */
    got = ((ChiSquareModeFn)chi2Two)(2);
    report(got == 2.0, "%s: CalChi2Q(2) = %.17g (expected 2)", lib->name, got);

    /* The same calls from assembly: the six- and five-word argument lists, a void
     * and a double result without arguments. CalECQ makes the expected counts
     * 13.5, 16.5 / 31.5, 38.5 (totals 45, 55); the running totals go on from 80 and
     * 190. */
    const ProbeCase cases[] = {
        {"CalECQ", {word(expA), word(expB), word(totals), 30, 70, 100}, 6, kResultNone, 0},
        {"ClEC", {word(expected), word(totals), 70, 100, 1}, 5, kResultNone, 0},
        {"CalChi2Q", {2}, 1, kResultDouble, 2.0},
        {"ClChi2", {0}, 0, kResultDouble, 11.5 * 11.5 / 13.5 + 8.5 * 8.5 / 16.5 + 11.5 * 11.5 / 31.5 + 8.5 * 8.5 / 38.5},
        {"CalEOQ", {word(obsA), word(obsB), word(totals)}, 3, kResultInt32, 270 + 100},
        {"CalEOQEff", {word(kGiven), word(kObserved), word(totals)}, 3, kResultInt32, 370 + 100},
        {"ClEO", {word(obs), 0}, 2, kResultInt32, 20},
    };
    /* The rows depend on their order. CalECQ first turns totals 45, 55 into 13.5, 16.5 / 31.5,
       38.5, and ClChi2 then compares them with 25, 25 / 20, 30: differences of 11.5 and 8.5 in
       each table. CalEOQ and CalEOQEff each add 100 to the running sum, 270 to 370 and then 470. */
    probeCalls(lib, cases, (int)(sizeof cases / sizeof cases[0]));
}

/* Fisher's exact test, p-values of R 4.2: fisher.test(matrix(c(a, c, b, d), 2)) and
 * its one-sided alternative towards a smaller smallest cell. */
static void checkFisher(const Library* lib) {
    AnyFn fisher = require(lib, "CalFisher");
    if (fisher == NULL) return;
    /* One row per behaviour: both modes on the same table, a table that leans the other way, an
       empty cell and very large counts. For 0 5 / 5 0 there are C(10, 5) = 252 equally likely
       arrangements and two as extreme as this, hence 2 / 252. The counts of the last row add up to
       2100000012, close to the largest int32_t. */
    static const struct {
        int32_t a, b, c, d, mode;
        double p;
    } kCases[] = {
        {10, 2, 3, 15, 1, 0.00046518094336290585},
        {10, 2, 3, 15, 2, 0.00053672411914343593},
        {2, 7, 8, 2, 1, 0.018521725952066501},
        {0, 5, 5, 0, 2, 2.0 / 252},
        {3, 1000000000, 9, 1100000000, 2, 0.15147056092466427},
    };
    for (size_t i = 0; i < sizeof kCases / sizeof kCases[0]; ++i) {
        const double got = ((FisherFn)fisher)(kCases[i].a, kCases[i].b, kCases[i].c, kCases[i].d, kCases[i].mode);
        report(approxEqual(got, kCases[i].p, 1e-12), "%s: CalFisher(%d, %d, %d, %d, %d) = %.17g (expected %.17g)",
               lib->name, (int)kCases[i].a, (int)kCases[i].b, (int)kCases[i].c, (int)kCases[i].d,
               (int)kCases[i].mode, got, kCases[i].p);
    }
    /* Zero is the answer to a mode the function does not know, so a caller must not read it as a
       very small p-value. */
    const double refused = ((FisherFn)fisher)(10, 2, 3, 15, 0);
    report(refused == 0.0, "%s: CalFisher with mode 0 is refused and returns %g", lib->name, refused);
    /* The expected value comes from a typed call with the same arguments, so this probe tests the
       convention and the repeatability. The p-values themselves were compared above. */
    const ProbeCase cases[] = {
        {"CalFisher", {2, 7, 8, 2, 2}, 5, kResultDouble, ((FisherFn)fisher)(2, 7, 8, 2, 2)},
    };
    probeCalls(lib, cases, 1);
}

/* checkBase calls these functions before their definitions, and that of checkLogistic comes after
   main, so they are declared here. */
static void checkParametric(const Library* lib);
static void checkRank(const Library* lib);
static void checkRegression(const Library* lib);
static void checkDesigns(const Library* lib);
static void checkLinearModels(const Library* lib);
static void checkLogistic(const Library* lib);
/* Box-plot fences, worked by hand. Sample 0: 1 ... 9, 100 (q25 = 3.25, q75 = 7.75,
 * c = 1.5: U1 = 14.5, U2 = 21.25, L1 = -3.5); sample 1: 19, 2, 3, 4, -9, 5, 6, 7
 * (q25 = 3, q75 = 7: U2 = 19 and L2 = -9 are on the outer fences, so outliers). */
static void checkOutliers(const Library* lib, LoadSeriesFn initData) {
    /* Ten exports in two roles: the whisker and count functions take c and sort the values of one
       sample into inside, outlier and extreme, and the stored-count and stored-value functions
       read back the result. The reading ones are meaningful only after a classifying call on the
       same sample. */
    AnyFn maxOutUp = require(lib, "RetMaxOutUp");
    AnyFn minOutLo = require(lib, "RetMinOutLo");
    AnyFn nExtUp = require(lib, "RetNExtUp");
    AnyFn nExtLo = require(lib, "RetNExtLo");
    AnyFn nOutUp = require(lib, "RetNOutUp");
    AnyFn nOutLo = require(lib, "RetNOutLo");
    AnyFn outUp = require(lib, "RettOutUp");
    AnyFn outLo = require(lib, "RettOutLo");
    AnyFn extUp = require(lib, "RettExtUp");
    AnyFn extLo = require(lib, "RettExtLo");
    if (maxOutUp == NULL || minOutLo == NULL || nExtUp == NULL || nExtLo == NULL || nOutUp == NULL ||
        nOutLo == NULL || outUp == NULL || outLo == NULL || extUp == NULL || extLo == NULL)
        return;
    static const double kTail[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 100};
    static const double kFenced[] = {19, 2, 3, 4, -9, 5, 6, 7};
    /* append 0 starts a new set, so the series of the earlier checks are out of reach from here on
       and the two samples are again 0 and 1. */
    checkLoad(lib, initData, kTail, 10, 0);
    checkLoad(lib, initData, kFenced, 8, 1);

    /* The upper whisker is the largest value within U1 = 7.75 + 1.5 * 4.5 = 14.5. 100 lies beyond,
       so the whisker ends at 9 rather than at the fence itself. */
    double got = ((WhiskerFn)maxOutUp)(1.5, 0, 0, 1);
    report(got == 9, "%s: RetMaxOutUp(1.5, 0, quartiles, 1) = %g (expected 9)", lib->name, got);
    got = ((WhiskerFn)minOutLo)(1.5, 0, 0, 1);
    report(got == 1, "%s: RetMinOutLo(1.5, 0, quartiles, 1) = %g (expected 1)", lib->name, got);
    /* Extreme values lie beyond the outer fence, 7.75 + 3 * 4.5 = 21.25. 100 is the only one, and
       RettExtUp then returns it at position 0. */
    int32_t count = ((ExtremeCountFn)nExtUp)(1.5, 0, 0, 1);
    got = ((StoredValueFn)extUp)(0, 0, 1);
    report(count == 1 && got == 100, "%s: RetNExtUp = %d, RettExtUp(0, 0, 1) = %g (expected 1, 100)", lib->name,
           (int)count, got);
    /* With c = 0 both lower fences fall on the quartile 3.25, so 1, 2 and 3 all count as extreme.
       This gives a list longer than one element, and position 2 holds the 3. */
    count = ((ExtremeCountFn)nExtLo)(0.0, 0, 0, 1);
    got = ((StoredValueFn)extLo)(0, 2, 1);
    report(count == 3 && got == 3, "%s: RetNExtLo(c = 0) = %d, RettExtLo(0, 2, 1) = %g (expected 3, 3)", lib->name,
           (int)count, got);

    /* For sample 1 the fences are U1 = 7 + 6 = 13 and U2 = 7 + 12 = 19. The value 19 equals U2 and
       still counts as an outlier, so the comparison with the outer fence is strict for extremes.
       The whisker stops at 7. */
    got = ((WhiskerFn)maxOutUp)(1.5, 1, 0, 1);
    count = ((StoredCountFn)nOutUp)(1, 1);
    const double up = ((StoredValueFn)outUp)(0, 0, 4); /* set 4: from the cursor, left on sample 1 */
    report(got == 7 && count == 1 && up == 19,
           "%s: sample 1 upper whisker %g, RetNOutUp %d, RettOutUp(0, 0, 4) %g (expected 7, 1, 19)", lib->name, got,
           (int)count, up);
    /* The mirror case: L1 = 3 - 6 = -3 and L2 = 3 - 12 = -9. The value -9 sits exactly on the
       outer fence and is stored as an outlier, and the whisker ends at 2. */
    got = ((WhiskerFn)minOutLo)(1.5, 1, 0, 1);
    count = ((StoredCountFn)nOutLo)(1, 1);
    const double lo = ((StoredValueFn)outLo)(1, 0, 1);
    report(got == 2 && count == 1 && lo == -9,
           "%s: sample 1 lower whisker %g, RetNOutLo %d, RettOutLo(1, 0, 1) %g (expected 2, 1, -9)", lib->name, got,
           (int)count, lo);
    /* Position 1 is one past the single stored outlier. The answer 0 could also be a real value,
       so a caller has to take the count from RetNOutLo first. */
    got = ((StoredValueFn)outLo)(1, 1, 1);
    report(got == 0, "%s: RettOutLo past the stored count answers %g (expected 0)", lib->name, got);

    /* A double first argument takes two stack words. */
    const ProbeCase cases[] = {
        {"RetMaxOutUp", {lowWord(1.5), highWord(1.5), 0, 0, 1}, 5, kResultDouble, 9.0},
        {"RetNExtUp", {lowWord(1.5), highWord(1.5), 0, 0, 1}, 5, kResultInt32, 1},
        {"RetNOutLo", {1, 1}, 2, kResultInt32, 1},
        {"RettExtUp", {0, 0, 1}, 3, kResultDouble, 100.0},
    };
    /* The third row reads the lower outliers of sample 1, which the typed calls above stored; the
       rows before it touch the upper side of sample 0 and leave them alone. */
    probeCalls(lib, cases, (int)(sizeof cases / sizeof cases[0]));
}

/* The standard normal distribution function, written with erfc so that small lower-tail values
   keep their digits; 0.5 * (1 + erf) would cancel there. normalCdf(0) is 0.5. */
static double normalCdf(double z) { return 0.5 * erfc(-z / sqrt(2.0)); }

/* Shapiro-Wilk on 1 ... 10 (b = 8.9464, SS = 82.5), Kolmogorov-Smirnov steps and the
 * chi-square fit of a skewed series of 30 values, as worked in the library's tests:
 * classes 10 13 4 1 1 0 1, expected 10 8 7 4 1 0 0, merged to 4 classes. */
static void checkNormality(const Library* lib, LoadSeriesFn initData) {
    /* These exports form the sequences of three normality checks. Shapiro-Wilk and
       Kolmogorov-Smirnov run on ten values first, then the chi-square fit on thirty, and each part
       reads the series loaded last. */
    AnyFn calW = require(lib, "CalW");
    AnyFn retWSha = require(lib, "RetWSha");
    AnyFn calFR = require(lib, "CalFR");
    AnyFn clData = require(lib, "ClData");
    AnyFn calDM = require(lib, "CalDM");
    AnyFn retDlim = require(lib, "RetDlim");
    AnyFn calZ = require(lib, "CalZ");
    AnyFn calEC = require(lib, "CalEC");
    AnyFn chkEO = require(lib, "ChkEO");
    AnyFn calChi2 = require(lib, "CalChi2");
    AnyFn histogram = require(lib, "CalculSDBOEO");
    if (calW == NULL || retWSha == NULL || calFR == NULL || clData == NULL || calDM == NULL || retDlim == NULL ||
        calZ == NULL || calEC == NULL || chkEO == NULL || calChi2 == NULL || histogram == NULL)
        return;
    /* Loaded in descending order, so the results below come out right only if the library works on
       sorted values. */
    static const double kTen[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    checkLoad(lib, initData, kTen, 10, 0);

    /* Five pairs plus one guard element set to -1. The export fills d with the differences of
       opposite order statistics, 10 - 1 = 9 down to 6 - 5 = 1, and a with the matching weights. */
    double d[6] = {0, 0, 0, 0, 0, -1}, a[6] = {0, 0, 0, 0, 0, -1};
    double got = ((ShapiroWilkFn)calW)(d, a, 5, 0);
    report(approxEqual(got, 0.97015846012121221, 1e-14) && d[0] == 9 && d[4] == 1 && a[0] == 0.5739 &&
               a[4] == 0.0399 && d[5] == -1 && a[5] == -1,
           "%s: CalW on 1 ... 10 = %.17g (expected 8.9464^2 / 82.5)", lib->name, got);
    /* The first argument is a table row and not a sample size. Row 1 is read for n = 5 and row 27
       for n = 31, so the row is n - 4. */
    const double w5 = ((CriticalWFn)retWSha)(1, 1), w31 = ((CriticalWFn)retWSha)(27, 2);
    report(w5 == 0.762 && w31 == 0.902, "%s: RetWSha(1, 1) = %g, RetWSha(27, 2) = %g (expected 0.762, 0.902)",
           lib->name, w5, w31);

    double F[10], Z[10], B[10], D[10];
    /* mu and sigma are passed as 0 in mode 0, and the expected Z[0] uses the mean 5.5 and the
       variance 82.5 / 9 = 55 / 6 of the series itself. F holds the cumulative frequencies 0.1, 0.2
       up to 1. The probe further down uses mode 1, where the two values passed do count. */
    const int32_t n = ((FrequenciesFn)calFR)(F, Z, 0.0, 0.0, 0);
    report(n == 10 && F[0] == 0.1 && F[9] == 1 && approxEqual(Z[0], -4.5 / sqrt(55.0 / 6), 1e-14),
           "%s: CalFR = %d, F[0] %g, F[9] %g, Z[0] %.17g", lib->name, (int)n, F[0], F[9], Z[0]);
    /* B starts as a copy of F, so every difference is 0 except at the two positions changed next. */
    for (int j = 0; j < 10; ++j) B[j] = F[j];
    B[6] = 0.4; /* D[6] = 0.4 - 0.7 */
    B[8] = 1.1; /* D[8] = 1.1 - 0.9 */
    /* The differences are B - F. -0.3 is larger in size than 0.2, so it wins and keeps its sign; a
       check against a critical value has to take the absolute value. */
    got = ((DistanceFn)calDM)(F, B, D);
    report(approxEqual(got, -0.3, 1e-12) && D[0] == 0 && approxEqual(D[8], 0.2, 1e-12),
           "%s: CalDM keeps the sign of the largest difference: %.17g (expected -0.3)", lib->name, got);
    /* Mode 0 reads a small table by row and column. Mode 2 ignores both and uses 1.36 / sqrt(n),
       where n = 10 is the size of the loaded series and is not passed in. */
    const double d4 = ((CriticalDFn)retDlim)(2, 4, 0), large = ((CriticalDFn)retDlim)(0, 0, 2);
    report(d4 == 0.734 && approxEqual(large, 1.36 / sqrt(10.0), 1e-15),
           "%s: RetDlim(2, 4, 0) = %g, RetDlim(mode 2) = %.17g (expected 0.734, 1.36 / sqrt(10))", lib->name, d4, large);
    /* There is no length among the arguments: the ten values to sort match the size of sample 0.
       The array handed in must be at least that long. */
    double values[10] = {5, 3, 9, 1, 7, 2, 8, 4, 10, 6};
    ((SortFn)clData)(values, 1, 0);
    static const double kAscending[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    report(sameDoubles(values, kAscending, 10), "%s: ClData sorts 10 host values: %g %g ... %g", lib->name, values[0],
           values[1], values[9]);

    /* Thirty values from 9 to 41 with a long upper tail, chosen so that the last classes hold too
       few expected counts and have to be merged. */
    static const double kSkewed[] = {12, 15, 9,  22, 18, 14, 11, 30, 16, 13, 19, 10, 17, 25, 14,
                                     12, 20, 15, 13, 16, 41, 11, 18, 14, 15, 21, 12, 17, 13, 16};
    checkLoad(lib, initData, kSkewed, 30, 0);
    /* Seven classes have six inner limits, so z and P are one element shorter than bounds and
       expected. */
    double bounds[7], z[6], P[6], expected[7];
    int32_t observed[7];
    ((HistogramFn)histogram)(bounds, observed, 0);
    /* Standardises the inner limits and returns their number, 6. The last class needs none, since
       its probability is what remains up to 1. */
    const int32_t inner = ((StandardiseFn)calZ)(z, bounds, 0);
    /* The probabilities are worked out on this side and handed back to CalEC, which turns them
       into seven expected counts, already rounded to whole numbers. */
    for (int j = 0; j < 6; ++j) P[j] = normalCdf(z[j]);
    ((ExpectedFn)calEC)(P, expected, 0);
    static const double kExpected[] = {10, 8, 7, 4, 1, 0, 0};
    report(inner == 6 && sameDoubles(expected, kExpected, 7), "%s: CalZ = %d, CalEC %g %g %g %g %g %g %g", lib->name,
           (int)inner, expected[0], expected[1], expected[2], expected[3], expected[4], expected[5], expected[6]);
    /* Rewrites the three arrays in place. Classes are joined from the end until the expected count
       is large enough: 4 + 1 + 0 + 0 = 5 gives a fourth class with observed 1 + 1 + 0 + 1 = 3. Its
       upper limit becomes 41, the maximum. The return value is the new number of classes, and the
       elements behind it no longer count. */
    const int32_t k = ((MergeFn)chkEO)(bounds, expected, observed, 0);
    static const double kMerged[] = {10, 8, 7, 5};
    static const int32_t kObserved[] = {10, 13, 4, 3};
    report(k == 4 && sameDoubles(expected, kMerged, 4) && sameInts(observed, kObserved, 4) && bounds[3] == 41,
           "%s: ChkEO merges to %d classes, expected %g %g %g %g", lib->name, (int)k, expected[0], expected[1],
           expected[2], expected[3]);
    /* The first class contributes nothing (10 against 10); the others give (13 - 8)^2 / 8, (4 -
       7)^2 / 7 and (3 - 5)^2 / 5. */
    got = ((ChiSquareFn)calChi2)(expected, observed, 0);
    report(approxEqual(got, 25.0 / 8 + 9.0 / 7 + 4.0 / 5, 1e-15), "%s: CalChi2 = %.17g (expected 25/8 + 9/7 + 4/5)",
           lib->name, got);

    /* Doubles in the middle of the arguments: mu and sigma take two words each. */
    static double outF[30], outZ[30], outD[30];
    const ProbeCase cases[] = {
        {"CalFR", {word(outF), word(outZ), lowWord(16), highWord(16), lowWord(4), highWord(4), 1}, 7, kResultInt32, 30},
        {"CalW", {word(d), word(a), 0, 0}, 4, kResultDouble, 0.0},
        {"RetWSha", {46, 2}, 2, kResultDouble, 0.930},
        {"RetDlim", {1, 30, 1}, 3, kResultDouble, 0.188},
        {"CalChi2", {word(expected), word(observed), 0}, 3, kResultDouble, got},
        {"ChkEO", {word(bounds), word(expected), word(observed), 0}, 4, kResultInt32, 4},
        {"CalEC", {word(P), word(expected), 0}, 3, kResultNone, 0},
        {"ClData", {word(outF), 0, 0}, 3, kResultNone, 0},
        {"CalDM", {word(outF), word(outF), word(outD)}, 3, kResultDouble, 0.0},
        {"CalZ", {word(z), word(bounds), 0}, 3, kResultInt32, 3},
    };
    /* The rows run on the merged classes, so their order tells a story: ChkEO finds nothing more
       to join and returns 4 again, and CalZ now returns 3 inner limits where it returned 6 before.
       ClData works on outF, which the first row has filled with 30 values, and CalDM compares outF
       with itself, so its distance is 0. */
    probeCalls(lib, cases, (int)(sizeof cases / sizeof cases[0]));
    /* The smallest value is 9, so Z[0] = (9 - 16) / 4. If the four words of mu and sigma were
       shifted or swapped, this figure would be the first to go wrong. */
    report(outZ[0] == (9.0 - 16.0) / 4.0, "%s: CalFR with mu 16, sigma 4 on the stack: Z[0] = %g (expected -1.75)",
           lib->name, outZ[0]);
}

/* Runs the checks of the largest library in a fixed order. The first block shares the two series
   loaded here, and the state moves on with each call. From checkOutliers on, each check starts
   with its own load with append 0. If the library does not load or InitData is absent, nothing
   after that point can work and the function returns. */
static void checkBase(Library* lib) {
    if (!loadLibrary(lib)) return;
    bindAll(lib, kZTKBaseExports, kZTKBaseExportCount);

    AnyFn initData = require(lib, "InitData");
    if (initData == NULL) return;
    /* Unsorted on purpose: the median 3 and the quartiles 2 and 4 come out only if the library
       sorts. */
    static const double kFirst[] = {3, 1, 2, 5, 4};
    static const double kSecond[] = {10, 20, 30, 40};
    checkLoad(lib, (LoadSeriesFn)initData, kFirst, 5, 0);
    checkLoad(lib, (LoadSeriesFn)initData, kSecond, 4, 1);
    /* Must stay ahead of checkHistograms, which sets the two moments that are expected to be 0
       here. */
    checkAccessors(lib);
    checkHistograms(lib);
    checkQualitative(lib);
    checkChiSquare(lib);
    checkFisher(lib);

    /* A third series, appended by the InitData row below. The rows for sample 1 still address 10
       20 30 40, which keeps its index. */
    static const double kThird[] = {7, 8, 9};
    static double bounds[4];
    static int32_t counts[4];
    int32_t flag = -1;
    /* Holds the bit pattern of the width 2.0, which the CalculSDBOEObis row splits into its low
       and high words. */
    uint64_t width;
    const double two = 2.0;
    memcpy(&width, &two, sizeof width);
    /* One call of each argument and result kind: int32 and double results, an 8-bit
     * result, pointer arguments, and a double argument taking two stack words. */
    const ProbeCase cases[] = {
        {"RetM", {0}, 1, kResultDouble, 3.0},
        {"RetMax", {1}, 1, kResultDouble, 40.0},
        {"RetK", {1}, 1, kResultInt32, 4},
        {"InitData", {word(kThird), 3, 1, word(&flag)}, 4, kResultInt32, 3},
        {"InitTabQ", {word("Essai"), 1, 0}, 3, kResultInt8, 0},
        {"CalculSDBOEO", {word(bounds), word(counts), 1}, 3, kResultNone, 0},
        {"CalculSDBOEObis", {word(bounds), word(counts), (uint32_t)width, (uint32_t)(width >> 32), 2}, 5, kResultNone,
         0},
    };
    probeCalls(lib, cases, (int)(sizeof cases / sizeof cases[0]));

    /* The other loaders, then a frequency table rebuilt into sample 0: class values
     * 1, 2, 3 with counts 2, 0, 1 become the series 1, 1, 3. */
    static const double kCell = 6.5;
    /* Class values and counts are two separate series, loaded as samples 0 and 1 by the rows just
       before CalculSDBOEOter. */
    static const double kClassValues[] = {1, 2, 3};
    static const double kClassCounts[] = {2, 0, 1};
    /* The counts 2 + 0 + 1 add up to three expanded values, which fills expanded exactly. The
       class counted 0 appears in values and tally but not in the expanded series. */
    static double expanded[3], values[3];
    static int32_t tally[3];
    const ProbeCase more[] = {
        {"InitData_RegLog", {word(kThird), 3, 1, word(&flag)}, 4, kResultInt32, 3},
        {"InitDataQ_RegLog", {2, 2, 1, word(&flag)}, 4, kResultInt32, 2},
        {"InitMod", {2, 0}, 2, kResultNone, 0},
        {"InitTabMod", {word("Traite"), 1, 0}, 3, kResultInt8, 0},
        {"InitDataA2NoRep", {word(&kCell), 1}, 2, kResultNone, 0},
        {"InitData", {word(kClassValues), 3, 0, word(&flag)}, 4, kResultInt32, 3},
        {"InitData", {word(kClassCounts), 3, 1, word(&flag)}, 4, kResultInt32, 3},
        {"CalculSDBOEOter", {word(expanded), word(values), word(tally), 0}, 4, kResultNone, 0},
    };
    probeCalls(lib, more, (int)(sizeof more / sizeof more[0]));
    static const double kExpanded[] = {1, 1, 3};
    static const int32_t kTally[] = {2, 0, 1};
    report(sameDoubles(expanded, kExpanded, 3) && sameDoubles(values, kClassValues, 3) && sameInts(tally, kTally, 3),
           "%s: CalculSDBOEOter expands 1, 2, 3 counted 2, 0, 1 into %g %g %g", lib->name, expanded[0], expanded[1],
           expanded[2]);
    /* (1 + 1 + 3) / 3 shows that the statistics of sample 0 were worked out anew for the expanded
       series. The class values 1 2 3 it held before had the mean 2. */
    AnyFn retM = require(lib, "RetM");
    if (retM != NULL) {
        const double mean = ((DoubleAccessorFn)retM)(0);
        report(approxEqual(mean, 5.0 / 3.0, 1e-15), "%s: RetM(0) of the rebuilt series = %.17g (expected 5/3)",
               lib->name, mean);
    }
    checkOutliers(lib, (LoadSeriesFn)initData);
    checkNormality(lib, (LoadSeriesFn)initData);
    checkParametric(lib);
    checkRank(lib);
    checkRegression(lib);
    checkDesigns(lib);
    checkLinearModels(lib);
    checkLogistic(lib);
}

/* Tests on means and the one-way analysis of variance, on series worked by hand:
 * groups 1 2 3 | 4 5 6 | 7 8 9 have mean squares 27 (between) and 1 (within); read
 * as two treatments of three subjects, 1 2 3 and 2 4 6 split 16 into 6 + 9 + 1. */
static void checkParametric(const Library* lib) {
    static const double kGroups[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    /* Rows are treatments and columns subjects. The treatment means 2 and 4 around 3 give 3 * (1 +
       1) = 6, the subject means 1.5, 3 and 4.5 give 2 * (2.25 + 2.25) = 9, and 1 is left over. */
    static const double kTreatments[2][3] = {{1, 2, 3}, {2, 4, 6}};
    static const double kDifferences[] = {1, 2, 3};
    int32_t flag = -1;
    const ProbeCase groups[] = {
        {"InitData", {word(kGroups[0]), 3, 0, word(&flag)}, 4, kResultInt32, 3},
        {"InitData", {word(kGroups[1]), 3, 1, word(&flag)}, 4, kResultInt32, 3},
        {"InitData", {word(kGroups[2]), 3, 1, word(&flag)}, 4, kResultInt32, 3},
        {"ClVF", {3}, 1, kResultDouble, 27},
        {"ClVR", {3, 0, 0}, 3, kResultDouble, 1},
        {"ClF", {lowWord(27), highWord(27), lowWord(1), highWord(1)}, 4, kResultDouble, 27},
        {"Bartlett", {3}, 1, kResultDouble, 0},
        {"CmpM", {0}, 0, kResultDouble, 3.0 / sqrt(1.0 * (1.0 / 3.0 + 1.0 / 3.0))}, /* pooled variance 1 */
        {"HVar", {3, 3}, 2, kResultDouble, 1},
        {"ClTMT", {lowWord(1), highWord(1)}, 2, kResultDouble, 1.0 / sqrt(1.0 / 3.0)}, /* |2 - 1| / sqrt(1/3) */
        {"TTM", {lowWord(2), highWord(2), lowWord(5), highWord(5), lowWord(3), highWord(3), 4, 4}, 8, kResultDouble, 2},
        {"PPDS", {lowWord(2), highWord(2), lowWord(2.5), highWord(2.5), 4}, 5, kResultDouble, 2.5},
        {"InitData", {word(kDifferences), 3, 0, word(&flag)}, 4, kResultInt32, 3},
        {"InitData", {word(kDifferences), 3, 1, word(&flag)}, 4, kResultInt32, 3},
        {"InitData", {word(kDifferences), 3, 1, word(&flag)}, 4, kResultInt32, 3},
        {"ClTP", {0}, 0, kResultDouble, 2.0 / (1.0 / sqrt(3.0))},
        {"ClTP2", {lowWord(3), highWord(3)}, 2, kResultDouble, 2.0},
        {"InitData", {word(kTreatments[0]), 3, 0, word(&flag)}, 4, kResultInt32, 3},
        {"InitData", {word(kTreatments[1]), 3, 1, word(&flag)}, 4, kResultInt32, 3},
        {"ClVR", {2, 0, 1}, 3, kResultDouble, 0.5},
        {"RetVR", {0}, 0, kResultDouble, 0},
        {"ClAD", {2}, 1, kResultInt32, 1},
        {"RetVF", {0}, 0, kResultDouble, 6},
        {"RetVS", {0}, 0, kResultDouble, 4.5},
        {"RetVR", {0}, 0, kResultDouble, 0.5},
        {"Retdf", {0}, 0, kResultInt32, 2},
    };
    /* The rows form one running script, each load changing what the following calls see. Near the
       end RetVR is read twice: 0 before ClAD, although ClVR has just returned 0.5, and 0.5 after
       it. So ClVR hands its value back without keeping it for RetVR, and ClAD fills the four
       accessors: 6 / 1, 9 / 2, 1 / 2 and 2 degrees of freedom. */
    probeCalls(lib, groups, (int)(sizeof groups / sizeof groups[0]));
}

/* ---- ZTKDatAn ----------------------------------------------------------------- */

/* One call of the calling sequence of an analysis, from assembly, with its result
 * checked to a relative tolerance (0: exactly). */
typedef struct {
    /* A full probe row, so that the stack balance and the result are checked on the same call. */
    ProbeCase call;
    double relTol;
} DatAnStep;

/* Like probeCalls, but with one report per step that covers both the stack and the result, and
   with the index of the step in the message, because the same export appears several times in a
   script. An absent export is skipped and the later steps still run. */
static void runSteps(const Library* lib, const DatAnStep* steps, int count) {
    for (int i = 0; i < count; ++i) {
        const ProbeCase* c = &steps[i].call;
        AnyFn fn = require(lib, c->name);
        if (fn == NULL) continue;
        Probe p = {fn, c->args, c->argCount, c->result == kResultDouble, 0, 0, 0.0};
        runProbe(&p);
        bool ok = p.bytesLeft == 0;
        /* The added 1e-300 keeps the margin above zero even when the expected value is 0. That
           differs from approxEqual, where an expected 0 must be met exactly. */
        if (c->result == kResultDouble)
            ok = ok && (steps[i].relTol == 0 ? p.st0 == c->expected
                                             : fabs(p.st0 - c->expected) <= steps[i].relTol * fabs(c->expected) + 1e-300);
        else
            ok = ok && resultMatches(c, &p);
        /* Prints both registers whatever the kind of the step; only the one that fits its result
           kind is meaningful. */
        report(ok, "%s: step %d, %s removes its %u argument bytes (moved %d) and returns %.17g / 0x%08lx (expected %.17g)",
               lib->name, i, c->name, (unsigned)(4 * c->argCount), (int)p.bytesLeft, p.st0, (unsigned long)p.eax,
               c->expected);
    }
}

/* The worked examples of the four analyses, every export called once at least:
 * PCA of (1, 2, 3) and (1, 3, 2), whose correlation matrix [[1, .5], [.5, 1]] has the
 * eigenvalues 1.5 and 0.5; the correspondence analysis of rows (10, 30) and (20, 40),
 * inertia 1/126; Ward's clustering of 0, 1, 3, 7 (heights 0.5, 25/6, 289/12); the
 * discriminant analysis of groups A = (1, 2), (2, 1), (3, 3) and B = (4, 5), (6, 4),
 * (5, 7), discriminating power 47/55. */
static void checkDatAn(Library* lib) {
    if (!loadLibrary(lib)) return;
    bindAll(lib, kZTKDatAnExports, kZTKDatAnExportCount);
    /* Unit weights, long enough for the six observations of the largest example. */
    static const double v0[] = {1, 2, 3}, v1[] = {1, 3, 2}, ones[] = {1, 1, 1, 1, 1, 1};
    static const double supObs0[] = {2}, supObs1[] = {3};
    static const double col0[] = {10, 20}, col1[] = {30, 40}, supRow[] = {10, 30};
    static const double items[] = {0, 1, 3, 7};
    static const double x0[] = {1, 2, 3, 4, 6, 5}, x1[] = {2, 1, 3, 5, 4, 7};
    static double out[6];
    static int32_t flag;
    const double r2 = sqrt(2.0);
    /* The probability of the first group for observation 0. It is built from the squared distances
       1.5 and 34 that the two AD_CalDisBary steps check: exp(-1.5 / 2) over the sum of exp(-1.5 /
       2) and exp(-34 / 2). */
    const double p00 = exp(-0.75) / (exp(-0.75) + exp(-17.0));
    /* One continuous session through four analyses, and each accessor reads what the last
       computing step has left. In the correspondence part the table adds up to 100, so the row
       masses are 0.4 and 0.6 and the column masses 0.3 and 0.7. In the clustering part the heights
       0.5, 25 / 6 and 289 / 12 add up to 28.75, the sum of squares of 0 1 3 7 about their mean
       2.75. */
    const DatAnStep steps[] = {
        {{"AD_InitData", {word(v0), 3, 0, word(&flag)}, 4, kResultInt32, 3}, 0},
        {{"AD_InitData", {word(v1), 3, 1, word(&flag)}, 4, kResultInt32, 3}, 0},
        {{"AD_ClMCM", {word(ones), word(ones), 2}, 3, kResultNone, 0}, 0},
        {{"AD_RetMCM", {0, 1}, 2, kResultDouble, 0.5}, 1e-15},
        {{"AD_ClVPVP", {2, 1}, 2, kResultNone, 0}, 0},
        {{"AD_RetVP1", {0}, 1, kResultDouble, 1.5}, 1e-14},
        {{"AD_RetVP3", {1}, 1, kResultDouble, 0.5}, 1e-14},
        {{"AD_RetVP2", {1, 1}, 2, kResultDouble, 1 / r2}, 1e-14},
        {{"AD_ClFI", {2, 2, 3}, 3, kResultNone, 0}, 0},
        {{"AD_RetF", {0, 0, 0}, 3, kResultDouble, -r2}, 1e-14},
        {{"AD_CTR", {word(ones), 0, 0, 1}, 4, kResultDouble, 2.0 / 3}, 1e-14},
        {{"AD_QLT", {2, 0, 1, 1}, 4, kResultDouble, 0.5}, 1e-14},
        {{"AD_DIS", {2, 0, 2, 0}, 4, kResultDouble, 1.0}, 1e-14},
        {{"AD_ITI", {lowWord(0.5), highWord(0.5)}, 2, kResultDouble, 0.5}, 1e-14},
        {{"AD_InitDataIS", {word(supObs0), 1, 0, 0}, 4, kResultInt32, 1}, 0},
        {{"AD_InitDataIS", {word(supObs1), 1, 0, 0}, 4, kResultInt32, 1}, 0},
        {{"AD_ClISC", {2}, 1, kResultNone, 0}, 0},
        {{"AD_RetIS", {0, 0}, 2, kResultDouble, 1 / r2}, 1e-14}, /* lands on observation 1 */
        {{"AD_InitData", {word(v1), 3, 1, word(&flag)}, 4, kResultInt32, 3}, 0},
        {{"AD_ClVSC", {4, 1}, 2, kResultNone, 0}, 0},
        {{"AD_RetVS", {0, 0}, 2, kResultDouble, sqrt(0.75)}, 1e-14}, /* lands on variable 1 */
        {{"AD_Liber", {0}, 0, kResultNone, 0}, 0},
        {{"AD_InitDataAFC", {word(col0), 2, 0, word(&flag)}, 4, kResultInt32, 2}, 0},
        {{"AD_InitDataAFC", {word(col1), 2, 1, word(&flag)}, 4, kResultInt32, 2}, 0},
        {{"AD_ClAFC", {0}, 0, kResultInt32, 1}, 0},
        {{"AD_RetMAFC", {0}, 1, kResultDouble, 0.4}, 1e-15},
        {{"AD_RetPAFC", {1}, 1, kResultDouble, 0.7}, 1e-15},
        {{"AD_RetVPAFC", {0}, 1, kResultDouble, 1.0 / 126}, 1e-13},
        /* Two rows: every criterion merges them at their weighted distance, the inertia. */
        {{"AD_ClCAH2", {0, 1, 1}, 3, kResultDouble, 1.0 / 126}, 1e-13},
        {{"AD_InitDataAFC", {word(col1), 2, 1, word(&flag)}, 4, kResultInt32, 2}, 0},
        {{"AD_InitDataAFC", {word(supRow), 2, 1, word(&flag)}, 4, kResultInt32, 2}, 0},
        {{"AD_ClVCS", {2, 1}, 2, kResultNone, 0}, 0},
        {{"AD_ClVLS", {2, 1, 1}, 3, kResultNone, 0}, 0},
        {{"AD_RetAFCS", {0, 0, 1}, 3, kResultDouble, 0.0583211843519804}, 1e-9},
        {{"AD_RetCorFV", {0, 0}, 2, kResultDouble, 0.0583211843519804}, 1e-9},
        {{"AD_RetAFCS", {0, 0, 2}, 3, kResultDouble, 0.1091089451179962}, 1e-9},
        {{"AD_InitData", {word(items), 4, 0, word(&flag)}, 4, kResultInt32, 4}, 0},
        {{"AD_ClCAH", {word(ones), word(ones), 1, 1, 4, 0}, 6, kResultDouble, 28.75}, 1e-14},
        {{"AD_RetDis", {1}, 1, kResultDouble, 25.0 / 6}, 1e-14},
        {{"AD_RetKnot", {0, 1}, 2, kResultInt32, 4}, 0},
        {{"AD_RetKnot", {2, 3}, 2, kResultInt32, 3}, 0},
        {{"AD_RetXDen", {0}, 1, kResultInt32, 2}, 0},
        {{"AD_RetDisDen", {0}, 1, kResultDouble, 25.0 / 6}, 1e-14},
        {{"AD_ClCoo", {3}, 1, kResultNone, 0}, 0},
        {{"AD_RetCoo", {1, 2}, 2, kResultDouble, 2.875}, 0},
        {{"AD_RetCoo2", {1, 1, 1}, 3, kResultDouble, 1.0}, 0},
        {{"AD_RetCoo3", {0}, 1, kResultDouble, 1.75}, 0},
        {{"AD_InitDataAFD", {word(x0), 6, 0, word(&flag)}, 4, kResultInt32, 6}, 0},
        {{"AD_InitDataAFD", {word(x1), 6, 1, word(&flag)}, 4, kResultInt32, 6}, 0},
        {{"AD_InitDataQAFD", {6, 2, 0, word(&flag)}, 4, kResultInt32, 6}, 0},
        {{"AD_InitTabQ", {word("A"), 0, 0}, 3, kResultInt8, 0}, 0},
        {{"AD_InitTabQ", {word("A"), 1, 0}, 3, kResultInt8, 0}, 0},
        {{"AD_InitTabQ", {word("A"), 2, 0}, 3, kResultInt8, 0}, 0},
        {{"AD_InitTabQ", {word("B"), 3, 0}, 3, kResultInt8, 0}, 0},
        {{"AD_InitTabQ", {word("B"), 4, 0}, 3, kResultInt8, 0}, 0},
        {{"AD_InitTabQ", {word("B"), 5, 0}, 3, kResultInt8, 0}, 0},
        {{"AD_InitMod", {2, 0}, 2, kResultNone, 0}, 0},
        {{"AD_InitTabMod", {word("A"), 0, 0}, 3, kResultInt8, 0}, 0},
        {{"AD_InitTabMod", {word("B"), 1, 0}, 3, kResultInt8, 0}, 0},
        {{"AD_ClAFD", {2}, 1, kResultInt32, 1}, 0},
        {{"AD_RetVP1", {0}, 1, kResultDouble, 47.0 / 55}, 1e-13},
        {{"AD_RetVP4", {0, 0}, 2, kResultDouble, 0.9}, 1e-13},
        {{"AD_RetBary", {0, 1}, 2, kResultDouble, 0.51273}, 1e-5},
        {{"AD_RetCoV", {1, 0, 2}, 3, kResultDouble, 2.5}, 1e-14},
        {{"AD_StatDescAFD", {word(out), 0, 0}, 3, kResultInt32, 3}, 0},
        {{"AD_StatDescAFD", {word(out), 1, 0}, 3, kResultInt32, 3}, 0},
        {{"AD_CalDisBary", {2, 0, 0, 0}, 4, kResultDouble, 1.5}, 1e-12},
        {{"AD_CalDisBary", {2, 1, 0, 0}, 4, kResultDouble, 34}, 1e-12},
        {{"AD_CalProBa", {0, 0}, 2, kResultDouble, p00}, 1e-14},
        {{"AD_InitDataQ", {2, 2, 1, word(&flag)}, 4, kResultInt32, 2}, 0},
    };
    runSteps(lib, steps, (int)(sizeof steps / sizeof steps[0]));
    /* Both AD_StatDescAFD steps write into out, so what is left belongs to the second one:
       variable 1 of group A holds 2, 1, 3, with mean 2 and variance 1. */
    report(out[0] == 2 && out[2] == 1, "%s: AD_StatDescAFD wrote mean %g (expected 2) and variance %g (expected 1) of variable 1 in group A",
           lib->name, out[0], out[2]);
}

/* ---- Rank tests and agreement ------------------------------------------------- */

#define D(x) lowWord(x), highWord(x)

/* Mann-Whitney on 1 2 3 | 2 4 (ranks 1 2.5 2.5 4 5, Ua 1.5, Ub 4.5); Wilcoxon on the
 * differences 0 0 3 -1 2 -2 (m = 4, W+ 6.5, W- 3.5); Kruskal-Wallis on 1 2 | 2 3 | 4
 * (S = 7.25, C = 0.95); Friedman on the block 7 3 7; Spearman and Kendall on
 * 1 2 3 4 5 | 2 1 4 3 5 and 1 2 3 4 | 1 3 2 4; kappa on raters a b a | a a b. */
static void checkRank(const Library* lib) {
    /* The fifth and sixth differences, 2 and -2, are tied in size and opposite in sign, so each
       rank sum receives one of the two shared ranks. The zeros are dropped, which leaves m = 4. */
    static const double kA[] = {1, 2, 3}, kB[] = {2, 4}, kDiff[] = {0, 0, 3, -1, 2, -2};
    static const double kG1[] = {1, 2}, kG2[] = {2, 3}, kG3[] = {4};
    static const double kT1[] = {7, 1}, kT2[] = {3, 2}, kT3[] = {7, 3};
    static const double kX[] = {1, 2, 3, 4, 5}, kY[] = {2, 1, 4, 3, 5};
    static const double kKx[] = {1, 2, 3, 4}, kKy[] = {1, 3, 2, 4};
    /* Work arrays that the exports fill. Eight elements are enough for the longest series used
       here, the six differences. */
    static double v[8], r[8], g[8], wv[8], wr[8], wg[8], rx[8], ry[8], vx[8], px[8], vy[8], py[8];
    int32_t flag = -1;
    const ProbeCase twoSample[] = {
        {"InitData", {word(kA), 3, 0, word(&flag)}, 4, kResultInt32, 3},
        {"InitData", {word(kB), 2, 1, word(&flag)}, 4, kResultInt32, 2},
        {"ClNMW", {0}, 0, kResultInt32, 2},
        {"RetNDMW", {0}, 0, kResultInt32, 1},
        {"CCtMW", {word(v), word(r), word(g)}, 3, kResultNone, 0},
        {"ClUMW", {word(r), word(g)}, 2, kResultNone, 0},
        {"RetUa", {0}, 0, kResultDouble, 1.5},
        {"RetUb", {0}, 0, kResultDouble, 4.5},
        {"RetUlim", {0}, 0, kResultInt32, -1},
        {"RetUlim1", {0}, 0, kResultInt32, -1},
        {"ClERU", {0}, 0, kResultDouble, 1.5 / sqrt(6.0 * 6.0 / 12)},
        {"InitData", {word(kDiff), 6, 1, word(&flag)}, 4, kResultInt32, 6},
        {"CCtW", {word(wv), word(wr), word(wg)}, 3, kResultInt32, 4},
        {"ClWW", {word(wr), word(wg)}, 2, kResultNone, 0},
        {"RetWRgP", {0}, 0, kResultDouble, 6.5},
        {"RetWRgN", {0}, 0, kResultDouble, 3.5},
        {"RetWRgD", {0}, 0, kResultDouble, 3.5},
        {"RetWDlim5", {0}, 0, kResultInt32, -1},
        {"RetWDlim1", {0}, 0, kResultInt32, -1},
        {"RetERW", {0}, 0, kResultDouble, -((3.5 - 4.0 * 5 / 4) / sqrt(4.0 * 5 * 9 / 24))},
        {"RetExaeq", {0}, 0, kResultInt32, 1},
    };
    /* The Wilcoxon rows follow from the ranks 1, 2.5, 2.5, 4 of the sizes 1 2 2 3: W+ = 2.5 + 4 =
       6.5 and W- = 1 + 2.5 = 3.5. ClERU divides |1.5 - 3|, the distance of U from its mean 3 * 2 /
       2, by sqrt(3 * 2 * 6 / 12). */
    probeCalls(lib, twoSample, (int)(sizeof twoSample / sizeof twoSample[0]));
    /* Used for both rankings: five pooled values share these ranks, and the four absolute
       differences have the same first three, their fourth rank being 4 as well. */
    static const double kRanks[] = {1, 2.5, 2.5, 4, 5};
    static const double kPooled[] = {1, 2, 2, 3, 4}, kGroups[] = {1, 1, 2, 1, 2}, kAbs[] = {1, 2, 2, 3};
    /* The three arrays run in pooled ascending order. Of the tied 2s the one from group 1 comes
       first, hence the group codes 1 1 2 1 2. */
    report(sameDoubles(v, kPooled, 5) && sameDoubles(r, kRanks, 5) && sameDoubles(g, kGroups, 5),
           "%s: CCtMW pools 1 2 3 | 2 4 into ranks 1 2.5 2.5 4 5", lib->name);
    report(sameDoubles(wv, kAbs, 4) && sameDoubles(wr, kRanks, 3) && wr[3] == 4,
           "%s: CCtW ranks the absolute differences 1 2 2 3", lib->name);

    const ProbeCase kSample[] = {
        {"InitData", {word(kG1), 2, 0, word(&flag)}, 4, kResultInt32, 2},
        {"InitData", {word(kG2), 2, 1, word(&flag)}, 4, kResultInt32, 2},
        {"InitData", {word(kG3), 1, 1, word(&flag)}, 4, kResultInt32, 1},
        {"CCtKW", {word(v), word(r), word(g), 3}, 4, kResultNone, 0},
        {"ClTKW", {word(r), word(g), 3, 1}, 4, kResultDouble, 3.5},
        {"ClRKW", {D(3.5), 1}, 3, kResultDouble, 1.75},
        {"RetRKW", {D(15.0), 3}, 3, kResultDouble, 3},
        {"ClSEKW", {D(1.75), D(3.0), 1}, 5, kResultDouble, 1.25 * 1.25 * 2},
        {"RetKW", {word(v), D(7.25), 3}, 4, kResultDouble, (12 * 7.25 / (5.0 * 6.0)) / (1 - 6.0 / (4.0 * 6.0 * 5.0))},
        {"RetKWH", {3, 2, 1}, 3, kResultDouble, 100},
        {"RetKWp", {D(5.251), 2, 5, 3}, 5, kResultDouble, 0.049},
        {"InitData", {word(kT1), 2, 0, word(&flag)}, 4, kResultInt32, 2},
        {"InitData", {word(kT2), 2, 1, word(&flag)}, 4, kResultInt32, 2},
        {"InitData", {word(kT3), 2, 1, word(&flag)}, 4, kResultInt32, 2},
        {"CCtF", {word(v), word(r), word(g), 3, 1}, 5, kResultNone, 0},
        {"ClRF", {word(v), word(r), D(7.0), 0}, 5, kResultDouble, 2.5},
        {"ClR2F", {D(2.5)}, 2, kResultDouble, 6.25},
        {"ClFN", {D(30.0), 3}, 3, kResultDouble, 12 * 30.0 / (3 * 2.0 * 4) - 3 * 2.0 * 4},
        {"RetFlim5", {3, 3}, 2, kResultDouble, 6},
        {"RetFlim1", {4, 9}, 2, kResultDouble, 10.34},
    };
    /* The Kruskal-Wallis rows rebuild one statistic step by step: the rank sum 3.5 of group 1 over
       two values is 1.75, and its contribution (1.75 - 3)^2 * 2 = 3.125. With 0.125 and 4 from the
       other groups S is 7.25, the figure passed to RetKW. In the Friedman rows the two 7s of the
       first block share the rank (2 + 3) / 2 = 2.5. */
    probeCalls(lib, kSample, (int)(sizeof kSample / sizeof kSample[0]));

    const ProbeCase spearmanRanks[] = {
        {"InitData", {word(kX), 5, 0, word(&flag)}, 4, kResultInt32, 5},
        {"InitData", {word(kY), 5, 1, word(&flag)}, 4, kResultInt32, 5},
        {"CCtRCS", {word(rx), 0}, 2, kResultNone, 0},
        {"CCtRCS", {word(ry), 1}, 2, kResultNone, 0},
        {"RetRlim", {6, 3}, 2, kResultDouble, 0.79},
    };
    probeCalls(lib, spearmanRanks, (int)(sizeof spearmanRanks / sizeof spearmanRanks[0]));
    /* Both series are permutations of 1 to 5, so each value is its own rank. Comparing with the
       series as loaded shows that the ranks are not returned in sorted order, which would destroy
       the pairing. */
    report(sameDoubles(rx, kX, 5) && sameDoubles(ry, kY, 5), "%s: CCtRCS ranks 1 ... 5 in entry order", lib->name);
    /* The ranks are loaded as if they were data, and ClRCS then correlates them. Four ranks differ
       by 1, so r = 1 - 6 * 4 / (5 * 24) = 0.8, and Rett is r * sqrt(n - 1) = 0.8 * 2. The host has
       to make the same round trip between CCtRCS and ClRCS. */
    const ProbeCase spearman[] = {
        {"InitData", {word(rx), 5, 0, word(&flag)}, 4, kResultInt32, 5},
        {"InitData", {word(ry), 5, 1, word(&flag)}, 4, kResultInt32, 5},
        {"ClRCS", {0}, 0, kResultNone, 0},
        {"RetR", {0}, 0, kResultDouble, 0.8},
        {"Rett", {0}, 0, kResultDouble, 0.8 * 2},
    };
    probeCalls(lib, spearman, (int)(sizeof spearman / sizeof spearman[0]));
    AnyFn rMax = require(lib, "RetRmax");
    if (rMax != NULL) {
        /* tanh(atanh(0.8) + 1.96 / sqrt(2)) */
        const double got = ((TableChiSquareFn)rMax)();
        /* The upper limit comes from Fisher's transformation: 1.96 standard errors of 1 / sqrt(n -
           3) = 1 / sqrt(2) are added to atanh(r) and the sum is transformed back, so it stays
           below 1. */
        report(approxEqual(got, tanh(atanh(0.8) + 1.96 / sqrt(2.0)), 1e-13), "%s: RetRmax() = %.17g after ClRCS",
               lib->name, got);
    }

    const ProbeCase kendall[] = {
        {"InitData", {word(kKx), 4, 0, word(&flag)}, 4, kResultInt32, 4},
        {"InitData", {word(kKy), 4, 1, word(&flag)}, 4, kResultInt32, 4},
        {"ClKen", {word(vx), word(rx), word(px), 0}, 4, kResultNone, 0},
        {"ClKen", {word(vy), word(ry), word(py), 1}, 4, kResultNone, 0},
        {"ClExKen", {word(ry)}, 1, kResultInt32, 0},
        {"Cl2Ken", {word(vy), word(ry), word(px), word(py)}, 4, kResultInt32, 4},
        {"ClSKen", {word(ry)}, 1, kResultInt32, 4},
        {"ClExKen", {word(rx)}, 1, kResultInt32, 0},
        {"ClTKen", {4, 0, 0}, 3, kResultDouble, 4 / (sqrt(6.0) * sqrt(6.0))},
        {"RetpK", {4}, 1, kResultDouble, 0.167},
        {"RetZK", {D(0.5)}, 2, kResultDouble, 0.5 / sqrt(2 * (2 * 4.0 + 5) / (9 * 4.0 * 3))},
    };
    /* Of the six pairs one is discordant (3 before 2), so the score is 5 - 1 = 4 and tau 4 / 6.
       ClKen has to run for both series before Cl2Ken puts them together, and ClExKen reports 0
       ties for each. */
    probeCalls(lib, kendall, (int)(sizeof kendall / sizeof kendall[0]));

    const ProbeCase kappa[] = {
        {"InitDataQ", {3, 2, 0, word(&flag)}, 4, kResultInt32, 3},
        {"InitTabQ", {word("a"), 0, 0}, 3, kResultInt8, 0},
        {"InitTabQ", {word("b"), 1, 0}, 3, kResultInt8, 0},
        {"InitTabQ", {word("a"), 2, 0}, 3, kResultInt8, 0},
        {"InitDataQ", {3, 2, 1, word(&flag)}, 4, kResultInt32, 3},
        {"InitTabQ", {word("a"), 0, 1}, 3, kResultInt8, 0},
        {"InitTabQ", {word("a"), 1, 1}, 3, kResultInt8, 0},
        {"InitTabQ", {word("b"), 2, 1}, 3, kResultInt8, 0},
        {"InitMod", {2, 0}, 2, kResultNone, 0},
        {"InitTabMod", {word("a"), 0, 0}, 3, kResultInt8, 0},
        {"InitTabMod", {word("b"), 1, 0}, 3, kResultInt8, 0},
        {"ClKCcd", {1, 1}, 2, kResultInt32, 1},
        {"ClKCcd", {1, 2}, 2, kResultInt32, 1},
        {"ClKCcd", {2, 1}, 2, kResultInt32, 1},
        {"ClKCcd", {2, 2}, 2, kResultInt32, 0},
        {"ClKNt", {2, 3}, 2, kResultInt32, 5},
        {"ClKSC", {2, 3}, 2, kResultInt32, 5},
        {"ClKSL", {2, 3}, 2, kResultInt32, 5},
        {"ClKEC", {3, 4, 2}, 3, kResultDouble, 6},
        {"ClKPo", {D(0.25), 2}, 3, kResultDouble, 2.25},
        {"ClKP", {D(3.0), D(0.25), 4, 1}, 6, kResultDouble, 0.75},
        {"ClKK", {D(0.5), D(0.8), 1}, 5, kResultDouble, (0.8 - 0.5) / (1 - 0.5)},
        {"ClKm", {1, 3}, 2, kResultDouble, 4},
        {"ClKq", {D(1.0), D(2.0), D(3.0), 4, 1}, 8, kResultDouble, 13},
        {"ClKPa", {D(1.5), D(2.0)}, 4, kResultDouble, 3.5},
        {"ClKd", {D(1.5), D(2.0)}, 4, kResultDouble, 3.5},
        {"ClQK", {D(3.0), D(4.0)}, 4, kResultDouble, 0.75},
    };
    /* Three subjects rated a a, b a and a b give one agreement on a, one count in each mixed cell
       and none in the last. ClKCcd counts the modalities from 1, while InitTabMod stores them from
       slot 0. Later rows pass ready figures to single steps of the formula, such as 3 * 4 / 2 = 6
       for ClKEC and (0.8 - 0.5) / (1 - 0.5) for ClKK. */
    probeCalls(lib, kappa, (int)(sizeof kappa / sizeof kappa[0]));
}

#undef D

/* ---- Simple and multiple linear regression ----------------------------------- */

typedef double(__stdcall* RegressionAccessorFn)(void);
typedef double(__stdcall* CoefficientAccessorFn)(int32_t i);
typedef int32_t(__stdcall* FitFn)(int32_t k, int32_t simple);

/* Reads one accessor that takes no argument. NAN stands for an export that was not found; it never
   compares equal, so the check that uses it fails as well instead of passing by chance. */
static double regressionValue(const Library* lib, const char* name) {
    AnyFn fn = require(lib, name);
    return fn != NULL ? ((RegressionAccessorFn)fn)() : NAN;
}
/* The same for an accessor that takes a coefficient index, in which 0 is the intercept and 1 the
   first explanatory variable. */
static double coefficientValue(const Library* lib, const char* name, int32_t i) {
    AnyFn fn = require(lib, name);
    return fn != NULL ? ((CoefficientAccessorFn)fn)(i) : NAN;
}

/* Y = 2 1 4 3 5 on X = 1 ... 5: Sxy = 8, both sums of squares 10, so r = a = 0.8,
 * b = 0.6 and the residuals 0.6 -1.2 1 -0.8 0.4. R: summary(lm(y ~ x)) gives
 * t = 2.3094010767585025 for the slope and 0.52223296786709383 for the intercept.
 * Multiple: y = 1 3 2 5 4 6 on x1 = 1 ... 6 and x2 = 2 1 4 3 6 5; R: lm(y ~ x1 + x2)
 * has coefficients 0.875, 1.5416666666666663, -0.79166666666666619, R^2
 * 0.98095238095238102, F 77.25 and first leverage 0.58333333333333348. */
static void checkRegression(const Library* lib) {
    /* Loaded first, so the response is sample 0 and X sample 1. checkLinearModels has procedures
       that expect X before Y; the order belongs to each export. */
    static const double kY[] = {2, 1, 4, 3, 5};
    static const double kX[] = {1, 2, 3, 4, 5};
    static double res[5], stud[5], lev[5], up[5], lo[5], fitted[5];
    int32_t flag = -1;
    const double q = 3.1824463052837091; /* qt(0.975, 3) */
    /* ClRCP makes the fit, and ClRCP2 and ClYC then write arrays that depend on it, so their order
       is fixed. ClRCP2 has ten words: five addresses, two doubles and a mode. */
    const ProbeCase fit[] = {
        {"InitData", {word(kY), 5, 0, word(&flag)}, 4, kResultInt32, 5},
        {"InitData", {word(kX), 5, 1, word(&flag)}, 4, kResultInt32, 5},
        {"ClRCP", {0}, 0, kResultNone, 0},
        {"ClRCP2", {word(res), word(stud), word(lev), word(up), word(lo), lowWord(0.6), highWord(0.6), lowWord(q),
                    highWord(q), 1},
         10, kResultNone, 0},
        {"ClYC", {word(fitted)}, 1, kResultNone, 0},
    };
    probeCalls(lib, fit, (int)(sizeof fit / sizeof fit[0]));
    static const double kResiduals[] = {0.6, -1.2, 1.0, -0.8, 0.4};
    bool residualsOk = true;
    /* The residual check ties three outputs together: the residual, the fitted value as y minus
       the residual, and the leverage 1 / 5 + (x - 3)^2 / 10, which runs 0.6, 0.3, 0.2, 0.3, 0.6. */
    for (int i = 0; i < 5; ++i)
        residualsOk = residualsOk && approxEqual(res[i], kResiduals[i], 1e-14) &&
                      approxEqual(fitted[i], kY[i] - kResiduals[i], 1e-14) && approxEqual(lev[i], 0.2 + (i - 2) * (i - 2) / 10.0, 1e-15);
    report(residualsOk, "%s: ClRCP2 and ClYC write the residuals, leverages and fitted line of y = 0.8 x + 0.6", lib->name);
    /* Expected figures that follow from a = 0.8, b = 0.6 and the residuals. The Durbin-Watson
       value takes the successive differences -1.8, 2.2, -1.8, 1.2, whose squares are divided by
       the residual sum of squares 3.6. The limits use a / t as the standard error, since t is a
       over its error. */
    const struct {
        const char* name;
        double expected;
    } values[] = {
        {"Reta", 0.8}, {"Retb", 0.6}, {"RetR", 0.8}, {"Rett", 2.3094010767585025}, {"Rett_a", 2.3094010767585025},
        {"Rett_b", 0.52223296786709383}, {"RetRaj", (0.64 * 4 - 1) / 3}, {"RetDW", (3.24 + 4.84 + 3.24 + 1.44) / 3.6},
        {"Retamax", 0.8 + q * 0.8 / 2.3094010767585025}, {"Retamin", 0.8 - q * 0.8 / 2.3094010767585025},
        {"Retbmax", 0.6 + q * 0.6 / 0.52223296786709383}, {"Retbmin", 0.6 - q * 0.6 / 0.52223296786709383},
        {"RetRmax", tanh(atanh(0.8) + 1.96 / sqrt(2.0))}, {"RetRmin", tanh(atanh(0.8) - 1.96 / sqrt(2.0))},
        {"Retdinf", 0}, {"Retdsup", 0}, {"RetZLin", sqrt((3.0 / 5 - 0.5) / sqrt(0.25 / 5))},
    };
    for (size_t v = 0; v < sizeof values / sizeof values[0]; ++v) {
        const double got = regressionValue(lib, values[v].name);
        report(approxEqual(got, values[v].expected, 1e-12), "%s: %s() = %.17g (expected %.17g)", lib->name,
               values[v].name, got, values[v].expected);
        /* The value just read becomes the expected one, so the assembly call must reproduce it
           exactly. The tolerance was applied above, and rounding in the reference figure cannot
           fail the probe. */
        const ProbeCase call = {values[v].name, {0}, 0, kResultDouble, got};
        probeCalls(lib, &call, 1);
    }

    static const double kMy[] = {1, 3, 2, 5, 4, 6};
    static const double kM1[] = {1, 2, 3, 4, 5, 6};
    static const double kM2[] = {2, 1, 4, 3, 6, 5};
    static double mFit[6], mRes[6], mStud[6], mLev[6];
    /* Sample 0 is the response and samples 1 and 2 the explanatory variables. The 3 passed to
       ClMCM and ClMPM counts the response too. The correlation matrix comes before the fit, and
       ClMH comes last because it writes the fitted values, residuals and leverages of that fit. */
    const ProbeCase model[] = {
        {"InitData", {word(kMy), 6, 0, word(&flag)}, 4, kResultInt32, 6},
        {"InitData", {word(kM1), 6, 1, word(&flag)}, 4, kResultInt32, 6},
        {"InitData", {word(kM2), 6, 1, word(&flag)}, 4, kResultInt32, 6},
        {"ClMCM", {3}, 1, kResultNone, 0},
        {"RetMCM", {1, 1}, 2, kResultDouble, 1.0},
        {"ClMPM", {3, 0}, 2, kResultInt32, 0},
        {"ClMH", {word(mFit), word(mRes), word(mStud), word(mLev)}, 4, kResultNone, 0},
    };
    probeCalls(lib, model, (int)(sizeof model / sizeof model[0]));
    static const double kB[] = {0.875, 1.5416666666666663, -0.79166666666666619};
    for (int32_t i = 0; i < 3; ++i) {
        const double b = coefficientValue(lib, "RetMPM", i);
        report(approxEqual(b, kB[i], 1e-13), "%s: RetMPM(%d) = %.17g (expected %.17g)", lib->name, (int)i, b, kB[i]);
    }
    report(approxEqual(mLev[0], 0.58333333333333348, 1e-13), "%s: ClMH leverage 0 = %.17g (expected 7/12)", lib->name,
           mLev[0]);
    /* F follows from R^2: (0.980952 / 2) / (0.019048 / 3) = 77.25, with 2 variables and 6 - 3 = 3
       residual degrees of freedom. */
    const double f = coefficientValue(lib, "RetFM", 1);
    report(approxEqual(f, 77.25, 1e-11), "%s: RetFM(1) = %.17g (expected 77.25)", lib->name, f);
    const ProbeCase accessors[] = {
        {"RetMCM", {1, 0}, 2, kResultDouble, 0},
        {"RetMPM", {1}, 1, kResultDouble, coefficientValue(lib, "RetMPM", 1)},
        {"RetSdP", {1}, 1, kResultDouble, coefficientValue(lib, "RetSdP", 1)},
        {"RettP", {1}, 1, kResultDouble, coefficientValue(lib, "RettP", 1)},
        {"RetFM", {1}, 1, kResultDouble, f},
        {"RetRM", {1}, 1, kResultDouble, coefficientValue(lib, "RetRM", 1)},
    };
    AnyFn retMCM = require(lib, "RetMCM");
    /* A writable copy, because the expected value of the first row is known only after the typed
       call below. If RetMCM is absent the 0 stays and the comparison with 0.8857 fails. */
    ProbeCase withCorrelation[sizeof accessors / sizeof accessors[0]];
    memcpy(withCorrelation, accessors, sizeof accessors);
    if (retMCM != NULL) withCorrelation[0].expected = ((double(__stdcall*)(int32_t, int32_t))retMCM)(1, 0);
    /* y and x1 are both rankings of 1 to 6 with four places off by one, so their correlation is 1
       - 6 * 4 / (6 * 35) = 31 / 35. */
    report(approxEqual(withCorrelation[0].expected, 0.88571428571428579, 1e-14), "%s: RetMCM(1, 0) = %.17g (R: cor(y, x1))",
           lib->name, withCorrelation[0].expected);
    probeCalls(lib, withCorrelation, (int)(sizeof withCorrelation / sizeof withCorrelation[0]));
    AnyFn icp = require(lib, "RetICP");
    if (icp != NULL) {
        /* The last argument selects the limit, and 1 gives the lower one, the coefficient minus t
           times its standard error. The expected value is put together from the accessors, so the
           three exports must agree with each other. */
        const double low = ((double(__stdcall*)(double, int32_t, int32_t))icp)(2.0, 1, 1);
        const double expected = coefficientValue(lib, "RetMPM", 1) - 2.0 * coefficientValue(lib, "RetSdP", 1);
        report(approxEqual(low, expected, 1e-14), "%s: RetICP(2, 1, 1) = %.17g (expected %.17g)", lib->name, low, expected);
        const ProbeCase call = {"RetICP", {lowWord(2.0), highWord(2.0), 1, 1}, 4, kResultDouble, low};
        probeCalls(lib, &call, 1);
    }

    /* Stepwise: x1 (r = 0.886) enters first; with 6 observations and one variable in,
     * df = 3 and the 5 % critical r 0.8783 decides whether x2 enters. */
    static double stepValues[8];
    static int32_t stepEntered[8], stepRemoved[8];
    AnyFn clsr = require(lib, "ClSR");
    double t = 0;
    /* Starts the selection with two candidates and returns the t value of the first to enter, r *
       sqrt((n - 2) / (1 - r^2)) with n = 6. */
    if (clsr != NULL) t = ((double(__stdcall*)(int32_t))clsr)(2);
    const double r1 = 0.88571428571428579;
    report(approxEqual(t, r1 * sqrt(4 / (1 - r1 * r1)), 1e-12), "%s: ClSR(2) = %.17g", lib->name, t);
    /* The first row repeats ClSR(2) and must return the same t, so the call starts the selection
       afresh. ClRPS then brings in variable 2, and the remaining rows read the outcome; they make
       sense only in this order. */
    const ProbeCase step[] = {
        {"ClSR", {2}, 1, kResultDouble, t},
        {"ClRPS", {0}, 1, kResultInt32, 2},
        {"RetLV", {1}, 1, kResultInt32, 2},
        {"RetNE", {0}, 0, kResultInt32, 2},
        {"RetTE", {word(stepValues), word(stepEntered), word(stepRemoved)}, 3, kResultNone, 0},
    };
    probeCalls(lib, step, (int)(sizeof step / sizeof step[0]));
    /* Two steps are recorded, x1 and then x2, and the zeros in stepRemoved mean that nothing left
       the model at either. The stored value of step 0 is the plain correlation of x1 with y. */
    report(stepEntered[0] == 1 && stepEntered[1] == 2 && stepRemoved[0] == 0 && stepRemoved[1] == 0 &&
               approxEqual(stepValues[0], r1, 1e-14),
           "%s: RetTE gives the steps (entered %d then %d, r %.17g)", lib->name, (int)stepEntered[0], (int)stepEntered[1],
           stepValues[0]);
    /* The 2.5 checks how a fractional count is treated: the result 9 is 2 + 3 + 4, so the fraction
       is dropped and not carried into the sum. */
    static const double kCounts[] = {2.5, 3, 4};
    const ProbeCase count[] = {
        {"InitData", {word(kMy), 3, 0, word(&flag)}, 4, kResultInt32, 3},
        {"InitData", {word(kCounts), 3, 1, word(&flag)}, 4, kResultInt32, 3},
        {"ClNStDes", {1}, 1, kResultInt32, 9},
    };
    probeCalls(lib, count, (int)(sizeof count / sizeof count[0]));
}

/* ---- Designs: sphericity, two-way ANOVA, sample sizes, comparisons, outliers ---- */

/* The words of a double argument, for the probe tables. */
#define D(x) lowWord(x), highWord(x)

/* Each result read once through its typed pointer, then probed for its convention. */
static double readDouble(const Library* lib, const char* name) {
    /* As in regressionValue, NAN makes the comparison of the caller fail when the export is not
       there. */
    AnyFn fn = require(lib, name);
    return fn != NULL ? ((double(__stdcall*)(void))fn)() : NAN;
}

/* Worked by hand: measures 1 2 3 and 2 4 6 have V = [[1, 2], [2, 4]]; cells
 * (0,0) = 1 3, (0,1) = 5 7, (1,0) = 2 4, (1,1) = 6 8 give SS 2 + 32 + 0 + 8 on 1, 1, 1
 * and 4 df; one value per cell 1 2 3 / 2 4 6 gives VF1 6, VF2 4.5, VR 0.5. */
static void checkDesigns(const Library* lib) {
    static const double kM1[] = {1, 2, 3};
    static const double kM2[] = {2, 4, 6};
    /* One row per cell in the order (0,0), (0,1), (1,0), (1,1), so factor 2 varies fastest.
       Loading the cells in another order would swap or mix the factors without any error. */
    static const double kCells[4][2] = {{1, 3}, {5, 7}, {2, 4}, {6, 8}};
    static const double kSingle[] = {1, 2, 3, 2, 4, 6};
    int32_t flag = -1;
    const ProbeCase sphericity[] = {
        {"InitData", {word(kM1), 3, 0, word(&flag)}, 4, kResultInt32, 3},
        {"InitData", {word(kM2), 3, 1, word(&flag)}, 4, kResultInt32, 3},
        {"CalMatVarCov", {2}, 1, kResultInt32, 2},
        {"HomVarCov", {1, 2, 0, 0, 1}, 5, kResultDouble, 4},
        {"CalScores", {2}, 1, kResultNone, 0},
        {"CalSpher", {0, 1}, 2, kResultDouble, 1},
        {"InitData", {word(kCells[0]), 2, 0, word(&flag)}, 4, kResultInt32, 2},
        {"InitData", {word(kCells[1]), 2, 1, word(&flag)}, 4, kResultInt32, 2},
        {"InitData", {word(kCells[2]), 2, 1, word(&flag)}, 4, kResultInt32, 2},
        {"InitData", {word(kCells[3]), 2, 1, word(&flag)}, 4, kResultInt32, 2},
        {"IDF1", {2, 2, 0}, 3, kResultNone, 0},
        {"IDF1", {2, 2, 1}, 3, kResultNone, 0},
        {"IDF2", {2, 2, 2, 0}, 4, kResultNone, 0},
        {"IDF2", {2, 2, 2, 1}, 4, kResultNone, 0},
        {"RetF1N", {0}, 1, kResultInt32, 4},
        {"RetF2N", {1}, 1, kResultInt32, 4},
        {"RetF1M", {0}, 1, kResultDouble, 4},
        {"RetF2M", {1}, 1, kResultDouble, 6.5},
        {"RetF1Sd", {0}, 1, kResultDouble, sqrt(20.0 / 3)},
        {"RetF2Sd", {0}, 1, kResultDouble, sqrt(5.0 / 3)},
        {"RetF1Med", {0}, 1, kResultDouble, 4},
        {"RetF2Med", {0}, 1, kResultDouble, 2.5},
        {"ClA2", {2, 2, 2, 1, 1}, 5, kResultNone, 0},
        {"RetA2VR", {0}, 0, kResultDouble, 2},
        {"RetA2VResF1", {0}, 0, kResultDouble, 0},
        {"RetA2VResF2", {0}, 0, kResultDouble, 0},
        {"RetA2VC", {0}, 0, kResultDouble, 34},
        {"RetA2VF1", {0}, 0, kResultDouble, 2},
        {"RetA2VF2", {0}, 0, kResultDouble, 32},
        {"RetA2VI", {0}, 0, kResultDouble, 0},
        {"RetA2F1", {0}, 0, kResultDouble, 1},
        {"RetA2F2", {0}, 0, kResultDouble, 16},
        {"RetA2FI", {0}, 0, kResultDouble, 0},
        {"RetA2ddlResF1", {0}, 0, kResultInt32, 0},
        {"RetA2ddlResF2", {0}, 0, kResultInt32, 0},
        {"RetA2ddlF1", {0}, 0, kResultInt32, 1},
        {"RetA2ddlF2", {0}, 0, kResultInt32, 1},
        {"RetA2ddlI", {0}, 0, kResultInt32, 1},
        {"RetA2ddlR", {0}, 0, kResultInt32, 4},
        /* Factor 2, level 0 holds 1 3 2 4, whose upper quartile is 4; with c = 0 the
         * upper whisker is that hinge, and nothing lies beyond it. */
        {"RetMaxOutUp", {D(0.0), 0, 0, 3}, 5, kResultDouble, 4},
        {"RetNExtUp", {D(0.0), 0, 0, 3}, 5, kResultInt32, 0},
    };
    /* The sphericity rows use two measures; the reload with append 0 then starts the two-way
       design. IDF1 and IDF2 gather the cells of each level before the accessors read them: level 0
       of factor 1 is 1 3 5 7 with mean 4, level 1 of factor 2 is 5 7 6 8 with mean 6.5. ClA2 then
       gives F = 2 / 2 = 1 and 32 / 2 = 16 against the residual variance 8 / 4. */
    probeCalls(lib, sphericity, (int)(sizeof sphericity / sizeof sphericity[0]));
    /* Four values put the quartiles on elements 1 and 3 of the sorted group, so 1 3 5 7 gives 3
       and 7 without interpolation. */
    const double q25 = ((double(__stdcall*)(int32_t))require(lib, "RetF1Q25"))(0);
    const double q75 = ((double(__stdcall*)(int32_t))require(lib, "RetF1Q75"))(0);
    report(q25 == 3 && q75 == 7, "%s: RetF1Q25(0) = %g, RetF1Q75(0) = %g (1 3 5 7: 3 and 7)",
           lib->name, q25, q75);
    const double f2q25 = ((double(__stdcall*)(int32_t))require(lib, "RetF2Q25"))(1);
    const double f2q75 = ((double(__stdcall*)(int32_t))require(lib, "RetF2Q75"))(1);
    report(f2q25 == 6 && f2q75 == 8, "%s: RetF2Q25(1) = %g, RetF2Q75(1) = %g (5 7 6 8: 6 and 8)",
           lib->name, f2q25, f2q75);
    /* These rows expect what the typed calls have just returned; the figures themselves were
       compared above, and here the stack is the point. */
    const ProbeCase groupQuartiles[] = {
        {"RetF1Q25", {0}, 1, kResultDouble, q25},
        {"RetF1Q75", {0}, 1, kResultDouble, q75},
        {"RetF2Q25", {1}, 1, kResultDouble, f2q25},
        {"RetF2Q75", {1}, 1, kResultDouble, f2q75},
    };
    probeCalls(lib, groupQuartiles, 4);

    const ProbeCase single[] = {
        {"InitDataA2NoRep", {word(&kSingle[0]), 0}, 2, kResultNone, 0},
        {"InitDataA2NoRep", {word(&kSingle[1]), 1}, 2, kResultNone, 0},
        {"InitDataA2NoRep", {word(&kSingle[2]), 1}, 2, kResultNone, 0},
        {"InitDataA2NoRep", {word(&kSingle[3]), 1}, 2, kResultNone, 0},
        {"InitDataA2NoRep", {word(&kSingle[4]), 1}, 2, kResultNone, 0},
        {"InitDataA2NoRep", {word(&kSingle[5]), 1}, 2, kResultNone, 0},
        {"IDF1", {1, 3, 0}, 3, kResultNone, 0},
        {"IDF1", {1, 3, 1}, 3, kResultNone, 0},
        {"IDF2", {1, 2, 3, 0}, 4, kResultNone, 0},
        {"IDF2", {1, 2, 3, 1}, 4, kResultNone, 0},
        {"IDF2", {1, 2, 3, 2}, 4, kResultNone, 0},
        {"ClA2NoRep", {2, 3}, 2, kResultNone, 0},
        {"RetA2VF1", {0}, 0, kResultDouble, 6},
        {"RetA2VF2", {0}, 0, kResultDouble, 4.5},
        {"RetA2VR", {0}, 0, kResultDouble, 0.5},
        {"RetA2F1", {0}, 0, kResultDouble, 12},
        {"RetA2F2", {0}, 0, kResultDouble, 9},
        {"RetA2ddlR", {0}, 0, kResultInt32, 4}, /* kept from the analysis with repetition */
    };
    /* The table has one value per cell, handed over one by one through its address, with append 0
       for the first. F1 is 6 / 0.5 = 12 and F2 4.5 / 0.5 = 9. The last row shows that ClA2NoRep
       does not touch the residual degrees of freedom, so a host must not read RetA2ddlR after it. */
    probeCalls(lib, single, (int)(sizeof single / sizeof single[0]));
    report(readDouble(lib, "RetA2VC") == 0, "%s: ClA2NoRep leaves VC at 0", lib->name);

    /* Sample sizes: 2.8^2 x 8 / 4 = 15.68 -> 16; 1.96^2 / 4 / 0.05^2 = 384.16 -> 384. */
    static const double kVariance4[] = {1, 3, 5};
    static double suspect;
    static double outliers[10];
    static int32_t positions[10];
    /* Only the high end stands out: the gap 10 - 4 = 6 over the range 10 - 1 = 9 gives the ratio 6
       / 9. */
    static const double kDixon[] = {1, 2, 3, 4, 10};
    static double rosner[20];
    /* Nineteen evenly spaced values and one far away. The last element is at index 19, while
       ClRosner reports positions counted from 1, hence 20. */
    for (int i = 0; i < 19; ++i) rosner[i] = i + 1;
    rosner[19] = 100;
    /* The first load supplies the variance 4 that the sample-size formula uses: (1.96 + 0.84)^2 *
       2 * 4 / 2^2 = 15.68, rounded up to 16. The outlier rows each load their own series just
       before, since ClDix and ClRosner take their data from sample 0. */
    const ProbeCase planning[] = {
        {"InitData", {word(kVariance4), 3, 0, word(&flag)}, 4, kResultInt32, 3},
        {"CalNSA", {D(1.96), D(0.84), D(2.0), D(0.0), 2}, 9, kResultInt32, 16},
        {"CalNSA", {D(0.0), D(1.96), D(0.0), D(4.0), 3}, 9, kResultInt32, 2147438647},
        {"CalNSB", {D(0.5), D(0.05), D(1.96), D(0.0), 1}, 9, kResultInt32, 384},
        {"ClAnoAle", {5, 6, D(0.0), D(0.0), D(0.0), D(10.0), D(2.0), 0, D(0.0), D(0.0), D(0.0), 4}, 20, kResultDouble,
         110},
        {"ClAnoAle", {0, 0, D(0.0), D(2.0), D(8.0), D(9.0), D(1.0), 0, D(0.0), D(0.0), D(0.0), 1}, 20, kResultDouble,
         6},
        {"RettLSD", {D(2.0), D(3.0), D(1.0), 2, 2}, 8, kResultDouble, 2 / sqrt(2.0)},
        {"RetQo", {D(2.0), D(3.0), D(1.0), 2, 2}, 8, kResultDouble, 2},
        {"RetQl", {10, 3, 0}, 3, kResultDouble, 3.877},
        {"RetQl", {1000, 15, 1}, 3, kResultDouble, 5.157},
        {"ClDun", {D(0.5), 2, 5, 1, 1, 0}, 7, kResultDouble, 2.57},
        {"InitData", {word(kDixon), 5, 0, word(&flag)}, 4, kResultInt32, 5},
        {"ClDix", {word(&suspect)}, 1, kResultDouble, 6.0 / 9.0},
        {"RetDixLim", {1}, 1, kResultDouble, 0.6423},
        {"InitData", {word(rosner), 20, 0, word(&flag)}, 4, kResultInt32, 20},
        {"ClRosner", {word(outliers), word(positions)}, 2, kResultInt32, 1},
    };
    probeCalls(lib, planning, (int)(sizeof planning / sizeof planning[0]));
    report(suspect == 10, "%s: ClDix tests the high end, suspect %g", lib->name, suspect);
    report(outliers[0] == 100 && positions[0] == 20, "%s: ClRosner finds 100 at position %d", lib->name,
           (int)positions[0]);
}
#undef D
/* ---- Lines compared, covariance, repeated measures ---------------------------- */

typedef double(__stdcall* TwoIntDoubleFn)(int32_t a, int32_t b);
typedef double(__stdcall* OneIntDoubleFn)(int32_t a);

/* Reads an accessor with two indices, which are passed on as they are. RetRCPComp takes the study
   first and the statistic second, RetAnco and RetParal the statistic first. */
static double twoIntValue(const Library* lib, const char* name, int32_t a, int32_t b) {
    AnyFn fn = require(lib, name);
    return fn != NULL ? ((TwoIntDoubleFn)fn)(a, b) : NAN;
}

/* Two parallel groups (X = 1 2 3 4 with Y = 1 3 2 4, and Y + 10): one common slope
 * 0.8, no difference of slopes, covariate mean 2.5; the pooled line leaves 203.6 of
 * which the common slope explains all but 3.6, so F = 200 / (3.6 / 5). The same
 * Y = 2 1 4 3 5 on X = 1 ... 5 as both studies: slope 0.8, no difference. Two subjects
 * measured at X = 1 2 3 with Y spreads 1: Poon's Y is y - mean y_s + 3.5. */
static void checkLinearModels(const Library* lib) {
    static const double kX[] = {1, 2, 3, 4};
    static const double kY0[] = {1, 3, 2, 4};
    static const double kY1[] = {11, 13, 12, 14};
    int32_t flag = -1;
    /* Each group is loaded as X and then Y, so the samples run X, Y, X, Y. The comparison of lines
       further down loads Y before X. */
    const ProbeCase ancova[] = {
        {"InitData", {word(kX), 4, 0, word(&flag)}, 4, kResultInt32, 4},
        {"InitData", {word(kY0), 4, 1, word(&flag)}, 4, kResultInt32, 4},
        {"InitData", {word(kX), 4, 1, word(&flag)}, 4, kResultInt32, 4},
        {"InitData", {word(kY1), 4, 1, word(&flag)}, 4, kResultInt32, 4},
        {"AncoPente", {2}, 1, kResultDouble, 0},
        {"RetAnco", {1, 0}, 2, kResultDouble, 0},
        {"RetAnco", {5, 0}, 2, kResultDouble, 2.5},
        {"ChkHVAnco", {2, 2}, 2, kResultDouble, 1},
    };
    probeCalls(lib, ancova, (int)(sizeof ancova / sizeof ancova[0]));
    /* Read between AncoPente, which the table above has run and which provides the common slope,
       and AncoConstante. The adjusted value moves the first y to the mean covariate: 1 - 0.8 * (1
       - 2.5) = 2.2. */
    const double slope = twoIntValue(lib, "RetAnco", 4, 0);
    const double adjusted = twoIntValue(lib, "ValAjustAnco", 0, 0);
    AnyFn constante = require(lib, "AncoConstante");
    const double f = constante != NULL ? ((OneIntDoubleFn)constante)(2) : NAN;
    /* Within each group Syy = 5 and Sxy^2 / Sxx = 16 / 5, so 1.8 is left per group and 3.6 in all,
       on 8 - 3 = 5 degrees of freedom. The shift of 10 between the groups is worth 8 * 5^2 = 200. */
    report(approxEqual(slope, 0.8, 1e-15) && approxEqual(adjusted, 1 + 1.5 * 0.8, 1e-15) &&
               approxEqual(f, 200 / 0.72, 1e-12),
           "%s: ANCOVA common slope %.17g, adjusted value %.17g, intercepts F %.17g", lib->name, slope, adjusted, f);
    const ProbeCase ancovaResults[] = {
        {"RetAnco", {4, 0}, 2, kResultDouble, slope},
        {"ValAjustAnco", {0, 0}, 2, kResultDouble, adjusted},
        {"RetAnco", {2, 0}, 2, kResultDouble, twoIntValue(lib, "RetAnco", 2, 0)},
        {"RetAnco", {6, 1}, 2, kResultDouble, twoIntValue(lib, "RetAnco", 6, 1)},
        {"ChkHVAnco", {2, 0}, 2, kResultDouble, 1},
        {"RetAnco", {7, 0}, 2, kResultDouble, 0},
    };
    probeCalls(lib, ancovaResults, (int)(sizeof ancovaResults / sizeof ancovaResults[0]));
    /* RetAnco(2, 0) holds the part explained by the intercepts, the 200 in the numerator of F, and
       is filled in once AncoConstante has run. */
    report(approxEqual(twoIntValue(lib, "RetAnco", 2, 0), 200, 1e-12), "%s: RetAnco(2, 0) = %.17g (expected 200)",
           lib->name, twoIntValue(lib, "RetAnco", 2, 0));

    static const double kLineY[] = {2, 1, 4, 3, 5};
    static const double kLineX[] = {1, 2, 3, 4, 5};
    static double up[5], lo[5];
    const double q = 3.1824463052837091; /* qt(0.975, 3) */
    const ProbeCase lines[] = {
        {"InitData", {word(kLineY), 5, 0, word(&flag)}, 4, kResultInt32, 5},
        {"InitData", {word(kLineX), 5, 1, word(&flag)}, 4, kResultInt32, 5},
        {"InitData", {word(kLineY), 5, 1, word(&flag)}, 4, kResultInt32, 5},
        {"InitData", {word(kLineX), 5, 1, word(&flag)}, 4, kResultInt32, 5},
        {"ClRCPComp", {word(up), word(lo), lowWord(q), highWord(q), 0}, 5, kResultNone, 0},
        {"ClRCPComp", {word(up), word(lo), lowWord(q), highWord(q), 1}, 5, kResultNone, 0},
        {"RetRCPComp", {0, 13}, 2, kResultDouble, 0},
        {"RetRCPComp", {0, 14}, 2, kResultDouble, 0},
        {"RetRCPComp", {0, 18}, 2, kResultDouble, 0},
    };
    /* Both studies hold the same data, so the three values read for the comparison must be exactly
       0, not merely small. ClRCPComp runs once per study, and up and lo are left with the band of
       study 1. */
    probeCalls(lib, lines, (int)(sizeof lines / sizeof lines[0]));
    const double a = twoIntValue(lib, "RetRCPComp", 1, 7);
    const double r = twoIntValue(lib, "RetRCPComp", 0, 0);
    const double tA = twoIntValue(lib, "RetRCPComp", 0, 8);
    /* The band is narrowest at x = 3, the mean, where the leverage is 1 / 5. With the residual
       variance 3.6 / 3 = 1.2 its full width there is 2 * q * sqrt(0.2 * 1.2). */
    report(approxEqual(a, 0.8, 1e-15) && approxEqual(r, 0.8, 1e-15) && approxEqual(tA, 2.3094010767585025, 1e-13) &&
               approxEqual(up[2] - lo[2], 2 * q * sqrt(0.2 * 1.2), 1e-13),
           "%s: RetRCPComp slope %.17g, r %.17g, t of the slope %.17g, band width %.17g", lib->name, a, r, tA,
           up[2] - lo[2]);
    /* The first row still reads the comparison above; the loads then start a new set, now X before
       Y. RetParal must return the same slope and r as RetRCPComp did for the same points, with its
       indices the other way round. */
    const ProbeCase groups[] = {
        {"RetRCPComp", {1, 7}, 2, kResultDouble, a},
        {"InitData", {word(kLineX), 5, 0, word(&flag)}, 4, kResultInt32, 5},
        {"InitData", {word(kLineY), 5, 1, word(&flag)}, 4, kResultInt32, 5},
        {"InitParal", {1}, 1, kResultInt32, 1},
        {"ClParal", {lowWord(q), highWord(q), 0}, 3, kResultNone, 0},
        {"RetParal", {7, 0}, 2, kResultDouble, a},
        {"RetParal", {0, 0}, 2, kResultDouble, r},
        {"RetParal", {0, 1}, 2, kResultDouble, 0},
    };
    probeCalls(lib, groups, (int)(sizeof groups / sizeof groups[0]));

    static const double kRepY[] = {1, 3, 2, 5, 4, 6};
    static const double kRepX[] = {1, 2, 3, 1, 2, 3};
    static double xs[6], ys[6];
    static const int32_t kCounts[] = {3, 3};
    /* Copies are passed because RCPMesRep writes its result over them, and kRepX is needed
       unchanged for the comparison afterwards. */
    memcpy(xs, kRepX, sizeof xs);
    memcpy(ys, kRepY, sizeof ys);
    const ProbeCase repeated[] = {
        {"InitDataQMesRep", {6, 0, word(&flag)}, 3, kResultInt32, 6},
        {"InitData", {word(kRepY), 6, 0, word(&flag)}, 4, kResultInt32, 6},
        {"InitData", {word(kRepX), 6, 1, word(&flag)}, 4, kResultInt32, 6},
        {"RCPMesRep", {word(xs), word(ys), word(kCounts), 2}, 4, kResultInt32, 6},
    };
    probeCalls(lib, repeated, (int)(sizeof repeated / sizeof repeated[0]));
    /* The overall mean is 3.5 and the subject means are 2 and 5. Subject 1 becomes 1 - 2 + 3.5 =
       2.5, then 4.5 and 3.5; subject 2 becomes 5 - 5 + 3.5 = 3.5, then 2.5 and 4.5. X stays as it
       was. */
    static const double kPoon[] = {2.5, 4.5, 3.5, 3.5, 2.5, 4.5};
    report(sameDoubles(ys, kPoon, 6) && sameDoubles(xs, kRepX, 6), "%s: RCPMesRep gives Poon's Y %g %g %g %g %g %g",
           lib->name, ys[0], ys[1], ys[2], ys[3], ys[4], ys[5]);
}

/* ---- ZTKMed ------------------------------------------------------------------- */

#define DBL(x) lowWord(x), highWord(x)

/* A probe case whose double result may differ from its reference in the last bits:
 * relTol 0 asks for the exact value. */
typedef struct {
    ProbeCase probe;
    double relTol;
} ToleranceCase;

/* Rows that need no tolerance are handed to probeCalls one at a time, so the sequence of the table
   is kept. The others are called here and compared with approxEqual. relTol has no effect on a row
   whose result is not a double. */
static void probeCallsWithin(const Library* lib, const ToleranceCase* cases, int count) {
    for (int i = 0; i < count; ++i) {
        const ProbeCase* c = &cases[i].probe;
        if (cases[i].relTol == 0 || c->result != kResultDouble) {
            probeCalls(lib, c, 1);
            continue;
        }
        AnyFn fn = require(lib, c->name);
        if (fn == NULL) continue;
        Probe p = {fn, c->args, c->argCount, 1, 0, 0, 0.0};
        runProbe(&p);
        report(p.bytesLeft == 0, "%s: %s removes its %u argument bytes (stack pointer moved by %d)", lib->name,
               c->name, (unsigned)(4 * c->argCount), (int)p.bytesLeft);
        report(approxEqual(p.st0, c->expected, cases[i].relTol), "%s: %s returns %.17g in ST0 (expected %.17g within %g)",
               lib->name, c->name, p.st0, c->expected, cases[i].relTol);
    }
}

/* Every export of ZTKMed, called through its stdcall pointer on one analysis after the
 * other: a two-by-two table, ROC areas on subjects M / S, survival tables of two groups
 * and their log-rank tests. Figures worked by hand unless an R call is given. */
static void checkMed(Library* lib) {
    if (!loadLibrary(lib)) return;
    bindAll(lib, kZTKMedExports, kZTKMedExportCount);

    int32_t flag = -1;
    static const double kValues[] = {3, 1, 2, 5, 4};
    static const double kStarts[] = {0, 0, 0, 0, 0};
    static const double kEnds[] = {2, 3, 4, 6, 6};
    static const double kGroup1[] = {1, 5};
    /* Three points of a ROC curve. With 1 - specificity as abscissa they are (0, 0), (0.25, 0.5)
       and (1, 1), and the trapezoids 0.25 * 0.25 and 0.75 * 0.75 add up to the area 0.625 used
       below. */
    static const double kSe[] = {0, 0.5, 1}, kSp[] = {1, 0.75, 0};
    /* Four classes and one guard element each, as in checkHistograms: -1 and -7 must survive the
       call. */
    static double bounds[5] = {0, 0, 0, 0, -1};
    static int32_t countsFirst[5] = {0, 0, 0, 0, -7}, countsSecond[5] = {0, 0, 0, 0, -7};
    static double durations[5];
    static char stateBuffer[50] = "unset";
    /* Med_RetObsEtat receives the address of this pointer, not of the buffer, and copies the text
       to where the pointer leads. The starting text "unset" makes a call that writes nothing
       visible. */
    static char* stateDestination = stateBuffer;

    /* A = 0.625 over 3 M and 2 S subjects: SE by Hanley and McNeil (1982). */
    const double a = 0.625, q1 = a / (2 - a), q2 = 2 * a * a / (1 + a);
    /* With 3 M and 2 S subjects the two correction terms carry the weights 3 - 1 = 2 and 2 - 1 =
       1, and the denominator is 3 * 2 = 6. */
    const double seA = sqrt(((q1 - a * a) * 2 + a * (1 - a) + (q2 - a * a) * 1) / 6);
    /* Slot 1 reads its status from table 1 and list 1: 2 ratings "1", 1 rating "2". */
    const double seB = sqrt(((q1 - a * a) * 1 + a * (1 - a)) / 2);
    /* Kaplan-Meier groups {2 D, 3 C, 4 D, 6 C, 6 C} and {1 D, 5 D}; R 4.2:
     * survdiff(Surv(time, status) ~ g, data.frame(time = c(2, 3, 4, 6, 6, 1, 5),
     * status = c(1, 0, 1, 0, 0, 1, 1), g = c(0, 0, 0, 0, 0, 1, 1))). */
    const double kmChisq = 1.2353605723969125, kmRR = 2.862068965517242;
    /* First actuarial interval (0, 2]: 5 and 2 at risk, 1 death in each group. */
    const double e0 = 10.0 / 7, e1 = 4.0 / 7, v = 2.0 * 5 / 6 * 10 / 49;

    /* One long session whose rows build on each other. The values 3 1 2 5 4 with the states M S M
       S M serve the ROC part; the starts and ends then replace them, and Med_TrDur turns these
       into durations in sample 0. The tables of both groups must exist before the log-rank rows
       use them, and Med_InitMatHet comes before each of the two heterogeneity passes. */
    const ToleranceCase cases[] = {
        {{"Med_RetSeSp", {40, 10, 20, 30, 1}, 5, kResultDouble, 0.75}, 0},
        {{"Med_RetSeSp", {40, 10, 20, 30, 22}, 5, kResultDouble, 1000.0 / 1400}, 1e-15},
        {{"Med_RetROC", {40, 10, 20, 30, 2}, 5, kResultDouble, 6}, 0},
        {{"Med_InitData", {word(kValues), 5, 0, word(&flag)}, 4, kResultInt32, 5}, 0},
        {{"Med_RetMax", {0}, 1, kResultDouble, 5}, 0},
        {{"Med_RetPas", {0}, 1, kResultDouble, 1}, 0},
        {{"Med_RetK", {0}, 1, kResultInt32, 4}, 0},
        {{"Med_InitDataQ", {5, 2, 0, word(&flag)}, 4, kResultInt32, 5}, 0},
        {{"Med_InitTabQ", {word("M"), 0, 0}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("S"), 1, 0}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("M"), 2, 0}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("S"), 3, 0}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("M"), 4, 0}, 3, kResultNone, 0}, 0},
        {{"Med_InitMod", {2, 0}, 2, kResultNone, 0}, 0},
        {{"Med_InitTabMod", {word("M"), 0, 0}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabMod", {word("S"), 1, 0}, 3, kResultNone, 0}, 0},
        {{"Med_Insp", {0, 0}, 2, kResultInt32, 3}, 0},
        {{"Med_RetND", {word("S"), 0}, 2, kResultInt32, 2}, 0},
        {{"Med_DenSe", {0, 0, DBL(3.0), 1, 0, 0}, 7, kResultInt32, 2}, 0}, /* M with v >= 3: 3, 4 */
        /* Ratings (table 1, list 1): M 3, 2, 3; S 1, 1. */
        {{"Med_InitDataQ", {5, 3, 1, word(&flag)}, 4, kResultInt32, 5}, 0},
        {{"Med_InitTabQ", {word("3"), 0, 1}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("1"), 1, 1}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("2"), 2, 1}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("1"), 3, 1}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("3"), 4, 1}, 3, kResultNone, 0}, 0},
        {{"Med_InitMod", {3, 1}, 2, kResultNone, 0}, 0},
        {{"Med_InitTabMod", {word("1"), 0, 1}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabMod", {word("2"), 1, 1}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabMod", {word("3"), 2, 1}, 3, kResultNone, 0}, 0},
        {{"Med_DenBin", {1, 0}, 2, kResultInt32, 2}, 0},
        {{"Med_ClEffROC", {word(bounds), word(countsFirst), word(countsSecond)}, 3, kResultInt32, 4}, 0},
        {{"Med_AUCROCCat", {0}, 1, kResultNone, 0}, 0},
        {{"Med_RetAUCROC", {0, 0}, 2, kResultDouble, 1}, 0}, /* every M rates above every S */
        {{"Med_AUCROCNum", {word(kSe), word(kSp), 3, 0}, 4, kResultNone, 0}, 0},
        {{"Med_AUCROCNum", {word(kSe), word(kSp), 3, 1}, 4, kResultNone, 0}, 0},
        {{"Med_RetAUCROC", {1, 0}, 2, kResultDouble, 0.625}, 0},
        {{"Med_RetAUCROC", {0, 1}, 2, kResultDouble, seA}, 1e-15},
        {{"Med_CompAUCROC", {1, 1}, 2, kResultDouble, 0}, 0},
        {{"Med_RetSE_AUCROC", {0}, 0, kResultDouble, sqrt(seA * seA + seB * seB)}, 1e-15},
        {{"Med_CalNCompROC", {DBL(0.9), DBL(0.8), DBL(1.96), DBL(0.84)}, 8, kResultInt32, 90}, 0},
        /* Survival: durations end - start become sample 0. */
        {{"Med_InitData", {word(kStarts), 5, 0, word(&flag)}, 4, kResultInt32, 5}, 0},
        {{"Med_InitData", {word(kEnds), 5, 1, word(&flag)}, 4, kResultInt32, 5}, 0},
        {{"Med_TrDur", {word(durations), 0}, 2, kResultNone, 0}, 0},
        {{"Med_AccDur", {0, 1}, 2, kResultInt32, 5}, 0},
        {{"Med_RetPal", {DBL(10.5)}, 2, kResultInt32, 4}, 0},
        {{"Med_RetNPal", {DBL(100.5), 20}, 3, kResultInt32, 5}, 0},
        {{"Med_InitDataQ", {5, 2, 0, word(&flag)}, 4, kResultInt32, 5}, 0},
        {{"Med_InitTabQ", {word("D"), 0, 0}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("C"), 1, 0}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("D"), 2, 0}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("C"), 3, 0}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("C"), 4, 0}, 3, kResultNone, 0}, 0},
        {{"Med_InitData", {word(kGroup1), 2, 1, word(&flag)}, 4, kResultInt32, 2}, 0},
        {{"Med_InitDataQ", {2, 2, 1, word(&flag)}, 4, kResultInt32, 2}, 0},
        {{"Med_InitTabQ", {word("D"), 0, 1}, 3, kResultNone, 0}, 0},
        {{"Med_InitTabQ", {word("D"), 1, 1}, 3, kResultNone, 0}, 0},
        {{"Med_ClSurKap", {word("D"), 2, 0}, 3, kResultNone, 0}, 0},
        {{"Med_RetSurTps", {1, 0}, 2, kResultDouble, 4}, 0},
        {{"Med_RetSurTot", {1, 0}, 2, kResultDouble, 3}, 0},
        {{"Med_RetSurCen", {1, 0}, 2, kResultDouble, 1}, 0},
        {{"Med_RetSurDec", {1, 0}, 2, kResultDouble, 1}, 0},
        {{"Med_RetSurSTot", {1, 0}, 2, kResultDouble, 0.8 * 2 / 3}, 1e-15},
        {{"Med_RetSurVarS", {1, 0}, 2, kResultDouble, (0.8 * 2 / 3) * (0.8 * 2 / 3) * (1.0 / 20 + 1.0 / 6)}, 1e-15},
        {{"Med_RetObsTps", {1, 0}, 2, kResultDouble, 3}, 0},
        {{"Med_RetObsEtat", {word(&stateDestination), 1, 0}, 3, kResultNone, 0}, 0},
        {{"Med_ClSurKap", {word("D"), 2, 1}, 3, kResultNone, 0}, 0},
        {{"Med_ClNDTLR", {2}, 1, kResultInt32, 4}, 0},
        {{"Med_ClLgRkKap", {word("D"), word("D"), 4, 2, 2, 0}, 6, kResultNone, 0}, 0},
        {{"Med_RetLgRkKap", {0, 0}, 2, kResultDouble, 1}, 0},
        {{"Med_RetLgRk", {1}, 1, kResultDouble, kmChisq}, 1e-12},
        {{"Med_RetRR2", {4, 1}, 2, kResultDouble, kmRR}, 1e-12},
        {{"Med_RetPdsLR", {0, 0}, 2, kResultDouble, 7}, 0},
        {{"Med_InitMatHet", {2}, 1, kResultNone, 0}, 0},
        {{"Med_ClLgRkKapHet", {4, 2, 0}, 3, kResultNone, 0}, 0},
        {{"Med_RetLgRkKapHet", {1, 0, 0}, 3, kResultDouble, 7}, 0},
        {{"Med_ClKapHet", {2, 4}, 2, kResultDouble, kmChisq}, 1e-12},
        {{"Med_RetRR2Het", {0, 1, 4}, 3, kResultDouble, kmRR}, 1e-12},
        /* Actuarial tables of width 2 up to 6, then the first interval of both drives. */
        {{"Med_ClSurAct", {word("D"), DBL(6.0), 2, 3, 0}, 6, kResultNone, 0}, 0},
        {{"Med_RetSurTot", {2, 0}, 2, kResultDouble, 2}, 0},
        {{"Med_ClSurAct", {word("D"), DBL(6.0), 2, 3, 1}, 6, kResultNone, 0}, 0},
        {{"Med_ClLgRkAct", {1, 0, 3, 3}, 4, kResultDouble, 7}, 0},
        {{"Med_ClLgRkAct", {2, 0, 3, 3}, 4, kResultDouble, 0}, 0},
        {{"Med_ClLgRkAct", {3, 0, 3, 3}, 4, kResultDouble, 2}, 0},
        {{"Med_ClLgRkAct", {4, 0, 3, 3}, 4, kResultDouble, e0}, 1e-15},
        {{"Med_ClLgRkAct", {5, 0, 3, 3}, 4, kResultDouble, e1}, 1e-15},
        {{"Med_ClLgRkAct", {6, 0, 3, 3}, 4, kResultDouble, v}, 1e-15},
        {{"Med_RetLgRk", {1}, 1, kResultDouble, (1 - e0) * (1 - e0) / v}, 1e-14},
        {{"Med_RetRR1", {3, 3, 1}, 3, kResultDouble, 2.5}, 1e-15},
        {{"Med_InitMatHet", {2}, 1, kResultNone, 0}, 0},
        {{"Med_ClLgRkActHet", {1, 0, 2}, 3, kResultDouble, 7}, 0},
        {{"Med_ClLgRkActHet", {2, 0, 2}, 3, kResultDouble, 0}, 0},
        {{"Med_ClLgRkActHet", {3, 0, 2}, 3, kResultDouble, 2}, 0},
        {{"Med_ClLgRkActHet", {4, 0, 2}, 3, kResultDouble, 0}, 0},
        {{"Med_ClLgRkActHet", {5, 0, 2}, 3, kResultDouble, 0}, 0},
        {{"Med_ClLgRkActHet", {6, 0, 2}, 3, kResultDouble, 0}, 0},
        {{"Med_RetLgRkActHet", {1, 0, 0}, 3, kResultDouble, e0}, 1e-15},
        {{"Med_ClActHet", {2, 1}, 2, kResultDouble, (1 - e0) * (1 - e0) / v}, 1e-14},
        {{"Med_RetRR1Het", {1, 1}, 2, kResultDouble, 1}, 0},
    };
    /* The relative risk of the Kaplan-Meier rows can be followed by hand. Deaths fall at 1, 2, 4
       and 5, with group 0 making up 5/7, 5/6, 3/4 and 2/3 of those at risk, so 2.9643 are expected
       there and 1.0357 in group 1. Each group has 2 deaths, hence 2.9643 / 1.0357 = 2.862. In the
       first actuarial interval the same ratio is (10 / 7) / (4 / 7) = 2.5. */
    probeCallsWithin(lib, cases, (int)(sizeof cases / sizeof cases[0]));

    /* These are lower limits, unlike the upper ones of CalculSDBOEO. The M values 3, 2, 4 fall
       into classes 2, 1 and 3 counted from 0, the S values 1 and 5 into the first and the last,
       where the maximum joins the 4. */
    static const double kBounds[] = {1, 2, 3, 4};
    static const int32_t kFirst[] = {0, 1, 1, 1}, kSecond[] = {1, 0, 0, 1};
    report(sameDoubles(bounds, kBounds, 4) && bounds[4] == -1 && sameInts(countsFirst, kFirst, 4) &&
               countsFirst[4] == -7 && sameInts(countsSecond, kSecond, 4) && countsSecond[4] == -7,
           "%s: Med_ClEffROC lower limits %g %g %g %g, M %d %d %d %d, S %d %d %d %d", lib->name, bounds[0], bounds[1],
           bounds[2], bounds[3], (int)countsFirst[0], (int)countsFirst[1], (int)countsFirst[2], (int)countsFirst[3],
           (int)countsSecond[0], (int)countsSecond[1], (int)countsSecond[2], (int)countsSecond[3]);
    /* All starts are 0, so the durations equal the ends. */
    report(sameDoubles(durations, kEnds, 5), "%s: Med_TrDur durations %g %g %g %g %g", lib->name, durations[0],
           durations[1], durations[2], durations[3], durations[4]);
    /* Observation 1 of group 0 is the one censored at time 3, hence the state "C". */
    report(strcmp(stateBuffer, "C") == 0, "%s: Med_RetObsEtat copies \"%s\" (expected \"C\")", lib->name, stateBuffer);

    /* Every export of the list was called above. */
    int uncalled = 0;
    /* Compares the export list with the names in the table, so an export added to the library
       without a row here makes the run fail. The inner loop stops at the first match. */
    for (int i = 0; i < kZTKMedExportCount; ++i) {
        bool called = false;
        for (size_t c = 0; c < sizeof cases / sizeof cases[0] && !called; ++c)
            called = strcmp(cases[c].probe.name, kZTKMedExports[i]) == 0;
        if (!called) {
            report(false, "%s: %s is never called", lib->name, kZTKMedExports[i]);
            ++uncalled;
        }
    }
    if (uncalled == 0) report(true, "%s: all %d exports are called through stdcall pointers", lib->name, kZTKMedExportCount);
}

/* ---- ZTKFra ------------------------------------------------------------------- */

/* Windows-1252: e acute 0xE9, a grave 0xE0, e grave 0xE8, e circumflex 0xEA. */
static const char kTestTFirst[] =
    "S\xE9lectionnez la plage de donn\xE9"
    "es correspondant \xE0 la 1\xE8re s\xE9rie de mesures.";
/* A hexadecimal escape takes in every hex digit that follows. Here the m ends it, but in the text
   above the letter after \xE9 is an e, so the literal is split there; joined up, the escape would
   be too large for a char. */
static const char kTestTLast[] = "Valeur extr\xEAme";

/* Compares byte for byte and names the first difference, since accented bytes print differently
   from console to console. A null pointer is reported separately, because the comparison would
   read through it. */
static void compareText(const Library* lib, const char* what, const char* got, const char* expected) {
    if (got == NULL) {
        report(false, "%s: %s is a null pointer", lib->name, what);
        return;
    }
    /* The terminator at position n is compared too. A text that continues after the expected end
       fails there, and a shorter one fails at its own terminator, so nothing is read beyond either
       text. */
    const size_t n = strlen(expected);
    size_t at = 0;
    while (at <= n && got[at] == expected[at]) ++at;
    if (at > n) {
        report(true, "%s: %s matches its %u Windows-1252 bytes", lib->name, what, (unsigned)n);
        return;
    }
    /* The casts through unsigned char keep a byte such as 0xE9 from being sign-extended and
       printed as 0xFFFFFFE9. */
    report(false, "%s: %s differs at byte %u: 0x%02X, expected 0x%02X (got \"%s\")", lib->name, what, (unsigned)at,
           (unsigned)(unsigned char)got[at], (unsigned)(unsigned char)expected[at], got);
}

/* Calling the set's export makes it current and returns its size; next then delivers the entries
   one after the other. Entry 1 is read, the 67 calls of the loop pass over entries 2 to 68, and
   entry 69 is read. No other set may be selected in between, as the position belongs to the
   current set. */
static void checkTestT(const Library* lib, TextSetFn testT, NextTextFn next) {
    const int32_t count = testT();
    report(count == 69, "%s: TestT() = %d (expected 69)", lib->name, (int)count);
    compareText(lib, "TestT entry 1", next(), kTestTFirst);
    for (int i = 2; i < 69; ++i) next();
    compareText(lib, "TestT entry 69", next(), kTestTLast);
    /* Reading on after the last entry must give an empty text and not a null pointer, so a host
       loop can stop on it without a special case. */
    const char* past = next();
    report(past != NULL && past[0] == '\0', "%s: RetourChaine past the end of TestT gives an empty text", lib->name);
}

/* Every set export makes its set current: RetourChaine then serves exactly as many
 * non-empty entries as the export announced, and an empty text after them. */
static void checkEverySet(const Library* lib, NextTextFn next) {
    int bad = 0;
    int sets = 0;
    for (int i = 0; i < kZTKFraExportCount; ++i) {
        const char* name = kZTKFraExports[i];
        /* RetourChaine reads entries and selects no set, so its result is not a count and calling
           it as a set would make no sense. */
        if (strcmp(name, "RetourChaine") == 0) continue;
        AnyFn fn = lookup(lib, name);
        if (fn == NULL) continue; /* already reported by bindAll */
        ++sets;
        /* The loop below may make one call more than the announced count. For a set of 6 the
           seventh call has to give the empty text, which leaves served at 6. A set that goes on
           serves a seventh entry, served becomes 7 and differs from the count, and the bound keeps
           the loop from running on. */
        const int32_t count = ((TextSetFn)fn)();
        int32_t served = 0;
        const char* entry = NULL;
        while (served <= count && (entry = next()) != NULL && entry[0] != '\0') ++served;
        if (count < 1 || served != count || entry == NULL) {
            report(false, "%s: %s() = %d but RetourChaine served %d entries before an empty text", lib->name, name,
                   (int)count, (int)served);
            ++bad;
        }
    }
    if (bad == 0) report(true, "%s: each of the %d set exports serves the entry count it returns", lib->name, sets);
}

/* One quoted entry of a set, read at its position through the set's own export. */
typedef struct {
    const char* set;
    /* Counted from 1, as in the messages, so position - 1 entries are read and dropped before it. */
    int position;
    const char* bytes; /* Windows-1252 */
} QuotedEntry;

/* Samples from different sets that hold accents, signs such as \xB5 and \xB2, or blanks at either
   end. The byte \x92 is the typographic apostrophe, which Windows-1252 has in a range where
   Latin-1 has control codes. */
static const QuotedEntry kQuotedEntries[] = {
    /* Sample size */
    {"CalNbSuj2AForm", 30, " pour conna\xEEtre \xB5 \xE0 +/- "},
    /* Regression, correlation and ANCOVA */
    {"RCP1", 19,
     "Chaque sujet pr\xE9sente plus que 2 mesures, Zentrik va donc proc\xE9"
     "der au traitement de Poon pour mesures r\xE9p\xE9t\xE9"
     "es."},
    {"ChoixRegCorForm", 11, "Valider"},
    {"Ancova", 369, "Probl\xE8me :"},
    /* Rank tests and agreement */
    {"BlandAltman", 73, "< Limite de concordance <"},
    {"Kappa", 37,
     "Les limites de ce classement sont arbitraires et peuvent varier selon l\x92\xE9tude r\xE9"
     "alis\xE9"
     "e."},
    /* Biomedical */
    {"SeSpForm", 30, "Sensibilit\xE9 : Non Calc."},
    /* Multivariate data analysis */
    {"ACP", 18, "Qualit\xE9 de repr\xE9sentation (=cos\xB2)"},
};

static void checkQuotedEntries(const Library* lib, NextTextFn next) {
    for (size_t i = 0; i < sizeof kQuotedEntries / sizeof kQuotedEntries[0]; ++i) {
        const QuotedEntry* q = &kQuotedEntries[i];
        AnyFn fn = lookup(lib, q->set);
        if (fn == NULL) continue; /* already reported by bindAll */
        /* Selecting the set again starts it from its first entry, so rows do not depend on how far
           an earlier one has read. */
        const int32_t count = ((TextSetFn)fn)();
        /* Without this test a set that has become shorter would serve empty texts, and the message
           would speak of a wrong byte instead of the wrong size. */
        if (count < q->position) {
            report(false, "%s: %s() = %d, too few for entry %d", lib->name, q->set, (int)count, q->position);
            continue;
        }
        for (int k = 1; k < q->position; ++k) next();
        /* 64 bytes hold the longest set name here with its number, and snprintf would cut a longer
           one short rather than overrun the array. */
        char what[64];
        snprintf(what, sizeof what, "%s entry %d", q->set, q->position);
        compareText(lib, what, next(), q->bytes);
    }
}

/* A set read whole through its export, compared entry by entry with its bytes. */
typedef struct {
    const char* set;
    const char* const* entries; /* Windows-1252 */
    /* Taken from the size of the array in each row, so adding an entry to an array adjusts the
       count by itself. */
    int count;
} WholeSet;

/* Literals are broken after an escape when the next letter could be a hex digit (a to f), as in
   "Pr\xE9" "c\xE9" "dent". The compiler joins the pieces into one entry, so a comma is what
   separates entries, and a forgotten one would merge two of them. */
static const char* const kAideA22Entries[] = {
    "Aide au choix du test statistique",
    "D'apr\xE8s vos renseignements il vous faut pratiquer :",
    "Le test d'ind\xE9pendance du Chi\xB2",
    "<< Pr\xE9" "c\xE9" "dent",
    "Annuler",
    "Lancer le test",
};
static const char* const kStatDescFormEntries[] = {
    "Statistiques Descriptives",
    "Vous souhaitez avoir la description d'une variable :",
    "Qualitative",
    "Quantitative",
    "Annuler",
    "S\xE9lectionnez l'une des 2 options",
};
/* Blanks at the end, as in "Variable ", belong to the entry: the comparison is exact. */
static const char* const kFisherEntries[] = {
    "Test exact de Fisher",
    "Variable ",
    "Groupe ",
    "Modalit\xE9 ",
    "Total",
    "Le test exact de Fisher permet de calculer (dans l'hypoth\xE8se d'\xE9quivalence entre les 2 groupes) la probabilit\xE9 exacte d'obtenir, entre les 2 groupes, ",
    "un \xE9" "cart dans la r\xE9partition des 2 modalit\xE9s sup\xE9rieur ou \xE9gal \xE0 celui observ\xE9 (p unilat\xE9ral) ou diff\xE9rent de l'\xE9" "cart observ\xE9 (p bilat\xE9ral).",
    "Calculer \xE9galement les Risque Relatif et Odds Ratio",
    "Lancer le Calcul",
    "Fermer",
    "Attention",
    "Vous n'avez pas pr\xE9" "cis\xE9 l'effectif de ",
    "Vous devez pr\xE9" "ciser une valeur num\xE9rique pour ",
    "Vous devez pr\xE9" "ciser une valeur enti\xE8re et positive pour ",
    "Vous avez d\xE9" "fini des effectifs trop importants pour permettre le calcul",
    "Erreur !",
    "p unilat\xE9ral < ",
    "p bilat\xE9ral < ",
    "Mesures d'association entre les 2 variables :",
    "Risque Relatif : ",
    "Odds Ratio : ",
    "NB : si RR = 1 ou OR = 1, il n'y a pas de lien entre les 2 variables",
    "Tableau de contingence :",
};
static const char* const kAnova2RepChoixFormEntries[] = {
    "Anova 2 - Format des donn\xE9" "es",
    "Comment sont organis\xE9" "es vos donn\xE9" "es ?",
    "Vos donn\xE9" "es ne sont pas encore d\xE9nombr\xE9" "es",
    "Vos donn\xE9" "es sont d\xE9j\xE0 d\xE9nombr\xE9" "es et ordonn\xE9" "es selon les modalit\xE9s des 2 facteurs",
    "Annuler",
    "S\xE9lectionnez l'une des 2 options",
};
static const char* const kChoixModRegFormEntries[] = {
    "Mod\xE8le de r\xE9gression",
    "Le test de significativit\xE9 pratiqu\xE9 sur l'ordonn\xE9" "e \xE0 l'origine (b) d'un mod\xE8le lin\xE9" "aire en Y = aX + b montre que celle-ci n'est pas diff\xE9rente de 0.",
    "Vous pouvez choisir d'\xE9tudier :",
    " Y = aX + b (mod\xE8le \xE0 2 param\xE8tres)",
    " Y = aX (mod\xE8le \xE0 1 seul param\xE8tre)",
    "Annuler",
    "Veuillez faire un choix entre les 2 propositions",
};
static const char* const kConcordFormEntries[] = {
    "Mesure de concordance",
    "Vous souhaitez \xE9valuer la concordance entre 2 estimateurs pour la mesure d'un param\xE8tre :",
    "Qualitatif (A, B, C,...)",
    "Quantitatif (23, 24, 20,...)",
    "Ordinal (1er, 2nd, 3\xE8, ...)",
    "Annuler",
    "Veuillez faire un choix entre les 3 propositions",
};
static const char* const kChoixSeSpFormEntries[] = {
    "Test de Sensibilit\xE9/Sp\xE9" "cificit\xE9",
    "Format des donn\xE9" "es :",
    "vous n'avez pas encore proc\xE9" "d\xE9 au d\xE9nombrement de vos donn\xE9" "es (vous avez 2 listes, l'une correspondant \xE0 la variable ''Maladie'', l'autre correspondant \xE0 la variable ''R\xE9ponse au Test'')",
    "vous avez d\xE9j\xE0 proc\xE9" "d\xE9 au d\xE9nombrement de vos effectifs et vous disposez d'un tableau de contingence (nombre d'individus dans chaque cas)",
    "Annuler",
    "Veuillez choisir l'une des 2 options",
};
static const char* const kChangeObsAbsEntries[] = {
    "Observations dans l'espace des Variables (Inertie : ",
    "Facteur ",
    " (Inertie : ",
    "Variables dans l'espace des observations (Inertie : ",
};
/* The double blank in "sera  utilis" is part of the expected bytes, and tidying it here would make
   the comparison fail. */
static const char* const kOptionFormEntries[] = {
    "Options Zentrik",
    "Valeur du p critique :",
    "Vous pouvez d\xE9" "finir ici la valeur limite du p \xE0 d\xE9passer pour rejeter l'hypoth\xE8se H0.",
    "Il s'agit du risque d'erreur de 1\xE8re esp\xE8" "ce (risque de rejeter \xE0 tort H0).",
    "pour cent",
    "pour mille",
    "Cette valeur influencera les conclusions pr\xE9sent\xE9" "es dans chacun des tests statistiques calculant le p exact.",
    "Nota bene : la valeur par d\xE9" "faut (p<0.05) sera  utilis\xE9" "e pour les tests ayant recours \xE0 des tables pr\xE9-\xE9tablies.",
    "Coefficient pour le calcul des valeurs atypiques et extr\xEAmes :",
    "Valeurs par d\xE9" "faut",
    "Enregistrer",
};

/* One whole set of each family, entry by entry. */
static const WholeSet kWholeSets[] = {
    {"AideA22", kAideA22Entries, (int)(sizeof kAideA22Entries / sizeof kAideA22Entries[0])}, /* Main menu and test-choice wizard */
    {"StatDescForm", kStatDescFormEntries, (int)(sizeof kStatDescFormEntries / sizeof kStatDescFormEntries[0])}, /* Descriptive statistics, normality and outliers */
    {"Fisher", kFisherEntries, (int)(sizeof kFisherEntries / sizeof kFisherEntries[0])}, /* Counting and qualitative variables */
    {"Anova2RepChoixForm", kAnova2RepChoixFormEntries, (int)(sizeof kAnova2RepChoixFormEntries / sizeof kAnova2RepChoixFormEntries[0])}, /* Parametric tests */
    {"ChoixModRegForm", kChoixModRegFormEntries, (int)(sizeof kChoixModRegFormEntries / sizeof kChoixModRegFormEntries[0])}, /* Regression, correlation and ANCOVA */
    {"ConcordForm", kConcordFormEntries, (int)(sizeof kConcordFormEntries / sizeof kConcordFormEntries[0])}, /* Rank tests and agreement */
    {"ChoixSeSpForm", kChoixSeSpFormEntries, (int)(sizeof kChoixSeSpFormEntries / sizeof kChoixSeSpFormEntries[0])}, /* Biomedical */
    {"ChangeObsAbs", kChangeObsAbsEntries, (int)(sizeof kChangeObsAbsEntries / sizeof kChangeObsAbsEntries[0])}, /* Multivariate data analysis */
    {"OptionForm", kOptionFormEntries, (int)(sizeof kOptionFormEntries / sizeof kOptionFormEntries[0])}, /* Charts, repeated tests and options */
};

/* Reads each listed set from its first to its last entry. Where the count differs the entries are
   not compared, because one inserted text would shift all those behind it and bury the cause under
   follow-up failures. */
static void checkWholeSets(const Library* lib, NextTextFn next) {
    for (size_t i = 0; i < sizeof kWholeSets / sizeof kWholeSets[0]; ++i) {
        const WholeSet* w = &kWholeSets[i];
        AnyFn fn = lookup(lib, w->set);
        if (fn == NULL) continue; /* already reported by bindAll */
        const int32_t count = ((TextSetFn)fn)();
        report(count == w->count, "%s: %s() = %d (expected %d)", lib->name, w->set, (int)count, w->count);
        if (count != w->count) continue;
        int differing = 0;
        for (int k = 0; k < w->count; ++k) {
            const char* got = next();
            /* compareText is called only for an entry that differs, so a correct set gives one
               PASS line instead of one per entry. */
            if (got == NULL || strcmp(got, w->entries[k]) != 0) {
                char what[64];
                snprintf(what, sizeof what, "%s entry %d", w->set, k + 1);
                compareText(lib, what, got, w->entries[k]);
                ++differing;
            }
        }
        if (differing == 0)
            report(true, "%s: the %d entries of %s match their Windows-1252 bytes", lib->name, w->count, w->set);
    }
}

/* RetourChaine is needed by each of the checks, TestT by just one, so an absent TestT does not
   stop the others. The four checks share the library's current set, and each selects its own set
   before it reads. */
static void checkTexts(Library* lib) {
    if (!loadLibrary(lib)) return;
    bindAll(lib, kZTKFraExports, kZTKFraExportCount);
    AnyFn next = require(lib, "RetourChaine");
    AnyFn testT = require(lib, "TestT");
    if (next == NULL) return;
    if (testT != NULL) checkTestT(lib, (TextSetFn)testT, (NextTextFn)next);
    checkEverySet(lib, (NextTextFn)next);
    checkQuotedEntries(lib, (NextTextFn)next);
    checkWholeSets(lib, (NextTextFn)next);
    /* Without arguments there is nothing to remove, so this probe cannot tell stdcall from cdecl.
       It confirms the untouched stack pointer and the count in EAX. */
    const ProbeCase cases[] = {{"TestT", {0}, 0, kResultInt32, 69}};
    probeCalls(lib, cases, 1);
}

/* Exit code 2 stands for a wrong command line, 1 for failed checks and 0 for a clean run, so a
   script can tell them apart. The order of the arguments matters, as each path is tied to the
   export list of one library. */
int main(int argc, char** argv) {
    if (argc != 5) {
        fprintf(stderr, "usage: %s <ZTKBase.dll> <ZTKFra.dll> <ZTKMed.dll> <ZTKDatAn.dll>\n", argv[0]);
        return 2;
    }
    Library base = {"ZTKBase", argv[1], NULL};
    Library texts = {"ZTKFra", argv[2], NULL};
    Library biomedical = {"ZTKMed", argv[3], NULL};
    Library datan = {"ZTKDatAn", argv[4], NULL};
    /* Runs first because every probe result after it relies on the assembly telling the two
       conventions apart. A failure here is counted but does not stop the run. */
    checkProbe();
    checkBase(&base);
    checkTexts(&texts);
    checkMed(&biomedical);
    checkDatAn(&datan);
    /* A library that did not load has a NULL module and is left out. No function pointer fetched
       from these DLLs is used from here on. */
    if (biomedical.module != NULL) FreeLibrary(biomedical.module);
    if (base.module != NULL) FreeLibrary(base.module);
    if (texts.module != NULL) FreeLibrary(texts.module);
    if (datan.module != NULL) FreeLibrary(datan.module);
    printf("%s: %d failure(s)\n", failures == 0 ? "PASS" : "FAIL", failures);
    return failures == 0 ? 0 : 1;
}

/* ---- Logistic regression ------------------------------------------------------ */

/* A call through the stdcall pointer whose double result must come back within relTol
 * of the expected figure. */
static void probeNear(const Library* lib, const char* name, const uint32_t* args, uint32_t count, double expected,
                      double relTol) {
    /* One call and one report that joins the stack balance and the value, where probeCalls would
       make two reports and ask for exact equality. */
    AnyFn fn = require(lib, name);
    if (fn == NULL) return;
    Probe p = {fn, args, count, 1, 0, 0, 0.0};
    runProbe(&p);
    /* For relTol 0 approxEqual asks for the exact value; the callers here pass tolerances from
       1e-14 up to 2e-5, according to how far the reference figure can be trusted. */
    report(p.bytesLeft == 0 && approxEqual(p.st0, expected, relTol),
           "%s: %s returns %.17g (expected %.17g), stack moved by %d", lib->name, name, p.st0, expected,
           (int)p.bytesLeft);
}

/* mtcars, am on wt and hp (R: glm(am ~ wt + hp, binomial, mtcars), deviance
 * 10.059110472267, logLik -5.02955523613349, the likelihood ratio 33.1706228045908);
 * the other figures are the Linux build's, themselves checked against R in the unit
 * tests. The kernel on R's lm(y ~ x1 + x2, weights = w); the distributions against
 * pchisq, lgamma and pnorm. */
static void checkLogistic(const Library* lib) {
    int32_t flag = -1;
    AnyFn initTabQ = require(lib, "InitTabQ");
    AnyFn initTabMod = require(lib, "InitTabMod");
    if (initTabQ == NULL || initTabMod == NULL) return;
    const ProbeCase load[] = {
        {"InitData_RegLog", {word(kWt), 32, 0, word(&flag)}, 4, kResultInt32, 32},
        {"InitData_RegLog", {word(kHp), 32, 1, word(&flag)}, 4, kResultInt32, 32},
        {"InitDataQ_RegLog", {32, 2, 0, word(&flag)}, 4, kResultInt32, 32},
    };
    /* Two bytes per label: the character '0' or '1' and a terminator. The second byte is never
       written, since static storage starts out as zeros. */
    static char labels[32][2];
    /* Loads wt as sample 0, hp as sample 1 and opens a table for 32 labels. The labels must
       follow, since the fit reads its response from that table. */
    probeCalls(lib, load, 3);
    for (int i = 0; i < 32; ++i) {
        labels[i][0] = kAm[i];
        ((LabelFn)initTabQ)(labels[i], i, 0);
    }
    /* The modality list comes before PreLogistic: "0" in slot 0 and "1" in slot 1, so that a
       response of 1 is the event being modelled. The accessors checked below read the model that
       this call has fitted. */
    const ProbeCase fit[] = {
        {"InitMod", {2, 0}, 2, kResultNone, 0},
        {"InitTabMod", {word("0"), 0, 0}, 3, kResultInt8, 0},
        {"InitTabMod", {word("1"), 1, 0}, 3, kResultInt8, 0},
        {"PreLogistic", {2, 0}, 2, kResultNone, 0},
        {"retLogNonConverge", {0}, 0, kResultInt32, 7},
    };
    probeCalls(lib, fit, 5);
    /* Some of these figures follow from each other: the deviance is -2 times the log-likelihood, 2
       * 5.0296 = 10.0591, and the likelihood ratio is the drop from the deviance of the model
       without variables. */
    const struct {
        const char* name;
        double expected;
        double relTol;
    } model[] = {
        {"retLogDev", 10.059110472267, 1e-11},      {"retLL", -5.02955523613349, 1e-11},
        {"retLogGLR", 33.1706228045908, 1e-11},     {"retLogPLR", 6.267448549035493e-08, 1e-8},
        {"retLogChi2", 14.979109797106053, 1e-9},   {"retLogChi2p", 0.9851770392859001, 1e-9},
        {"retLogDevp", 0.9995753441483397, 1e-9},   {"retLogHosmerLemeshow", 1.9187208239664622, 1e-9},
        {"retLogHosmerLemeshowp", 0.927019906283455, 1e-9},
    };
    for (size_t v = 0; v < sizeof model / sizeof model[0]; ++v)
        probeNear(lib, model[v].name, NULL, 0, model[v].expected, model[v].relTol);
    /* Read at index 1, which is the coefficient of wt for the first six and the second observation
       for the others. They hang together: the Wald figure is -8.0835 / 3.0674, the odds ratio
       exp(-8.0835), and its limits are exp(-8.0835 + 1.96 * 3.0674) = 0.126 and the same with a
       minus sign. */
    const struct {
        const char* name;
        double expected;
    } indexed[] = {
        {"retLogBeta", -8.083474284900571},     {"retLogSeBeta", 3.0674208957804985}, {"retLogWald", -2.635267398751859},
        {"retOddR", 0.0003085970168197696},    {"retICS_OR", 0.1260042296749569},   {"retICI_OR", 7.557850957521339e-07},
        {"retLogYCalc", 0.404782555330526},    {"retLogRes", 1.4704621946552219},    {"retLogStdRes", 1.3907278651680854},
        {"retLogLev", 0.23972702965745007},    {"retLogDeltaChi2", 1.9341239949549804},
        {"retLogDeltaDev", 2.379159306608524}, {"retLogDeltaBeta", 0.6098622710351653},
    };
    const uint32_t one[] = {1};
    for (size_t v = 0; v < sizeof indexed / sizeof indexed[0]; ++v)
        probeNear(lib, indexed[v].name, one, 1, indexed[v].expected, 1e-8);

    /* Logistic on grouped counts and retLogL of its coefficients (R: glm(cbind(s, 20 -
     * s) ~ x, binomial) with x = 1 ... 8). */
    static const double kX[] = {1, 2, 3, 4, 5, 6, 7, 8};
    /* Logistic takes its observations as an array of row pointers. With one variable each row is a
       single number, so the pointers step through kX. */
    static const double* kRows[] = {&kX[0], &kX[1], &kX[2], &kX[3], &kX[4], &kX[5], &kX[6], &kX[7]};
    static const int32_t kS[] = {2, 9, 4, 15, 6, 17, 10, 19}, kT[] = {20, 20, 20, 20, 20, 20, 20, 20};
    static double beta[2], se[2];
    /* Fifteen words for eight groups and one variable. beta and se have two elements, the
       intercept and the slope. */
    const ProbeCase grouped[] = {
        {"Logistic", {8, word(kRows), 1, word(kS), word(kT), 0, 0, 0, 0, 6, word(beta), word(se), 0, 0, 0}, 15, kResultNone, 0},
    };
    probeCalls(lib, grouped, 1);
    report(approxEqual(beta[0], -1.79688239977895869, 1e-6) && approxEqual(beta[1], 0.41281147486741715, 1e-6),
           "%s: Logistic fits the grouped counts: %.17g %.17g", lib->name, beta[0], beta[1]);
    {
        /* The log-likelihood is added up here for comparison: log(p) where the response is 1 and
           log(1 - p) where it is 0. No response is among the arguments of retLogL, so it uses the
           labels loaded earlier, the first eight of kAm, and not the grouped counts of the fit
           above. */
        double ll = 0;
        for (int i = 0; i < 8; ++i) {
            const double p = 1 / (1 + exp(-(beta[0] + beta[1] * kX[i])));
            ll += kAm[i] == '1' ? log(p) : log(1 - p);
        }
        const uint32_t args[] = {8, 1, word(kRows), word(beta)};
        probeNear(lib, "retLogL", args, 4, ll, 1e-12);
    }

    /* Two groups with expected successes 10 * 0.2 = 2 and 3 * 0.3 = 0.9. The second has no success
       at all, the case in which a term with log(0) has to be left out. */
    static const double kP[] = {0.2, 0.3};
    static const int32_t kTrials[] = {10, 3}, kSuccesses[] = {3, 0};
    const ProbeCase adjust[] = {{"CalAjustRegLog", {word(kP), 0, word(kTrials), word(kSuccesses), 2}, 5, kResultNone, 0}};
    probeCalls(lib, adjust, 1);
    /* Squared differences over the binomial variances: (3 - 2)^2 / (10 * 0.2 * 0.8) + (0 - 0.9)^2
       / (3 * 0.3 * 0.7). */
    probeNear(lib, "retLogChi2", NULL, 0, 1 / 1.6 + 0.81 / 0.63, 1e-14);
    /* The first group gives 2 * (3 * log(3 / 2) + 7 * log(7 / 8)). The second keeps only its
       failures, 2 * 3 * log(3 / 2.1) = 6 * log(1 / 0.7). */
    probeNear(lib, "retLogDev", NULL, 0, 2 * (3 * log(1.5) + 7 * log(7 / 8.0)) + 6 * log(1 / 0.7), 1e-14);
    /* jDiffAll answers whether a number differs from all elements of a list. Against 10 and 3 the
       number 4 gives 1 and the number 3 gives 0. The result is 8 bits wide. */
    const ProbeCase small[] = {
        {"EPSILON", {0}, 0, kResultDouble, 2.220446049250313e-16},
        {"MAXRegLog", {lowWord(2), highWord(2), lowWord(3), highWord(3)}, 4, kResultDouble, 3},
        {"MINRegLog", {lowWord(2), highWord(2), lowWord(3), highWord(3)}, 4, kResultDouble, 2},
        {"jDiffAll", {4, word(kTrials), 2}, 3, kResultInt8, 1},
        {"jDiffAll", {3, word(kTrials), 2}, 3, kResultInt8, 0},
    };
    probeCalls(lib, small, 5);

    /* Stepwise: wt, then hp enter at 5 %; step 0's p-value of wt is R's
     * pchisq(2 * (logLik(glm(am ~ wt)) - logLik(glm(am ~ 1))), 1, lower.tail = FALSE). */
    probeCalls(lib, load, 3);
    /* The labels are stored again because the load above has opened a new table; without them the
       stepwise run would have no response. */
    for (int i = 0; i < 32; ++i) ((LabelFn)initTabQ)(labels[i], i, 0);
    /* Patterns: the counts of the reloaded response by modality. */
    static int32_t counts[2];
    const ProbeCase patterns[] = {{"ClEOLog", {word(counts), 0}, 2, kResultNone, 0}};
    probeCalls(lib, patterns, 1);
    report(counts[0] == 19 && counts[1] == 13, "%s: ClEOLog counts %d zeros and %d ones (expected 19, 13)", lib->name,
           (int)counts[0], (int)counts[1]);
    /* The two doubles are the p-values for entering, 0.05, and for leaving, 0.1. The accessors in
       the following rows describe this run, so StepwiseLogistic has to stay first. */
    const ProbeCase stepwise[] = {
        {"StepwiseLogistic", {2, 0, lowWord(0.05), highWord(0.05), lowWord(0.1), highWord(0.1)}, 6, kResultNone, 0},
        {"retLogNbStep", {0}, 0, kResultInt32, 3},
        {"retLogNbvarSW", {0}, 0, kResultInt32, 2},
        {"retLogIndVarSW", {1}, 1, kResultInt32, 1},
        {"retLogIndVarSW2", {2}, 1, kResultInt32, 1},
    };
    probeCalls(lib, stepwise, 5);
    /* Step 0 and variable 0, the p-value of wt before anything has entered. */
    const uint32_t cell[] = {0, 0};
    probeNear(lib, "retLogPval", cell, 2, 9.36885737485889e-07, 2e-5);

    /* The kernel: R's lm(y ~ x1 + x2, weights = w). */
    static double rows[8][3];
    /* The two explanatory variables are close to each other but not proportional, so sing must not
       report a dependence. */
    static const double kX1[] = {1, 2, 3, 4, 5, 6, 7, 8}, kX2[] = {2, 1, 4, 3, 6, 5, 8, 9};
    static const double kY[] = {1.2, 1.9, 3.2, 3.8, 5.5, 5.9, 7.4, 8.8}, kW[] = {1, 2, 1, 3, 1, 2, 1, 0.5};
    /* Two variables and a constant, which makes the three columns filled in below. It must come
       before the first row is included, as it sets up an empty accumulation. */
    const ProbeCase start[] = {{"startup", {2, 1}, 2, kResultNone, 0}};
    probeCalls(lib, start, 1);
    /* The observations are fed in one at a time: the weight, the address of the row and the
       response, five words in all. The leading 1 of each row is the constant term, so coef[0] is
       the intercept. */
    for (int i = 0; i < 8; ++i) {
        rows[i][0] = 1;
        rows[i][1] = kX1[i];
        rows[i][2] = kX2[i];
        const ProbeCase row[] = {
            {"includ", {lowWord(kW[i]), highWord(kW[i]), word(rows[i]), lowWord(kY[i]), highWord(kY[i])}, 5, kResultNone, 0}};
        probeCalls(lib, row, 1);
    }
    /* Starts at 9, so a sum of 0 afterwards shows that all three flags were written and that no
       column was found dependent. */
    static uint8_t lindep[3] = {9, 9, 9};
    /* Packed triangles: three columns have 3 * 2 / 2 = 3 elements above the diagonal for rinv and
       3 * 4 / 2 = 6 including it for covmat. */
    static double coef[3], rinv[3], covmat[6], sterr[3];
    /* The steps that follow the last row. The tolerances are set before sing uses them to look for
       dependent columns, and the coefficients are solved after that test. cov comes later, when
       the sums of squares and the inverse are ready. */
    const ProbeCase solve[] = {
        {"tolset", {0}, 0, kResultNone, 0},
        {"sing", {word(lindep), 0}, 2, kResultNone, 0},
        {"regcf", {word(coef), 3, 0}, 3, kResultNone, 0},
        {"ss", {0}, 0, kResultNone, 0},
        {"inv", {3, word(rinv)}, 2, kResultNone, 0},
    };
    probeCalls(lib, solve, 5);
    report(lindep[0] + lindep[1] + lindep[2] == 0 && approxEqual(coef[0], -0.0533873343151677, 1e-12) &&
               approxEqual(coef[1], 0.789138438880707, 1e-12) && approxEqual(coef[2], 0.251325478645066, 1e-12),
           "%s: sing and regcf give lm's coefficients %.17g %.17g %.17g", lib->name, coef[0], coef[1], coef[2]);
    /* cov returns the residual variance and writes the packed covariance matrix and the standard
       errors. The 6 is the size of covmat, passed so that the function can check the room it has. */
    const uint32_t covArgs[] = {3, word(covmat), 6, word(sterr), 0};
    probeNear(lib, "cov", covArgs, 5, 0.0228667157584684, 1e-12);
    report(approxEqual(sterr[1], 0.053659925689119, 1e-12), "%s: cov gives lm's standard error %.17g", lib->name,
           sterr[1]);
    /* The first observation again, with its constant. Its leverage depends on the decomposition
       left by the rows above, so no other data may be included in between. */
    static const double kRow0[] = {1, 1, 2};
    const uint32_t hArgs[] = {word(kRow0), 3, 0};
    probeNear(lib, "hdiag", hArgs, 3, 0.497422680412372 / 1.0, 1e-12);

    /* With two degrees of freedom the chi-square distribution function is simply 1 - exp(-x / 2),
       which gives an exact reference at x = 3. */
    const uint32_t chi[] = {2, lowWord(3.0), highWord(3.0)};
    probeNear(lib, "chi_squared", chi, 3, 1 - exp(-1.5), 1e-14);
    /* The gamma function at 10 is 9! = 362880, whose natural logarithm is 12.8018. */
    const uint32_t lg[] = {lowWord(10.0), highWord(10.0)};
    probeNear(lib, "lngamma", lg, 2, 12.8018274800815, 1e-13);
    /* The last word selects the tail; with 0 the result is the area below -1.5. The tolerance is
       wider than for the other functions. */
    const uint32_t norm[] = {lowWord(-1.5), highWord(-1.5), 0};
    probeNear(lib, "alnorm", norm, 3, 0.0668072012688581, 1e-8);
}
