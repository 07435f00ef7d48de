// Distribution functions the host evaluates itself: the statistics libraries return
// statistics, and the host turns them into probabilities and confidence bounds.
#pragma once

namespace host {

// Regularized incomplete beta function I_x(a, b).
double incompleteBeta(double a, double b, double x);

// Upper tail P(T > t) of Student's t with df degrees of freedom.
double studentUpperTail(double t, double df);

// The t with P(T > t) = p, for 0 < p < 1.
double studentQuantileUpper(double p, double df);

}  // namespace host
