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
    double sum = 0, sum2 = 0;
    KeyBounds bounds;
    for (double x : values) {
        sum += x;
        sum2 += x * x;
        bounds.add(x);
    }
    const double mean = sum / dn;
    RankSelector selector(n, bounds);
    double dev2 = 0;
    if (n >= 2) {
        for (double x : values) {
            dev2 += (x - mean) * (x - mean);
            selector.count(x);
        }
    } else {
        selector.count(values[0]);
    }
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
    const std::span<const double> v = s.ascending();
    auto firstNotBelow = [&](double limit) { return std::lower_bound(v.begin(), v.end(), limit); };
    auto classStart = firstNotBelow(s.min);
    for (std::size_t j = 0; j < k; ++j) {
        const double lower = s.min + static_cast<double>(j) * width;
        const double upper = s.min + static_cast<double>(j + 1) * width;
        bounds[j] = upper;
        // The sorted values are ascending, so each class is the run between the first
        // value not below its lower limit and the first value not below its upper one.
        const auto from = std::max(classStart, firstNotBelow(lower));
        const auto to = std::max(from, firstNotBelow(upper));
        counts[j] = static_cast<int32_t>(to - from);
        classStart = to;
    }
    const double top = s.min + static_cast<double>(k) * width;
    counts[k - 1] += static_cast<int32_t>(v.end() - firstNotBelow(top));

    // Class midpoints, the first class starting at the minimum.
    ShapeMoments moments{s.mean, static_cast<double>(s.n)};
    for (std::size_t j = 0; j < k; ++j)
        moments.add(((j == 0 ? s.min : bounds[j - 1]) + bounds[j]) / 2, counts[j]);
    return moments.result(s.sd);
}

}  // namespace core
