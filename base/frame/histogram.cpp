// Grouped-data histograms and the expansion of a frequency table into a series.
#include "histogram.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "loaders.h"

namespace base {

bool histogramOfSample(int32_t i, double* bounds, int32_t* counts) {
    Sample* s = sampleAt(i);
    if (s == nullptr || bounds == nullptr || counts == nullptr || s->classCount <= 0 || !s->holdsSeries())
        return false;
    const core::Shape shape = core::histogram(*s, s->classCount, s->classWidth, bounds, counts);
    s->skewness = shape.skewness;
    s->kurtosis = shape.kurtosis;
    return true;
}

bool histogramOfHead(double width, int32_t k, double* bounds, int32_t* counts) {
    Sample& s = state().samples.head();
    if (bounds == nullptr || counts == nullptr || k <= 0 || k > kSheetRows || !std::isfinite(width) ||
        !s.holdsSeries())
        return false;
    const core::Shape shape = core::histogram(s, k, width, bounds, counts);
    s.skewness = shape.skewness;
    s.kurtosis = shape.kurtosis;
    return true;
}

bool expandFrequencyTable(double* expanded, double* values, int32_t* counts, int32_t mode) {
    auto& chain = state().samples;
    const bool limits = mode == 2;
    const std::size_t countSample = limits ? 2 : 1;
    if (expanded == nullptr || values == nullptr || counts == nullptr || chain.size() <= countSample) return false;
    const Sample& classes = chain.records[0];
    const Sample& tally = chain.records[countSample];
    const std::size_t k = classes.entered.size();
    if (k == 0 || tally.entered.size() < k || (limits && chain.records[1].entered.size() < k)) return false;

    // Counts are truncated towards zero; a negative count, or a total beyond what a
    // series can hold, refuses the table.
    std::vector<int32_t> whole(k);
    int64_t total = 0;
    for (std::size_t j = 0; j < k; ++j) {
        const double c = std::trunc(tally.entered[j]);
        if (!(c >= 0) || c > INT32_MAX) return false;
        whole[j] = static_cast<int32_t>(c);
        total += whole[j];
    }
    if (total <= 0 || total > INT32_MAX) return false;

    // The representative value of each class: the class value, or in mode 2 the
    // midpoint between the class's lower limit and the next one (the upper limit of
    // the last class for the last one).
    std::vector<double> points(k);
    for (std::size_t j = 0; j < k; ++j) {
        const double next = j + 1 < k ? classes.entered[j + 1] : chain.records[1].entered[k - 1];
        points[j] = limits ? (classes.entered[j] + next) / 2 : classes.entered[j];
        if (!std::isfinite(points[j])) return false;
    }
    std::vector<double> series;
    Sample rebuilt;
    series.reserve(static_cast<std::size_t>(total));
    for (std::size_t j = 0; j < k; ++j) series.insert(series.end(), static_cast<std::size_t>(whole[j]), points[j]);
    core::computeStatistics(rebuilt, series);
    for (std::size_t j = 0; j < k; ++j) {
        values[j] = classes.entered[j];
        counts[j] = whole[j];
    }
    // The class points of the shape are the representative values themselves, so the
    // coefficients describe the series that the table stands for.
    core::ShapeMoments moments{rebuilt.mean, static_cast<double>(total)};
    for (std::size_t j = 0; j < k; ++j) moments.add(points[j], whole[j]);
    const core::Shape shape = moments.result(rebuilt.sd);
    rebuilt.skewness = shape.skewness;
    rebuilt.kurtosis = shape.kurtosis;
    std::copy(rebuilt.entered.begin(), rebuilt.entered.end(), expanded);
    chain.records.front() = std::move(rebuilt);
    chain.records.erase(chain.records.begin() + 1, chain.records.end());
    state().placeSampleCursor(SampleChainId::samples, 0);
    return true;
}

}  // namespace base
