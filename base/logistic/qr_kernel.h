// Planar-rotation least squares (Miller, AS 274, 1992, supplementing Gentleman's AS 75):
// square-root-free Givens rotations build X = Q sqrt(D) R row by row, without storing X;
// companion routines flag singular columns, solve for the coefficients and give the
// residual sums of squares, the covariance matrix and hat-matrix diagonal elements.
// Columns, rows and coefficients are numbered from 0; a fitted constant is column 0.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace base {

// Below this a weight or a regressor value counts as zero.
inline constexpr double kVerySmall = 2.2250738585072018e-307;
// The largest problem the kernel takes: one column per sheet column, and the constant.
inline constexpr int32_t kKernelMaxVariables = 16384;

struct QrKernel {
    int32_t ncol = 0;
    int32_t nobs = 0;
    std::vector<double> d;       // row multipliers, the diagonal D
    std::vector<double> rbar;    // R above its unit diagonal, by rows
    std::vector<double> thetab;  // Q'y, scaled
    double sserr = 0;
    std::vector<double> tol;
    std::vector<double> rss;
    std::vector<int32_t> vorder;
    std::vector<int32_t> rowStart;  // first element of each row of R in rbar, -1 for the last
    bool initialized = false;
    bool tolSet = false;
    bool rssSet = false;
    bool operator==(const QrKernel&) const = default;

    // Element (row, col > row) of R.
    double r(int32_t row, int32_t col) const {
        return rbar[static_cast<std::size_t>(rowStart[static_cast<std::size_t>(row)] + col - row - 1)];
    }
};

// A fresh problem of nvar variables, plus the constant when fitConstant. Refused
// (nothing changes) when the column count is outside 1 ... kKernelMaxVariables + 1.
// Throws std::bad_alloc.
bool startup(QrKernel& q, int32_t nvar, bool fitConstant);

// Rotates one row into the factorisation; xrow (ncol values) is overwritten.
void includ(QrKernel& q, double weight, double* xrow, double y);
// The same for m rows in order, row r of xrows at r * ncol: the same results as m
// calls of includ, in less time.
void includRows(QrKernel& q, std::size_t m, const double* weights, double* xrows, const double* ys);

// Singularity tolerances from the current factorisation.
void tolset(QrKernel& q);

// lindep[col] = column col is a linear combination of the columns before it; such
// columns are taken out of the factorisation. Throws std::bad_alloc.
void sing(QrKernel& q, uint8_t* lindep);

// The coefficients of the model of the first nreq columns (0 for a singular column).
// Refused unless 1 <= nreq <= ncol.
bool regcf(QrKernel& q, double* beta, int32_t nreq);

// Residual sums of squares of the nested models of the first 1, 2, ... columns.
void ss(QrKernel& q);

// The inverse of the unit upper-triangular R of the first nreq columns, by rows above
// the diagonal (nreq(nreq - 1)/2 values). Refused unless 1 <= nreq <= ncol.
bool inv(const QrKernel& q, int32_t nreq, double* rinv);

// The covariance matrix (R'DR)^-1 of the first nreq coefficients, scaled by scale,
// stored by rows of its upper triangle, with the square roots of its diagonal. A
// column whose multiplier is 0 (singular, taken out) has variance 0 and adds nothing
// to the others. Throws std::bad_alloc.
void covariance(const QrKernel& q, int32_t nreq, double scale, double* covmat, double* sterr);

// The residual variance of the model of the first nreq columns: rss / (nobs - nreq),
// 0 when there are no more rows than coefficients.
double residualVariance(QrKernel& q, int32_t nreq);

// x'(R'DR)^-1 x over the first nreq columns: the leverage of a row of weight 1.
double hdiag(QrKernel& q, const double* xrow, int32_t nreq);

}  // namespace base
