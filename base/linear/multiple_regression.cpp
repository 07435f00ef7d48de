// Ordinary least squares on the centred columns, by the planar rotations of the
// least-squares kernel (AS 274); (X'X)^-1 of the uncentred design follows from
// C = Z'Z, Z the centred columns, by the partitioned inverse, and the intercept from
// the means. Only the intercept's row then depends on where the columns lie: X'X of
// values near 1e9 holds 1e18 beside their spread. The leverages come from C^-1 row by
// row, so that the hat matrix X (X'X)^-1 X', n x n, is never formed.
#include "multiple_regression.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "frame/walks.h"
#include "logistic/qr_kernel.h"
#include "simple_regression.h"

namespace base {
namespace {

using core::Matrix;

// The first k series when each holds at least the head's n >= minimum values.
std::optional<std::vector<const Sample*>> series(int32_t k, int32_t minimum) {
    auto& chain = state().samples;
    if (k < 1 || static_cast<std::size_t>(k) > chain.size()) return std::nullopt;
    // The test of k above guarantees at least one record, so the head can be read. Its n sets the
    // number of observations for the whole model.
    const int32_t n = chain.head().n;
    if (n < minimum) return std::nullopt;
    // Every record is a loaded series of at least the head's count.
    std::vector<const Sample*> out;
    for (std::size_t j = 0; j < static_cast<std::size_t>(k); ++j) {
        // Longer series are accepted, and the callers read only their first n entries.
        if (!chain.records[j].holdsSeries() || chain.records[j].n < n) return std::nullopt;
        out.push_back(&chain.records[j]);
    }
    return out;
}

// Called on success only: a refusal, or a singular fit in fitModel, leaves the cursor where it
// was.
void cursorToHead() { state().placeSampleCursor(SampleChainId::samples, 0); }

// The mean in two passes, the second adding the mean of the residuals of the first:
// the centred column then sums to 0 to the rounding of its own values.
double columnMean(std::span<const double> v) {
    double sum = 0;
    for (double x : v) sum += x;
    const double first = sum / static_cast<double>(v.size());
    double rest = 0;
    for (double x : v) rest += x - first;
    return first + rest / static_cast<double>(v.size());
}

}  // namespace

bool correlateSeries(int32_t k) {
    const auto s = series(k, 2);
    if (!s) return false;
    const int32_t n = state().samples.head().n;
    const auto cols = static_cast<std::size_t>(k);
    std::vector<double> scale(cols);
    for (std::size_t j = 0; j < cols; ++j) scale[j] = 1 / (*s)[j]->sd;
    // Z'Z of the centred series, each block of rows centred as it is summed.
    const Matrix g = core::crossProductOfRows(n, k, [&](int32_t start, int32_t count, double* block) {
        for (std::size_t j = 0; j < cols; ++j) {
            const double* in = (*s)[j]->entered.data() + start;
            const double mean = (*s)[j]->mean;
            for (int32_t i = 0; i < count; ++i) block[static_cast<std::size_t>(i) * cols + j] = in[i] - mean;
        }
    });
    Matrix r(k, k);
    for (int32_t i = 0; i < k; ++i)
        for (int32_t j = 0; j < k; ++j)
            r(i, j) = i == j ? 1.0
                             : scale[static_cast<std::size_t>(i)] * g(i, j) * scale[static_cast<std::size_t>(j)] / (n - 1);
    // R^2 = r_yx' R_xx^-1 r_xy, R_xx the correlations of the explanatory series.
    Matrix rxx(k - 1, k - 1);
    Matrix rxy(k - 1, 1);
    for (int32_t i = 1; i < k; ++i) {
        rxy(i - 1, 0) = r(i, 0);
        for (int32_t j = 1; j < k; ++j) rxx(i - 1, j - 1) = r(i, j);
    }
    const Matrix inverse = core::invert(rxx);
    double rSquared = ZTK_SINGULAR_MATRIX;
    if (!inverse.empty() || k == 1) {
        const Matrix q = core::multiply(core::multiply(core::transpose(rxy), inverse), rxy);
        rSquared = q.empty() ? 0.0 : q(0, 0);
    }
    MultipleRegression& m = state().multiple;
    m.CorrMatrix = std::move(r);
    m.RSquared = rSquared;
    cursorToHead();
    return true;
}

std::optional<int32_t> fitModel(int32_t k, int32_t simple) {
    BaseState& st = state();
    MultipleRegression& m = st.multiple;
    if (simple != 0) {
        const RegressionResults& f = st.regression;
        std::vector<double> coefficients = {f.b, f.a};
        std::vector<double> variances = {f.varB, f.varA};
        std::vector<double> t = {f.b / std::sqrt(f.varB), f.a / std::sqrt(f.varA)};
        m.Coefficients = std::move(coefficients);
        m.CoefVariances = std::move(variances);
        m.CoefT = std::move(t);
        m.ResidualVariance = 0;
        cursorToHead();
        return 0;
    }
    const auto s = series(k, 1);
    if (!s) return std::nullopt;
    const int32_t n = st.samples.head().n;
    if (n <= k || k - 1 > kKernelMaxVariables) return std::nullopt;
    const auto rows = static_cast<std::size_t>(n);
    const auto cols = static_cast<std::size_t>(k);
    const std::size_t p = cols - 1;  // explanatory columns
    // The explanatory columns (the constant's column of 1 is implied) and y.
    Matrix x(n, k - 1);
    Matrix y(n, 1);
    for (std::size_t i = 0; i < rows; ++i) y.column(0)[i] = (*s)[0]->entered[i];
    // The largest |value| of each explanatory column, gathered as it is copied.
    std::vector<double> magnitude(p, 0.0);
    for (int32_t j = 1; j < k; ++j) {
        const double* in = (*s)[static_cast<std::size_t>(j)]->entered.data();
        double* out = x.column(j - 1).data();
        double largest = 0.0;
        for (std::size_t i = 0; i < rows; ++i) {
            out[i] = in[i];
            largest = std::max(largest, std::fabs(in[i]));
        }
        magnitude[static_cast<std::size_t>(j - 1)] = largest;
    }
    // means[0] of y, means[j] of X_j.
    std::vector<double> means(cols);
    means[0] = columnMean(y.column(0));
    for (int32_t j = 1; j < k; ++j) means[static_cast<std::size_t>(j)] = columnMean(x.column(j - 1));

    // The centred rows rotated into R, a block at a time; a column whose pivot is no
    // larger than the kernel's tolerance, or than the rounding of its own values, is a
    // combination of the columns before it: X'X is singular.
    std::vector<double> slopes(p);
    std::vector<double> packed(p * (p + 1) / 2), sterr(p);
    // The residual sum of squares: of y about its mean without explanatory series, else
    // the one the rotations accumulate.
    double residualSum = 0;
    if (p == 0)
        for (double v : y.column(0)) residualSum += (v - means[0]) * (v - means[0]);
    if (p > 0) {
        QrKernel q;
        startup(q, static_cast<int32_t>(p), false);
        constexpr std::size_t kBlock = 256;
        std::vector<double> block(kBlock * p), yBlock(kBlock), ones(kBlock, 1.0);
        for (std::size_t start = 0; start < rows; start += kBlock) {
            const std::size_t count = std::min(kBlock, rows - start);
            for (std::size_t j = 0; j < p; ++j) {
                const double* column = x.column(static_cast<int32_t>(j)).data() + start;
                for (std::size_t r = 0; r < count; ++r) block[r * p + j] = column[r] - means[j + 1];
            }
            for (std::size_t r = 0; r < count; ++r) yBlock[r] = y.column(0)[start + r] - means[0];
            includRows(q, count, ones.data(), block.data(), yBlock.data());
        }
        tolset(q);
        const double rounding = 16 * std::numeric_limits<double>::epsilon() * std::sqrt(static_cast<double>(n));
        for (std::size_t j = 0; j < p; ++j) {
            const double pivot = std::sqrt(q.d[j]);
            if (!(pivot > q.tol[j]) || !(pivot > rounding * magnitude[j])) return ZTK_SINGULAR_MATRIX;
        }
        regcf(q, slopes.data(), static_cast<int32_t>(p));
        residualSum = q.sserr;
        covariance(q, static_cast<int32_t>(p), 1.0, packed.data(), sterr.data());
    }
    // (X'X)^-1 = [[1/n + m'C^-1 m, -(C^-1 m)'], [-C^-1 m, C^-1]], m the means of the X_j
    // and C^-1 = (Z'Z)^-1 from its upper triangle by rows.
    Matrix inverse(k, k);
    for (int32_t r = 1, at = 0; r < k; ++r)
        for (int32_t c = r; c < k; ++c, ++at) inverse(r, c) = inverse(c, r) = packed[static_cast<std::size_t>(at)];
    double corner = 1.0 / n;
    for (int32_t r = 1; r < k; ++r) {
        double cm = 0;
        for (int32_t c = 1; c < k; ++c) cm += inverse(r, c) * means[static_cast<std::size_t>(c)];
        inverse(0, r) = inverse(r, 0) = -cm;
        corner += means[static_cast<std::size_t>(r)] * cm;
    }
    inverse(0, 0) = corner;

    std::vector<double> coefficients(cols);
    double intercept = means[0];
    for (std::size_t j = 0; j < p; ++j) {
        coefficients[j + 1] = slopes[j];
        intercept -= slopes[j] * means[j + 1];
    }
    coefficients[0] = intercept;
    const double s2 = residualSum / (n - k);
    std::vector<double> variances(cols), t(cols);
    for (int32_t j = 0; j < k; ++j) {
        const auto u = static_cast<std::size_t>(j);
        variances[u] = s2 * inverse(j, j);
        t[u] = coefficients[u] / std::sqrt(variances[u]);
    }
    Matrix kept = inverse;  // the last allocation: from here on nothing can fail
    m.design = std::move(x);
    m.Coefficients = std::move(coefficients);
    m.CoefVariances = std::move(variances);
    m.CoefT = std::move(t);
    m.ResidualVariance = s2;
    m.means = std::move(means);
    m.inverse = std::move(kept);
    st.matrices.VarCovMatrix = std::move(inverse);
    st.matrices.SpherMatrix = std::move(y);
    cursorToHead();
    return 0;
}

// Combines the R squared of the last correlateSeries with the coefficient count of the last
// fitModel, so both must have run on the same series. With n = 25, three coefficients, j = 1 and R
// squared 0.5, q is 2 and F = 22 * 0.5 / (0.5 * 2) = 11.
std::optional<double> nestedF(int32_t j) {
    const MultipleRegression& m = state().multiple;
    // The 64-bit difference cannot overflow for a large negative j.
    const int64_t q = static_cast<int64_t>(m.Coefficients.size()) - j;
    if (m.Coefficients.empty() || q <= 0) return std::nullopt;
    const double n = state().samples.head().n;
    const double r2 = m.RSquared;
    cursorToHead();
    return (n - static_cast<double>(q) - 1) * r2 / ((1 - r2) * static_cast<double>(q));
}

std::optional<double> adjustedRSquared(int32_t j) {
    const MultipleRegression& m = state().multiple;
    const auto k = static_cast<double>(m.Coefficients.size());
    const double n = state().samples.head().n;
    if (m.Coefficients.empty() || n <= k) return std::nullopt;
    cursorToHead();
    // With j = 1 this equals 1 - (1 - R squared)(n - 1) / (n - k). For n = 21, k = 3 and R squared
    // 0.5 it gives (10 - 2) / 18 = 0.44; R squared 0.05 gives (1 - 2) / 18, which is returned as
    // 0.
    const double adjusted = ((n - 1) * m.RSquared - (k - j)) / (n - k);
    return adjusted < 0 ? 0.0 : adjusted;
}

bool diagnoseModel(const ModelDiagnostics& out) {
    const BaseState& st = state();
    const MultipleRegression& m = st.multiple;
    const Matrix& x = m.design;
    const Matrix& c = st.matrices.VarCovMatrix;
    const Matrix& y = st.matrices.SpherMatrix;
    if (out.fitted == nullptr || out.residuals == nullptr || out.studentized == nullptr || out.leverages == nullptr ||
        x.rows == 0 || c.rows != x.cols + 1 || c.cols != x.cols + 1 || y.rows != x.rows || y.cols != 1 ||
        m.Coefficients.size() != static_cast<std::size_t>(x.cols) + 1 || x.rows != st.samples.head().n)
        return false;  // (a fit of another Y than the one loaded now: the host's arrays hold that Y's n)
    const auto k = static_cast<std::size_t>(x.cols) + 1;
    const double s = std::sqrt(m.ResidualVariance);
    auto write = [&](int32_t i, double fit, double h) {
        const auto u = static_cast<std::size_t>(i);
        const double e = y.column(0)[u] - fit;
        out.fitted[u] = fit;
        out.residuals[u] = e;
        out.leverages[u] = h;
        out.studentized[u] = e / (s * std::sqrt(1 - h));
    };
    if (c == m.inverse && m.means.size() == k) {
        // The fit's own (X'X)^-1: h_i = 1/n + z_i' C^-1 z_i and the fit ybar + b'z_i on the
        // centred row z_i, C^-1 the lower right block of the slot.
        // Rows a block at a time, column by column: each row's sums run over the same
        // terms in the same order as row after row.
        const std::size_t p = k - 1;
        const double* slopes = m.Coefficients.data() + 1;
        const double share = 1.0 / x.rows;
        constexpr std::size_t kBlock = 256;
        std::vector<double> z(p * kBlock), v(p * kBlock), h(kBlock), fit(kBlock);
        const auto rows = static_cast<std::size_t>(x.rows);
        const double* yv = y.column(0).data();
        for (std::size_t start = 0; start < rows; start += kBlock) {
            const std::size_t count = std::min(kBlock, rows - start);
            for (std::size_t j = 0; j < p; ++j) {
                const double* in = x.column(static_cast<int32_t>(j)).data() + start;
                const double mean = m.means[j + 1];
                double* __restrict zj = z.data() + j * kBlock;
                for (std::size_t i = 0; i < count; ++i) zj[i] = in[i] - mean;
            }
            // v = C^-1 z, column by column of C^-1; h = z'v; the fit b'z.
            std::fill(v.begin(), v.end(), 0.0);
            for (std::size_t j = 0; j < p; ++j) {
                const double* column = c.column(static_cast<int32_t>(j + 1)).data() + 1;
                const double* __restrict zj = z.data() + j * kBlock;
                for (std::size_t r = 0; r < p; ++r) {
                    const double cr = column[r];
                    double* __restrict vr = v.data() + r * kBlock;
                    for (std::size_t i = 0; i < count; ++i) vr[i] += cr * zj[i];
                }
            }
            std::fill(h.begin(), h.end(), 0.0);
            std::fill(fit.begin(), fit.end(), 0.0);
            for (std::size_t j = 0; j < p; ++j) {
                const double* __restrict zj = z.data() + j * kBlock;
                const double* __restrict vj = v.data() + j * kBlock;
                const double b = slopes[j];
                for (std::size_t i = 0; i < count; ++i) {
                    h[i] += zj[i] * vj[i];
                    fit[i] += b * zj[i];
                }
            }
            double* fitted = out.fitted + start;
            double* residuals = out.residuals + start;
            double* leverages = out.leverages + start;
            double* studentized = out.studentized + start;
            const double yMean = m.means[0];
            for (std::size_t i = 0; i < count; ++i) {
                const double f = yMean + fit[i], hi = share + h[i];
                const double e = yv[start + i] - f;
                fitted[i] = f;
                residuals[i] = e;
                leverages[i] = hi;
                studentized[i] = e / (s * std::sqrt(1 - hi));
            }
        }
    } else {
        // Another computation's matrix in the slot: H = X V X' with it, as it stands.
        std::vector<double> v(k), row(k, 1.0);
        core::forEachRow(x, [&](int32_t i, const double* explanatory) {
            std::copy(explanatory, explanatory + (k - 1), row.begin() + 1);
            double fit = 0;
            for (std::size_t j = 0; j < k; ++j) fit += m.Coefficients[j] * row[j];
            std::fill(v.begin(), v.end(), 0.0);
            // v = V x_i, column by column of V.
            for (std::size_t j = 0; j < k; ++j) {
                const double w = row[j];
                const double* column = c.column(static_cast<int32_t>(j)).data();
                for (std::size_t r = 0; r < k; ++r) v[r] += column[r] * w;
            }
            double h = 0;
            for (std::size_t j = 0; j < k; ++j) h += row[j] * v[j];
            write(i, fit, h);
        });
    }
    state().placeSampleCursor(SampleChainId::samples, 0);
    return true;
}

std::optional<int32_t> tableCount(int32_t which) {
    // Any value but 2 selects record 1; the head is never read.
    const int32_t index = which == 2 ? 2 : 1;
    const Sample* s = sampleAt(index);
    if (s == nullptr || !s->holdsSeries()) return std::nullopt;
    double sum = 0;
    for (double value : s->entered) {
        // Fractions are dropped after each addition, not once at the end: 1.6 and 1.6 give 1, then
        // trunc(2.6) = 2, where the plain sum 3.2 would give 3.
        sum = std::trunc(sum + value);
        // Written as a negation so that NaN is refused along with sums too large for the cast to
        // int32_t.
        if (!(std::fabs(sum) < 2147483648.0)) return std::nullopt;
    }
    // The cursor moves only now that the count is accepted.
    walkTo(index);
    return static_cast<int32_t>(sum);
}

}  // namespace base
