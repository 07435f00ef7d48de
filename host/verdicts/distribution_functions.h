// Distribution functions the host evaluates itself: the statistics libraries return
// statistics, and the host turns them into probabilities and critical values. Each
// function is a thin wrapper over Boost.Math. Tails are the complements, never 1 - cdf,
// so that a small p keeps its relative precision; an argument outside a function's
// domain (a NaN, a degree of freedom <= 0, p outside (0, 1)) gives NaN, never an
// exception.
#pragma once

namespace host {

// Standard normal distribution function.
double normalCdf(double z);
// Upper tail P(Z > z) of the standard normal.
double normalUpperTail(double z);

// The z with P(Z > z) = p, for 0 < p < 1.
double normalQuantileUpper(double p);

// Upper tail P(T > t) of Student's t with df degrees of freedom.
double studentUpperTail(double t, double df);
// The t with P(T > t) = p, for 0 < p < 1.
double studentQuantileUpper(double p, double df);

// Upper tail P(X > x) of a chi-square with df degrees of freedom (1 for x <= 0).
double chiSquareUpperTail(double x, double df);

// The x with P(X > x) = p of a chi-square with df degrees of freedom, for 0 < p < 1.
double chiSquareQuantileUpper(double p, double df);

// Upper tail P(F > f) of Fisher's F with (df1, df2) degrees of freedom (1 for f <= 0).
double fisherUpperTail(double f, double df1, double df2);

}  // namespace host
