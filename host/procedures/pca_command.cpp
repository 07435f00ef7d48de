// ztk pca: principal component analysis of numeric columns, with optional observation
// weights (a column) and supplementary variables. Eigenvalues, correlations,
// eigenvectors, then the observations and the variables with their coordinates,
// contributions, cos², distances to the centre and inertia; labels from the ACP set.
// With --svg, the map of the observations on factors 1 and 2 and the correlation circle
// of the variables.
#include <algorithm>
#include <stdexcept>

#include "procedures/procedure.h"
#include "charts/factor_map_chart.h"
#include "io/csv.h"
#include "procedures/factor_tables.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

using LoadFn = int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*);
using Cell2Fn = double(ZTK_CALL*)(int32_t, int32_t);
using Cell3Fn = double(ZTK_CALL*)(int32_t, int32_t, int32_t);

// The sizes of the analysis and the weights of its observations and variables.
struct Principal {
    const std::vector<std::string>& names;
    int32_t n = 0, p = 0;
    std::vector<double> obsWeights, varWeights;
};

// The observations (their scores, contributions, cos² and distances), then the variables.
void printElements(Report& sheet, const Library& datan, const Labels& L, const Principal& a,
                   const std::vector<std::string>& obs) {
    const auto& [names, n, p, obsWeights, varWeights] = a;
    const auto coordinate = ZTK_BIND(datan, AD_RetF);
    const auto ctr = ZTK_BIND(datan, AD_CTR);
    const auto qlt = ZTK_BIND(datan, AD_QLT);
    const auto dis = ZTK_BIND(datan, AD_DIS);
    const auto iti = ZTK_BIND(datan, AD_ITI);
    // Observations: the classical scores (prcomp's), their contributions, cos² and
    // distances; the first scores call (0, 0) builds them.
    coordinate(0, 0, 0);
    sheet.line(L(14));
    sheet.line();
    sheet.begin("observations");
    printFactorBlock(sheet, "coordinates", L(16), L(15), L(13), obs, p, [&](int k, int i) { return coordinate(k, i, 0); });
    printFactorBlock(sheet, "contributions", L(17) + " (%)", L(15), L(13), obs, p,
                     [&](int k, int i) { return ctr(obsWeights.data(), k, i, 1); }, true);
    printFactorBlock(sheet, "cos2", L(18), L(15), L(13), obs, p, [&](int k, int i) { return qlt(p, k, i, 1); });
    std::vector<Row> dist{{L(15), L(19), L(20) + " (%)", L(21)}};
    std::vector<double> d(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) d[static_cast<std::size_t>(i)] = dis(p, i, 1, 0);
    for (int32_t i = 0; i < n; ++i)
        dist.push_back({obs[static_cast<std::size_t>(i)], exact(d[static_cast<std::size_t>(i)]),
                        num(100 * iti(d[static_cast<std::size_t>(i)])), num(obsWeights[static_cast<std::size_t>(i)])});
    sheet.table("distances", "", {"name", "distance", "inertia_percent", "weight"}, dist);
    sheet.end();

    sheet.line(L(25));
    sheet.line();
    sheet.begin("variables");
    printFactorBlock(sheet, "coordinates", L(16), L(26), L(13), names, p, [&](int k, int j) { return coordinate(k, j, 2); });
    printFactorBlock(sheet, "contributions", L(17) + " (%)", L(26), L(13), names, p,
                     [&](int k, int j) { return ctr(varWeights.data(), k, j, 2); }, true);
    printFactorBlock(sheet, "cos2", L(18), L(26), L(13), names, p, [&](int k, int j) { return qlt(p, k, j, 2); });
    std::vector<Row> vdist{{L(26), L(19), L(21)}};
    for (int32_t j = 0; j < p; ++j)
        vdist.push_back({names[static_cast<std::size_t>(j)], exact(dis(p, j, 2, 0)), num(varWeights[static_cast<std::size_t>(j)])});
    sheet.table("distances", "", {"name", "distance", "weight"}, vdist);
    sheet.end();
}

// Factors 1 and 2, titled with their shares of inertia as the ACP set words them: the
// observations, then the correlation circle of the variables.
void drawMaps(const std::string& path, const Library& datan, const Labels& L, const Principal& a,
              const std::vector<std::string>& obs, const std::vector<double>& values) {
    const auto& [names, n, p, obsWeights, varWeights] = a;
    const auto coordinate = ZTK_BIND(datan, AD_RetF);
    // Factors 1 and 2, titled with their shares of inertia as the ACP set words them.
    const std::vector<double> share = inertiaPercents(values);
    const std::string both = charts::percentText(share[0] + share[1]) + " %)";
    const std::string x = charts::percentText(share[0]) + " %)", y = charts::percentText(share[1]) + " %)";
    charts::MapSeries points{L(15), {}, {}, obs, {}};
    std::vector<double> vx, vy;
    for (int32_t i = 0; i < n; ++i) {
        points.x.push_back(coordinate(0, i, 0));
        points.y.push_back(coordinate(1, i, 0));
    }
    for (int32_t j = 0; j < p; ++j) {
        vx.push_back(coordinate(0, j, 2));
        vy.push_back(coordinate(1, j, 2));
    }
    svg::Document doc(720, 0);
    double top = 0;
    top += charts::factorMap(doc, top, {L(33) + both, L(34) + x, L(35) + y}, {points});
    top += charts::correlationCircle(doc, top, {L(36) + both, L(37) + x, L(38) + y}, names, vx, vy);
    doc.setHeight(top);
    doc.save(path);
}

// The names of the observations: the cells of the --labels column on the rows that the
// analysis keeps (those where every column used holds a number), the row number where a
// label is empty; without --labels, the observations are numbered.
std::vector<std::string> observationNames(const Table& table, const std::string& used, const std::string& labelColumn,
                                          std::size_t n) {
    if (labelColumn.empty()) return numbered(n);
    const Column& labels = columnNamed(table, labelColumn);
    std::vector<const Column*> chosen;
    for (const std::string& name : namesIn(used)) chosen.push_back(&columnNamed(table, name));
    std::vector<std::string> names;
    std::vector<double> row(chosen.size());
    const std::size_t rows = filledRows(chosen);
    for (std::size_t r = 0; r < rows; ++r) {
        if (!rowNumbers(chosen, r, table.separator, row)) continue;
        const std::string label = r < labels.cells.size() ? labels.cells[r] : "";
        names.push_back(label.empty() ? std::to_string(r + 1) : label);
    }
    return names;
}

int runPca(Run& run) {
    const Options& options = run.options;
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    run.settings();
    const std::string columns = options.value("--columns");
    const std::string supplementary = options.value("--supplementary");
    const std::string weightColumn = options.value("--weights");
    const Table table = run.readCsv(options.file());
    // Complete rows over every column used, so that all series stay aligned.
    std::string all = columns;
    if (!supplementary.empty()) all += "," + supplementary;
    if (!weightColumn.empty()) all += "," + weightColumn;
    const std::vector<std::vector<double>> data = numericColumns(table, all, run.sheet, true);
    const std::vector<std::string> names = namesIn(columns);
    const std::vector<std::string> supNames = supplementary.empty() ? std::vector<std::string>{} : namesIn(supplementary);
    const auto p = static_cast<int32_t>(names.size());
    const auto q = static_cast<int32_t>(supNames.size());
    const auto n = static_cast<int32_t>(data[0].size());
    if (n <= p) throw std::runtime_error(msg::kTooFewRowsForVariables);
    const Principal analysis{names, n, p,
                             weightColumn.empty() ? std::vector<double>(static_cast<std::size_t>(n), 1.0) : data.back(),
                             std::vector<double>(static_cast<std::size_t>(p), 1.0)};
    // The library refuses a negative weight and answers zeros; a constant column has no
    // correlation with the others. Neither gives an analysis.
    double weightSum = 0;
    for (double w : analysis.obsWeights) {
        if (!(w >= 0)) throw std::runtime_error(say(msg::kNegativeWeight, {weightColumn, number(w)}));
        weightSum += w;
    }
    if (!(weightSum > 0)) throw std::runtime_error(say(msg::kZeroWeights, {weightColumn}));
    for (int32_t j = 0; j < p; ++j) {
        const auto& column = data[static_cast<std::size_t>(j)];
        if (std::all_of(column.begin(), column.end(), [&](double v) { return v == column.front(); }))
            throw std::runtime_error(say(msg::kConstantFactorColumn, {names[static_cast<std::size_t>(j)]}));
    }

    const Library& datan = run.datan();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, ACP));
    const Labels L{label};

    const auto load = ZTK_BIND(datan, AD_InitData);
    int32_t flag = 0;
    for (int32_t j = 0; j < p + q; ++j)
        if (load(data[static_cast<std::size_t>(j)].data(), n, j == 0 ? 0 : 1, &flag) != n)
            throw std::runtime_error(msg::kAColumnRefused);
    ZTK_BIND(datan, AD_ClMCM)(analysis.varWeights.data(), analysis.obsWeights.data(), p);
    ZTK_BIND(datan, AD_ClVPVP)(p, 1);
    ZTK_BIND(datan, AD_ClFI)(p, p, n);
    if (q > 0) ZTK_BIND(datan, AD_ClVSC)(p, q);
    const auto eigen = ZTK_BIND(datan, AD_RetVP1);
    const auto vector = ZTK_BIND(datan, AD_RetVP2);
    const auto correlation = ZTK_BIND(datan, AD_RetMCM);
    const auto supVar = ZTK_BIND(datan, AD_RetVS);

    Report& sheet = run.sheet;
    sheet.line(L(1));
    sheet.line();
    sheet.value("variable_count", L(2), whole(p), 0);
    sheet.value("observation_count", L(3), whole(n), 0);
    sheet.value("factor_count", L(4), whole(p), 0);
    sheet.value("supplementary_variable_count", L(5), whole(q), 0);
    sheet.line();
    std::vector<double> values;
    for (int32_t k = 0; k < p; ++k) values.push_back(eigen(k));
    printEigenvalues(sheet, "eigenvalues", L(7), {L(7), L(8), L(9), L(10)}, values);
    printFactorBlock(sheet, "correlations", L(11), "", "", names, p, [&](int l, int j) { return correlation(j, l); });
    printFactorBlock(sheet, "eigenvectors", L(12), L(26), L(13), names, p, [&](int k, int j) { return vector(k, j); });
    const std::vector<std::string> obs = observationNames(table, all, options.value("--labels"), static_cast<std::size_t>(n));
    printElements(sheet, datan, L, analysis, obs);
    if (q > 0)
        printFactorBlock(sheet, "supplementary_variables", L(27), L(26), L(13), supNames, p,
                         [&](int k, int j) { return supVar(k, j); });
    if (!options.svg.empty()) drawMaps(options.svg, datan, L, analysis, obs, values);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(pca, runPca,
             "Analyse en composantes principales ; un individu par ligne, ses variables en colonnes côte à côte.",
             kOneFile,
             {names(required("--columns", "A,B,...", "les variables actives, deux au moins"), 2, 0),
              names(optional("--supplementary", "X,...", "des variables supplémentaires"), 1, 0),
              optional("--weights", "W", "la colonne du poids de chaque individu"),
              optional("--labels", "NOM", "la colonne qui nomme les individus")},
             kDraws);

}  // namespace host
