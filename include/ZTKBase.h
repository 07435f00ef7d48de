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
