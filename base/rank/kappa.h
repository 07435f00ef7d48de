// Building blocks of Cohen's kappa and its weighted form for two raters: the agreement
// table cell by cell from two qualitative tables (rater A = table 0, rater B = table 1
// of the chain) and the modality list at the head of its chain, and the arithmetic
// the host chains into margins, proportions, weights and coefficients. Each refuses
// (nullopt) a missing table or list, a category outside 1 ... m, a division by 0, a
// non-finite argument, or an integer result beyond 32 bits.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// Subjects rated j by A and i by B (1-based categories), over the first
// min(nObs_A, nObs_B) subjects. Moves the modality-list cursor to the head.
std::optional<int32_t> agreementCell(int32_t i, int32_t j);

// a + b.
std::optional<int32_t> countSum(int32_t a, int32_t b);
// a b / c in floating point.
std::optional<double> expectedCount(int32_t a, int32_t b, int32_t c);
// x + k.
std::optional<double> shiftedBy(double x, int32_t k);
// p / n when mode = 1, otherwise 1 - q.
std::optional<double> kappaProportion(double p, double q, int32_t n, int32_t mode);
// mode 1: (o - e) / (1 - e), o - e when e = 1; otherwise 1 - o / e, 1 - o when e = 0.
std::optional<double> kappaCoefficient(double e, double o, int32_t mode);
// (i - j)^2.
double disagreementWeight(int32_t i, int32_t j);
// s + k c when mode = 1, otherwise s + w c.
std::optional<double> weightedSum(double s, double w, double c, int32_t k, int32_t mode);
// a + b and a / b.
std::optional<double> sum(double a, double b);
std::optional<double> quotient(double a, double b);

}  // namespace base
