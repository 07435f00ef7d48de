// Eigen solvers. Symmetric: cyclic Jacobi with the threshold strategy of Rutishauser
// (Wilkinson & Reinsch, Handbook for Automatic Computation II, 1971), which converges
// quadratically and leaves eigenvectors orthonormal to rounding. The general problem
// B T^-1 y = lambda y becomes symmetric with T = L L^T and y = L u:
// L^-1 B L^-T u = lambda u.
#include "eigen.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace datan {
namespace {

using core::Matrix;

// Decreasing value, NaN last; equal values keep their order.
void sortDecreasing(EigenPairs& e) {
    const auto p = static_cast<int32_t>(e.values.size());
    std::vector<int32_t> order(e.values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t x, int32_t y) {
        const double a = e.values[static_cast<std::size_t>(x)], b = e.values[static_cast<std::size_t>(y)];
        if (std::isnan(a)) return false;
        if (std::isnan(b)) return true;
        return a > b;
    });
    EigenPairs sorted{std::vector<double>(e.values.size()), Matrix(e.vectors.rows, p)};
    for (int32_t k = 0; k < p; ++k) {
        const int32_t from = order[static_cast<std::size_t>(k)];
        sorted.values[static_cast<std::size_t>(k)] = e.values[static_cast<std::size_t>(from)];
        for (int32_t r = 0; r < e.vectors.rows; ++r) sorted.vectors(r, k) = e.vectors(r, from);
    }
    e = std::move(sorted);
}

void negateColumn(Matrix& v, int32_t k) {
    for (double& x : v.column(k)) x = -x;
}

}  // namespace

EigenPairs symmetricEigen(const Matrix& input) {
    const int32_t n = input.cols;
    Matrix a = input;
    Matrix v(n, n);
    for (int32_t i = 0; i < n; ++i) v(i, i) = 1.0;
    std::vector<double> d(static_cast<std::size_t>(n)), b(d.size()), z(d.size(), 0.0);
    for (int32_t i = 0; i < n; ++i) d[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)] = a(i, i);
    auto at = [](std::vector<double>& x, int32_t i) -> double& { return x[static_cast<std::size_t>(i)]; };
    auto rotate = [](double& g0, double& h0, double s, double tau) {
        const double g = g0, h = h0;
        g0 = g - s * (h + g * tau);
        h0 = h + s * (g - h * tau);
    };
    // 50 sweeps is far beyond the handful that convergence needs; the cap only bounds
    // the work on non-finite input.
    for (int sweep = 0; sweep < 50; ++sweep) {
        double off = 0;
        for (int32_t q = 1; q < n; ++q)
            for (int32_t p = 0; p < q; ++p) off += std::fabs(a(p, q));
        if (!(off > 0)) break;
        const double threshold = sweep < 3 ? 0.2 * off / (static_cast<double>(n) * n) : 0.0;
        for (int32_t p = 0; p < n - 1; ++p) {
            for (int32_t q = p + 1; q < n; ++q) {
                const double g = 100.0 * std::fabs(a(p, q));
                // Once an off-diagonal element is negligible beside both diagonal ones,
                // rotating would change nothing: drop it.
                if (sweep > 3 && std::fabs(at(d, p)) + g == std::fabs(at(d, p)) &&
                    std::fabs(at(d, q)) + g == std::fabs(at(d, q))) {
                    a(p, q) = 0.0;
                    continue;
                }
                if (!(std::fabs(a(p, q)) > threshold)) continue;
                double h = at(d, q) - at(d, p);
                double t;
                if (std::fabs(h) + g == std::fabs(h)) {
                    t = a(p, q) / h;
                } else {
                    const double theta = 0.5 * h / a(p, q);
                    t = 1.0 / (std::fabs(theta) + std::sqrt(1.0 + theta * theta));
                    if (theta < 0) t = -t;
                }
                const double c = 1.0 / std::sqrt(1.0 + t * t);
                const double s = t * c;
                const double tau = s / (1.0 + c);
                h = t * a(p, q);
                at(z, p) -= h;
                at(z, q) += h;
                at(d, p) -= h;
                at(d, q) += h;
                a(p, q) = 0.0;
                for (int32_t j = 0; j < p; ++j) rotate(a(j, p), a(j, q), s, tau);
                for (int32_t j = p + 1; j < q; ++j) rotate(a(p, j), a(j, q), s, tau);
                for (int32_t j = q + 1; j < n; ++j) rotate(a(p, j), a(q, j), s, tau);
                for (int32_t j = 0; j < n; ++j) rotate(v(j, p), v(j, q), s, tau);
            }
        }
        // The diagonal is refreshed from the accumulated corrections once per sweep,
        // which keeps rounding from building up across rotations.
        for (int32_t i = 0; i < n; ++i) {
            at(b, i) += at(z, i);
            at(d, i) = at(b, i);
            at(z, i) = 0.0;
        }
    }
    EigenPairs e{std::move(d), std::move(v)};
    for (double& x : e.values)
        if (std::fabs(x) < kZeroEigenvalue) x = 0.0;
    sortDecreasing(e);
    orientColumns(e.vectors);
    return e;
}

void orientColumns(Matrix& v) {
    for (int32_t k = 0; k < v.cols; ++k) {
        const auto col = v.column(k);
        double lead = static_cast<std::size_t>(k) < col.size() ? col[static_cast<std::size_t>(k)] : 0.0;
        for (std::size_t r = 0; lead == 0.0 && r < col.size(); ++r) lead = col[r];
        if (lead < 0) negateColumn(v, k);
    }
}

std::optional<EigenPairs> discriminantEigen(const Matrix& b, const Matrix& t, const Matrix& tInverse) {
    const int32_t p = b.cols;
    const Matrix a = core::multiply(b, tInverse);
    // Isolation test of the power-iteration solver, on the rows and columns still in
    // play: b = the row's largest element (0 when all are negative), s = row sum +
    // column sum; 2b = s exactly isolates the variable.
    std::vector<bool> isolated(static_cast<std::size_t>(p), false);
    std::vector<int32_t> isolatedOrder, rest;
    for (int32_t i = 0; i < p; ++i) {
        double largest = 0, s = 0;
        for (int32_t j = 0; j < p; ++j) {
            if (isolated[static_cast<std::size_t>(j)]) continue;
            largest = std::max(largest, a(i, j));
            s += a(i, j) + a(j, i);
        }
        if (2 * largest == s) {
            isolated[static_cast<std::size_t>(i)] = true;
            isolatedOrder.push_back(i);
        }
    }
    for (int32_t i = 0; i < p; ++i)
        if (!isolated[static_cast<std::size_t>(i)]) rest.push_back(i);

    EigenPairs out{std::vector<double>(static_cast<std::size_t>(p)), Matrix(p, p)};
    int32_t k = 0;
    for (int32_t i : isolatedOrder) {
        out.values[static_cast<std::size_t>(k)] = a(i, i);
        out.vectors(i, k) = 1.0;
        ++k;
    }
    const auto m = static_cast<int32_t>(rest.size());
    if (m == 0) return out;
    // Cholesky factor of T restricted to the remaining variables.
    Matrix l(m, m);
    for (int32_t j = 0; j < m; ++j) {
        double s = t(rest[static_cast<std::size_t>(j)], rest[static_cast<std::size_t>(j)]);
        for (int32_t c = 0; c < j; ++c) s -= l(j, c) * l(j, c);
        if (!(s > 0)) return std::nullopt;
        l(j, j) = std::sqrt(s);
        for (int32_t i = j + 1; i < m; ++i) {
            double x = t(rest[static_cast<std::size_t>(i)], rest[static_cast<std::size_t>(j)]);
            for (int32_t c = 0; c < j; ++c) x -= l(i, c) * l(j, c);
            l(i, j) = x / l(j, j);
        }
    }
    // X = L^-1 B by forward substitution, column by column; then M = L^-1 X^T.
    auto forward = [&](Matrix& x) {
        for (int32_t c = 0; c < x.cols; ++c)
            for (int32_t i = 0; i < m; ++i) {
                double s = x(i, c);
                for (int32_t r = 0; r < i; ++r) s -= l(i, r) * x(r, c);
                x(i, c) = s / l(i, i);
            }
    };
    Matrix x(m, m);
    for (int32_t c = 0; c < m; ++c)
        for (int32_t r = 0; r < m; ++r) x(r, c) = b(rest[static_cast<std::size_t>(r)], rest[static_cast<std::size_t>(c)]);
    forward(x);
    Matrix sym = core::transpose(x);
    forward(sym);
    for (int32_t c = 0; c < m; ++c)
        for (int32_t r = 0; r < c; ++r) sym(r, c) = sym(c, r) = 0.5 * (sym(r, c) + sym(c, r));
    const EigenPairs reduced = symmetricEigen(sym);
    for (int32_t e = 0; e < m; ++e, ++k) {
        out.values[static_cast<std::size_t>(k)] = reduced.values[static_cast<std::size_t>(e)];
        // y = L u, then scaled so that its largest component in modulus is +1 (the
        // first of equal moduli).
        std::vector<double> y(static_cast<std::size_t>(m), 0.0);
        for (int32_t i = 0; i < m; ++i)
            for (int32_t r = 0; r <= i; ++r) y[static_cast<std::size_t>(i)] += l(i, r) * reduced.vectors(r, e);
        double big = 0;
        for (double c : y)
            if (std::fabs(c) > std::fabs(big)) big = c;
        for (int32_t i = 0; i < m; ++i)
            out.vectors(rest[static_cast<std::size_t>(i)], k) = big != 0 ? y[static_cast<std::size_t>(i)] / big : 0.0;
    }
    return out;
}

}  // namespace datan
