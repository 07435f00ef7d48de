// Normality tests of a series: Shapiro-Wilk W, the Kolmogorov-Smirnov distance to a
// normal distribution and the chi-square fit of its histogram classes. The host
// evaluates the normal distribution function between the steps. Every function
// refuses a call outside the host's limits: it changes nothing and returns nullopt
// (or false), and its export answers 0. None moves the sample cursor.
#pragma once

#include <cstdint>
#include <optional>

#include "frame/state.h"

namespace base {

// W of sample i (n <= 50) over its first k ordered differences (0 <= k <= n/2): d
// receives x_(n-j+1) - x_(j) and a the coefficients, j = 1 ... k. W is 0 when every
// value is the same.
std::optional<double> shapiroWilk(int32_t i, int32_t k, double* d, double* a);

// On sample 0: F[j] = (j + 1) / n and Z[j] = (x_(j+1) - mu) / sigma over the ordered
// values, with the host's mu and sigma when mode is 1 (refused unless both are finite
// and sigma > 0), otherwise with the sample's mean and sd (Z = 0 when sd is 0).
// Returns n.
std::optional<int32_t> empiricalAndStandardised(double* F, double* Z, double mu, double sigma, int32_t mode);

// Sorts the host's values[0 ... n - 1] ascending, n being that of sample i; refused
// when one of them is not finite.
bool sortHostValues(double* values, int32_t flag, int32_t i);

// D[j] = B[j] - A[j] over the n of sample 0; returns the D[j] of largest magnitude
// with its sign, the first one among equal magnitudes, 0 when all are 0.
std::optional<double> largestDifference(const double* A, const double* B, double* D);

// Critical D: mode 2 gives 1.36 / sqrt(n) and mode 3 1.63 / sqrt(n) with n of sample
// 0, any other mode the table value at (row, column). 0 when refused.
double criticalD(int32_t row, int32_t column, int32_t mode);

// Chi-square fit on the histogram classes of sample i (K = its classCount, K >= 2;
// the arrays hold K entries, z and P K - 1).
// z[j] = (bounds[j] - mean) / sd for the K - 1 inner limits (0 when sd is 0); returns K - 1.
std::optional<int32_t> standardiseLimits(double* z, const double* bounds, int32_t i);
// Whole expected counts from the host's P[j] = Phi(z[j]), rounded half up, the last
// class taking what makes them add up to n. Refused when a P[j] is not finite.
bool expectedCounts(const double* P, double* expected, int32_t i);
// Merges classes of expected count below 5 from both ends towards the middle; writes
// the new class count into the record and returns it. Refused when the observed
// counts add up, in magnitude, to more than 32 bits hold.
std::optional<int32_t> mergeSmallClasses(double* bounds, double* expected, int32_t* observed, int32_t i);
// Sum of (expected - observed)^2 / expected over the classes whose expected count is
// positive (K >= 1).
std::optional<double> chiSquare(const double* expected, const int32_t* observed, int32_t i);

}  // namespace base
