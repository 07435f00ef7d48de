/*
 * Prints, for each series already loaded in the library, its whisker ends, quartiles, median,
 * outliers and extremes as text. printBoxPlots walks the series by index and calls fencesOf for
 * each one, which drives the library's classification calls and copies their values out. The
 * library holds those values only until its next classification, so the order of calls in fencesOf
 * matters.
 */
#include "boxplot.h"

#include <cstdio>

#include "format.h"

namespace host {
namespace {

constexpr int32_t kQuartileFences = 0;
// Goes as the last argument of the whisker, count and value calls alike; they must agree, or the
// values read would not be those just classified.
constexpr int32_t kSampleChain = 1;

using ValueAt = double(ZTK_CALL*)(int32_t, int32_t, int32_t);

// Reads values 0 to count - 1 of series i. A count of 0 gives an empty vector, which listed()
// shows as a dash.
std::vector<double> valuesAt(ValueAt value, int32_t i, int32_t count) {
    std::vector<double> values;
    for (int32_t j = 0; j < count; ++j) values.push_back(value(i, j, kSampleChain));
    return values;
}

std::string listed(const std::vector<double>& values) {
    std::string text;
    for (std::size_t j = 0; j < values.size(); ++j) text += (j > 0 ? " ; " : "") + number(values[j]);
    return text.empty() ? "-" : text;
}

}  // namespace

Fences fencesOf(const Library& base, int32_t i, double fence) {
    using Whisker = double(ZTK_CALL*)(double, int32_t, int32_t, int32_t);
    using Classify = int32_t(ZTK_CALL*)(double, int32_t, int32_t, int32_t);
    using Count = int32_t(ZTK_CALL*)(int32_t, int32_t);
    Fences f;
    // Each classification stores its side's values, which are read before the next one.
    f.low = base.bind<Whisker>("RetMinOutLo")(fence, i, kQuartileFences, kSampleChain);
    // RetNOutLo takes no fence: it reports the count left by the whisker call above, which
    // therefore has to come first.
    f.outliersLo = valuesAt(base.bind<ValueAt>("RettOutLo"), i, base.bind<Count>("RetNOutLo")(i, kSampleChain));
    f.high = base.bind<Whisker>("RetMaxOutUp")(fence, i, kQuartileFences, kSampleChain);
    f.outliersUp = valuesAt(base.bind<ValueAt>("RettOutUp"), i, base.bind<Count>("RetNOutUp")(i, kSampleChain));
    // For the extremes, the classification itself returns the count, so it is stored before the
    // values are fetched.
    const int32_t nExtUp = base.bind<Classify>("RetNExtUp")(fence, i, kQuartileFences, kSampleChain);
    f.extremesUp = valuesAt(base.bind<ValueAt>("RettExtUp"), i, nExtUp);
    const int32_t nExtLo = base.bind<Classify>("RetNExtLo")(fence, i, kQuartileFences, kSampleChain);
    f.extremesLo = valuesAt(base.bind<ValueAt>("RettExtLo"), i, nExtLo);
    return f;
}

void printBoxPlots(const Library& base, const std::vector<std::string>& legend, int legendStart,
                   const std::vector<std::string>& names, double fence) {
    // Turns an offset within the block into an index of the whole set: with legendStart 54, offset
    // 10 reads index 63, the 64th text.
    const auto L = [&](int offset) { return legend.at(static_cast<std::size_t>(legendStart - 1 + offset)); };
    const auto quartile25 = base.bind<double(ZTK_CALL*)(int32_t)>("RetQ25");
    const auto median = base.bind<double(ZTK_CALL*)(int32_t)>("RetMed");
    const auto quartile75 = base.bind<double(ZTK_CALL*)(int32_t)>("RetQ75");

    std::printf("\n%s\n", L(1).c_str());
    for (std::size_t s = 0; s < names.size(); ++s) {
        const auto i = static_cast<int32_t>(s);
        const Fences f = fencesOf(base, i, fence);
        std::printf("  %s\n", names[s].c_str());
        // Rows run from the low whisker up to the high one, then the values beyond them, low side
        // before the bar. The label offsets follow the text set, which has another order.
        const struct {
            int label;
            std::string value;
        } rows[] = {
            {10, number(f.low)},
            {9, number(quartile25(i))},
            {11, number(median(i))},
            {13, number(quartile75(i))},
            {12, number(f.high)},
            {14, listed(f.outliersLo) + " | " + listed(f.outliersUp)},
            {15, listed(f.extremesLo) + " | " + listed(f.extremesUp)},
        };
        for (const auto& row : rows) std::printf("    %s%s\n", padded(L(row.label), 24).c_str(), row.value.c_str());
    }
}

}  // namespace host
