// Ordinary least squares through the normal equations, with the Gauss-Jordan inverse
// of X'X from the matrix kit. The leverages come from (X'X)^-1 row by row, so that the
// hat matrix X (X'X)^-1 X', n x n, is never formed.
#include "multiple_regression.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/walks.h"
#include "simple_regression.h"

namespace base {
namespace {

using core::Matrix;

// The first k series when each holds at least the head's n >= minimum values.
std::optional<std::vector<const Sample*>> series(int32_t k, int32_t minimum) {
    auto& chain = state().samples;
    if (k < 1 || static_cast<std::size_t>(k) > chain.size()) return std::nullopt;
    const int32_t n = chain.head().n;
    if (n < minimum) return std::nullopt;
    // Every record is a loaded series of at least the head's count.
    std::vector<const Sample*> out;
    for (std::size_t j = 0; j < static_cast<std::size_t>(k); ++j) {
        if (!chain.records[j].holdsSeries() || chain.records[j].n < n) return std::nullopt;
        out.push_back(&chain.records[j]);
    }
    return out;
}

void cursorToHead() { state().placeSampleCursor(SampleChainId::samples, 0); }

}  // namespace

bool correlateSeries(int32_t k) {
    const auto s = series(k, 2);
    if (!s) return false;
    const int32_t n = state().samples.head().n;
    const auto rows = static_cast<std::size_t>(n);
    Matrix d(n, k);
    std::vector<double> scale(static_cast<std::size_t>(k));
    for (int32_t j = 0; j < k; ++j) {
        const Sample& x = *(*s)[static_cast<std::size_t>(j)];
        for (std::size_t i = 0; i < rows; ++i) d.column(j)[i] = x.entered[i] - x.mean;
        scale[static_cast<std::size_t>(j)] = 1 / x.sd;
    }
    const Matrix g = core::crossProduct(d);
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
    if (n <= k) return std::nullopt;
    const auto rows = static_cast<std::size_t>(n);
    const auto cols = static_cast<std::size_t>(k);
    Matrix x(n, k);
    Matrix y(n, 1);
    for (std::size_t i = 0; i < rows; ++i) {
        x.column(0)[i] = 1.0;
        y.column(0)[i] = (*s)[0]->entered[i];
    }
    for (int32_t j = 1; j < k; ++j)
        for (std::size_t i = 0; i < rows; ++i) x.column(j)[i] = (*s)[static_cast<std::size_t>(j)]->entered[i];
    Matrix inverse = core::invert(core::crossProduct(x));
    if (inverse.empty()) return ZTK_SINGULAR_MATRIX;
    // X'y, each entry summed over the observations in order.
    Matrix xty(k, 1);
    for (int32_t j = 0; j < k; ++j) {
        double sum = 0;
        const auto col = x.column(j);
        for (std::size_t i = 0; i < rows; ++i) sum += col[i] * y.column(0)[i];
        xty(j, 0) = sum;
    }
    const Matrix b = core::multiply(inverse, xty);
    double ss = 0;
    core::forEachRow(x, [&](int32_t i, const double* row) {
        double fit = 0;
        for (std::size_t j = 0; j < cols; ++j) fit += b(static_cast<int32_t>(j), 0) * row[j];
        const double e = y.column(0)[static_cast<std::size_t>(i)] - fit;
        ss += e * e;
    });
    const double s2 = ss / (n - k);
    std::vector<double> coefficients(cols), variances(cols), t(cols);
    for (int32_t j = 0; j < k; ++j) {
        const auto u = static_cast<std::size_t>(j);
        coefficients[u] = b(j, 0);
        variances[u] = s2 * inverse(j, j);
        t[u] = coefficients[u] / std::sqrt(variances[u]);
    }
    m.design = std::move(x);
    m.Coefficients = std::move(coefficients);
    m.CoefVariances = std::move(variances);
    m.CoefT = std::move(t);
    m.ResidualVariance = s2;
    st.matrices.VarCovMatrix = std::move(inverse);
    st.matrices.SpherMatrix = std::move(y);
    cursorToHead();
    return 0;
}

std::optional<double> nestedF(int32_t j) {
    const MultipleRegression& m = state().multiple;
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
        x.empty() || c.rows != x.cols || c.cols != x.cols || y.rows != x.rows || y.cols != 1 ||
        m.Coefficients.size() != static_cast<std::size_t>(x.cols) || x.rows != st.samples.head().n)
        return false;  // (a fit of another Y than the one loaded now: the host's arrays hold that Y's n)
    const auto k = static_cast<std::size_t>(x.cols);
    std::vector<double> v(k);
    const double s = std::sqrt(m.ResidualVariance);
    core::forEachRow(x, [&](int32_t i, const double* row) {
        double fit = 0;
        for (std::size_t j = 0; j < k; ++j) fit += m.Coefficients[j] * row[j];
        std::fill(v.begin(), v.end(), 0.0);
        // v = (X'X)^-1 x_i, column by column of the inverse.
        for (std::size_t j = 0; j < k; ++j) {
            const double w = row[j];
            const double* column = c.column(static_cast<int32_t>(j)).data();
            for (std::size_t r = 0; r < k; ++r) v[r] += column[r] * w;
        }
        double h = 0;
        for (std::size_t j = 0; j < k; ++j) h += row[j] * v[j];
        const auto u = static_cast<std::size_t>(i);
        const double e = y.column(0)[u] - fit;
        out.fitted[u] = fit;
        out.residuals[u] = e;
        out.leverages[u] = h;
        out.studentized[u] = e / (s * std::sqrt(1 - h));
    });
    state().placeSampleCursor(SampleChainId::samples, 0);
    return true;
}

std::optional<int32_t> tableCount(int32_t which) {
    const int32_t index = which == 2 ? 2 : 1;
    const Sample* s = sampleAt(index);
    if (s == nullptr || !s->holdsSeries()) return std::nullopt;
    double sum = 0;
    for (double value : s->entered) {
        sum = std::trunc(sum + value);
        if (!(std::fabs(sum) < 2147483648.0)) return std::nullopt;
    }
    walkTo(index);
    return static_cast<int32_t>(sum);
}

}  // namespace base
