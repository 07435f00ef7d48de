/* ZTKMed: the biomedical library. Two-by-two diagnostic tables, ROC curves and areas,
 * actuarial and Kaplan-Meier survival tables, and log-rank comparisons of two or
 * several groups. The host loads series with the Med_Init... exports at a position
 * (0 re-initialises the first record, k >= 1 replaces record k and drops the later
 * ones), runs a computation and reads each result with an accessor. Indices are
 * 0-based; an index <= 0 reads the first record. A call outside the documented limits
 * changes nothing and returns 0 or the marker of its result: ZTK_UNDEFINED_RATIO for
 * an undefined ratio (and a singular covariance matrix in the several-group test),
 * ZTK_ZERO_STANDARD_ERROR for a zero standard error of the difference of two areas. */
#ifndef ZTKMED_H
#define ZTKMED_H

#include "ztk_export.h"

/* Markers. */
#define ZTK_UNDEFINED_RATIO 9999.0     /* an undefined ratio, an out-of-range table lookup, a singular V */
#define ZTK_ZERO_STANDARD_ERROR 8888.0 /* the difference of two ROC areas has a zero standard error */

/* Loaders. Each of the first two sets *outFlag to 0 and returns its count. */
ZTK_EXPORT int32_t ZTK_CALL Med_InitData(const double* values, int32_t n, int32_t position,
                                         int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Med_InitDataQ(int32_t nObs, int32_t m, int32_t position, int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL Med_InitTabQ(const char* label, int32_t slot, int32_t table) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL Med_InitMod(int32_t m, int32_t position) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL Med_InitTabMod(const char* label, int32_t slot, int32_t list) ZTK_NOEXCEPT;

/* Counts. Med_Insp: labels of table k equal to label `modality` of list k. Med_RetND:
 * labels of table k equal to label. Med_DenBin: observations with label i of list 0 in
 * table 0 and label j of list 1 in table 1. Med_DenSe: observations of table k (2k when
 * paired = 1) with the modality label of its list whose value v in sample k passes the
 * test strict/direction: 0/0 v <= threshold, 0/1 v >= threshold, 1/0 v > threshold,
 * 1/1 v < threshold. */
ZTK_EXPORT int32_t ZTK_CALL Med_Insp(int32_t k, int32_t modality) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Med_RetND(const char* label, int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Med_DenBin(int32_t i, int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Med_DenSe(int32_t modality, int32_t strict, double threshold, int32_t direction, int32_t k,
                                     int32_t paired) ZTK_NOEXCEPT;

/* Maximum, class width and class count of sample k. */
ZTK_EXPORT double ZTK_CALL Med_RetMax(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetPas(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Med_RetK(int32_t k) ZTK_NOEXCEPT;

/* Indices of the table a (true negatives), b (false negatives), c (false positives),
 * d (true positives): 0 N, 1 Se, 2 Sp, 3 1 - Sp, 4 1 - Se, 5 PPV, 6 NPV, 7 odds ratio,
 * 8 relative risk, 9 prevalence, 10 accuracy, 11-12 bounds of the odds ratio, 13-14 of
 * the relative risk, 15-16 of Se, 17-18 of Sp, 19 LR+, 20 LR-, 21 Youden, 22 Yule's Q,
 * 23 kappa, 24 McNemar, 25-26 bounds of the prevalence. Selectors 1, 2, 7, 8 and 9
 * store their index for the later ones. */
ZTK_EXPORT double ZTK_CALL Med_RetSeSp(int32_t a, int32_t b, int32_t c, int32_t d, int32_t selector) ZTK_NOEXCEPT;

/* ROC. Med_RetROC: 0 Se, 1 Sp, 2 odds ratio, 3 (Se + Sp) / 2, 4 Se / (1 - Sp),
 * 5 Sp / (1 - Se). Med_ClEffROC: classes of sample 0 counted per status label of
 * table 0 (RetK(0) entries each), returns the class count. Med_AUCROCNum: area of test
 * 0 or 1 from points of its curve; Med_AUCROCCat: of an ordinal test (status table 2t,
 * categories table 2t + 1 ordered by list 2t + 1); test 0 starts a new pair.
 * Med_RetAUCROC: auc (0), se (1), Q1 (2), Q2 (3). Med_CompAUCROC: design 1 independent,
 * else paired with Pearson (correlationKind = 1) or Kendall's tau-b. Med_CalNCompROC:
 * subjects per group. */
ZTK_EXPORT double ZTK_CALL Med_RetROC(int32_t a, int32_t b, int32_t c, int32_t d, int32_t selector) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Med_ClEffROC(double* bounds, int32_t* countsFirst, int32_t* countsSecond) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL Med_AUCROCNum(const double* se, const double* sp, int32_t count, int32_t test) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL Med_AUCROCCat(int32_t test) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetAUCROC(int32_t test, int32_t what) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_CompAUCROC(int32_t design, int32_t correlationKind) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetSE_AUCROC(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Med_CalNCompROC(double area1, double area2, double zAlpha, double zBeta) ZTK_NOEXCEPT;

/* Survival tables of group g (sample g with table g). Med_TrDur: durations from the
 * dates of samples g and g + 1 (written to durations, n entries). Med_AccDur: entered
 * values of sample g times factor. Med_RetPal / Med_RetNPal: interval width and count.
 * Med_ClSurAct: actuarial table; Med_ClSurKap: Kaplan-Meier table with `events` rows.
 * Med_RetObsEtat copies the label of sorted subject i into *destination (50 bytes). */
ZTK_EXPORT void ZTK_CALL Med_TrDur(double* durations, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Med_AccDur(int32_t g, int32_t factor) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Med_RetPal(double maxTime) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Med_RetNPal(double maxTime, int32_t width) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL Med_ClSurAct(const char* eventLabel, double maxTime, int32_t width, int32_t intervals,
                                      int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL Med_ClSurKap(const char* eventLabel, int32_t events, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL Med_RetObsEtat(char** destination, int32_t i, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetObsTps(int32_t i, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetSurTps(int32_t row, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetSurTot(int32_t row, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetSurCen(int32_t row, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetSurDec(int32_t row, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetSurSTot(int32_t row, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetSurVarS(int32_t row, int32_t g) ZTK_NOEXCEPT;

/* Log-rank test of groups 0 and 1. Actuarial: Med_ClLgRkAct steps 1 to 6 for each
 * interval j. Kaplan-Meier: Med_ClNDTLR(2) for the row count, then Med_ClLgRkKap.
 * Med_RetLgRkKap: field of a merged row (time, n0, n1, d0, d1, c0, c1, N, D, E0, E1, V).
 * Med_RetLgRk: 1 log-rank, 2 Peto's form, 3 weighted by N, 4 by the running survival
 * factor. Med_RetRR1 / Med_RetRR2: relative risks of the same kinds. Med_RetPdsLR:
 * S*_j (which != 0) or N_j. */
ZTK_EXPORT double ZTK_CALL Med_ClLgRkAct(int32_t step, int32_t j, int32_t rows0, int32_t rows1) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Med_ClNDTLR(int32_t groups) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL Med_ClLgRkKap(const char* eventLabel0, const char* eventLabel1, int32_t rows, int32_t rows0,
                                       int32_t rows1, int32_t excludedTime) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetLgRkKap(int32_t what, int32_t row) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetLgRk(int32_t kind) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetRR1(int32_t rows0, int32_t rows1, int32_t kind) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetRR2(int32_t rows, int32_t kind) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetPdsLR(int32_t j, int32_t which) ZTK_NOEXCEPT;

/* Log-rank test of k groups (2 <= k <= 64): Med_InitMatHet(k) first, then the actuarial
 * drive (Med_ClLgRkActHet steps 1 to 6 per interval, Med_ClActHet) or the Kaplan-Meier
 * merge (Med_ClLgRkKapHet, Med_ClKapHet). The statistic is U' V^-1 U, chi-square with
 * k - 1 degrees of freedom. Med_RetRR1Het / Med_RetRR2Het: (O_h / E_h) / (O_g / E_g). */
ZTK_EXPORT void ZTK_CALL Med_InitMatHet(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_ClLgRkActHet(int32_t step, int32_t j, int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetLgRkActHet(int32_t what, int32_t j, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_ClActHet(int32_t k, int32_t intervals) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetRR1Het(int32_t g, int32_t h) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL Med_ClLgRkKapHet(int32_t rows, int32_t k, int32_t excludedTime) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetLgRkKapHet(int32_t what, int32_t row, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_ClKapHet(int32_t k, int32_t rows) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Med_RetRR2Het(int32_t g, int32_t h, int32_t rows) ZTK_NOEXCEPT;

#endif
