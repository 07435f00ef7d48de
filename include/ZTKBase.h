/* ZTKBase: sample store, descriptive statistics and the base statistical tests.
 * The host loads series with the Init... exports, runs a computation and reads each
 * result with a Ret... accessor. Sample indices are 0-based; an index <= 0 reads the
 * first series. A call outside the documented limits changes nothing and returns 0. */
#ifndef ZTKBASE_H
#define ZTKBASE_H

#include "ztk_export.h"

/* Markers: fixed values some results take in place of a number. */
#define ZTK_ZERO_DIVISOR 99999999.0        /* a ratio whose divisor is 0 (F, variance ratios) */
#define ZTK_ODDS_RATIO_BOUND 9999.0        /* a logistic odds-ratio bound beyond exp(710) */
#define ZTK_PERFECT_CORRELATION_T 1000000.0 /* |t| of a perfect correlation, r = 1 or -1 */
#define ZTK_ZERO_MINIMUM_RATIO 999.0       /* a homogeneity ratio max / min whose minimum is 0 */
#define ZTK_SAMPLE_SIZE_CAP 2147438647     /* the largest sample size given */
#ifndef ZTK_SINGULAR_MATRIX
#define ZTK_SINGULAR_MATRIX (-1)           /* a singular matrix where the caller tests for it */
#endif

/* Loaders. Each sets *outFlag to 0. append = 0 starts a new chain, anything else
 * adds a record after the last one. */
ZTK_EXPORT int32_t ZTK_CALL InitData(const double* values, int32_t n, int32_t append, int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL InitData_RegLog(const double* values, int32_t n, int32_t append,
                                            int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL InitDataQ(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL InitDataQ_RegLog(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT uint8_t ZTK_CALL InitTabQ(const char* label, int32_t slot, int32_t table) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL InitMod(int32_t m, int32_t append) ZTK_NOEXCEPT;
ZTK_EXPORT uint8_t ZTK_CALL InitTabMod(const char* label, int32_t slot, int32_t list) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL InitDataA2NoRep(const double* value, int32_t append) ZTK_NOEXCEPT;

/* Descriptive statistics of sample i. */
ZTK_EXPORT double ZTK_CALL RetM(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetVar(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetSd(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetCV(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetSEM(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetMed(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetQ25(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetQ75(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetMin(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetMax(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetPas(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetAsy(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetAp(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetK(int32_t i) ZTK_NOEXCEPT;

/* Histograms and frequency tables.
 * CalculSDBOEO: classes of sample i (bounds and counts hold RetK(i) entries).
 * CalculSDBOEObis: k classes of the given width over sample 0.
 * CalculSDBOEOter: sample 0 rebuilt from a frequency table; mode 2 = classes given
 * by their limits (lower limits in sample 0, upper in sample 1, counts in sample 2),
 * otherwise class values in sample 0 and counts in sample 1. */
ZTK_EXPORT void ZTK_CALL CalculSDBOEO(double* bounds, int32_t* counts, int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL CalculSDBOEObis(double* bounds, int32_t* counts, double width, int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL CalculSDBOEOter(double* expanded, double* values, int32_t* counts, int32_t mode) ZTK_NOEXCEPT;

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
ZTK_EXPORT double ZTK_CALL RetMaxOutUp(double c, int32_t i, int32_t mode, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetMinOutLo(double c, int32_t i, int32_t mode, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetNExtUp(double c, int32_t i, int32_t mode, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetNExtLo(double c, int32_t i, int32_t mode, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetNOutUp(int32_t i, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RettOutUp(int32_t i, int32_t j, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetNOutLo(int32_t i, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RettOutLo(int32_t i, int32_t j, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RettExtUp(int32_t i, int32_t j, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RettExtLo(int32_t i, int32_t j, int32_t set) ZTK_NOEXCEPT;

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
ZTK_EXPORT double ZTK_CALL CalW(double* d, double* a, int32_t k, int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetWSha(int32_t row, int32_t column) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL CalFR(double* F, double* Z, double mu, double sigma, int32_t mode) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ClData(double* values, int32_t flag, int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL CalDM(const double* A, const double* B, double* D) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetDlim(int32_t row, int32_t column, int32_t mode) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL CalZ(double* z, const double* bounds, int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL CalEC(const double* P, double* expected, int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ChkEO(double* bounds, double* expected, int32_t* observed, int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL CalChi2(const double* expected, const int32_t* observed, int32_t i) ZTK_NOEXCEPT;
/* Tests on means and on two variances; each returns |statistic|.
 * ClTMT: sample 0 against the theoretical mean mu0.
 * CmpM: two independent means (samples 0 and 1), pooled variance unless both n >= 30.
 * HVar: two variances (samples 0 and 1); nA, nB >= 30 choose the large-sample form,
 * otherwise the larger over the smaller variance (99999999 when the smaller is 0).
 * ClTP, ClTP2: paired series, the differences loaded as sample 2; ClTP2 with a
 * variance v given by the host. */
ZTK_EXPORT double ZTK_CALL ClTMT(double mu0) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL CmpM(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL HVar(int32_t nA, int32_t nB) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClTP(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClTP2(double v) ZTK_NOEXCEPT;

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
ZTK_EXPORT double ZTK_CALL ClVF(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClVR(int32_t k, int32_t set, int32_t mode) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ClAD(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClF(double a, double b) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Bartlett(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetVF(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetVS(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetVR(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Retdf(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL TTM(double v, double mA, double mB, int32_t nA, int32_t nB) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL PPDS(double v, double q, int32_t n) ZTK_NOEXCEPT;
/* ---- Variance-covariance matrix and sphericity indices ----
 * CalMatVarCov: the k x k variance-covariance matrix of the first k series (one
 *   subject at the same position in each), kept for the calls below; returns k, or 0
 *   when refused. The matrix slots are those that the multiple regression reuses.
 * CalScores: the variances of the differences between every two of the k measures.
 * CalSpher: max / min of those variances for the measures lo ... hi; 999 when the
 *   minimum is exactly 0.
 * HomVarCov: max / min over g groups of k' measures: mode 1 the variances of block b1,
 *   2 its covariances, 3 the covariances between blocks b1 and b2, 4 the variances of
 *   the pooled within-group matrix (kept), any other the pooled covariances. */
ZTK_EXPORT int32_t ZTK_CALL CalMatVarCov(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL CalScores(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL CalSpher(int32_t lo, int32_t hi) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL HomVarCov(int32_t g, int32_t kPrime, int32_t b1, int32_t b2, int32_t mode) ZTK_NOEXCEPT;

/* ---- Two-way analysis of variance ----
 * Cell (i, j) of factor levels i < a, j < b is series i b + j. IDF1 and IDF2 pool r
 * values of each cell by level g of factor 1 and h of factor 2 (level 0 restarts the
 * chain); RetF1... and RetF2... read group i of each. The box-plot exports above work
 * on the groups with set 2 and 3.
 * ClA2: r values per cell; layout 1 independent, 2 the same subjects in every cell, 3
 *   subjects in factor 1; interaction = 1 includes the interaction term.
 * ClA2NoRep: one value per cell (loaded by InitDataA2NoRep, groups built with r = 1).
 * The double accessors return absolute values; an F whose error term is 0 is 0 when
 * its mean square is 0 and 99999999 otherwise. */
ZTK_EXPORT void ZTK_CALL IDF1(int32_t r, int32_t b, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL IDF2(int32_t r, int32_t a, int32_t b, int32_t h) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetF1N(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetF2N(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetF1M(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetF2M(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetF1Sd(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetF2Sd(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetF1Med(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetF2Med(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetF1Q25(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetF2Q25(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetF1Q75(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetF2Q75(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ClA2(int32_t a, int32_t b, int32_t r, int32_t layout, int32_t interaction) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ClA2NoRep(int32_t a, int32_t b) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetA2VR(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetA2VResF1(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetA2VResF2(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetA2VC(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetA2VF1(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetA2VF2(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetA2VI(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetA2F1(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetA2F2(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetA2FI(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlResF1(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlResF2(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlF1(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlF2(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlI(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlR(void) ZTK_NOEXCEPT;

/* ---- Sample-size computations ----
 * Sizes are rounded half up and capped at 2147438647.
 * CalNSA: means; mode 1 q1^2 s^2 / (d/100)^2 and mode 2 (d + q1)^2 2 s^2 / delta^2 with
 *   s^2 the variance of series 0, modes 3 and 4 the same with the variance v.
 * CalNSB: proportions; mode 1 q1^2 p(1-p) / d^2, mode 2 (d + q1)^2 2 p(1-p) / (dPct/100)^2.
 * ClAnoAle: after a random-factor one-way ANOVA; selector 1 optimal n, 2 K for the
 *   precision, 3 K for the budget, 4 total cost, 5 precision in %, 6 precision. */
ZTK_EXPORT int32_t ZTK_CALL CalNSA(double d, double q1, double delta, double v, int32_t mode) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL CalNSB(double p, double d, double q1, double dPct, int32_t mode) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClAnoAle(int32_t K, int32_t n, double mean, double sA2, double se2, double c1, double c2,
                                    int32_t dPct, double budget, double t, double t2, int32_t selector) ZTK_NOEXCEPT;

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
ZTK_EXPORT int32_t ZTK_CALL CalEOQ(int32_t* obsA, int32_t* obsB, int32_t* totals) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL CalEOQEff(const int32_t* obsA, const int32_t* obsB, int32_t* totals) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL CalECQ(double* expA, double* expB, const int32_t* totals, int32_t nA, int32_t nB,
                                int32_t n) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL CalChi2Q(int32_t mode) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ClEO(int32_t* obs, int32_t t) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ClEC(double* expected, const int32_t* totals, int32_t nT, int32_t n, int32_t t) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClChi2(void) ZTK_NOEXCEPT;

/* Fisher exact test on the 2 x 2 table a b / c d (counts >= 0, total <= INT32_MAX):
 * mode 1 = one-sided towards a smaller smallest cell, 2 = two-sided. Returns the
 * p-value and keeps it as the last one. */
ZTK_EXPORT double ZTK_CALL CalFisher(int32_t a, int32_t b, int32_t c, int32_t d, int32_t mode) ZTK_NOEXCEPT;

/* ==== Rank tests and agreement ==== */

/* Mann-Whitney test of samples 0 (group 1) and 1 (group 2), N = n1 + n2 <= INT32_MAX.
 * ClNMW: min(n1, n2), keeping it with |n1 - n2| (RetNDMW) for the tables.
 * CCtMW: pooled values ascending, their mid-ranks and group numbers 1.0 / 2.0 (N each).
 * ClUMW: Ua = R1 - n1(n1 + 1)/2 and Ub = R2 - n2(n2 + 1)/2 from those arrays.
 * RetUlim, RetUlim1: exact critical U at 5 % and 1 % (H0 rejected when U is at most
 * the value), -1 outside the table or where none exists.
 * ClERU: |U - n1 n2 / 2| / sqrt(n1 n2 (N + 1) / 12), U = min(Ua, Ub). */
ZTK_EXPORT int32_t ZTK_CALL ClNMW(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetNDMW(void) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL CCtMW(double* values, double* ranks, double* groups) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ClUMW(const double* ranks, const double* groups) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetUa(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetUb(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetUlim(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetUlim1(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClERU(void) ZTK_NOEXCEPT;

/* Wilcoxon signed-rank test on the paired differences loaded as sample 2.
 * CCtW: the m non-zero differences by absolute value (absDiffs ascending, ranks,
 * signs +1 / -1); sample 2 then holds those m differences. Returns m.
 * ClWW: W+, W-, min (RetWRgP, RetWRgN, RetWRgD), critical T for m = 6 ... 20
 * (RetWDlim5, RetWDlim1; -1 where there is none) and the normal score (RetERW, absolute).
 * RetExaeq: 1 when the last signed-rank or Kruskal-Wallis ranking met equal values. */
ZTK_EXPORT int32_t ZTK_CALL CCtW(double* absDiffs, double* ranks, double* signs) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ClWW(const double* ranks, const double* signs) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetWRgP(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetWRgN(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetWRgD(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetWDlim5(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetWDlim1(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetERW(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetExaeq(void) ZTK_NOEXCEPT;

/* Kruskal-Wallis test of the first k samples (group g = sample g - 1), N values.
 * CCtKW: pooled values ascending, mid-ranks and group numbers (N each).
 * ClTKW: rank sum R_g; ClRKW: R / n_g; RetRKW: R / N; ClSEKW: (a - b)^2 n_g.
 * RetKW: H = 12 S / (N (N + 1)), corrected for ties when the ranking met some.
 * RetKWH: 5 % critical H for three groups whose largest is 3 to 5 (100 where no H
 * reaches 5 %; 0 for other sizes). RetKWp: tabulated P(H >= h), 1 outside the table.
 * Friedman test of k treatments (samples 0 ... k - 1) on n blocks (n = count of sample 0).
 * CCtF: the k values of a block (1-based) ranked within it; ClRF: the rank of the first
 * of them equal to x (0 when none is); ClR2F: x^2; ClFN: 12 S / (k n (k + 1)) - 3 n (k + 1).
 * RetFlim5, RetFlim1: critical values for k = 3 to 5 (0 outside the table). */
ZTK_EXPORT void ZTK_CALL CCtKW(double* values, double* ranks, double* groups, int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClTKW(const double* ranks, const double* groups, int32_t k, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClRKW(double r, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetRKW(double r, int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClSEKW(double a, double b, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetKW(const double* values, double s, int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetKWH(int32_t a, int32_t b, int32_t c) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetKWp(double h, int32_t a, int32_t b, int32_t c) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL CCtF(double* values, double* ranks, double* groups, int32_t k, int32_t block) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClRF(const double* values, const double* ranks, double x, int32_t unused) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClR2F(double x) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClFN(double s, int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetFlim5(int32_t k, int32_t n) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetFlim1(int32_t k, int32_t n) ZTK_NOEXCEPT;

/* Spearman's rho. CCtRCS: mid-ranks of sample sampleIndex in entry order (one per
 * value). The host loads the two rank series as samples 0 (Y) and 1 (X); ClRCS then
 * writes r, t = r sqrt(n - 1), Fisher's z and the 95 % bounds of r into the simple-
 * regression record (RetR, Rett, RetRmax, RetRmin); for |r| = 1, t = 0 and both bounds
 * equal r. RetRlim: critical rho, row 1 ... 6 for n = 5 ... 10, column 1 = n, 2 = 5 %,
 * 3 = 1 % (0 outside the table). */
ZTK_EXPORT void ZTK_CALL CCtRCS(double* ranksOut, int32_t sampleIndex) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ClRCS(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetRlim(int32_t row, int32_t column) ZTK_NOEXCEPT;

/* Kendall's tau-b of samples 0 (X) and 1 (Y), paired by position, n = count of sample 0,
 * at most 65,536 (larger n is refused: S and the pair counts are 32-bit).
 * ClKen: the sample's values ascending, their mid-ranks and 1-based entry positions;
 * on sample 0 the ranks are kept, so that ClSKen counts the pairs tied in X as 0.
 * Cl2Ken: a, b and keys put in the order of keyOrder (both permutations of 1 ... n);
 * returns n. ClSKen: Kendall's score S; ClExKen: tied pairs of ascending ranks;
 * ClTKen: tau-b; RetpK: exact P(S' >= S) for n = 4 ... 10 (0 outside the table);
 * RetZK: tau / sqrt(2 (2n + 5) / (9 n (n - 1))). */
ZTK_EXPORT void ZTK_CALL ClKen(double* values, double* ranks, double* positions, int32_t sampleIndex) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL Cl2Ken(double* a, double* b, const double* keyOrder, double* keys) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ClSKen(const double* ranks) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ClExKen(const double* sortedRanks) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClTKen(int32_t s, int32_t tx, int32_t ty) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetpK(int32_t s) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetZK(double tau) ZTK_NOEXCEPT;

/* Kappa building blocks. ClKCcd: subjects rated j by rater A (table 0) and i by rater B
 * (table 1), 1-based categories of the modality list at the head of its chain.
 * ClKNt, ClKSC, ClKSL: a + b. ClKEC: a b / c. ClKPo: x + k. ClKP: p / n (mode 1) or
 * 1 - q. ClKK: mode 1 (o - e) / (1 - e), o - e when e = 1; otherwise 1 - o / e, 1 - o
 * when e = 0. ClKm: (i - j)^2. ClKq: s + k c (mode 1) or s + w c. ClKPa, ClKd: a + b.
 * ClQK: a / b. */
ZTK_EXPORT int32_t ZTK_CALL ClKCcd(int32_t i, int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ClKNt(int32_t a, int32_t b) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ClKSC(int32_t a, int32_t b) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ClKSL(int32_t a, int32_t b) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClKEC(int32_t a, int32_t b, int32_t c) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClKPo(double x, int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClKP(double p, double q, int32_t n, int32_t mode) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClKK(double e, double o, int32_t mode) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClKm(int32_t i, int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClKq(double s, double w, double c, int32_t k, int32_t mode) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClKPa(double a, double b) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClKd(double a, double b) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClQK(double a, double b) ZTK_NOEXCEPT;
/* ==== end of rank tests and agreement ==== */
/* ---- Simple linear regression and correlation ----
 * Y is sample 0 and X sample 1, paired by entry position; a is the slope, b the
 * intercept. ClRCP fits the line and Pearson's r with its 95 % bounds (refused below
 * 4 pairs or when X is shorter than Y). ClRCP2, run once after ClRCP, writes n
 * residuals, studentized residuals, leverages and the upper and lower 95 % band, and
 * the intervals of slope and intercept (centred on intercept), Durbin-Watson and the
 * sign test; tQuantile serves below 30 pairs, 2.179 from 30 on; withIntercept = 0
 * refits the line through the origin. ClYC writes a x + b for every value of X.
 * A perfect correlation (r = 1 or -1) gives |t| = 1e6, bounds of r equal to r, t of
 * the intercept 0, studentized residuals 0 and Durbin-Watson 2. */
ZTK_EXPORT void ZTK_CALL ClRCP(void) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ClRCP2(double* residuals, double* studentized, double* leverages, double* upperBand,
                                double* lowerBand, double intercept, double tQuantile,
                                int32_t withIntercept) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ClYC(double* fittedValues) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetR(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetRaj(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetRmax(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetRmin(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Rett(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Reta(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Retb(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Rett_a(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Rett_b(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Retamax(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Retamin(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Retbmax(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Retbmin(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetDW(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Retdinf(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL Retdsup(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetZLin(void) ZTK_NOEXCEPT;

/* ---- Multiple linear regression and stepwise regression ----
 * Y is sample 0, X1 ... Xm samples 1 ... m, k = m + 1. ClMCM builds the correlation
 * matrix of the k series (RetMCM(i, j)) and R^2 (-1 for singular correlations of the
 * X). ClMPM fits the coefficients b0 ... bm (RetMPM, RetSdP, RettP, RetICP) and
 * returns 0, or -1 when X'X is singular; with simple != 0 it takes the intercept and
 * slope of ClRCP. RetFM(j) and RetRM(j): F and adjusted R^2 of the last fit. ClMH
 * writes n fitted values, residuals, studentized residuals and leverages.
 * ClSR(m) starts a stepwise run and returns the t of the first variable; ClRPS(level)
 * runs it (removal at 1 % for -1, 5 % for 0, 10 % for 1), leaves Y and the chosen
 * series in the chain and returns their count. RetLV(i): chosen variable i; RetNE and
 * RetTE: the steps (partial r, entered, removed; 0 for none).
 * ClNStDes: number of observations of a frequency table (counts in sample 2 when
 * which = 2, otherwise in sample 1). */
ZTK_EXPORT void ZTK_CALL ClMCM(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetMCM(int32_t i, int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ClMPM(int32_t k, int32_t simple) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetMPM(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetSdP(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RettP(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetICP(double q, int32_t i, int32_t lower) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetFM(int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetRM(int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ClMH(double* fittedValues, double* residuals, double* studentized,
                              double* leverages) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClSR(int32_t m) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ClRPS(int32_t removalLevel) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetLV(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RetNE(void) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL RetTE(double* stepValues, int32_t* stepEntered, int32_t* stepRemoved) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ClNStDes(int32_t which) ZTK_NOEXCEPT;
/* Analysis of covariance of G groups: group g is the pair of records 2g (the covariate
 * X) and 2g + 1 (Y), paired by entry position, each with n_g >= 3 values of both.
 * AncoPente: F for the equality of slopes, (SSSlopes / (G - 1)) / (SSSeparate / (N - 2G)).
 * AncoConstante: after AncoPente on the same groups, F for the equality of intercepts,
 * (SSIntercepts / (G - 1)) / (SSCommon / (N - G - 1)); appends the pooled X and the
 * pooled Y to the chain as two records. Both F give 99999999 for a zero divisor.
 * RetAnco: code 0 SSSeparate, 1 SSSlopes, 2 SSIntercepts, 3 SSCommon, 4 CommonSlope,
 * 5 CovariateMean (the unweighted mean of the group means of X), 6 the slope of group g.
 * ValAjustAnco: y_i - (x_i - CovariateMean) CommonSlope for observation i of group g.
 * ChkHVAnco: homogeneity of the group variances (source <= 0: residual variances of
 * the last AncoPente, 1: of X, >= 2: of Y): Bartlett for G >= 3; for G = 2 the normal
 * score of the difference when both n >= 30, otherwise the larger over the smaller
 * variance (99999999 when the smaller is 0). */
ZTK_EXPORT double ZTK_CALL AncoPente(int32_t G) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AncoConstante(int32_t G) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetAnco(int32_t code, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ValAjustAnco(int32_t i, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ChkHVAnco(int32_t G, int32_t source) ZTK_NOEXCEPT;

/* Two regression lines compared, and per-group regressions. Study 1 is records 0 (Y)
 * and 1 (X), study 2 records 2 (Y) and 3 (X); group g is records 2g (X) and 2g + 1 (Y);
 * each pair holds the same n >= 4 values on both sides. Intervals use tQuantile below 30
 * pairs and 2.179 from 30 on. A perfect fit (r = 1 or r = -1) gives |t| of r and t of
 * the slope 1000000, t of the intercept 0, r's bounds equal to r, and writes no band.
 * ClRCPComp: fits study 0 (into the simple-regression record) or another study (into
 * the second record) and writes the 95 % band of its line (n doubles each).
 * RetRCPComp: code 0 r, 1 adjusted r^2, 2 and 3 r's bounds, 4 |t| of r, 5 intercept,
 * 6 its |t|, 7 slope, 8 its |t|, 9 and 10 the slope's bounds, 11 and 12 the intercept's,
 * 15 residual variance, 16 and 17 the variances of slope and intercept; 13, 14 and 18
 * compare the studies' Fisher z, slopes and intercepts by normal scores.
 * InitParal: G zeroed group records (2G records loaded); returns G.
 * ClParal: adds the fit of group g to its record. RetParal: code 0 ... 12 of group g. */
ZTK_EXPORT void ZTK_CALL ClRCPComp(double* upperBand, double* lowerBand, double tQuantile, int32_t study) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetRCPComp(int32_t study, int32_t code) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL InitParal(int32_t G) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ClParal(double tQuantile, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetParal(int32_t code, int32_t g) ZTK_NOEXCEPT;

/* Correlation with repeated measures per subject. Y is sample 0 and X sample 1, both
 * holding the N observations, those of one subject consecutive and in the same order.
 * InitDataQMesRep: a qualitative table of nObs subject labels (no modality slots), as
 * the head (append = 0) or after the last table; sets *outFlag to 0, returns nObs.
 * RCPMesRep: counts[s] measures of subject s (S subjects, counts >= 1 adding up to N;
 * xValues and yValues hold the N observations). When a subject has a single measure,
 * each subject becomes one pair (its means, or its single observation): both samples
 * and the first S places of xValues and yValues hold them, and S is returned. Otherwise
 * Y is rewritten by Poon's treatment into the sample and yValues, and N is returned.
 * The simple regression then runs on the rewritten samples. */
ZTK_EXPORT int32_t ZTK_CALL InitDataQMesRep(int32_t nObs, int32_t append, int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL RCPMesRep(double* xValues, double* yValues, const int32_t* counts, int32_t S) ZTK_NOEXCEPT;

/* ---- Multiple comparisons of means ----
 * RettLSD: (m1 - m2) / sqrt(MSE (1/n1 + 1/n2)); RetQo: (m1 - m2) / sqrt(MSE (n1 + n2) /
 *   (2 n1 n2)), both signed. RetQl: critical studentized range for k means (capped at
 *   10) and df; level 1 = 1 %, other 5 %. ClDun: Dunnett's critical difference for k
 *   groups counting the control, d(k - 1, df) sqrt(MSE (1/n1 + 1/n2)). */
ZTK_EXPORT double ZTK_CALL RettLSD(double mse, double m1, double m2, int32_t n1, int32_t n2) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetQo(double mse, double m1, double m2, int32_t n1, int32_t n2) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetQl(int32_t df, int32_t k, int32_t level) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL ClDun(double mse, int32_t k, int32_t df, int32_t n1, int32_t n2, int32_t level) ZTK_NOEXCEPT;

/* ---- Outlier tests of Dixon and Rosner, on series 0 ----
 * ClDix: Dixon's ratio at the end farther from the mean; *suspect gets the value tested.
 * RetDixLim: its critical value for n = 3 ... 25; level 1 = 5 %, 2 = 2 %, 3 = 1 %, other
 *   0.5 %.
 * ClRosner: the number k of outliers (0 ... 10) among the ten most deviant values at
 *   5 %; outliers and positions (1-based) receive k entries (room for 10). */
ZTK_EXPORT double ZTK_CALL ClDix(double* suspect) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL RetDixLim(int32_t level) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL ClRosner(double* outliers, int32_t* positions) ZTK_NOEXCEPT;

/* ---- Planar-rotation least squares (AS 274) ----
 * One problem at a time, in the calling order startup, includ once per row, sing
 * (optional), then regcf / cov / hdiag / ss.
 * Columns are numbered from 0, the constant (fitConstant != 0) being column 0. The
 * trailing int32 arguments stand for AS 274's error indicator and are ignored; a call
 * before startup, or with nreq outside 1 ... ncol, does nothing and returns 0.
 * includ overwrites xrow (ncol values). sing flags the columns that depend on earlier
 * ones. cov returns var = rss / (nobs - nreq) (0 without more rows than coefficients)
 * with var (R'DR)^-1 by rows of its upper triangle; a column taken out as singular has
 * variance 0. hdiag returns x'(R'DR)^-1 x, without the row's weight. */
ZTK_EXPORT void ZTK_CALL startup(int32_t nvar, uint8_t fitConstant) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL includ(double weight, double* xrow, double y) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL sing(uint8_t* lindep, int32_t ignored) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL tolset(void) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL regcf(double* beta, int32_t nreq, int32_t ignored) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL ss(void) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL inv(int32_t nreq, double* rinv) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL cov(int32_t nreq, double* covmat, int32_t dimcov, double* sterr,
                               int32_t ignored) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL hdiag(const double* xrow, int32_t nreq, int32_t ignored) ZTK_NOEXCEPT;

/* ---- Distribution functions ----
 * chi_squared: P(chi-square <= chi2), 0 for ndf < 1. lngamma: ln Gamma(z)
 * for z > 0, else 0. alnorm: the normal tail area beyond x, upper or lower. */
ZTK_EXPORT double ZTK_CALL chi_squared(int32_t ndf, double chi2) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL lngamma(double z) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL alnorm(double x, uint8_t upper) ZTK_NOEXCEPT;

/* ---- Logistic regression ----
 * Load the quantitative explanatory series with InitData_RegLog,
 * then the response table (labels "0" and "1") and the qualitative explanatory tables
 * with InitDataQ_RegLog and InitTabQ (labels are integer codes), then call PreLogistic.
 * Logistic fits nGroups rows x[i] (k values each) with successes out of trials; the
 * double and trailing int32 arguments are ignored. A refused fit (fewer than 2 rows,
 * ndf < 0, a count out of order, a non-finite value, a constant column) changes no
 * result. retLogL: log-likelihood of beta for n rows and the loaded response.
 * Coefficient j >= 1 belongs to design column j - 1 (quantitative first). Odds-ratio
 * bounds beyond exp(710) are 9999.0. The Hosmer-Lemeshow test has (groups filled - 2)
 * degrees of freedom (p = 1 with fewer than three groups). retLogNonConverge: the
 * Newton iterations performed (24 at the cap). */
ZTK_EXPORT void ZTK_CALL PreLogistic(int32_t nQuant, int32_t nQual) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL Logistic(int32_t nGroups, const double* const* x, int32_t k, const int32_t* successes,
                                  const int32_t* trials, double ignored1, double ignored2, int32_t ndf, double* beta,
                                  double* seBeta, int32_t ignored3, int32_t ignored4, int32_t ignored5) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogL(int32_t n, int32_t k, const double* const* x, const double* beta) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogBeta(int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogSeBeta(int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogWald(int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retOddR(int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retICS_OR(int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retICI_OR(int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogChi2(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogChi2p(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogDev(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogDevp(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLL(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogGLR(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogPLR(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogHosmerLemeshow(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogHosmerLemeshowp(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogYCalc(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogRes(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogStdRes(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogLev(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogDeltaChi2(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogDeltaDev(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogDeltaBeta(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL retLogNonConverge(void) ZTK_NOEXCEPT;

/* ---- Goodness of fit over covariate patterns ----
 * ClEOLog: counts[m] of modality m of the list
 * k links after the list cursor in the table k links after the table cursor, also
 * stored as the table's observed counts and added to its total. CalAjustRegLog: the
 * Pearson chi-square and deviance of m patterns into retLogChi2 and retLogDev. */
ZTK_EXPORT void ZTK_CALL ClEOLog(int32_t* counts, int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL CalAjustRegLog(const double* p, int32_t ignored, const int32_t* trials,
                                        const int32_t* successes, int32_t m) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL EPSILON(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL MAXRegLog(double a, double b) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL MINRegLog(double a, double b) ZTK_NOEXCEPT;

/* ---- Stepwise logistic regression ----
 * Over nQuant + nQual candidates loaded as for
 * PreLogistic. Every candidate whose likelihood-ratio p-value is below pEnter may
 * enter; a variable whose removal p-value exceeds pRemove leaves the model, and its
 * entry in retLogIndVarSW becomes -1. Step s (0 ... retLogNbStep() - 1) proposed
 * retLogIndVarSW(s) for entry and retLogIndVarSW2(s) for removal (-1 for none);
 * retLogPval(s, j) is the p-value of candidate j at step s, -1 where the step
 * computed none. The final model holds the non-negative retLogIndVarSW(0 ... nbStep - 2)
 * in that order, retLogNbvarSW() of them; the fit accessors describe it. */
ZTK_EXPORT void ZTK_CALL StepwiseLogistic(int32_t nQuant, int32_t nQual, double pEnter, double pRemove) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL retLogNbStep(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL retLogNbvarSW(void) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL retLogIndVarSW(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL retLogIndVarSW2(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL retLogPval(int32_t s, int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT uint8_t ZTK_CALL jDiffAll(int32_t value, const int32_t* list, int32_t n) ZTK_NOEXCEPT;

#endif
