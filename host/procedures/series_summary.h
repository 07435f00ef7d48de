// The descriptive statistics of one loaded series, as the describe sheet and the repeated
// test show them: ZTKBase's statistics of the record, and the 95 % interval of the mean
// from Student's t with n - 1 degrees of freedom.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "library.h"
#include "sheet/document.h"

namespace host {

struct SeriesStatistics {
    int32_t n = 0;
    double min = 0, max = 0, mean = 0, sd = 0, variance = 0, cv = 0, sem = 0;
    double ciLow = 0, ciHigh = 0;  // the mean itself for a single value
    double median = 0, q25 = 0, q75 = 0;
    double skewness = 0, kurtosis = 0;  // Fisher's coefficients, of the grouped data
};

// The histogram classes of series i: upper bounds and counts. It also gives the record
// the grouped shape that seriesStatistics reads.
struct Histogram {
    std::vector<double> bounds;
    std::vector<int32_t> counts;
};
Histogram histogramOf(const Library& base, int32_t i);

// Series i of the chain, which the caller loaded (n values) and whose histogram it ran.
SeriesStatistics seriesStatistics(const Library& base, int32_t i, int32_t n);

// The fourteen statistics of a series as the describe and counting sheets list them, from
// the number of subjects to the kurtosis; label(k) is the label of the k-th, as both sets
// hold them in that order.
void writeSeriesStatistics(Report& sheet, const SeriesStatistics& S, const std::function<std::string(int)>& label);

}  // namespace host
