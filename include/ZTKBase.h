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

#endif
