// The parametric comparisons as the spreadsheet host runs them, shared by the analyses
// that print one sheet and by the repeated test: normality of each series, the check of
// the variances, the library's statistic and its p-value here. The series are left
// loaded as samples 0, 1, ... so that the caller can read their statistics and box plots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "library.h"
#include "procedures/normality_check.h"
#include "verdicts/verdict.h"

namespace host {

// Two independent means (the t test, or the normal deviate when both n >= 30).
struct TwoMeans {
    int32_t nA = 0, nB = 0;
    bool large = false;                    // both n >= 30: Z instead of t
    std::vector<Normality> normality;      // one per series
    double varianceStatistic = 0;
    PValue varianceP;
    bool variancesRejected = false;        // varianceP < alpha
    double statistic = 0, df = 0;
    PValue p;                              // none for two constant series
    bool conditionsMet = false;            // a p, equal variances, and normality for small samples
};
TwoMeans compareTwoMeans(const Library& base, const std::vector<double>& a, const std::vector<double>& b, double alpha);

// One mean against a theoretical value, or the mean of paired differences against 0:
// the normal deviate from 30 values on, Student's t with n - 1 degrees of freedom below,
// where the values must be normal. The statistic carries the sign of the difference
// (mean - mu, or A - B): the library gives its magnitude. A constant series has none.
struct OneMean {
    int32_t n = 0;
    bool large = false;                    // n >= 30: Z instead of t
    Normality normality;                   // of the values, or of the differences
    double mean = 0, sd = 0;               // of the values, or of the differences
    double statistic = 0, df = 0;
    PValue p;
    bool conditionsMet = false;            // a p, and normality for a small sample
};
// The series is left loaded as sample 0.
OneMean compareMeanWith(const Library& base, const std::vector<double>& values, double mu);
// The paired series a and b (complete pairs) are left loaded as samples 0 and 1, their
// differences a - b as sample 2.
OneMean comparePairedMeans(const Library& base, const std::vector<double>& a, const std::vector<double>& b);

// The statistic of a one-mean test (Z or t with its degrees of freedom) and its p, as the
// sheets of the test against a theoretical mean and of the paired test write them.
void writeMeanTest(Report& sheet, const OneMean& m);

// One-way analysis of variance of k series, independent groups or repeated measures
// (one row per subject in every series).
struct OneWay {
    int32_t k = 0, total = 0;
    std::vector<Normality> normality;
    double factorial = 0, subjects = 0, residual = 0, df1 = 0, df2 = 0;
    double bartlett = 0;
    PValue bartlettP;                      // independent groups only
    double f = 0;
    PValue p;                              // none for an F with a zero divisor
    bool conditionsMet = false;            // a p, normal series, and equal variances for independent groups
};
OneWay oneWayAnova(const Library& base, const std::vector<std::vector<double>>& series, bool repeated, double alpha);

// Student-Newman-Keuls comparisons of k means after an analysis of variance, at 5 %:
// with the groups in ascending order of their means, each range of r means is tested by
// its studentized range against q(r, df) of the library's table, the widest ranges
// first; a range that does not differ leaves the ranges inside it untested. Returns the
// pairs (higher mean, lower mean) that differ, or nothing where the table has no value.
using GroupPairs = std::vector<std::pair<std::size_t, std::size_t>>;
std::optional<GroupPairs> newmanKeuls(const Library& base, const std::vector<double>& means,
                                      const std::vector<int32_t>& sizes, double mse, int32_t df);

}  // namespace host
