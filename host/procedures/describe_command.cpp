// ztk describe: the descriptive statistics and histogram classes of every numeric
// column of a CSV file (or of one named column), with its box plot, labelled from the
// StatDesc set. --svg draws, per column, the histogram of the classes and the box plots
// around the mean and around the median.
#include <algorithm>
#include <stdexcept>

#include "procedures/procedure.h"
#include "procedures/whiskers.h"
#include "charts/box_chart.h"
#include "charts/histogram_chart.h"
#include "io/csv.h"
#include "sheet/text_layout.h"
#include "procedures/series_summary.h"
#include "texts.h"

namespace host {
namespace {

// Positions of the labels in the StatDesc set.
enum Label {
    kTitle = 1, kClasses = 3, kBounds = 4, kObserved = 5, kCumulated = 6, kProportions = 7,
    kCumulatedProportions = 8, kResults = 9, kSubjects = 10, kRange = 11, kMean = 12, kCv = 13,
    kSem = 14, kCi95 = 15, kSd = 16, kVariance = 17, kMedian = 18, kQ25 = 19, kQ75 = 20,
    kInterQuartile = 21, kSkewness = 22, kKurtosis = 23, kBoxPlots = 24, kDistribution = 40,
    kChartCumulated = 42,
};

// Positions in the ModuleGraphiques set: the histogram's title and axes.
enum ChartLabel { kHistogram = 50, kChartCounts = 60 };

// One column's panels in the chart.
struct ColumnChart {
    std::string name;
    std::vector<double> lower, upper;
    std::vector<int32_t> counts;
    std::vector<charts::BoxSeries> box;  // one series
};

// The bounds of each class, "[lower ; upper[" (the last one closed), each bound padded
// on the left to the width of the longest of its side, so that the separators and
// brackets of the column line up whatever the digits of the bounds.
std::vector<std::string> classBounds(const std::vector<double>& lower, const std::vector<double>& upper) {
    std::size_t lowWidth = 0, highWidth = 0;
    for (std::size_t j = 0; j < lower.size(); ++j) {
        lowWidth = std::max(lowWidth, number(lower[j]).size());
        highWidth = std::max(highWidth, number(upper[j]).size());
    }
    const auto right = [](std::string& out, const std::string& text, std::size_t width) {
        out.append(width - std::min(width, text.size()), ' ');
        out += text;
    };
    std::vector<std::string> bounds;
    for (std::size_t j = 0; j < lower.size(); ++j) {
        std::string cell(1, '[');
        right(cell, number(lower[j]), lowWidth);
        cell += " ; ";
        right(cell, number(upper[j]), highWidth);
        cell += j + 1 == lower.size() ? ']' : '[';
        bounds.push_back(std::move(cell));
    }
    return bounds;
}

ColumnChart describeColumn(Report& sheet, const Library& base, const std::vector<std::string>& label, const std::string& name,
                           const std::vector<double>& values, double fence) {
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    int32_t flag = 0;
    const int32_t n = ZTK_BIND(base, InitData)(
        values.data(), static_cast<int32_t>(values.size()), 0, &flag);
    if (n != static_cast<int32_t>(values.size())) throw std::runtime_error(say(msg::kColumnRefused, {name}));
    const Histogram histogram = histogramOf(base, 0);
    const auto& counts = histogram.counts;
    const SeriesStatistics S = seriesStatistics(base, 0, n);

    sheet.beginItem("columns");
    sheet.datum("name", name);
    sheet.line(L(kTitle) + " : " + name);
    sheet.line();
    sheet.line(L(kResults));
    writeSeriesStatistics(sheet, S, [&](int k) { return L(kSubjects + k); });

    ColumnChart chart{name, {}, histogram.bounds, counts, {}};
    for (std::size_t j = 0; j < counts.size(); ++j) chart.lower.push_back(j == 0 ? S.min : histogram.bounds[j - 1]);
    const std::vector<std::string> bounds = classBounds(chart.lower, chart.upper);
    std::vector<Row> classes{{L(kClasses), L(kBounds), L(kObserved), L(kCumulated), L(kProportions),
                              L(kCumulatedProportions)}};
    int32_t cumulated = 0;
    for (std::size_t j = 0; j < counts.size(); ++j) {
        cumulated += counts[j];
        classes.push_back({whole(static_cast<int64_t>(j) + 1), bounds[j], whole(counts[j]), whole(cumulated),
                           num(counts[j] / static_cast<double>(n)), num(cumulated / static_cast<double>(n))});
    }
    sheet.line();
    sheet.table("classes", L(kDistribution),
                {"class", "bounds", "count", "cumulated", "proportion", "cumulated_proportion"}, classes);
    // The bounds as numbers, for a reader of the json sheet.
    for (std::size_t j = 0; j < counts.size(); ++j) {
        sheet.beginItem("class_bounds");
        sheet.datum("lower", num(chart.lower[j]));
        sheet.datum("upper", num(chart.upper[j]));
        sheet.end();
    }
    chart.box = boxSeriesOf(base, {name}, fence);
    printBoxPlots(sheet, boxTextsOf(label, kBoxPlots), chart.box);
    sheet.line();
    sheet.end();
    return chart;
}

// Per column, stacked: the histogram across the width, then the box plots around the
// mean and around the median side by side.
void drawColumns(const std::string& path, const std::vector<std::string>& label, const std::vector<std::string>& graphics,
                 const std::vector<ColumnChart>& columns) {
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const auto G = [&](int position) { return graphics.at(static_cast<std::size_t>(position - 1)); };
    constexpr double kWidth = 720, kHalf = kWidth / 2;
    const charts::BoxTexts boxTexts = boxTextsOf(label, kBoxPlots);
    svg::Document doc(kWidth, 100);
    double top = 10;
    for (const ColumnChart& column : columns) {
        doc.open("column");
        const charts::HistogramTexts texts{G(kHistogram) + " - " + column.name, column.name, G(kChartCounts),
                                           L(kObserved), L(kChartCumulated)};
        top = charts::histogramPanel(doc, 0, top, kWidth, texts, column.lower, column.upper, column.counts) + 8;
        const double mean = charts::boxPlotPanel(doc, 0, top, kHalf, boxTexts, charts::BoxCentre::mean, column.box,
                                                 column.name);
        const double median = charts::boxPlotPanel(doc, kHalf, top, kHalf, boxTexts, charts::BoxCentre::median,
                                                   column.box, column.name);
        top = std::max(mean, median) + 16;
        doc.close();
    }
    doc.setHeight(top);
    doc.save(path);
}

int runDescribe(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();  // the fence of the box plots; no p-value is compared
    const std::string wanted = options.value("--column");
    const Table table = run.readCsv(options.file());
    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, StatDesc));
    std::vector<ColumnChart> charts;
    for (const Column& column : table.columns) {
        if (!wanted.empty() && column.name != wanted) continue;
        const std::vector<double> values = numbersOf(column, table.separator, run.sheet);
        if (values.empty()) {
            if (!wanted.empty()) throw std::runtime_error(say(msg::kHoldsNoNumber, {wanted}));
            continue;
        }
        charts.push_back(describeColumn(run.sheet, base, label, column.name, values, settings.fence));
    }
    if (charts.empty()) throw std::runtime_error(wanted.empty() ? std::string(msg::kNoNumericColumn) : say(msg::kNoColumn, {wanted, ""}));
    if (!options.svg.empty()) drawColumns(options.svg, label, readTextSet(texts, ZTK_BIND(texts, ModuleGraphiques)), charts);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(describe, runDescribe,
             "Statistiques descriptives, classes de l'histogramme et boîte à moustaches de chaque colonne numérique ; "
             "une variable par colonne, côte à côte.",
             kOneFile, {optional("--column", "NOM", "une seule colonne")}, kDraws);

}  // namespace host
