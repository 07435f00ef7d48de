// ztk describe: the descriptive statistics and histogram classes of every numeric
// column of a CSV file (or of one named column), with its box plot, labelled from the
// StatDesc set.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../boxplot.h"
#include "../csv.h"
#include "../format.h"
#include "../statistics.h"
#include "../texts.h"

namespace host {
namespace {

// Positions of the labels in the StatDesc set.
enum Label {
    // Positions count from 1, as L in describeColumn subtracts 1. kBoxPlots is handed to
    // printBoxPlots as a position rather than looked up here, and kDistribution is the title of
    // the class table.
    kTitle = 1, kClasses = 3, kBounds = 4, kObserved = 5, kCumulated = 6, kProportions = 7,
    kCumulatedProportions = 8, kResults = 9, kSubjects = 10, kRange = 11, kMean = 12, kCv = 13,
    kSem = 14, kCi95 = 15, kSd = 16, kVariance = 17, kMedian = 18, kQ25 = 19, kQ75 = 20,
    kInterQuartile = 21, kSkewness = 22, kKurtosis = 23, kBoxPlots = 24, kDistribution = 40,
};

// Loads one column into ZTKBase as series 0 and prints its report. The histogram, the statistics
// and the box plot are then read back through base without the values being passed again, so
// InitData has to come first and nothing else may be loaded before the end.
void describeColumn(const Library& base, const std::vector<std::string>& label,
                    const std::string& name, const std::vector<double>& values, double fence) {
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    int32_t flag = 0;
    const int32_t n = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData")(
        values.data(), static_cast<int32_t>(values.size()), 0, &flag);
    // InitData returns the number of values it took. Any other count than the column's stops here,
    // since the statistics would otherwise describe something else than the column named in the
    // title.
    if (n != static_cast<int32_t>(values.size())) throw std::runtime_error("column " + name + " was refused");
    const Histogram histogram = histogramOf(base, 0);
    const auto& bounds = histogram.bounds;
    const auto& counts = histogram.counts;
    // There is one bound per class, its upper end, so the number of bounds is the number of
    // classes.
    const auto k = static_cast<int32_t>(bounds.size());
    const SeriesStatistics S = seriesStatistics(base, 0, n);

    std::printf("%s : %s\n\n%s\n", L(kTitle).c_str(), name.c_str(), L(kResults).c_str());
    // The range and the interquartile range are differences formed here; the other values come as
    // they are from seriesStatistics.
    const struct {
        int label;
        std::string value;
    } rows[] = {
        {kSubjects, std::to_string(n)},
        {kRange, number(S.max - S.min)},
        {kMean, number(S.mean)},
        {kCv, number(S.cv)},
        {kSem, number(S.sem)},
        {kCi95, interval(S.ciLow, S.ciHigh)},
        {kSd, number(S.sd)},
        {kVariance, number(S.variance)},
        {kMedian, number(S.median)},
        {kQ25, number(S.q25)},
        {kQ75, number(S.q75)},
        {kInterQuartile, number(S.q75 - S.q25)},
        {kSkewness, number(S.skewness)},
        {kKurtosis, number(S.kurtosis)},
    };
    for (const auto& row : rows) std::printf("  %s%s\n", padded(L(row.label), 54).c_str(), row.value.c_str());

    Grid classes{{L(kClasses), L(kBounds), L(kObserved), L(kCumulated), L(kProportions), L(kCumulatedProportions)}};
    int32_t cumulated = 0;
    // The bounds hold upper ends alone, so the first class starts at the minimum and each later
    // one where the previous ended. A minimum of 0 with bounds 2, 4, 6 gives the classes 0 to 2, 2
    // to 4 and 4 to 6.
    double lower = S.min;
    for (int32_t j = 0; j < k; ++j) {
        const auto u = static_cast<std::size_t>(j);
        cumulated += counts[u];
        const bool last = j + 1 == k;
        const std::string range = interval(lower, bounds[u], last);
        // n is converted to double because counts and n are integers and their quotient would be
        // cut to 0: 3 values out of 12 must give 0.25. The cumulated proportion reaches 1 when the
        // counts add up to n.
        classes.push_back({std::to_string(j + 1), range, std::to_string(counts[u]), std::to_string(cumulated),
                           number(counts[u] / static_cast<double>(n)), number(cumulated / static_cast<double>(n))});
        lower = bounds[u];
    }
    std::printf("\n");
    printGrid(L(kDistribution), classes);
    printBoxPlots(base, label, kBoxPlots, {name}, fence);
    std::printf("\n");
}

// Calls describeColumn for each column that holds numbers, in file order, on one shared base; each
// call loads its column anew. Without --column, the columns holding no number are passed over.
int runDescribe(const Options& options) {
    const Settings settings = analysisSettings(options);  // the fence of the box plots; no p-value is compared
    if (options.args.empty()) throw std::runtime_error("usage: ztk describe FILE.csv [--column NAME]");
    std::string wanted;
    // The search starts after the file name and stops one short of the end, so that args[a + 1]
    // exists. If --column is repeated, the last name counts.
    for (std::size_t a = 1; a + 1 < options.args.size(); ++a)
        if (options.args[a] == "--column") wanted = options.args[a + 1];
    const Table table = readCsv(options.args[0]);
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "StatDesc");
    bool found = false;
    for (const Column& column : table.columns) {
        if (!wanted.empty() && column.name != wanted) continue;
        const std::vector<double> values = numbersOf(column, table.separator);
        // An empty result is an error for a column asked for by name, but an ordinary text column
        // when the whole file is described.
        if (values.empty()) {
            if (!wanted.empty()) throw std::runtime_error("column " + wanted + " holds no number");
            continue;
        }
        describeColumn(base, label, column.name, values, settings.fence);
        found = true;
    }
    // Reached without a report in two cases: no column held a number, or the name given matches no
    // column.
    if (!found) throw std::runtime_error(wanted.empty() ? "no numeric column" : "no column " + wanted);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(describe, "describe FILE.csv [--column NAME]", runDescribe);

}  // namespace host
