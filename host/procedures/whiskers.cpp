/*
 * Turns the series held in the library's chain into box plots, drawn to a chart file or written to
 * the result sheet. fencesOf has the library classify one series and copies out the values beyond
 * its whiskers; boxSeriesOf joins them with the mean, deviation and quartiles. The chain must be
 * loaded before either runs, which saveSeriesBoxPlots does itself. Labels come from a block of 16
 * texts that boxTextsOf cuts out of a larger set.
 */
#include "procedures/whiskers.h"

#include <stdexcept>

#include "messages.h"
#include "sheet/text_layout.h"
#include "sheet/document.h"

namespace host {
namespace {

constexpr int32_t kQuartileFences = 0;
// Passed to the classifications, the counts and the value getters alike: they must all name the
// same chain, or the values read would not belong to the series classified.
constexpr int32_t kSampleChain = 1;

// Positions in a box-plot block of texts: the sheet's block around the median.
enum BoxText { kAroundMedian = 1, kQ25 = 9, kLowWhisker = 10, kMedian = 11, kHighWhisker = 12, kQ75 = 13,
               // Offsets count from 0 inside the block: for a block at the 1-based position 55,
               // kMedian is index 54 + 11 = 65 of the whole set.
               kOutliers = 14, kExtremes = 15 };
constexpr int kBlockSize = 16;

using ValueAt = double(ZTK_CALL*)(int32_t, int32_t, int32_t);

// A count of zero or less gives an empty list without calling the library.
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

// Values beyond the whiskers: the text sheet shows each side's list, "low | high";
// json counts them under countKey and lists them as items {"value", "side"} (an empty
// list when there are none).
void printBeyond(Report& sheet, const std::string& key, const std::string& countKey, const std::string& label,
                 const std::vector<double>& low, const std::vector<double>& high) {
    sheet.datum(countKey, whole(static_cast<int64_t>(low.size() + high.size())));
    sheet.shownValue(label, Cell(listed(low) + " | " + listed(high)), 24, 4);
    // Written before the items so that the key exists even when both sides are empty; the items
    // must follow directly to be appended to it.
    sheet.list(key, {});
    for (const auto* side : {&low, &high})
        for (double v : *side) {
            sheet.beginItem(key);
            sheet.datum("value", num(v));
            // The side is told by the address of the list, not its contents, so two equal lists
            // still get different labels.
            sheet.datum("side", side == &low ? "low" : "high");
            sheet.end();
        }
}

}  // namespace

// The calls depend on state kept in the library: keep each classification directly before the
// reads of its own side.
Fences fencesOf(const Library& base, int32_t i, double fence) {
    Fences f;
    // Each classification stores its side's values, which are read before the next one.
    f.low = ZTK_BIND(base, RetMinOutLo)(fence, i, kQuartileFences, kSampleChain);
    f.outliersLo = valuesAt(ZTK_BIND(base, RettOutLo), i, ZTK_BIND(base, RetNOutLo)(i, kSampleChain));
    f.high = ZTK_BIND(base, RetMaxOutUp)(fence, i, kQuartileFences, kSampleChain);
    f.outliersUp = valuesAt(ZTK_BIND(base, RettOutUp), i, ZTK_BIND(base, RetNOutUp)(i, kSampleChain));
    // Here the classification itself returns the count, so no separate count call follows as it
    // does for the outliers.
    const int32_t nExtUp = ZTK_BIND(base, RetNExtUp)(fence, i, kQuartileFences, kSampleChain);
    f.extremesUp = valuesAt(ZTK_BIND(base, RettExtUp), i, nExtUp);
    const int32_t nExtLo = ZTK_BIND(base, RetNExtLo)(fence, i, kQuartileFences, kSampleChain);
    f.extremesLo = valuesAt(ZTK_BIND(base, RettExtLo), i, nExtLo);
    return f;
}

std::vector<charts::BoxSeries> boxSeriesOf(const Library& base, const std::vector<std::string>& names, double fence) {
    const auto mean = ZTK_BIND(base, RetM);
    const auto sd = ZTK_BIND(base, RetSd);
    const auto q25 = ZTK_BIND(base, RetQ25);
    const auto median = ZTK_BIND(base, RetMed);
    const auto q75 = ZTK_BIND(base, RetQ75);
    std::vector<charts::BoxSeries> boxes;
    // The position in names is the series' index in the chain, so names must follow the loading
    // order and not outnumber the loaded series.
    for (std::size_t s = 0; s < names.size(); ++s) {
        const auto i = static_cast<int32_t>(s);
        const Fences f = fencesOf(base, i, fence);
        charts::BoxSeries b;
        b.name = names[s];
        b.mean = mean(i);
        b.sd = sd(i);
        b.q25 = q25(i);
        b.median = median(i);
        b.q75 = q75(i);
        b.low = f.low;
        b.high = f.high;
        b.outliersLow = f.outliersLo;
        b.outliersHigh = f.outliersUp;
        b.extremesLow = f.extremesLo;
        b.extremesHigh = f.extremesUp;
        boxes.push_back(std::move(b));
    }
    return boxes;
}

void saveSeriesBoxPlots(const std::string& path, const Library& base, const std::vector<std::vector<double>>& series,
                        const std::vector<std::string>& names, const charts::BoxTexts& texts, double fence,
                        const std::string& valueLabel) {
    // Leaves before loading, so without a path the chain keeps what it held.
    if (path.empty()) return;
    loadSeries(base, series);
    charts::saveBoxPlots(path, texts, boxSeriesOf(base, names, fence), valueLabel);
}

std::string valueAxisTitle(const Options& options) {
    return options.has("--value") ? options.value("--value") : std::string(msg::kValueLabel);
}

charts::BoxTexts boxTextsOf(const std::vector<std::string>& set, int start) {
    const auto from = static_cast<std::size_t>(start - 1);
    // start is tested first because a start of 0 makes from wrap to the largest size_t, and adding
    // 16 would wrap again to 15 and pass the size test. With start 55, from is 54 and the set
    // needs at least 70 entries.
    if (start < 1 || from + kBlockSize > set.size()) throw std::logic_error("no box-plot block at this position");
    return charts::BoxTexts(set.begin() + static_cast<std::ptrdiff_t>(from),
                            set.begin() + static_cast<std::ptrdiff_t>(from + kBlockSize));
}

void printBoxPlots(Report& sheet, const charts::BoxTexts& texts, const std::vector<charts::BoxSeries>& series) {
    const auto L = [&](int offset) { return texts.at(static_cast<std::size_t>(offset)); };
        sheet.line();
    sheet.line(L(kAroundMedian));
    for (const charts::BoxSeries& b : series) {
        sheet.beginItem("box_plots");
        // The name goes out twice: as a keyed datum for programs and as an indented line for
        // readers.
        sheet.datum("name", b.name);
        sheet.shownLine("  " + b.name);
        sheet.value("low_whisker", L(kLowWhisker), num(b.low), 24, 4);
        sheet.value("q25", L(kQ25), num(b.q25), 24, 4);
        sheet.value("median", L(kMedian), num(b.median), 24, 4);
        sheet.value("q75", L(kQ75), num(b.q75), 24, 4);
        sheet.value("high_whisker", L(kHighWhisker), num(b.high), 24, 4);
        printBeyond(sheet, "outliers", "outlier_count", L(kOutliers), b.outliersLow, b.outliersHigh);
        printBeyond(sheet, "extremes", "extreme_count", L(kExtremes), b.extremesLow, b.extremesHigh);
        // Closes the series' item only after both nested lists, which belong inside it.
        sheet.end();
    }
}

}  // namespace host
