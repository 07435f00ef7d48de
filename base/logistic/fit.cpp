// Logistic regression by Newton-Raphson written as iteratively reweighted least
// squares: each iteration rotates the rows c_i (1, x_i) with weight w_i and response
// o_i - p_i into a fresh factorisation, whose coefficients are the Newton step. The
// first iteration starts from p = 1/2 with c = 1/4 and w = 1, and its new weights are
// square-rooted; from the third on a step must not raise the deviance by more than
// 0.01 %, or it is halved.
#include "fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "distributions.h"
#include "hosmer_lemeshow.h"

namespace base {
namespace {

constexpr double kColumnEpsilon = 2.220446049250313e-16;
constexpr double kAcceptRatio = 1.0001;
constexpr double kConverged = 0.0001;

std::size_t at(int32_t i) { return static_cast<std::size_t>(i); }

// e^eta / (1 + e^eta), written so that neither exponential overflows.
double logistic(double eta) {
    const double e = std::exp(-std::fabs(eta));
    return eta >= 0 ? 1 / (1 + e) : e / (1 + e);
}

double linearPredictor(const double* row, int32_t k, const double* beta) {
    double eta = beta[0];
    for (int32_t j = 0; j < k; ++j) eta += beta[j + 1] * row[j];
    return eta;
}

// The deviance component of a row with s successes out of t at the fitted p; the
// counts are doubled in double, since twice a count near INT32_MAX is no int32.
double devianceTerm(int32_t s, int32_t t, double o, double p) {
    double d = 0;
    if (s > 0) d += 2.0 * s * std::log(o / p);
    if (s < t) d += 2.0 * (t - s) * std::log((1 - o) / (1 - p));
    return d;
}

bool acceptable(const LogisticProblem& pr) {
    if (pr.nGroups < 2 || pr.ndf < 0 || pr.k < 0 || pr.k > kKernelMaxVariables) return false;
    const std::size_t n = at(pr.nGroups), k = at(pr.k);
    if (pr.successes.size() < n || pr.trials.size() < n || pr.design.size() < n * k) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (pr.trials[i] < 0 || pr.successes[i] < 0 || pr.successes[i] > pr.trials[i]) return false;
    for (std::size_t j = 0; j < k; ++j) {
        double lo = pr.design[j], hi = lo;
        for (std::size_t i = 0; i < n; ++i) {
            const double v = pr.design[i * k + j];
            if (!std::isfinite(v)) return false;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        if (hi - lo < kColumnEpsilon * (std::fabs(lo) + std::fabs(hi))) return false;
    }
    return true;
}

// The state of one set of coefficients: fitted probabilities, next weights, deviance
// components and their sum.
struct Trial {
    std::vector<double> beta, p, w, d;
    double deviance = 0;
};

void evaluate(const LogisticProblem& pr, const std::vector<double>& o, bool squareRootWeights, Trial& t) {
    const std::size_t k = at(pr.k);
    double total = 0;
    for (std::size_t i = 0; i < at(pr.nGroups); ++i) {
        const double p = logistic(linearPredictor(pr.design.data() + i * k, pr.k, t.beta.data()));
        const double v = p * (1 - p);
        double w = v > 0 ? pr.trials[i] / v : 0.0;
        if (squareRootWeights) w = std::sqrt(w);
        t.p[i] = p;
        t.w[i] = w;
        t.d[i] = devianceTerm(pr.successes[i], pr.trials[i], o[i], p);
        total += t.d[i];
    }
    t.deviance = total;
}

double oddsBound(double exponent) { return exponent < 710 ? std::exp(exponent) : ZTK_ODDS_RATIO_BOUND; }

}  // namespace

void moveResults(LogisticFit& from, LogisticFit& to) {
    static_cast<FitResults&>(to) = std::move(static_cast<FitResults&>(from));
}

double nullLogLikelihood(int64_t n1, int64_t n0) {
    const auto xlogx = [](double c) { return c > 0 ? c * std::log(c) : 0.0; };
    return xlogx(static_cast<double>(n1)) + xlogx(static_cast<double>(n0)) - xlogx(static_cast<double>(n1 + n0));
}

double logLikelihoodAt(std::span<const double> fitted, std::span<const int32_t> response,
                       std::span<const int32_t> trials) {
    double sum = 0;
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        const double p = fitted[i];
        const int64_t y = response[i];
        const int64_t rest = (trials.empty() ? 1 : int64_t{trials[i]}) - y;
        // Integer powers: a zero exponent is a factor of 1, whatever p.
        double term = 0;
        if (y != 0) term += static_cast<double>(y) * std::log(p);
        if (rest != 0) term += static_cast<double>(rest) * std::log(1 - p);
        if (term == -std::numeric_limits<double>::infinity()) return std::log(1e-300);
        sum += term;
    }
    return sum;
}

double logLikelihood(std::span<const double> design, int32_t n, int32_t k, std::span<const double> beta,
                     std::span<const int32_t> response, std::span<const int32_t> trials) {
    std::vector<double> fitted(at(n));
    for (std::size_t i = 0; i < at(n); ++i) fitted[i] = logistic(linearPredictor(design.data() + i * at(k), k, beta.data()));
    return logLikelihoodAt(fitted, response, trials);
}

bool fitLogistic(const LogisticProblem& pr, LogisticFit& fit, QrKernel& kernel) {
    if (!acceptable(pr)) return false;
    const std::size_t n = at(pr.nGroups), k = at(pr.k), cols = k + 1;
    const int32_t ncol = pr.k + 1;
    std::vector<double> o(n);
    for (std::size_t i = 0; i < n; ++i) o[i] = pr.trials[i] > 0 ? static_cast<double>(pr.successes[i]) / pr.trials[i] : 0.0;

    Trial current{std::vector<double>(cols, 0.0), std::vector<double>(n, 0.5), std::vector<double>(n, 1.0),
                  std::vector<double>(n, 0.0), 0.0};
    for (std::size_t i = 0; i < n; ++i)
        if (pr.trials[i] == 0) current.w[i] = 0;
    Trial next = current;
    // c_i and w_i of the rows of the last factorisation, for the leverages.
    std::vector<double> rowC(n), rowW(n);
    std::vector<double> delta(cols), row(cols);
    // Rows go to the kernel a chunk at a time.
    constexpr std::size_t kChunk = 256;
    std::vector<double> chunk(kChunk * cols), response(kChunk);
    std::vector<uint8_t> lindep(cols);
    QrKernel q;
    double oldDeviance = 0;
    int32_t iterations = 0;
    for (int32_t it = 1; it <= kMaxIterations; ++it) {
        startup(q, pr.k, true);
        for (std::size_t first = 0; first < n; first += kChunk) {
            const std::size_t m = std::min(kChunk, n - first);
            for (std::size_t r = 0; r < m; ++r) {
                const std::size_t i = first + r;
                const double c = it == 1 ? 0.25 : current.p[i] * (1 - current.p[i]);
                const double* x = pr.design.data() + i * k;
                double* z = chunk.data() + r * cols;
                z[0] = c;
                for (std::size_t j = 0; j < k; ++j) z[j + 1] = c * x[j];
                rowC[i] = c;
                rowW[i] = current.w[i];
                response[r] = o[i] - current.p[i];
            }
            includRows(q, m, current.w.data() + first, chunk.data(), response.data());
        }
        sing(q, lindep.data());
        regcf(q, delta.data(), ncol);
        bool accepted = false;
        for (int32_t halving = 0; halving <= kMaxHalvings; ++halving) {
            for (std::size_t j = 0; j < cols; ++j) next.beta[j] = current.beta[j] + delta[j];
            evaluate(pr, o, it == 1, next);
            // A NaN or infinite deviance fails every comparison: it is never accepted.
            accepted = std::isfinite(next.deviance) && (it <= 2 || next.deviance <= kAcceptRatio * oldDeviance);
            if (accepted) break;
            for (double& v : delta) v /= 2;
        }
        if (!accepted) break;
        std::swap(current, next);
        iterations = it;
        const bool converged = it >= 3 && oldDeviance - current.deviance < kConverged;
        oldDeviance = current.deviance;
        if (converged) break;
    }
    if (iterations == 0) evaluate(pr, o, false, current);

    LogisticFit r;
    r.beta = current.beta;
    r.seBeta.assign(cols, 0.0);
    std::vector<double> covmat(cols * (cols + 1) / 2);
    const double var = residualVariance(q, ncol);
    // Below 2 the residual variance is taken as rounding of the binomial's 1: the
    // matrix is (R'DR)^-1 itself; from 2 on it keeps the factor var.
    covariance(q, ncol, var < 2 ? 1.0 : var, covmat.data(), r.seBeta.data());
    r.wald.resize(cols);
    r.oddsRatio.resize(cols);
    r.orUpper.resize(cols);
    r.orLower.resize(cols);
    for (std::size_t j = 0; j < cols; ++j) {
        const double b = r.beta[j], se = r.seBeta[j];
        r.wald[j] = se == 0 ? 0.0 : b / se;
        r.oddsRatio[j] = std::exp(b);
        r.orUpper[j] = oddsBound(b + kZ95 * se);
        r.orLower[j] = oddsBound(b - kZ95 * se);
    }

    r.fitted = current.p;
    r.pearsonSq.resize(n);
    r.stdRes.resize(n);
    r.leverage.resize(n);
    r.deltaChi2.resize(n);
    r.deltaDev.resize(n);
    r.deltaBeta.resize(n);
    double chi2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double p = current.p[i], t = pr.trials[i], s = pr.successes[i];
        const double e = t * p;
        const double spread = e * (1 - p);
        r.pearsonSq[i] = spread > 0 ? (s - e) * (s - e) / spread : 0.0;
        chi2 += r.pearsonSq[i];
        // The leverage of the weighted fit: w_i c_i^2 x_i'(X'WX)^-1 x_i, the row's own
        // weight times its kernel diagonal element.
        const double* x = pr.design.data() + i * k;
        row[0] = rowC[i];
        for (std::size_t j = 0; j < k; ++j) row[j + 1] = rowC[i] * x[j];
        const double h = rowW[i] == 0 ? 0.0 : rowW[i] * hdiag(q, row.data(), ncol);
        r.leverage[i] = h;
        const double v = spread * (1 - h);
        const double z = v > 0 ? (s - e) / std::sqrt(v) : 0.0;
        r.stdRes[i] = z;
        r.deltaChi2[i] = z * z;
        const bool full = 1 - h == 0;
        r.deltaDev[i] = full ? 0.0 : current.d[i] / (1 - h);
        r.deltaBeta[i] = full ? 0.0 : z * z * h / (1 - h);
    }
    r.chi2 = chi2;
    r.deviance = current.deviance;
    r.ndf = pr.ndf;
    r.chi2P = chiSquareUpper(pr.ndf, chi2);
    r.devianceP = chiSquareUpper(pr.ndf, r.deviance);

    // The fitted probabilities are those of beta, computed as retLogL computes them.
    r.logLik = logLikelihoodAt(current.p, pr.successes.first(n), pr.trials.first(n));
    int64_t n1 = 0, total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        n1 += pr.successes[i];
        total += pr.trials[i];
    }
    r.lrStat = -2 * (nullLogLikelihood(n1, total - n1) - r.logLik);
    r.lrP = chiSquareUpper(pr.k, r.lrStat);

    if (pr.groupedTest) {
        const HosmerLemeshow hl = hosmerLemeshow(current.p, pr.successes.first(n));
        r.hlStat = hl.statistic;
        r.hlP = hl.pValue;
    }
    r.iterations = iterations;

    moveResults(r, fit);
    kernel = std::move(q);
    return true;
}

}  // namespace base
