// Planar-rotation least squares (Miller, AS 274, 1992). The loops follow the published
// Fortran, with its packed storage of R by rows.
#include "qr_kernel.h"

#include <algorithm>
#include <cmath>

namespace base {
namespace {

// Ten times the double-precision machine epsilon: the relative size under which a
// column's pivot counts as rounding noise.
constexpr double kTolerance = 2.220446049250313e-15;

std::size_t at(int32_t i) { return static_cast<std::size_t>(i); }

}  // namespace

bool startup(QrKernel& q, int32_t nvar, bool fitConstant) {
    if (nvar < (fitConstant ? 0 : 1) || nvar > kKernelMaxVariables) return false;
    QrKernel fresh;
    const int32_t ncol = fitConstant ? nvar + 1 : nvar;
    const std::size_t cols = at(ncol);
    fresh.ncol = ncol;
    fresh.d.assign(cols, 0.0);
    fresh.rbar.assign(cols * (cols - 1) / 2, 0.0);
    fresh.thetab.assign(cols, 0.0);
    fresh.tol.assign(cols, 0.0);
    fresh.rss.assign(cols, 0.0);
    fresh.vorder.resize(cols);
    fresh.rowStart.resize(cols);
    for (int32_t i = 0; i < ncol; ++i) fresh.vorder[at(i)] = fitConstant ? i : i + 1;
    fresh.rowStart[0] = 0;
    for (int32_t i = 1; i < ncol - 1; ++i) fresh.rowStart[at(i)] = fresh.rowStart[at(i - 1)] + ncol - i;
    fresh.rowStart[cols - 1] = -1;
    fresh.initialized = true;
    q = std::move(fresh);
    return true;
}

void includRows(QrKernel& q, std::size_t m, const double* weights, double* xrows, const double* ys) {
    // Rows are rotated in column-major order: row r's step at column i needs only the
    // row before it to have passed column i, so the steps of different rows overlap
    // in the processor while every value is computed exactly as row after row.
    constexpr std::size_t kBlock = 4;
    const int32_t ncol = q.ncol;
    double* d = q.d.data();
    double* rbar = q.rbar.data();
    double* thetab = q.thetab.data();
    for (std::size_t first = 0; first < m; first += kBlock) {
        const std::size_t count = std::min(kBlock, m - first);
        double w[kBlock], y[kBlock];
        bool live[kBlock];
        for (std::size_t r = 0; r < count; ++r) {
            w[r] = weights[first + r];
            y[r] = ys[first + r];
            live[r] = true;
        }
        q.nobs += static_cast<int32_t>(count);
        q.rssSet = false;
        std::size_t next = 0;
        for (int32_t i = 0; i < ncol; ++i) {
            const std::size_t rest = at(ncol - i - 1);
            double* __restrict row = rbar + next;
            // The column's multiplier and Q'y element pass from row to row in registers.
            double di = d[i], theta = thetab[i];
            for (std::size_t r = 0; r < count; ++r) {
                if (!live[r]) continue;
                // A row whose weight has vanished adds nothing more, not even to sserr.
                if (std::fabs(w[r]) < kVerySmall) {
                    live[r] = false;
                    continue;
                }
                double* xrow = xrows + (first + r) * at(ncol);
                const double xi = xrow[i];
                if (std::fabs(xi) < kVerySmall) continue;
                const double dpi = di + w[r] * xi * xi;
                const double cbar = di / dpi;
                const double sbar = w[r] * xi / dpi;
                w[r] = cbar * w[r];
                di = dpi;
                double* __restrict x = xrow + i + 1;
                for (std::size_t k = 0; k < rest; ++k) {
                    const double xk = x[k];
                    x[k] = xk - xi * row[k];
                    row[k] = cbar * row[k] + sbar * xk;
                }
                const double yk = y[r];
                y[r] = yk - xi * theta;
                theta = cbar * theta + sbar * yk;
            }
            d[i] = di;
            thetab[i] = theta;
            next += rest;
        }
        for (std::size_t r = 0; r < count; ++r)
            if (live[r]) q.sserr += w[r] * y[r] * y[r];
    }
}

void includ(QrKernel& q, double weight, double* xrow, double y) { includRows(q, 1, &weight, xrow, &y); }

void tolset(QrKernel& q) {
    const int32_t ncol = q.ncol;
    std::vector<double> work(at(ncol));
    for (int32_t c = 0; c < ncol; ++c) work[at(c)] = std::sqrt(std::fabs(q.d[at(c)]));
    for (int32_t col = 0; col < ncol; ++col) {
        double total = work[at(col)];
        for (int32_t row = 0; row < col; ++row) total += std::fabs(q.r(row, col)) * work[at(row)];
        q.tol[at(col)] = kTolerance * total;
    }
    q.tolSet = true;
}

void sing(QrKernel& q, uint8_t* lindep) {
    if (!q.tolSet) tolset(q);
    const int32_t ncol = q.ncol;
    // The pivots as they stand before any column is taken out, as AS 274 tests them.
    std::vector<double> work(at(ncol));
    for (int32_t c = 0; c < ncol; ++c) work[at(c)] = std::sqrt(std::fabs(q.d[at(c)]));
    std::vector<double> x(at(ncol));
    for (int32_t col = 0; col < ncol; ++col) {
        const bool singular = work[at(col)] <= q.tol[at(col)];
        lindep[col] = singular ? 1 : 0;
        if (!singular) continue;
        if (col < ncol - 1) {
            // The column's row of R carries information on the later columns: it is
            // rotated back in as a row of its own.
            const std::size_t start = at(q.rowStart[at(col)]);
            const std::size_t rest = at(ncol - col - 1);
            std::fill(x.begin(), x.end(), 0.0);
            for (std::size_t k = 0; k < rest; ++k) {
                x[at(col) + 1 + k] = q.rbar[start + k];
                q.rbar[start + k] = 0;
            }
            const double weight = q.d[at(col)];
            const double y = q.thetab[at(col)];
            q.d[at(col)] = 0;
            q.thetab[at(col)] = 0;
            includ(q, weight, x.data(), y);
            q.nobs -= 1;
        } else {
            q.sserr += q.d[at(col)] * q.thetab[at(col)] * q.thetab[at(col)];
        }
    }
}

bool regcf(QrKernel& q, double* beta, int32_t nreq) {
    if (nreq < 1 || nreq > q.ncol) return false;
    if (!q.tolSet) tolset(q);
    for (int32_t i = nreq - 1; i >= 0; --i) {
        if (std::sqrt(q.d[at(i)]) < q.tol[at(i)]) {
            beta[i] = 0;
            q.d[at(i)] = 0;
            continue;
        }
        double b = q.thetab[at(i)];
        for (int32_t j = i + 1; j < nreq; ++j) b -= q.r(i, j) * beta[j];
        beta[i] = b;
    }
    return true;
}

void ss(QrKernel& q) {
    const int32_t ncol = q.ncol;
    q.rss[at(ncol - 1)] = q.sserr;
    for (int32_t i = ncol - 1; i >= 1; --i)
        q.rss[at(i - 1)] = q.rss[at(i)] + q.d[at(i)] * q.thetab[at(i)] * q.thetab[at(i)];
    q.rssSet = true;
}

bool inv(const QrKernel& q, int32_t nreq, double* rinv) {
    if (nreq < 1 || nreq > q.ncol) return false;
    // Element (row, col > row) of the inverse, stored by rows of nreq columns.
    const auto pos = [nreq](int32_t row, int32_t col) {
        return at(row) * at(2 * nreq - row - 1) / 2 + at(col - row - 1);
    };
    for (int32_t row = nreq - 2; row >= 0; --row)
        for (int32_t col = nreq - 1; col > row; --col) {
            double total = -q.r(row, col);
            for (int32_t k = row + 1; k < col; ++k) total -= q.r(row, k) * rinv[pos(k, col)];
            rinv[pos(row, col)] = total;
        }
    return true;
}

void covariance(const QrKernel& q, int32_t nreq, double scale, double* covmat, double* sterr) {
    const std::size_t m = at(nreq);
    std::vector<double> rinv(m * (m - 1) / 2 + 1);
    inv(q, nreq, rinv.data());
    const auto pos = [nreq](int32_t row, int32_t col) {
        return at(row) * at(2 * nreq - row - 1) / 2 + at(col - row - 1);
    };
    const auto element = [&](int32_t row, int32_t col) { return row == col ? 1.0 : rinv[pos(row, col)]; };
    // 1/d of a column taken out of the factorisation counts as 0: it has no variance
    // of its own and adds nothing to the others'.
    const auto reciprocal = [&](int32_t k) { return q.d[at(k)] == 0 ? 0.0 : 1.0 / q.d[at(k)]; };
    std::size_t out = 0;
    for (int32_t row = 0; row < nreq; ++row)
        for (int32_t col = row; col < nreq; ++col) {
            double total = element(row, col) * reciprocal(col);
            for (int32_t k = col + 1; k < nreq; ++k) total += element(row, k) * element(col, k) * reciprocal(k);
            covmat[out++] = total * scale;
            if (row == col) sterr[row] = std::sqrt(total * scale);
        }
}

double residualVariance(QrKernel& q, int32_t nreq) {
    if (!q.rssSet) ss(q);
    if (q.nobs <= nreq) return 0;
    return q.rss[at(nreq - 1)] / (q.nobs - nreq);
}

double hdiag(QrKernel& q, const double* xrow, int32_t nreq) {
    if (!q.tolSet) tolset(q);
    // wk[col] = (R'^-1 x)[col], by forward substitution down the columns.
    constexpr std::size_t kOnStack = 64;
    double onStack[kOnStack];
    std::vector<double> onHeap;
    double* wk = onStack;
    if (at(nreq) > kOnStack) {
        onHeap.resize(at(nreq));
        wk = onHeap.data();
    }
    double hii = 0;
    for (int32_t col = 0; col < nreq; ++col) {
        if (std::sqrt(q.d[at(col)]) <= q.tol[at(col)]) {
            wk[col] = 0;
            continue;
        }
        // Down column col of R: element (row, col) sits ncol - row - 2 places after (row - 1, col).
        double total = xrow[col];
        const double* rbar = q.rbar.data();
        std::size_t pos = at(col) - 1;
        for (int32_t row = 0; row < col; ++row) {
            total -= wk[row] * rbar[pos];
            pos += at(q.ncol - row - 2);
        }
        wk[col] = total;
        hii += total * total / q.d[at(col)];
    }
    return hii;
}

}  // namespace base
