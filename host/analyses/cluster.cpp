// ztk cluster: agglomerative hierarchical clustering of the rows of numeric columns
// (raw, or standardised with --standardised) under one criterion. Prints the merge
// table with the share of inertia of each union, the leaf order and the dendrogram
// coordinates of each node; labels from the CAHTest set.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../factors.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

using LoadFn = int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*);

// The code is used twice in runCluster: as the criterion given to AD_ClCAH and as the position of
// the criterion's name in the label set. Renumbering would break both. The match is exact, so
// "Ward" is refused.
int criterionCode(const std::string& method) {
    if (method == "single") return 1;
    if (method == "complete") return 2;
    if (method == "average") return 3;
    if (method == "ward") return 4;
    throw std::runtime_error("--method is single, complete, average or ward");
}

// Loads the columns into ZTKDatAn, runs the clustering, has the coordinates computed, then reads
// the result node by node. The accessors take indices alone and depend on those calls having been
// made in that order.
int runCluster(const Options& options) {
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty())
        throw std::runtime_error("usage: ztk cluster FILE.csv --columns A,B,... --method single|complete|average|ward "
                                 "[--standardised] [--labels NAME]");
    // Without --method the criterion is Ward's.
    const int criterion = criterionCode(optionValue(options, "--method").empty() ? "ward" : optionValue(options, "--method"));
    const bool standardised = hasOption(options, "--standardised");
    const Table table = readCsv(options.args[0]);
    // The last argument keeps complete rows, so every column has the same length and data[0] can
    // supply n for all of them.
    const std::vector<std::vector<double>> data = numericColumns(table, columns, true);
    const auto p = static_cast<int32_t>(data.size());
    const auto n = static_cast<int32_t>(data[0].size());
    // n items are joined by n - 1 unions, so a single row would leave nothing to merge.
    if (n < 2) throw std::runtime_error("at least 2 complete rows are needed");
    const std::string labelColumn = optionValue(options, "--labels");
    std::vector<std::string> names = numbered(static_cast<std::size_t>(n));
    if (!labelColumn.empty()) {
        const Column& c = columnNamed(table, labelColumn);
        // The label column is used when it has exactly one cell per row kept. If rows were left
        // out for a missing value the counts differ, and names taken by position would land on the
        // wrong items, so the row numbers stay.
        if (c.cells.size() == static_cast<std::size_t>(n)) names = c.cells;
    }

    const Library datan("ZTKDatAn", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "CAHTest");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };

    const auto load = datan.bind<LoadFn>("AD_InitData");
    int32_t flag = 0;
    // Columns are passed one at a time. The first call passes 0 as its third argument and the
    // following ones 1, so column 0 has to be loaded before the others.
    for (int32_t j = 0; j < p; ++j) load(data[static_cast<std::size_t>(j)].data(), n, j == 0 ? 0 : 1, &flag);
    // Weights of 1 give each row and each variable the same importance.
    const std::vector<double> weights(static_cast<std::size_t>(n), 1.0), varWeights(static_cast<std::size_t>(p), 1.0);
    const double total = datan.bind<double(ZTK_CALL*)(const double*, const double*, int32_t, int32_t, int32_t, int32_t)>(
        "AD_ClCAH")(varWeights.data(), weights.data(), p, 1, criterion, standardised ? 1 : 0);
    // total is also the divisor of the percentages in the merge table, so stopping at 0 keeps
    // those divisions defined.
    if (total == 0) throw std::runtime_error("the clustering was refused");
    // Must run before AD_RetCoo is read below. Its argument is the number of unions.
    datan.bind<int32_t(ZTK_CALL*)(int32_t)>("AD_ClCoo")(n - 1);
    const auto height = datan.bind<double(ZTK_CALL*)(int32_t)>("AD_RetDis");
    const auto knot = datan.bind<int32_t(ZTK_CALL*)(int32_t, int32_t)>("AD_RetKnot");
    const auto leaf = datan.bind<int32_t(ZTK_CALL*)(int32_t)>("AD_RetXDen");
    const auto coo = datan.bind<double(ZTK_CALL*)(int32_t, int32_t)>("AD_RetCoo");

    std::printf("%s%s%s\n\n  %s %d\n  %s %d\n\n", L(9).c_str(), L(criterion).c_str(),
                L(standardised ? 6 : 7).c_str(), L(10).c_str(), n, L(11).c_str(), p);
    // Nodes below n are the items themselves, named; the others by their number.
    const auto nodeName = [&](int32_t v) { return v < n ? names[static_cast<std::size_t>(v)] : std::to_string(v + 1); };
    Grid merges{{L(15), L(14), L(14), L(17), L(18), L(19), "x", "y"}};
    double cumulated = 0;
    for (int32_t k = 0; k < n - 1; ++k) {
        const double h = height(k);
        // The running sum turns each height into a cumulated share. With a total of 4, heights 1
        // and 3 show 25 and 75 %, cumulated 25 and 100 %.
        cumulated += h;
        merges.push_back({std::to_string(knot(k, 1) + 1), nodeName(knot(k, 2)), nodeName(knot(k, 3)), precise(h),
                          number(100 * h / total), number(100 * cumulated / total), number(coo(1, k)),
                          precise(coo(2, k))});
    }
    printGrid(L(23), merges);
    Grid order{{"", "x"}};
    // leaf(k) is the item standing at place k of the dendrogram, so x is its place from left to
    // right, counted from 1, and not its row in the file.
    for (int32_t k = 0; k < n; ++k) order.push_back({names[static_cast<std::size_t>(leaf(k))], std::to_string(k + 1)});
    printGrid("Ordre des feuilles du dendrogramme", order);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(cluster, "cluster FILE.csv --columns A,B,... --method single|complete|average|ward [--standardised] [--labels NAME]",
             runCluster);

}  // namespace host
