/* ZTKDatAn: multivariate data analysis. Principal component analysis, correspondence
 * analysis, hierarchical clustering and discriminant analysis share one set of result
 * slots, read through the accessors; the host reads an analysis's results before it
 * starts another. Indices are 0-based; matrix accessors take (column, row). A call
 * outside the documented limits changes nothing and returns 0. */
#ifndef ZTKDATAN_H
#define ZTKDATAN_H

#include "ztk_export.h"

/* Marker: AD_ClAFD's answer when the total covariance matrix is singular. */
#ifndef ZTK_SINGULAR_MATRIX
#define ZTK_SINGULAR_MATRIX (-1)
#endif

/* Loaders. append = 0 starts a new chain (and sets *outFlag to 0), anything else adds
 * a record after the last one. AD_InitData and AD_InitDataAFD compute the statistics
 * of the column; AD_InitDataAFC (table columns) and AD_InitDataIS (supplementary
 * observations, always appended) keep only the values. */
ZTK_EXPORT int32_t ZTK_CALL AD_InitData(const double* values, int32_t n, int32_t append, int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_InitDataAFD(const double* values, int32_t n, int32_t append,
                                           int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_InitDataAFC(const double* values, int32_t n, int32_t append,
                                           int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_InitDataIS(const double* values, int32_t n, int32_t unused1,
                                          int32_t unused2) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_InitDataQ(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_InitDataQAFD(int32_t nObs, int32_t m, int32_t append, int32_t* outFlag) ZTK_NOEXCEPT;
ZTK_EXPORT uint8_t ZTK_CALL AD_InitTabQ(const char* label, int32_t slot, int32_t table) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_InitMod(int32_t m, int32_t append) ZTK_NOEXCEPT;
/* list = 0 writes into modality list 0, any other value into list 1. */
ZTK_EXPORT uint8_t ZTK_CALL AD_InitTabMod(const char* label, int32_t slot, int32_t list) ZTK_NOEXCEPT;

/* Diagonalisation (mode 1: the PCA's inertia matrix) and its results. Eigenvalues come
 * by decreasing value; eigenvector k has a positive k-th component. */
ZTK_EXPORT int32_t ZTK_CALL AD_ClVPVP(int32_t p, int32_t mode) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetVP1(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetVP3(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetVPAFC(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetVP2(int32_t k, int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL AD_Liber(void) ZTK_NOEXCEPT;

/* Principal component analysis: AD_ClMCM, AD_ClVPVP(p, 1), AD_ClFI(p, p, n), then the
 * accessors. set 1 = observations (rows), 0 = classical scores, other = variables. */
ZTK_EXPORT int32_t ZTK_CALL AD_ClMCM(const double* varWeights, const double* obsWeights, int32_t p) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetMCM(int32_t j, int32_t l) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_ClFI(int32_t k, int32_t rowsG, int32_t rowsS) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetF(int32_t k, int32_t i, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_CTR(const double* weights, int32_t k, int32_t i, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_QLT(int32_t m, int32_t k, int32_t i, int32_t set) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_DIS(int32_t m, int32_t i, int32_t set, int32_t raw) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_ITI(double x) ZTK_NOEXCEPT;
ZTK_EXPORT void ZTK_CALL AD_ClISC(int32_t p) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetIS(int32_t k, int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_ClVSC(int32_t first, int32_t q) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetVS(int32_t k, int32_t j) ZTK_NOEXCEPT;

/* Correspondence analysis of the table loaded with AD_InitDataAFC; returns K. */
ZTK_EXPORT int32_t ZTK_CALL AD_ClAFC(void) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetMAFC(int32_t i) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetPAFC(int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_ClVCS(int32_t l, int32_t q) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_ClVLS(int32_t l, int32_t q, int32_t m) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetAFCS(int32_t k, int32_t e, int32_t which) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetCorFV(int32_t k, int32_t e) ZTK_NOEXCEPT;

/* Hierarchical clustering. criterion 1 single, 2 complete, 3 average, other Ward. */
ZTK_EXPORT double ZTK_CALL AD_ClCAH(const double* varWeights, const double* obsWeights, int32_t p, int32_t source,
                                    int32_t criterion, int32_t standardise) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_ClCAH2(int32_t unused, int32_t criterion, int32_t rows) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetDis(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_RetKnot(int32_t k, int32_t part) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_RetXDen(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetDisDen(int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_ClCoo(int32_t m) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetCoo(int32_t part, int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetCoo2(int32_t member, int32_t part, int32_t k) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetCoo3(int32_t k) ZTK_NOEXCEPT;

/* Discriminant analysis; AD_ClAFD returns the number of axes, or -1 when the total
 * covariance matrix is singular. */
ZTK_EXPORT int32_t ZTK_CALL AD_ClAFD(int32_t p) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetVP4(int32_t k, int32_t j) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetBary(int32_t k, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_RetCoV(int32_t j, int32_t l, int32_t which) ZTK_NOEXCEPT;
ZTK_EXPORT int32_t ZTK_CALL AD_StatDescAFD(double* out, int32_t j, int32_t g) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_CalDisBary(int32_t p, int32_t g, int32_t i, int32_t supplementary) ZTK_NOEXCEPT;
ZTK_EXPORT double ZTK_CALL AD_CalProBa(int32_t g, int32_t i) ZTK_NOEXCEPT;

#endif
