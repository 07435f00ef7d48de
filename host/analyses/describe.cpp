// ztk describe: the descriptive statistics and histogram classes of every numeric
// column of a CSV file (or of one named column), with its box plot, labelled from the
// StatDesc set.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../boxplot.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// Positions of the labels in the StatDesc set.
enum Label {
    kTitle = 1, kClasses = 3, kBounds = 4, kObserved = 5, kCumulated = 6, kProportions = 7,
    kCumulatedProportions = 8, kResults = 9, kSubjects = 10, kRange = 11, kMean = 12, kCv = 13,
    kSem = 14, kCi95 = 15, kSd = 16, kVariance = 17, kMedian = 18, kQ25 = 19, kQ75 = 20,
    kInterQuartile = 21, kSkewness = 22, kKurtosis = 23, kBoxPlots = 24, kDistribution = 40,
};

struct BaseExports {
    int32_t(ZTK_CALL* initData)(const double*, int32_t, int32_t, int32_t*);
    double(ZTK_CALL* ret[14])(int32_t);
    int32_t(ZTK_CALL* classCount)(int32_t);
    void(ZTK_CALL* histogram)(double*, int32_t*, int32_t);
};

enum Stat { kM, kVar, kSdev, kCV, kSEM, kMed, kQ1, kQ3, kMin, kMax, kPas, kAsy, kAp };

BaseExports bindBase(const Library& lib) {
    BaseExports e{};
    e.initData = lib.bind<decltype(e.initData)>("InitData");
    const char* names[] = {"RetM", "RetVar", "RetSd", "RetCV", "RetSEM", "RetMed", "RetQ25",
                           "RetQ75", "RetMin", "RetMax", "RetPas", "RetAsy", "RetAp"};
    for (int k = 0; k < 13; ++k) e.ret[k] = lib.bind<double(ZTK_CALL*)(int32_t)>(names[k]);
    e.classCount = lib.bind<decltype(e.classCount)>("RetK");
    e.histogram = lib.bind<decltype(e.histogram)>("CalculSDBOEO");
    return e;
}

void describeColumn(const Library& base, const BaseExports& e, const std::vector<std::string>& label,
                    const std::string& name, const std::vector<double>& values, double fence) {
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    int32_t flag = 0;
    const int32_t n = e.initData(values.data(), static_cast<int32_t>(values.size()), 0, &flag);
    if (n != static_cast<int32_t>(values.size())) throw std::runtime_error("column " + name + " was refused");
    const int32_t k = e.classCount(0);
    std::vector<double> bounds(static_cast<std::size_t>(k));
    std::vector<int32_t> counts(static_cast<std::size_t>(k));
    e.histogram(bounds.data(), counts.data(), 0);
    const auto S = [&](Stat s) { return e.ret[s](0); };

    std::printf("%s : %s\n\n%s\n", L(kTitle).c_str(), name.c_str(), L(kResults).c_str());
    const double half = n > 1 ? studentQuantileUpper(0.025, n - 1) * S(kSEM) : 0.0;
    const struct {
        int label;
        std::string value;
    } rows[] = {
        {kSubjects, std::to_string(n)},
        {kRange, number(S(kMax) - S(kMin))},
        {kMean, number(S(kM))},
        {kCv, number(S(kCV))},
        {kSem, number(S(kSEM))},
        {kCi95, interval(S(kM) - half, S(kM) + half)},
        {kSd, number(S(kSdev))},
        {kVariance, number(S(kVar))},
        {kMedian, number(S(kMed))},
        {kQ25, number(S(kQ1))},
        {kQ75, number(S(kQ3))},
        {kInterQuartile, number(S(kQ3) - S(kQ1))},
        {kSkewness, number(S(kAsy))},
        {kKurtosis, number(S(kAp))},
    };
    for (const auto& row : rows) std::printf("  %s%s\n", padded(L(row.label), 54).c_str(), row.value.c_str());

    Grid classes{{L(kClasses), L(kBounds), L(kObserved), L(kCumulated), L(kProportions), L(kCumulatedProportions)}};
    int32_t cumulated = 0;
    double lower = S(kMin);
    for (int32_t j = 0; j < k; ++j) {
        const auto u = static_cast<std::size_t>(j);
        cumulated += counts[u];
        const bool last = j + 1 == k;
        const std::string range = interval(lower, bounds[u], last);
        classes.push_back({std::to_string(j + 1), range, std::to_string(counts[u]), std::to_string(cumulated),
                           number(counts[u] / static_cast<double>(n)), number(cumulated / static_cast<double>(n))});
        lower = bounds[u];
    }
    std::printf("\n");
    printGrid(L(kDistribution), classes);
    printBoxPlots(base, label, kBoxPlots, {name}, fence);
    std::printf("\n");
}

int runDescribe(const Options& options) {
    const Settings settings = analysisSettings(options);  // the fence of the box plots; no p-value is compared
    if (options.args.empty()) throw std::runtime_error("usage: ztk describe FILE.csv [--column NAME]");
    std::string wanted;
    for (std::size_t a = 1; a + 1 < options.args.size(); ++a)
        if (options.args[a] == "--column") wanted = options.args[a + 1];
    const Table table = readCsv(options.args[0]);
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const BaseExports e = bindBase(base);
    const std::vector<std::string> label = readTextSet(texts, "StatDesc");
    bool found = false;
    for (const Column& column : table.columns) {
        if (!wanted.empty() && column.name != wanted) continue;
        const std::vector<double> values = numbersOf(column, table.separator);
        if (values.empty()) {
            if (!wanted.empty()) throw std::runtime_error("column " + wanted + " holds no number");
            continue;
        }
        describeColumn(base, e, label, column.name, values, settings.fence);
        found = true;
    }
    if (!found) throw std::runtime_error(wanted.empty() ? "no numeric column" : "no column " + wanted);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(describe, "describe FILE.csv [--column NAME]", runDescribe);

}  // namespace host
