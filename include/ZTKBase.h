/* ZTKBase: sample store, descriptive statistics and the base statistical tests.
 * The host loads series with the Init... exports, runs a computation and reads each
 * result with a Ret... accessor. Sample indices are 0-based; an index <= 0 reads the
 * first series. A call outside the documented limits changes nothing and returns 0. */
#ifndef ZTKBASE_H
#define ZTKBASE_H

#include "ztk_export.h"

/* Loaders. Each sets *outFlag to 0. append = 0 starts a new chain, anything else
 * adds a record after the last one. */
ZTK_EXPORT int32_t ZTK_CALL InitData(const double* values, int32_t n, int32_t append, int32_t* outFlag);
ZTK_EXPORT int32_t ZTK_CALL InitData_RegLog(const double* values, int32_t n, int32_t append, int32_t* outFlag);
ZTK_EXPORT int32_t ZTK_CALL InitDataQ(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag);
ZTK_EXPORT int32_t ZTK_CALL InitDataQ_RegLog(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag);
ZTK_EXPORT uint8_t ZTK_CALL InitTabQ(const char* label, int32_t slot, int32_t table);
ZTK_EXPORT int32_t ZTK_CALL InitMod(int32_t m, int32_t append);
ZTK_EXPORT uint8_t ZTK_CALL InitTabMod(const char* label, int32_t slot, int32_t list);
ZTK_EXPORT int32_t ZTK_CALL InitDataA2NoRep(const double* value, int32_t append);

/* Descriptive statistics of sample i. */
ZTK_EXPORT double ZTK_CALL RetM(int32_t i);
ZTK_EXPORT double ZTK_CALL RetVar(int32_t i);
ZTK_EXPORT double ZTK_CALL RetSd(int32_t i);
ZTK_EXPORT double ZTK_CALL RetCV(int32_t i);
ZTK_EXPORT double ZTK_CALL RetSEM(int32_t i);
ZTK_EXPORT double ZTK_CALL RetMed(int32_t i);
ZTK_EXPORT double ZTK_CALL RetQ25(int32_t i);
ZTK_EXPORT double ZTK_CALL RetQ75(int32_t i);
ZTK_EXPORT double ZTK_CALL RetMin(int32_t i);
ZTK_EXPORT double ZTK_CALL RetMax(int32_t i);
ZTK_EXPORT double ZTK_CALL RetPas(int32_t i);
ZTK_EXPORT double ZTK_CALL RetAsy(int32_t i);
ZTK_EXPORT double ZTK_CALL RetAp(int32_t i);
ZTK_EXPORT int32_t ZTK_CALL RetK(int32_t i);

/* Histograms and frequency tables.
 * CalculSDBOEO: classes of sample i (bounds and counts hold RetK(i) entries).
 * CalculSDBOEObis: k classes of the given width over sample 0.
 * CalculSDBOEOter: sample 0 rebuilt from a frequency table; mode 2 = classes given
 * by their limits (lower limits in sample 0, upper in sample 1, counts in sample 2),
 * otherwise class values in sample 0 and counts in sample 1. */
ZTK_EXPORT void ZTK_CALL CalculSDBOEO(double* bounds, int32_t* counts, int32_t i);
ZTK_EXPORT void ZTK_CALL CalculSDBOEObis(double* bounds, int32_t* counts, double width, int32_t k);
ZTK_EXPORT void ZTK_CALL CalculSDBOEOter(double* expanded, double* values, int32_t* counts, int32_t mode);

/* Outliers and extremes for the box plot of one record. c is the fence coefficient;
 * mode 1 builds the fences on mean +- sd, any other mode on the quartiles; inner
 * fences lie c spreads beyond the hinges, outer fences 2c spreads. set 1, 2, 3 start
 * at the head of the sample chain, the factor 1 chain and the factor 2 chain, any
 * other value at the record under the sample cursor; i links are then followed and
 * the cursor is left on the record reached.
 * RetMaxOutUp, RetMinOutLo: store the outliers (between the inner and the outer fence)
 * of the upper or lower side and return the whisker end.
 * RetNExtUp, RetNExtLo: store the extremes (beyond the outer fence), return their count.
 * The other exports read what was stored last, j being the 0-based position. */
ZTK_EXPORT double ZTK_CALL RetMaxOutUp(double c, int32_t i, int32_t mode, int32_t set);
ZTK_EXPORT double ZTK_CALL RetMinOutLo(double c, int32_t i, int32_t mode, int32_t set);
ZTK_EXPORT int32_t ZTK_CALL RetNExtUp(double c, int32_t i, int32_t mode, int32_t set);
ZTK_EXPORT int32_t ZTK_CALL RetNExtLo(double c, int32_t i, int32_t mode, int32_t set);
ZTK_EXPORT int32_t ZTK_CALL RetNOutUp(int32_t i, int32_t set);
ZTK_EXPORT double ZTK_CALL RettOutUp(int32_t i, int32_t j, int32_t set);
ZTK_EXPORT int32_t ZTK_CALL RetNOutLo(int32_t i, int32_t set);
ZTK_EXPORT double ZTK_CALL RettOutLo(int32_t i, int32_t j, int32_t set);
ZTK_EXPORT double ZTK_CALL RettExtUp(int32_t i, int32_t j, int32_t set);
ZTK_EXPORT double ZTK_CALL RettExtLo(int32_t i, int32_t j, int32_t set);

/* Normality tests. None moves the sample cursor.
 * CalW: Shapiro-Wilk W of sample i (n <= 50), k = n/2; d and a receive the k ordered
 * differences and their coefficients. RetWSha: critical W for n = row + 4 values,
 * column 1 = 5 %, 2 = 1 %.
 * CalFR: on sample 0, F[j] = (j + 1) / n and Z[j] the standardised j-th smallest
 * value, with mu and sigma when mode = 1, else with the sample's mean and sd;
 * returns n. ClData: sorts values[0 .. n - 1] ascending, n of sample i.
 * CalDM: D[j] = B[j] - A[j] (n of sample 0); returns the one of largest magnitude,
 * with its sign. RetDlim: critical D, row 1 = 5 %, 2 = 1 %, column = n up to 25 then
 * 26 .. 30 for n = 30, 35, 40, 45, 50; mode 2 gives 1.36 / sqrt(n), mode 3 1.63 / sqrt(n).
 * Chi-square fit on the RetK(i) histogram classes of CalculSDBOEO: CalZ standardises
 * the inner limits (returns their count), CalEC makes whole expected counts from the
 * normal probabilities P of those limits, ChkEO merges classes expected below 5 and
 * returns the new class count (also RetK(i) from then on), CalChi2 returns the
 * statistic. */
ZTK_EXPORT double ZTK_CALL CalW(double* d, double* a, int32_t k, int32_t i);
ZTK_EXPORT double ZTK_CALL RetWSha(int32_t row, int32_t column);
ZTK_EXPORT int32_t ZTK_CALL CalFR(double* F, double* Z, double mu, double sigma, int32_t mode);
ZTK_EXPORT void ZTK_CALL ClData(double* values, int32_t flag, int32_t i);
ZTK_EXPORT double ZTK_CALL CalDM(const double* A, const double* B, double* D);
ZTK_EXPORT double ZTK_CALL RetDlim(int32_t row, int32_t column, int32_t mode);
ZTK_EXPORT int32_t ZTK_CALL CalZ(double* z, const double* bounds, int32_t i);
ZTK_EXPORT void ZTK_CALL CalEC(const double* P, double* expected, int32_t i);
ZTK_EXPORT int32_t ZTK_CALL ChkEO(double* bounds, double* expected, int32_t* observed, int32_t i);
ZTK_EXPORT double ZTK_CALL CalChi2(const double* expected, const int32_t* observed, int32_t i);
/* Tests on means and on two variances; each returns |statistic|.
 * ClTMT: sample 0 against the theoretical mean mu0.
 * CmpM: two independent means (samples 0 and 1), pooled variance unless both n >= 30.
 * HVar: two variances (samples 0 and 1); nA, nB >= 30 choose the large-sample form,
 * otherwise the larger over the smaller variance (99999999 when the smaller is 0).
 * ClTP, ClTP2: paired series, the differences loaded as sample 2; ClTP2 with a
 * variance v given by the host. */
ZTK_EXPORT double ZTK_CALL ClTMT(double mu0);
ZTK_EXPORT double ZTK_CALL CmpM(void);
ZTK_EXPORT double ZTK_CALL HVar(int32_t nA, int32_t nB);
ZTK_EXPORT double ZTK_CALL ClTP(void);
ZTK_EXPORT double ZTK_CALL ClTP2(double v);

/* One-way analysis of variance on the first k records of a chain.
 * ClVF: between-groups mean square of k independent groups (sample chain).
 * ClVR: set 0 = sample chain, 1 and 2 = the factor chains; mode 0 = within-groups
 * mean square of independent groups; otherwise repeated measures (k treatments of n
 * subjects), storing VF, VS and df with VR = 0 and returning the residual mean square.
 * ClAD: repeated measures on the sample chain, storing VF, VS, VR and df; returns k - 1.
 * ClF: a / b; 0 when a = 0, 99999999 when b = 0 alone.
 * Bartlett: chi-square for the homogeneity of the k variances; 99999999 when some
 * groups have variance 0 and others not, 0 when all have variance 0.
 * RetVF, RetVS, RetVR, Retdf: the last repeated-measures results.
 * TTM: t of two group means with the common variance v.
 * PPDS: least significant difference q sqrt(2 v / n). */
ZTK_EXPORT double ZTK_CALL ClVF(int32_t k);
ZTK_EXPORT double ZTK_CALL ClVR(int32_t k, int32_t set, int32_t mode);
ZTK_EXPORT int32_t ZTK_CALL ClAD(int32_t k);
ZTK_EXPORT double ZTK_CALL ClF(double a, double b);
ZTK_EXPORT double ZTK_CALL Bartlett(int32_t k);
ZTK_EXPORT double ZTK_CALL RetVF(void);
ZTK_EXPORT double ZTK_CALL RetVS(void);
ZTK_EXPORT double ZTK_CALL RetVR(void);
ZTK_EXPORT int32_t ZTK_CALL Retdf(void);
ZTK_EXPORT double ZTK_CALL TTM(double v, double mA, double mB, int32_t nA, int32_t nB);
ZTK_EXPORT double ZTK_CALL PPDS(double v, double q, int32_t n);
/* Frequency tables and chi-square tests. Table A is the qualitative table under the
 * table cursor (the head after loading), table B the next one; the M modalities are
 * the labels of the modality list under its cursor. An observation counts for a
 * modality when its label equals the modality's byte for byte. Counting adds to each
 * table's running total, so counting twice doubles it.
 * CalEOQ: counts A and B into obsA, obsB and totals = obsA + obsB (M entries each);
 * returns total of A + total of B.
 * CalEOQEff: the same from counts the host has, over table A's own modality count.
 * CalECQ: expected counts totals[j] * nA / n and totals[j] * nB / n (M entries each).
 * CalChi2Q: mode 1 = chi-square of the 2 x M table; any other mode = observed counts
 * of B against the given counts of A. Yates's correction when M = 2 and an expected
 * count of A is below 5.
 * ClEO: counts table t from A into obs (M entries); returns the last modality's count.
 * ClEC: expected counts totals[j] * nT / n of table t from A (M entries).
 * ClChi2: chi-square of every table from A on, corrected when any expected count is
 * below 5. */
/* An expected count below this switches Yates's correction on; a host that shows
 * whether the statistic was corrected compares with the same figure. */
#define ZTK_YATES_EXPECTED_BELOW 5.0
ZTK_EXPORT int32_t ZTK_CALL CalEOQ(int32_t* obsA, int32_t* obsB, int32_t* totals);
ZTK_EXPORT int32_t ZTK_CALL CalEOQEff(const int32_t* obsA, const int32_t* obsB, int32_t* totals);
ZTK_EXPORT void ZTK_CALL CalECQ(double* expA, double* expB, const int32_t* totals, int32_t nA, int32_t nB, int32_t n);
ZTK_EXPORT double ZTK_CALL CalChi2Q(int32_t mode);
ZTK_EXPORT int32_t ZTK_CALL ClEO(int32_t* obs, int32_t t);
ZTK_EXPORT void ZTK_CALL ClEC(double* expected, const int32_t* totals, int32_t nT, int32_t n, int32_t t);
ZTK_EXPORT double ZTK_CALL ClChi2(void);

/* Fisher exact test on the 2 x 2 table a b / c d (counts >= 0, total <= INT32_MAX):
 * mode 1 = one-sided towards a smaller smallest cell, 2 = two-sided. Returns the
 * p-value and keeps it as the last one. */
ZTK_EXPORT double ZTK_CALL CalFisher(int32_t a, int32_t b, int32_t c, int32_t d, int32_t mode);

#endif
