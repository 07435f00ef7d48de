// Repeated measures per subject made fit for a correlation of independent pairs: the
// subject means when some subject was measured once, Poon's rescaling of Y otherwise
// (Poon, 1988), which keeps all the pairs and gives Y the between-subject structure of X.
#include "repeated_measures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/state.h"

namespace base {
namespace {

struct Subject {
    std::size_t first;  // position of its first measure
    std::size_t count;
    double meanX = 0, meanY = 0, sdX = 0, sdY = 0;
};

double meanOf(std::span<const double> v) {
    double sum = 0;
    for (double x : v) sum += x;
    return sum / static_cast<double>(v.size());
}

// Standard deviation about the mean, denominator m - 1, of m >= 2 values.
double sdAbout(std::span<const double> v, double mean) {
    double ss = 0;
    for (double x : v) ss += (x - mean) * (x - mean);
    return std::sqrt(ss / static_cast<double>(v.size() - 1));
}

}  // namespace

std::optional<int32_t> rewriteRepeatedMeasures(std::span<double> xValues, std::span<double> yValues,
                                               std::span<const int32_t> counts) {
    Chain<Sample>& chain = state().samples;
    if (counts.empty() || chain.size() < 2) return std::nullopt;
    const Sample& y = chain.records[0];
    const Sample& x = chain.records[1];
    const std::size_t n = y.entered.size();
    if (!y.holdsSeries() || !x.holdsSeries() || x.entered.size() != n || xValues.size() < n || yValues.size() < n)
        return std::nullopt;

    std::vector<Subject> subjects(counts.size());
    std::size_t at = 0;
    bool someSingle = false;
    for (std::size_t s = 0; s < counts.size(); ++s) {
        if (counts[s] < 1 || static_cast<std::size_t>(counts[s]) > n - at) return std::nullopt;
        Subject& subject = subjects[s];
        subject.first = at;
        subject.count = static_cast<std::size_t>(counts[s]);
        at += subject.count;
        subject.meanY = meanOf(std::span(y.entered).subspan(subject.first, subject.count));
        subject.meanX = meanOf(std::span(x.entered).subspan(subject.first, subject.count));
        someSingle = someSingle || subject.count < 2;
    }
    if (at != n) return std::nullopt;

    Sample newY, newX;
    std::vector<double> rewrittenY, rewrittenX;
    if (someSingle) {
        for (const Subject& subject : subjects) {
            const bool single = subject.count < 2;
            rewrittenX.push_back(single ? xValues[subject.first] : subject.meanX);
            rewrittenY.push_back(single ? yValues[subject.first] : subject.meanY);
        }
        for (double v : rewrittenX)
            if (!std::isfinite(v)) return std::nullopt;
        for (double v : rewrittenY)
            if (!std::isfinite(v)) return std::nullopt;
        core::computeStatistics(newX, rewrittenX);
        core::computeStatistics(newY, rewrittenY);
    } else {
        const auto S = static_cast<double>(subjects.size());
        double meanSdX = 0, meanSdY = 0, grandX = 0, grandY = 0;
        for (Subject& subject : subjects) {
            subject.sdY = sdAbout(std::span(y.entered).subspan(subject.first, subject.count), subject.meanY);
            subject.sdX = sdAbout(std::span(x.entered).subspan(subject.first, subject.count), subject.meanX);
            meanSdX += subject.sdX / S;
            meanSdY += subject.sdY / S;
            grandX += subject.meanX / S;
            grandY += subject.meanY / S;
        }
        rewrittenY.resize(n);
        for (const Subject& subject : subjects)
            for (std::size_t i = subject.first; i < subject.first + subject.count; ++i) {
                // A subject whose Y does not vary sits at its own mean: its deviation is 0.
                double z = subject.sdY != 0 ? (y.entered[i] - subject.meanY) / subject.sdY : 0.0;
                if (meanSdX != 0) {
                    z = subject.sdX * z / meanSdX;
                    z += (subject.meanX - grandX) / meanSdX;
                }
                rewrittenY[i] = z * meanSdY + grandY;
            }
        for (double v : rewrittenY)
            if (!std::isfinite(v)) return std::nullopt;
        core::computeStatistics(newY, rewrittenY);
    }

    const std::size_t count = rewrittenY.size();
    std::copy(rewrittenY.begin(), rewrittenY.end(), yValues.begin());
    if (someSingle) std::copy(rewrittenX.begin(), rewrittenX.end(), xValues.begin());
    chain.records[0] = std::move(newY);
    if (someSingle) {
        chain.records[1] = std::move(newX);
    } else {
        // Poon's treatment leaves X's values, and so its statistics: only what later
        // passes derived from them goes, as a new pass over the same values would leave it.
        Sample& kept = chain.records[1];
        kept.skewness = kept.kurtosis = 0;
        kept.nOutUp = kept.nOutLo = kept.nExtUp = kept.nExtLo = 0;
        kept.outUp.clear();
        kept.outLo.clear();
        kept.extUp.clear();
        kept.extLo.clear();
    }
    return static_cast<int32_t>(count);
}

}  // namespace base
