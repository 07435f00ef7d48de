// ztk sphericity: the variance-covariance matrix of k repeated measures (one column
// each, one row per subject, rows with a missing measure left out), the variances of
// the differences between every two measures, and the library's homogeneity indices:
// max / min of the variances, of the covariances and of the variances of differences.
// The variances of the differences are listed pair by pair.
#include <stdexcept>
#include <string>

#include "procedures/procedure.h"
#include "io/csv.h"

namespace host {
namespace {

// The variances of the differences between every two measures, the set whose max / min
// is the index of the scores.
void printDifferenceVariances(Report& sheet, const std::vector<std::string>& names,
                              const std::vector<std::vector<double>>& series) {
    std::vector<Row> grid{{msg::kMeasuresCompared, msg::kDifferenceVariance}};
    for (std::size_t a = 0; a < series.size(); ++a)
        for (std::size_t b = a + 1; b < series.size(); ++b) {
            const std::size_t n = series[a].size();
            double mean = 0, squares = 0;
            for (std::size_t i = 0; i < n; ++i) mean += series[b][i] - series[a][i];
            mean /= static_cast<double>(n);
            for (std::size_t i = 0; i < n; ++i) {
                const double d = series[b][i] - series[a][i] - mean;
                squares += d * d;
            }
            grid.push_back({names[b] + " - " + names[a], num(squares / static_cast<double>(n - 1))});
        }
    sheet.table("difference_variances", msg::kDifferenceVariancesTitle, {"pair", "variance"}, grid);
}

int runSphericity(Run& run) {
    const Options& options = run.options;
    const std::string columns = options.value("--columns");
    const std::vector<std::string> names = namesIn(columns);
    const Table table = run.readCsv(options.file());
    const std::vector<std::vector<double>> series = numericColumns(table, columns, run.sheet, true);
    const auto k = static_cast<int32_t>(series.size());
    if (series[0].size() < 2) throw std::runtime_error(msg::kAtLeastTwoRows);

    const Library& base = run.base();
    const auto initData = ZTK_BIND(base, InitData);
    int32_t flag = 0;
    for (int32_t j = 0; j < k; ++j) {
        const auto& s = series[static_cast<std::size_t>(j)];
        initData(s.data(), static_cast<int32_t>(s.size()), j == 0 ? 0 : 1, &flag);
    }
    if (ZTK_BIND(base, CalMatVarCov)(k) != k)
        throw std::runtime_error(msg::kCovarianceRefused);
    const auto homogeneity = ZTK_BIND(base, HomVarCov);
    const double variances = homogeneity(1, k, 0, 0, 1);
    const double covariances = homogeneity(1, k, 0, 0, 2);

    ZTK_BIND(base, CalScores)(k);
    const auto spher = ZTK_BIND(base, CalSpher);
    const double scores = spher(0, k - 1);

    // The library keeps V for its indices but exports no accessor of it: the host
    // prints the matrix from the same columns. Its columns are keyed by position
    // ("measure", "cov_1", ...), the names of the measures being in the first column.
    Report& sheet = run.sheet;
    sheet.line("Matrice de variances-covariances (" + std::to_string(series[0].size()) + " sujets)");
    sheet.datum("subjects", whole(static_cast<int64_t>(series[0].size())));
    std::vector<Row> grid(1, Row{""});
    std::vector<std::string> keys = {"measure"};
    for (std::size_t c = 0; c < names.size(); ++c) {
        grid[0].push_back(names[c]);
        keys.push_back("cov_" + std::to_string(c + 1));
    }
    for (int32_t r = 0; r < k; ++r) {
        Row line = {names[static_cast<std::size_t>(r)]};
        const auto& x = series[static_cast<std::size_t>(r)];
        for (int32_t c = 0; c < k; ++c) {
            const auto& y = series[static_cast<std::size_t>(c)];
            double mx = 0, my = 0, sxy = 0;
            for (std::size_t i = 0; i < x.size(); ++i) {
                mx += x[i];
                my += y[i];
            }
            mx /= static_cast<double>(x.size());
            my /= static_cast<double>(y.size());
            for (std::size_t i = 0; i < x.size(); ++i) sxy += (x[i] - mx) * (y[i] - my);
            line.push_back(num(sxy / static_cast<double>(x.size() - 1)));
        }
        grid.push_back(line);
    }
    sheet.table("matrix", "", keys, grid);
    printDifferenceVariances(sheet, names, series);
    sheet.line();
    sheet.line("Indices d'homogénéité (max / min ; 999 si le minimum est nul)");
    sheet.begin("homogeneity");
    constexpr std::size_t kWidth = 35;
    sheet.value("variances", "Variances", exact(variances), kWidth);
    if (k > 2) sheet.value("covariances", "Covariances", exact(covariances), kWidth);
    sheet.value("difference_variances", "Variances des différences (scores)", exact(scores), kWidth);
    sheet.end();
    return 0;
}

}  // namespace

ZTK_ANALYSIS(sphericity, runSphericity,
             "Matrice de variances-covariances et indices de sphéricité de mesures répétées ; une mesure par colonne, "
             "côte à côte, un sujet par ligne.",
             kOneFile, {names(required("--columns", "M1,M2,...", "les mesures répétées, deux au moins"), 2, 0)});

}  // namespace host
