// The logistic regression fit: Newton-Raphson iterations written as iteratively
// reweighted least squares on the planar-rotation kernel, then the standard errors,
// the tests of the model and the per-observation diagnostics.
#pragma once

#include <cstdint>
#include <span>

#include "ZTKBase.h"
#include "logistic_fit.h"
#include "qr_kernel.h"

namespace base {

inline constexpr int32_t kMaxIterations = 24;
// Halvings of a rejected step before the fit keeps its previous coefficients: by then
// the step is 2^-50 of the Newton step, below the rounding of any coefficient.
inline constexpr int32_t kMaxHalvings = 50;
// z for 95 % bounds.
inline constexpr double kZ95 = 1.95996398454005;

// One logistic model: nGroups rows of k explanatory values (design, row by row), with
// successes out of trials per row and ndf degrees of freedom for the chi-square and
// deviance tests.
struct LogisticProblem {
    std::span<const double> design;
    int32_t nGroups = 0;
    int32_t k = 0;
    std::span<const int32_t> successes;
    std::span<const int32_t> trials;
    int32_t ndf = 0;
    // The stepwise screening reads only the log-likelihood of its trial models, and
    // spares them the Hosmer-Lemeshow grouping (whose exchange sort is quadratic).
    bool groupedTest = true;
};

// Fits the model and stores every result into fit (its result members only: the
// design, response, trials and step history are left alone) and the last
// decomposition into kernel. Refused, changing nothing, when nGroups < 2, ndf < 0, a
// count is negative or successes exceed trials, a design value is not finite, or a
// column is constant (range below 2^-52 (|min| + |max|); a column of zeros passes and
// gets the coefficient 0). Throws std::bad_alloc.
//
// Guarded divisions: a weight t / (p(1 - p)) with p exactly 0 or 1 is 0 (such a row
// holds no information on the coefficients); a Wald statistic with a zero standard
// error is 0; a Pearson residual with t p (1 - p) = 0 is 0; the covariance is
// (R'DR)^-1 unscaled whenever var < 2, var = 0 included. A row with 0 trials carries
// weight 0 from the first iteration on.
bool fitLogistic(const LogisticProblem& problem, LogisticFit& fit, QrKernel& kernel);

// Moves the result members of one fit into another (nothing else), without throwing.
void moveResults(LogisticFit& from, LogisticFit& to);

// The log-likelihood of the constant-only model of n1 successes and n0 failures:
// n1 ln n1 + n0 ln n0 - n ln n, a term being 0 when its count is 0.
double nullLogLikelihood(int64_t n1, int64_t n0);

// ln of the likelihood prod p_i^y_i (1 - p_i)^(t_i - y_i) of beta (k + 1 values) for
// the design (n rows of k), with t_i = 1 when trials is empty. ln(1e-300) when some
// factor is 0.
double logLikelihood(std::span<const double> design, int32_t n, int32_t k, std::span<const double> beta,
                     std::span<const int32_t> response, std::span<const int32_t> trials);
// The same from the fitted probabilities of the observations.
double logLikelihoodAt(std::span<const double> fitted, std::span<const int32_t> response,
                       std::span<const int32_t> trials);

}  // namespace base
