// ztk lda: factorial discriminant analysis of numeric columns against a column of
// group labels. Eigenvalues, per-group statistics, axes, variable coordinates, the
// three covariance matrices, barycentres, then each observation's coordinates,
// distances, probabilities and its group by the geometric and the probabilistic
// method, with the share of observations well classified; labels from the AFD set.
// With --svg, the observations on the first two discriminant axes, coloured by group
// (along the single axis when there are two groups).
#include <algorithm>
#include <stdexcept>

#include "procedures/procedure.h"
#include "verdicts/markers.h"
#include "procedures/refusal.h"
#include "charts/factor_map_chart.h"
#include "io/csv.h"
#include "procedures/factor_tables.h"
#include "sheet/notes.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

using LoadFn = int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*);
using Cell2Fn = double(ZTK_CALL*)(int32_t, int32_t);

// The analysis's sizes and the groups, in order of first appearance.
struct Discriminant {
    const std::vector<std::string>& names;
    std::vector<std::string> groups;
    int32_t n = 0, p = 0, k = 0, q = 0;
};

// Loads the variables and the groups and runs the analysis: the number of factors, -1
// when the library finds the variables redundant.
int32_t analyse(const Library& datan, const std::vector<std::vector<double>>& data, const Column& groupCells,
                Discriminant& d) {
    const auto load = ZTK_BIND(datan, AD_InitDataAFD);
    int32_t flag = 0;
    for (int32_t j = 0; j < d.p; ++j) load(data[static_cast<std::size_t>(j)].data(), d.n, j == 0 ? 0 : 1, &flag);
    ZTK_BIND(datan, AD_InitDataQAFD)(d.n, d.k, 0, &flag);
    const auto tabQ = ZTK_BIND(datan, AD_InitTabQ);
    for (int32_t i = 0; i < d.n; ++i) tabQ(groupCells.cells[static_cast<std::size_t>(i)].c_str(), i, 0);
    ZTK_BIND(datan, AD_InitMod)(d.k, 0);
    const auto tabMod = ZTK_BIND(datan, AD_InitTabMod);
    for (int32_t g = 0; g < d.k; ++g) tabMod(d.groups[static_cast<std::size_t>(g)].c_str(), g, 0);
    return ZTK_BIND(datan, AD_ClAFD)(d.p);
}

// The eigenvalues, the statistics of each variable by group, the axes, the variable
// coordinates, the three covariance matrices and the barycentres. Returns the eigenvalues.
std::vector<double> printFactors(Report& sheet, const Library& datan, const Labels& L, const Discriminant& d) {
    const auto [names, groups, n, p, k, q] = d;
    const auto eigen = ZTK_BIND(datan, AD_RetVP1);
    const auto axis = ZTK_BIND(datan, AD_RetVP4);
    const auto bary = ZTK_BIND(datan, AD_RetBary);
    const auto cov = ZTK_BIND(datan, AD_RetCoV);
    const auto coordinate = ZTK_BIND(datan, AD_RetF);
    const auto stat = ZTK_BIND(datan, AD_StatDescAFD);
    std::vector<double> values;
    for (int32_t f = 0; f < q; ++f) values.push_back(eigen(f));
    printEigenvalues(sheet, "eigenvalues", L(11), {L(11), L(12), L(13), L(14)}, values);

    std::vector<Row> stats{{"", "", L(16), L(17), L(18), L(19), L(20), L(21), L(22)}};
    for (int32_t j = 0; j < p; ++j)
        for (int32_t g = 0; g < k; ++g) {
            double out[6] = {0, 0, 0, 0, 0, 0};
            const int32_t count = stat(out, j, g);
            Row line{names[static_cast<std::size_t>(j)], groups[static_cast<std::size_t>(g)], whole(count)};
            for (double v : out) line.push_back(num(v));
            stats.push_back(std::move(line));
        }
    sheet.table("statistics", L(15), {"variable", "group", "n", "mean", "sd", "variance", "median", "q1", "q3"}, stats);
    printFactorBlock(sheet, "eigenvectors", L(25), "", L(11) + " ", names, q, [&](int f, int j) { return axis(f, j); });
    printFactorBlock(sheet, "variable_coordinates", L(24), "", L(11) + " ", names, q, [&](int f, int j) { return coordinate(f, j, 1); });
    const int covSet[3] = {3, 2, 1};
    const int covHead[3] = {26, 27, 28};
    const char* covKey[3] = {"total_covariance", "between_covariance", "within_covariance"};
    for (int c = 0; c < 3; ++c)
        printFactorBlock(sheet, covKey[c], L(covHead[c]), "", "", names, p, [&](int l, int j) { return cov(j, l, covSet[c]); });
    printFactorBlock(sheet, "barycentres", L(29), "", L(11) + " ", groups, q, [&](int f, int g) { return bary(f, g); });
    return values;
}

// Each observation: coordinates, D² to each group, the two classifications, then the
// share well classified by each. Returns the observations of each group on the first
// two axes, for the map.
std::vector<charts::MapSeries> printObservations(Report& sheet, const Library& datan, const Labels& L,
                                                 const Discriminant& analysis, const Column& groupCells,
                                                 const std::vector<std::size_t>& lineOf) {
    const auto [names, groups, n, p, k, q] = analysis;
    const auto coordinate = ZTK_BIND(datan, AD_RetF);
    const auto distance = ZTK_BIND(datan, AD_CalDisBary);
    const auto probability = ZTK_BIND(datan, AD_CalProBa);
    // Each observation: coordinates, D² to each group, the two classifications.
    std::vector<Row> obs{{L(31), L(32)}};
    std::vector<std::string> obsKeys{"observation", "group"};
    for (int32_t f = 0; f < q; ++f) {
        obs[0].push_back(L(33) + " " + std::to_string(f + 1));
        obsKeys.push_back(indexedKey("f", static_cast<std::size_t>(f)));
    }
    for (int32_t g = 0; g < k; ++g) {
        obs[0].push_back(L(34) + " " + groups[static_cast<std::size_t>(g)]);
        obsKeys.push_back(indexedKey("distance_", static_cast<std::size_t>(g)));
    }
    for (int32_t g = 0; g < k; ++g) {
        obs[0].push_back(L(35) + " " + groups[static_cast<std::size_t>(g)]);
        obsKeys.push_back(indexedKey("probability_", static_cast<std::size_t>(g)));
    }
    obs[0].insert(obs[0].end(), {L(38), L(39), ""});
    obsKeys.insert(obsKeys.end(), {"geometric_group", "probabilistic_group", "classified"});
    int32_t wellGeometric = 0, wellProbabilistic = 0;
    // The coordinates of each group's observations on the first two axes, for the map.
    std::vector<charts::MapSeries> map(static_cast<std::size_t>(k));
    for (int32_t i = 0; i < n; ++i) {
        const std::string& own = groupCells.cells[static_cast<std::size_t>(i)];
        Row line{whole(static_cast<int64_t>(lineOf[static_cast<std::size_t>(i)])), own};
        for (int32_t f = 0; f < q; ++f) line.push_back(num(coordinate(f, i, 2)));
        const auto ownIndex = static_cast<std::size_t>(std::find(groups.begin(), groups.end(), own) - groups.begin());
        map[ownIndex].x.push_back(coordinate(0, i, 2));
        map[ownIndex].y.push_back(q > 1 ? coordinate(1, i, 2) : coordinate(0, i, 2));
        int32_t nearest = 0, likeliest = 0;
        std::vector<double> d(static_cast<std::size_t>(k)), pr(static_cast<std::size_t>(k));
        for (int32_t g = 0; g < k; ++g) {
            d[static_cast<std::size_t>(g)] = distance(p, g, i, 0);
            if (d[static_cast<std::size_t>(g)] < d[static_cast<std::size_t>(nearest)]) nearest = g;
            line.push_back(num(d[static_cast<std::size_t>(g)]));
        }
        for (int32_t g = 0; g < k; ++g) {
            pr[static_cast<std::size_t>(g)] = probability(g, i);
            if (pr[static_cast<std::size_t>(g)] > pr[static_cast<std::size_t>(likeliest)]) likeliest = g;
            line.push_back(num(pr[static_cast<std::size_t>(g)]));
        }
        const std::string& byDistance = groups[static_cast<std::size_t>(nearest)];
        const std::string& byProbability = groups[static_cast<std::size_t>(likeliest)];
        wellGeometric += byDistance == own;
        wellProbabilistic += byProbability == own;
        line.insert(line.end(), {byDistance, byProbability, byDistance == own ? L(40) : L(41)});
        obs.push_back(std::move(line));
    }
    sheet.table("observations", L(30), obsKeys, obs);
    sheet.line(L(47));
    sheet.value("geometric_percent", L(48) + " " + L(52), num(100.0 * wellGeometric / n), 0);
    sheet.value("probabilistic_percent", L(51) + " " + L(52), num(100.0 * wellProbabilistic / n), 0);
    return map;
}

// The observations on the first two discriminant axes, coloured by group (along the
// single axis when there are two groups).
void drawMap(const std::string& path, const Library& datan, const Labels& L, const std::vector<std::string>& axesSet,
             const Discriminant& d, const std::vector<double>& values, std::vector<charts::MapSeries> map) {
    const auto [names, groups, n, p, k, q] = d;
    const auto bary = ZTK_BIND(datan, AD_RetBary);
    const std::vector<double> share = inertiaPercents(values);
    const std::vector<std::string> axes = axesSet;
    const auto A = [&](int position) { return axes.at(static_cast<std::size_t>(position - 1)); };
    const auto axisTitle = [&](int f) { return A(2) + std::to_string(f + 1) + A(3) + charts::percentText(share[f]) + " %)"; };
    for (int32_t g = 0; g < k; ++g) {
        map[static_cast<std::size_t>(g)].name = groups[static_cast<std::size_t>(g)];
        map[static_cast<std::size_t>(g)].centre = {bary(0, g), q > 1 ? bary(1, g) : bary(0, g)};
    }
    svg::Document doc(720, 0);
    const double height =
        q > 1 ? charts::factorMap(doc, 0, {A(1) + charts::percentText(share[0] + share[1]) + " %)", axisTitle(0), axisTitle(1), L(58)}, map, false)
              : charts::axisMap(doc, 0, {A(1) + charts::percentText(share[0]) + " %)", L(57), axisTitle(0), L(58)}, map);
    doc.setHeight(height);
    doc.save(path);
}

// The complete observations: the rows where every variable holds a number and the
// group is filled, their groups (as a column of their own) and their row numbers in the
// file, from 1. The rows left out are noted.
struct Observations {
    std::vector<std::vector<double>> data;
    Column groups;
    std::vector<std::size_t> line;
};

Observations completeObservations(Report& sheet, const Table& table, const std::string& columns,
                                  const std::string& groupColumn) {
    std::vector<const Column*> chosen;
    for (const std::string& name : namesIn(columns)) chosen.push_back(&columnNamed(table, name));
    const Column& groupCells = columnNamed(table, groupColumn);
    Observations o{std::vector<std::vector<double>>(chosen.size()), Column{groupCells.name, {}}, {}};
    std::vector<const Column*> all = chosen;
    all.push_back(&groupCells);
    const std::size_t rows = filledRows(all);
    std::vector<double> values(chosen.size());
    for (std::size_t r = 0; r < rows; ++r) {
        const bool grouped = r < groupCells.cells.size() && !groupCells.cells[r].empty();
        if (!grouped || !rowNumbers(chosen, r, table.separator, values)) continue;
        for (std::size_t c = 0; c < chosen.size(); ++c) o.data[c].push_back(values[c]);
        o.groups.cells.push_back(groupCells.cells[r]);
        o.line.push_back(r + 1);
    }
    std::vector<std::string> names;
    for (const Column* c : all) names.push_back(c->name);
    noteSkippedRows(sheet, rows - o.line.size(), names);
    if (o.line.empty()) throw std::runtime_error(msg::kEveryObservation);
    return o;
}

int runLda(Run& run) {
    const Options& options = run.options;
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    run.settings();
    const std::string columns = options.value("--columns");
    const std::string groupColumn = options.value("--groups");
    const Table table = run.readCsv(options.file());
    const Observations kept = completeObservations(run.sheet, table, columns, groupColumn);
    const std::vector<std::vector<double>>& data = kept.data;
    const std::vector<std::string> names = namesIn(columns);
    const Column& groupCells = kept.groups;
    Discriminant d{names, {}, static_cast<int32_t>(data[0].size()), static_cast<int32_t>(data.size()), 0, 0};
    for (const auto& g : groupCells.cells)
        if (std::find(d.groups.begin(), d.groups.end(), g) == d.groups.end()) d.groups.push_back(g);
    d.k = static_cast<int32_t>(d.groups.size());
    if (d.k < 2) throw std::runtime_error(msg::kFewerThanTwoGroups);

    const Library& datan = run.datan();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, AFD));
    const Labels L{label};
    d.q = analyse(datan, data, groupCells, d);
    Report& sheet = run.sheet;
    if (d.q == ZTK_SINGULAR_MATRIX) {
        for (int position : {1, 3, 4, 5}) sheet.line(L(position));
        sheet.flag("refused", true);
        return refused("lda", L(3) + " " + L(4));
    }
    if (d.q <= 0) throw std::runtime_error(msg::kAnalysisRefused);
    sheet.line(L(6));
    sheet.line();
    sheet.value("observation_count", L(7), whole(d.n), 0);
    sheet.value("variable_count", L(8), whole(d.p), 0);
    sheet.value("group_count", L(9), whole(d.k), 0);
    sheet.value("factor_count", L(10), whole(d.q), 0);
    sheet.line();
    const std::vector<double> values = printFactors(sheet, datan, L, d);
    std::vector<charts::MapSeries> map = printObservations(sheet, datan, L, d, groupCells, kept.line);
    if (!options.svg.empty())
        drawMap(options.svg, datan, L, readTextSet(texts, ZTK_BIND(texts, AFDChangeObsAbs)), d, values, std::move(map));
    return 0;
}

}  // namespace

ZTK_ANALYSIS(lda, runLda,
             "Analyse discriminante linéaire ; un individu par ligne : ses variables côte à côte et son groupe.",
             kOneFile,
             {names(required("--columns", "A,B,...", "les variables discriminantes"), 1, 0),
              required("--groups", "G", "la colonne du groupe de chaque ligne")},
             kDraws);

}  // namespace host
