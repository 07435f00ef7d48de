// Log-probabilities of the binomial and hypergeometric distributions by Loader's
// saddle-point expansion (C. Loader, "Fast and accurate computation of binomial
// probabilities", 2000). No factorial of a total is ever formed, so the result keeps
// a relative precision of a few units in 1e-14 of the probability for any counts that
// a 32-bit integer holds.
#pragma once

#include <cstdint>

namespace base {

// log P(X = x) for X binomial with n trials and success probability p; q = 1 - p is
// passed separately so that a p near 1 keeps its precision. 0 <= x <= n.
double logBinomialProbability(double x, double n, double p, double q);

// log P(X = x) where X counts the marked items among `drawn` items taken without
// replacement from `total` items of which `marked` are marked; -infinity outside the
// support. 0 <= marked, drawn <= total.
double logHypergeometricProbability(int64_t x, int64_t marked, int64_t drawn, int64_t total);

}  // namespace base
