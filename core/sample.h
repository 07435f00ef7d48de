// The Sample record: one quantitative series with its descriptive statistics, and the
// statistics pass that the loaders run on it. Shared by the computing libraries.
#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

namespace core {

struct Sample {
    // What the record holds: a loaded series with every statistic below, or a cell of
    // a two-way table without repetition, of which only n and entered mean anything.
    enum class Content : uint8_t { nothing, series, cell };
    Content content = Content::nothing;
    // The values ascending: filled the first time a computation needs the whole order
    // (ascending()), empty until then. Loading a series costs its moments and a
    // selection of its quartiles only.
    mutable std::vector<double> sorted;
    std::vector<double> entered;  // the values in entry order
    double sumX = 0;
    double sumX2 = 0;  // raw, not centred
    double mean = 0;
    double ssd = 0;       // (n - 1) x variance
    double variance = 0;  // denominator n - 1; 0 when n < 2
    double sd = 0;
    double cv = 0;  // sd / mean as a ratio; 0 when the mean is exactly 0
    double sem = 0;
    double median = 0;
    double q25 = 0;
    double q75 = 0;
    double min = 0;
    double max = 0;
    double classWidth = 0;
    double skewness = 0;  // grouped-data shape, 0 until a histogram has run
    double kurtosis = 0;  // grouped-data flattening minus 3
    int32_t n = 0;
    int32_t classCount = 0;
    int32_t nOutUp = 0;
    int32_t nOutLo = 0;
    int32_t nExtUp = 0;
    int32_t nExtLo = 0;
    std::vector<double> outUp;
    std::vector<double> outLo;
    std::vector<double> extUp;
    std::vector<double> extLo;

    // The one test of every computation that reads statistics or the sorted values: a
    // cell, or the empty head of a fresh chain, keeps stale or zero fields.
    bool holdsSeries() const { return content == Content::series; }

    // The n entered values ascending, sorted into `sorted` on the first call and kept.
    // Throws std::bad_alloc, and then leaves the record as it was.
    std::span<const double> ascending() const;

    // Field by field, values exactly: what a check that a call changed nothing needs.
    // The sorted copy is left out: it follows from entered, and a call that builds it
    // changes nothing that any call can read.
    bool operator==(const Sample& other) const;

private:
    auto fields() const {
        return std::tie(content, entered, sumX, sumX2, mean, ssd, variance, sd, cv, sem, median, q25, q75, min, max, classWidth,
                        skewness, kurtosis, n, classCount, nOutUp, nOutLo, nExtUp, nExtLo, outUp, outLo, extUp, extLo);
    }
};

inline bool Sample::operator==(const Sample& other) const { return fields() == other.fields(); }

// Fills s from values (n >= 1, finite): sums, moments, entered, median, quartiles,
// class count, extremes and class width. The order statistics are selected, not
// sorted; the sorted copy is left empty for ascending() to build. The arrays of s are
// reused where they are long enough. When memory runs out it throws std::bad_alloc
// before it changes s.
void computeStatistics(Sample& s, std::span<const double> values);

// Number of histogram classes for n values: 5 log10 n rounded half up, and 4 for n <= 5.
int32_t classCountFor(int32_t n);

// Lower and upper quartiles of an ascending series; the interpolation position and
// weight are single precision.
struct Quartiles {
    double q25;
    double q75;
};
Quartiles quartilesOf(std::span<const double> sorted);

struct Shape {
    double skewness;
    double kurtosis;
};

// Third and fourth moments of grouped data around the series' mean: each class adds
// its point with its relative frequency count / total.
struct ShapeMoments {
    double mean;
    double total;
    double m3 = 0;
    double m4 = 0;

    void add(double point, int32_t count);
    // Skewness M3 / sd^3 and kurtosis M4 / sd^4 - 3; both 0 when sd is exactly 0.
    Shape result(double sd) const;
};

// Histogram of the values with classCount (>= 1) classes of width w starting at min:
// upper limits into bounds, counts into counts (classes closed on the left; values at
// or beyond the last limit go to the last class), and the grouped skewness and
// kurtosis over the class midpoints. One pass over the values, with no sorted copy;
// throws std::bad_alloc before it writes anything.
Shape histogram(const Sample& s, int32_t classCount, double width, double* bounds, int32_t* counts);

}  // namespace core
