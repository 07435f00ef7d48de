// ztk cluster: agglomerative hierarchical clustering of the rows of numeric columns
// (raw, or standardised with --standardised) under one criterion. Prints the merge
// table with the share of inertia of each union, the leaf order and the dendrogram
// coordinates of each node; labels from the CAHTest set. With --svg, the dendrogram
// drawn from those coordinates.
#include <stdexcept>

#include "procedures/procedure.h"
#include "charts/dendrogram_chart.h"
#include "io/csv.h"
#include "procedures/factor_tables.h"
#include "sheet/text_layout.h"
#include "progress.h"
#include "texts.h"

namespace host {
namespace {

using LoadFn = int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*);

int criterionCode(const std::string& method) {
    if (method == "single") return 1;
    if (method == "complete") return 2;
    if (method == "average") return 3;
    if (method == "ward") return 4;
    throw UsageError(msg::kMethod);
}

int runCluster(Run& run) {
    const Options& options = run.options;
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    run.settings();
    const std::string columns = options.value("--columns");
    const int criterion = criterionCode(options.value("--method"));
    const bool standardised = options.has("--standardised");
    const Table table = run.readCsv(options.file());
    const std::vector<std::vector<double>> data = numericColumns(table, columns, run.sheet, true);
    const auto p = static_cast<int32_t>(data.size());
    const auto n = static_cast<int32_t>(data[0].size());
    if (n < 2) throw std::runtime_error(msg::kAtLeastTwoRows);
    const std::string labelColumn = options.value("--labels");
    std::vector<std::string> names = numbered(static_cast<std::size_t>(n));
    if (!labelColumn.empty()) {
        const Column& c = columnNamed(table, labelColumn);
        if (c.cells.size() == static_cast<std::size_t>(n)) names = c.cells;
    }

    const Library& datan = run.datan();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, CAHTest));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };

    const auto load = ZTK_BIND(datan, AD_InitData);
    int32_t flag = 0;
    for (int32_t j = 0; j < p; ++j) load(data[static_cast<std::size_t>(j)].data(), n, j == 0 ? 0 : 1, &flag);
    const std::vector<double> weights(static_cast<std::size_t>(n), 1.0), varWeights(static_cast<std::size_t>(p), 1.0);
    const auto clCAH = ZTK_BIND(datan, AD_ClCAH);
    const auto clCoo = ZTK_BIND(datan, AD_ClCoo);
    double total = 0;
    {
        // A large clustering takes a while: the elapsed time shows on a terminal's
        // standard error, under the sheet's title (the library reports no fraction).
        const Progress progress(L(9) + L(criterion));
        total = clCAH(varWeights.data(), weights.data(), p, 1, criterion, standardised ? 1 : 0);
        if (total != 0) clCoo(n - 1);
    }
    if (total == 0) throw std::runtime_error(msg::kClusteringRefused);
    const auto height = ZTK_BIND(datan, AD_RetDis);
    const auto knot = ZTK_BIND(datan, AD_RetKnot);
    const auto leaf = ZTK_BIND(datan, AD_RetXDen);
    const auto coo = ZTK_BIND(datan, AD_RetCoo);

    Report& sheet = run.sheet;
    sheet.line(L(9) + L(criterion) + L(standardised ? 6 : 7));
    sheet.line();
    sheet.value("observation_count", L(10), whole(n), 0);
    sheet.value("variable_count", L(11), whole(p), 0);
    sheet.line();
    // Nodes below n are the items themselves, named; the others by their number.
    const auto nodeName = [&](int32_t v) { return v < n ? names[static_cast<std::size_t>(v)] : std::to_string(v + 1); };
    std::vector<Row> merges{{L(15), L(14), L(14), L(17), L(18), L(19), "x", "y"}};
    std::vector<charts::Merge> tree;
    double cumulated = 0;
    for (int32_t k = 0; k < n - 1; ++k) {
        const double h = height(k);
        cumulated += h;
        merges.push_back({whole(knot(k, 1) + 1), nodeName(knot(k, 2)), nodeName(knot(k, 3)), exact(h),
                          num(100 * h / total), num(100 * cumulated / total), num(coo(1, k)), exact(coo(2, k))});
        tree.push_back({knot(k, 2), knot(k, 3), coo(1, k), coo(2, k)});
    }
    sheet.table("merges", L(23), {"node", "first", "second", "height", "inertia_percent", "cumulative_percent", "x", "y"},
                merges);
    std::vector<Row> order{{"", "x"}};
    std::vector<std::string> leaves;
    std::vector<int> leafOf(static_cast<std::size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        const int32_t item = leaf(k);
        if (item < 0 || item >= n) throw std::runtime_error(msg::kNoLeafOrder);
        const auto i = static_cast<std::size_t>(item);
        order.push_back({names[i], whole(k + 1)});
        leaves.push_back(names[i]);
        leafOf[i] = k + 1;
    }
    sheet.table("leaves", "Ordre des feuilles du dendrogramme", {"name", "x"}, order);
    if (!options.svg.empty()) charts::drawDendrogram(options.svg, {L(23), L(25)}, leaves, leafOf, tree);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(cluster, runCluster,
             "Classification ascendante hiérarchique ; un individu par ligne, ses variables en colonnes côte à côte.",
             kOneFile,
             {names(required("--columns", "A,B,...", "les variables"), 1, 0),
              orElse(optional("--method", "single|complete|average|ward", "le critère d'agrégation"), "ward"),
              toggle("--standardised", "variables centrées réduites"),
              optional("--labels", "NOM", "la colonne qui nomme les individus")},
             kDraws);

}  // namespace host
