/* A program linked against the installed ZTK libraries, calling their exports directly
 * through the public headers. Exits 0 when every answer is right; prints each wrong one. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <ZTKBase.h>
#include <ZTKDatAn.h>
#include <ZTKFra.h>
#include <ZTKMed.h>

static int failures = 0;

static void expectNear(const char* what, double got, double want) {
    if (!(fabs(got - want) <= 1e-12 * (fabs(want) > 1 ? fabs(want) : 1))) {
        printf("%s: %.17g, expected %.17g\n", what, got, want);
        ++failures;
    }
}

static void expectText(const char* what, const char* got, const char* want) {
    if (got == NULL || strcmp(got, want) != 0) {
        printf("%s: \"%s\", expected \"%s\"\n", what, got ? got : "(null)", want);
        ++failures;
    }
}

int main(void) {
    /* ZTKBase: two samples, their means and the first one's median. */
    const double first[] = {12.5, 7.1, 9.8};
    const double second[] = {3, 4};
    int32_t flag = 7;
    expectNear("InitData(first)", InitData(first, 3, 0, &flag), 3);
    expectNear("InitData flag", flag, 0);
    expectNear("InitData(second)", InitData(second, 2, 1, &flag), 2);
    expectNear("RetM(0)", RetM(0), 29.4 / 3);
    expectNear("RetM(1)", RetM(1), 3.5);
    expectNear("RetMed(0)", RetMed(0), 9.8);

    /* ZTKFra: the t test's set, its count and its first entries (ASCII up to the accents). */
    expectNear("TestT()", TestT(), 69);
    expectText("TestT entry 1", RetourChaine(),
               "S\xE9lectionnez la plage de donn\xE9" "es correspondant \xE0 la 1\xE8re s\xE9rie de mesures.");
    RetourChaine();
    expectText("TestT entry 3", RetourChaine(), "Test t - S\xE9lection 1");

    /* ZTKMed: a two-by-two diagnostic table (a TN, b FN, c FP, d TP). */
    expectNear("Med_RetSeSp N", Med_RetSeSp(50, 10, 5, 40, 0), 105);
    expectNear("Med_RetSeSp Se", Med_RetSeSp(50, 10, 5, 40, 1), 40.0 / 50);
    expectNear("Med_RetSeSp Sp", Med_RetSeSp(50, 10, 5, 40, 2), 50.0 / 55);

    /* ZTKDatAn: PCA of (1, 2, 3) and (1, 3, 2), correlation 0.5: eigenvalues 1.5 and 0.5. */
    const double x1[] = {1, 2, 3};
    const double x2[] = {1, 3, 2};
    const double varWeights[] = {1, 1};
    const double obsWeights[] = {1, 1, 1};
    AD_InitData(x1, 3, 0, &flag);
    AD_InitData(x2, 3, 1, &flag);
    AD_ClMCM(varWeights, obsWeights, 2);
    AD_ClVPVP(2, 1);
    expectNear("AD_RetMCM(0, 1)", AD_RetMCM(0, 1), 0.5);
    expectNear("AD_RetVP1(0)", AD_RetVP1(0), 1.5);
    expectNear("AD_RetVP1(1)", AD_RetVP1(1), 0.5);
    AD_Liber();

    if (failures != 0) {
        printf("%d wrong answers\n", failures);
        return 1;
    }
    printf("ZTKBase, ZTKFra, ZTKMed and ZTKDatAn answered right\n");
    return 0;
}
