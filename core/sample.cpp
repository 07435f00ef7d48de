// Descriptive statistics of one series: two-pass variance, quartiles by the
// positional rule of the host, grouped-data skewness and kurtosis of a histogram.
#include "sample.h"

#include "sort.h"

#include <algorithm>
#include <cmath>

namespace core {

int32_t classCountFor(int32_t n) {
    if (n <= 5) return 4;
    const double x = 5.0 * std::log10(static_cast<double>(n));
    const double whole = std::floor(x);
    return static_cast<int32_t>(x - whole >= 0.5 ? whole + 1 : whole);
}

namespace {
// The median and quartiles of n ascending values, at(k) giving the k-th smallest
// (0-based). Written once for the sorted array and for a selection, so that both give
// the same bits.
template <typename At>
double medianAt(std::size_t n, At at) {
    return n % 2 == 1 ? at((n - 1) / 2) : (at(n / 2 - 1) + at(n / 2)) / 2;
}

// Value at a fractional position, the position and the weight held in single
// precision.
template <typename At>
double interpolateAt(std::size_t n, At at, float p) {
    const float whole = std::floor(p);
    const float w = p - whole;
    const auto f = static_cast<std::size_t>(whole);
    if (w == 0.0f || f + 1 >= n) return at(f);
    return at(f) + static_cast<double>(w) * (at(f + 1) - at(f));
}

template <typename At>
Quartiles quartilesAt(std::size_t n, At at) {
    if (n % 4 == 0) return {at(n / 4), at(3 * n / 4)};
    const double last = static_cast<double>(n - 1);
    return {interpolateAt(n, at, static_cast<float>(last / 4.0)), interpolateAt(n, at, static_cast<float>(3.0 * last / 4.0))};
}

// The order statistics of a series that the loader keeps: the median, the quartiles,
// the smallest and the largest value.
struct OrderFigures {
    double median;
    Quartiles quartiles;
    double min;
    double max;
};

template <typename At>
OrderFigures orderFiguresAt(std::size_t n, At at) {
    return {medianAt(n, at), quartilesAt(n, at), at(0), at(n - 1)};
}

// The first pass over a series: its sum, its sum of squares and its order-key bounds.
struct FirstPass {
    double sum;
    double sum2;
    KeyBounds bounds;
};

// Each pass is a function of its own, kept out of line: inlined into computeStatistics,
// whose paths for a failing allocation hold its locals in memory, the sums went through
// memory at every value and each pass took three times as long.
[[gnu::noinline]] FirstPass firstPass(std::span<const double> values) {
    double sum = 0, sum2 = 0;
    KeyBounds bounds;
    for (double x : values) {
        sum += x;
        sum2 += x * x;
        bounds.add(x);
    }
    return {sum, sum2, bounds};
}

// The second pass: the sum of squared deviations from the mean, and the count of each
// value's class for the selection.
[[gnu::noinline]] double secondPass(std::span<const double> values, double mean, RankSelector& selector) {
    double dev2 = 0;
    for (double x : values) {
        dev2 += (x - mean) * (x - mean);
        selector.count(x);
    }
    return dev2;
}

// The ranks that the figures of n values read, ascending, each once.
std::vector<std::size_t> orderFigureRanks(std::size_t n) {
    std::vector<std::size_t> ranks;
    ranks.reserve(8);
    orderFiguresAt(n, [&](std::size_t k) {
        ranks.push_back(k);
        return 0.0;
    });
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    return ranks;
}
}  // namespace

Quartiles quartilesOf(std::span<const double> sorted) {
    return quartilesAt(sorted.size(), [&](std::size_t k) { return sorted[k]; });
}

std::span<const double> Sample::ascending() const {
    const auto count = static_cast<std::size_t>(n);
    if (sorted.size() != count) {
        // Room first: a failing allocation leaves the copy empty, as it was.
        reserveSortSpace(count);
        sorted.reserve(count);
        sorted.resize(count);
        sortInto(std::span<const double>(entered.data(), count), sorted);
    }
    return sorted;
}

void computeStatistics(Sample& s, std::span<const double> values) {
    const std::size_t n = values.size();
    // Every allocation comes first, so that a failing one leaves s as it was: the
    // loaders hand in the arrays of the record this one replaces, to be reused.
    s.entered.reserve(n);
    const std::vector<std::size_t> ranks = orderFigureRanks(n);
    std::vector<double> found(ranks.size());

    // The order statistics are selected, their key bounds and class counts gathered by
    // the two passes of the moments, which wait on their sums anyway.
    const double dn = static_cast<double>(n);
    const FirstPass first = firstPass(values);
    const double sum = first.sum, sum2 = first.sum2;
    const double mean = sum / dn;
    RankSelector selector(n, first.bounds);
    double dev2 = 0;
    if (n >= 2)
        dev2 = secondPass(values, mean, selector);
    else
        selector.count(values[0]);
    selector.select(values, ranks, found);
    const OrderFigures order = orderFiguresAt(n, [&](std::size_t k) {
        return found[static_cast<std::size_t>(std::lower_bound(ranks.begin(), ranks.end(), k) - ranks.begin())];
    });

    s.content = Sample::Content::series;
    s.n = static_cast<int32_t>(n);
    s.sumX = sum;
    s.sumX2 = sum2;
    s.mean = mean;
    s.variance = n >= 2 ? dev2 / (dn - 1) : 0.0;
    s.sd = std::sqrt(s.variance);
    s.ssd = (dn - 1) * s.variance;
    s.cv = s.mean != 0 ? s.sd / s.mean : 0.0;
    s.sem = s.sd / std::sqrt(dn);

    s.entered.assign(values.begin(), values.end());
    s.sorted.clear();  // built by ascending() when a computation needs it
    s.median = order.median;
    s.q25 = order.quartiles.q25;
    s.q75 = order.quartiles.q75;
    s.classCount = classCountFor(s.n);
    s.min = order.min;
    s.max = order.max;
    s.classWidth = (s.max - s.min) / s.classCount;
}

void ShapeMoments::add(double point, int32_t count) {
    const double f = count / total;
    const double d = point - mean;
    m3 += f * d * d * d;
    m4 += f * d * d * d * d;
}

Shape ShapeMoments::result(double sd) const {
    if (sd == 0) return {0, 0};
    const double sd2 = sd * sd;
    return {m3 / (sd2 * sd), m4 / (sd2 * sd2) - 3};
}

Shape histogram(const Sample& s, int32_t classCount, double width, double* bounds, int32_t* counts) {
    const auto k = static_cast<std::size_t>(classCount);
    // Class j holds the values from the end of class j - 1 up to its upper limit
    // (excluded): a value belongs to the first class whose limit, or any earlier
    // class's, lies above it. Those running maxima of the limits ascend, so each value
    // finds its class by a binary search, without sorting the series.
    std::vector<double> reach(k);
    const double top = s.min + static_cast<double>(k) * width;
    for (std::size_t j = 0; j < k; ++j) {
        bounds[j] = s.min + static_cast<double>(j + 1) * width;
        reach[j] = j == 0 ? bounds[0] : std::max(reach[j - 1], bounds[j]);
    }
    std::fill(counts, counts + k, 0);
    int32_t beyondTop = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(s.n); ++i) {
        const double x = s.entered[i];
        std::size_t lo = 0, len = k;
        while (len > 0) {
            const std::size_t half = len / 2;
            const bool above = !(x < reach[lo + half]);
            lo = above ? lo + half + 1 : lo;
            len = above ? len - half - 1 : half;
        }
        if (lo < k) ++counts[lo];
        beyondTop += x < top ? 0 : 1;  // values at or beyond the last limit go to the last class too
    }
    counts[k - 1] += beyondTop;

    // Class midpoints, the first class starting at the minimum.
    ShapeMoments moments{s.mean, static_cast<double>(s.n)};
    for (std::size_t j = 0; j < k; ++j)
        moments.add(((j == 0 ? s.min : bounds[j - 1]) + bounds[j]) / 2, counts[j]);
    return moments.result(s.sd);
}

}  // namespace core
