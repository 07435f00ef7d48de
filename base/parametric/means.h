// Tests on means and on two variances over the first records of the sample chain.
// Each returns its statistic as an absolute value and reads the stored statistics
// only; the host picks the distribution and the degrees of freedom.
#pragma once

#include <optional>

#include "ZTKBase.h"

namespace base {

// One mean against mu0: |mean0 - mu0| / sqrt(variance0 / n0); a variance of 0 gives an
// infinite value (0 when the mean equals mu0). Nothing when sample 0 holds no series.
std::optional<double> oneMeanStatistic(double mu0);

// Two independent means (samples 0 and 1): separate variances when both n >= 30,
// otherwise the pooled variance; 0 when the variance term is not positive.
std::optional<double> twoMeansStatistic();

// Two variances (samples 0 and 1). nA and nB, as the host counts them, choose the
// large-sample statistic (both >= 30); otherwise the ratio of the larger variance to
// the smaller, ZTK_ZERO_DIVISOR when the smaller is not positive.
std::optional<double> twoVariancesStatistic(int nA, int nB);
// The same statistic from two variances and their counts: with largeSamples the
// normal score |vA - vB| / (sp2 sqrt(2/nA + 2/nB)) (0 when sp2 is not positive),
// otherwise the larger variance over the smaller.
double twoVariancesRatio(double varianceA, double nA, double varianceB, double nB, bool largeSamples);

// Paired series, from the differences loaded as sample 2: |mean2| / (sd2 / sqrt(n2)),
// or with a variance v given by the host, |mean2| / sqrt(v / n2). Both are 0 when sd2
// is not positive. v must be finite and not negative; v = 0 gives an infinite value
// (0 when mean2 is 0).
std::optional<double> pairedStatistic();
std::optional<double> pairedStatisticWithVariance(double v);

}  // namespace base
