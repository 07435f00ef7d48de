/* A host that may set the x87 precision before it calls the libraries, as programs of
 * other compilers do (53-bit). On 32-bit Windows exp and log run on the x87 unit, so
 * the libraries set their own control word for each call and give the caller's back.
 * Usage: precision_host default|53 <ZTKBase.dll> <ZTKMed.dll> <ZTKDatAn.dll>
 * Prints every result as the bits of its double, one a line, for the comparison of a
 * run in each mode; exits non-zero when a call leaves the caller's word changed. */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "ZTKBase.h"
#include "ZTKDatAn.h"
#include "ZTKMed.h"
#include "mtcars.h"

static uint16_t callerWord;
static int failures;
static HMODULE base, med, datan;

static uint16_t controlWord(void) {
    uint16_t w;
    __asm__ volatile("fnstcw %0" : "=m"(w));
    return w;
}

/* After each call: the caller's word is back. */
static void checkWord(const char* name) {
    const uint16_t w = controlWord();
    if (w != callerWord) {
        printf("FAIL %s left the x87 control word at 0x%04x (the caller's: 0x%04x)\n", name, w, callerWord);
        ++failures;
    }
}

static void show(const char* name, int index, double x) {
    uint64_t bits;
    memcpy(&bits, &x, sizeof bits);
    printf("%s(%d) %08lx%08lx\n", name, index, (unsigned long)(bits >> 32), (unsigned long)(bits & 0xffffffffu));
}

static void (*lookup(HMODULE lib, const char* name))(void) {
    void (*fn)(void) = (void (*)(void))GetProcAddress(lib, name);
    if (fn == NULL) {
        printf("FAIL %s is not exported\n", name);
        ++failures;
    }
    return fn;
}

/* Binds an export by name with the type of its public declaration. */
#define BIND(lib, name) ((__typeof__(&name))lookup(lib, #name))
/* A call (args in parentheses) whose result is shown, the control word checked after it. */
#define SHOW(lib, name, index, args)                                        \
    do {                                                                   \
        __typeof__(&name) fn_ = BIND(lib, name);                          \
        if (fn_ != NULL) {                                                 \
            const double r_ = (double)fn_ args;                    \
            checkWord(#name);                                              \
            show(#name, index, r_);                                        \
        }                                                                  \
    } while (0)
#define CALL(lib, name, args)                       \
    do {                                           \
        __typeof__(&name) fn_ = BIND(lib, name);  \
        if (fn_ != NULL) {                         \
            fn_ args;                             \
            checkWord(#name);                      \
        }                                          \
    } while (0)

/* mtcars: am on wt and hp, fitted, screened stepwise, and its distributions. */
static void logistic(void) {
    static char labels[32][2];
    for (int pass = 0; pass < 2; ++pass) {
        int32_t flag;
        CALL(base, InitData_RegLog, (kWt, 32, 0, &flag));
        CALL(base, InitData_RegLog, (kHp, 32, 1, &flag));
        CALL(base, InitDataQ_RegLog, (32, 2, 0, &flag));
        for (int i = 0; i < 32; ++i) {
            labels[i][0] = kAm[i];
            CALL(base, InitTabQ, (labels[i], i, 0));
        }
        CALL(base, InitMod, (2, 0));
        CALL(base, InitTabMod, ("0", 0, 0));
        CALL(base, InitTabMod, ("1", 1, 0));
        if (pass == 0) {
            CALL(base, PreLogistic, (2, 0));
        } else {
            CALL(base, StepwiseLogistic, (2, 0, 0.05, 0.1));
            for (int s = 0; s < 3; ++s)
                for (int j = 0; j < 2; ++j) SHOW(base, retLogPval, 3 * s + j, (s, j));
        }
        SHOW(base, retLogDev, 0, ());
        SHOW(base, retLL, 0, ());
        SHOW(base, retLogGLR, 0, ());
        SHOW(base, retLogPLR, 0, ());
        SHOW(base, retLogChi2, 0, ());
        SHOW(base, retLogChi2p, 0, ());
        SHOW(base, retLogDevp, 0, ());
        SHOW(base, retLogHosmerLemeshow, 0, ());
        SHOW(base, retLogHosmerLemeshowp, 0, ());
        for (int j = 0; j < 3; ++j) {
            SHOW(base, retLogBeta, j, (j));
            SHOW(base, retLogSeBeta, j, (j));
            SHOW(base, retOddR, j, (j));
            SHOW(base, retICS_OR, j, (j));
            SHOW(base, retICI_OR, j, (j));
        }
        for (int i = 0; i < 32; ++i) {
            SHOW(base, retLogYCalc, i, (i));
            SHOW(base, retLogStdRes, i, (i));
            SHOW(base, retLogDeltaDev, i, (i));
            SHOW(base, retLogDeltaBeta, i, (i));
        }
    }
    for (int k = 1; k < 40; ++k) {
        SHOW(base, chi_squared, k, (k, 0.7 * k + 0.3));
        SHOW(base, lngamma, k, (0.37 * k));
        SHOW(base, alnorm, k, (0.21 * k - 4, (uint8_t)(k % 2)));
        SHOW(base, CalFisher, k, (k, 40 - k, 2 * k, 3, k % 3));
    }
}

/* Confidence bounds of two-by-two tables, from logarithms. */
static void diagnostic(void) {
    for (int t = 0; t < 12; ++t)
        for (int selector = 0; selector <= 26; ++selector)
            SHOW(med, Med_RetSeSp, 27 * t + selector, (40 + 7 * t, 10 + t, 20 + 3 * t, 30 + 2 * t, selector));
}

/* Membership probabilities of a discriminant analysis, from exponentials. */
static void discriminant(void) {
    static const double x0[] = {1, 2, 3, 4, 6, 5, 2.5, 4.5}, x1[] = {2, 1, 3, 5, 4, 7, 2.2, 5.5};
    static const char* kGroups[] = {"A", "A", "A", "B", "B", "B", "A", "B"};
    int32_t flag;
    CALL(datan, AD_InitDataAFD, (x0, 8, 0, &flag));
    CALL(datan, AD_InitDataAFD, (x1, 8, 1, &flag));
    CALL(datan, AD_InitDataQAFD, (8, 2, 0, &flag));
    for (int i = 0; i < 8; ++i) CALL(datan, AD_InitTabQ, (kGroups[i], i, 0));
    CALL(datan, AD_InitMod, (2, 0));
    CALL(datan, AD_InitTabMod, ("A", 0, 0));
    CALL(datan, AD_InitTabMod, ("B", 1, 0));
    SHOW(datan, AD_ClAFD, 0, (2));
    SHOW(datan, AD_RetVP1, 0, (0));
    for (int i = 0; i < 8; ++i)
        for (int g = 0; g < 2; ++g) {
            SHOW(datan, AD_CalDisBary, 2 * i + g, (2, g, i, 0));
            SHOW(datan, AD_CalProBa, 2 * i + g, (g, i));
        }
}

int main(int argc, char** argv) {
    if (argc != 5 || (strcmp(argv[1], "default") != 0 && strcmp(argv[1], "53") != 0)) {
        fprintf(stderr, "usage: %s default|53 <ZTKBase.dll> <ZTKMed.dll> <ZTKDatAn.dll>\n", argv[0]);
        return 2;
    }
    if (strcmp(argv[1], "53") == 0) {
        /* Precision control (bits 8-9) 10: 53-bit mantissa, the rest of the word kept. */
        const uint16_t w = (uint16_t)((controlWord() & ~0x0300u) | 0x0200u);
        __asm__ volatile("fldcw %0" : : "m"(w));
    }
    callerWord = controlWord();
    fprintf(stderr, "x87 control word of the host: 0x%04x\n", callerWord);
    base = LoadLibraryA(argv[2]);
    med = LoadLibraryA(argv[3]);
    datan = LoadLibraryA(argv[4]);
    if (base == NULL || med == NULL || datan == NULL) {
        printf("FAIL a library did not load\n");
        return 1;
    }
    logistic();
    diagnostic();
    discriminant();
    FreeLibrary(datan);
    FreeLibrary(med);
    FreeLibrary(base);
    return failures == 0 ? 0 : 1;
}
