// ztk chi2: the chi-square test of independence of two qualitative columns of a CSV
// file. ZTKBase counts the r x m contingency table and computes its expected counts
// and statistic (ClEO, ClEC, ClChi2); the host takes the p-value from the chi-square
// distribution with (r - 1)(m - 1) degrees of freedom.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "ZTKBase.h"
#include "../crossing.h"
#include "../distributions.h"
#include "../format.h"

namespace host {
namespace {

// crossColumns comes first, as it counts the table through base. ClEC is then called once per row,
// and ClChi2, which takes no argument, works on what the earlier calls left in the library, so
// this order must be kept.
int runChi2(const Options& options) {
    if (options.args.empty()) throw std::runtime_error("usage: ztk chi2 FILE.csv --columns A,B");
    const auto [rowColumn, modalityColumn] = columnsOption(options.args);
    const Table table = readCsv(options.args[0]);
    const Library base("ZTKBase", options.libdir);
    const Contingency c = crossColumns(base, table, rowColumn, modalityColumn);
    const auto clEC = base.bind<void(ZTK_CALL*)(double*, const int32_t*, int32_t, int32_t, int32_t)>("ClEC");
    const auto clChi2 = base.bind<double(ZTK_CALL*)()>("ClChi2");

    const std::size_t r = c.rows.size(), m = c.modalities.size();
    std::vector<int32_t> totals(m, 0), sizes(r, 0);
    int32_t n = 0;
    // One pass gives both margins and the total. Rows {10, 20} and {30, 40} give column totals
    // {40, 60}, row sizes {30, 70} and n = 100.
    for (std::size_t t = 0; t < r; ++t)
        for (std::size_t j = 0; j < m; ++j) {
            totals[j] += c.observed[t][j];
            sizes[t] += c.observed[t][j];
            n += c.observed[t][j];
        }
    std::vector<std::vector<double>> expected(r, std::vector<double>(m));
    bool corrected = false;
    for (std::size_t t = 0; t < r; ++t) {
        // The library writes the row through a bare pointer, so expected[t] must already hold m
        // values. In the example above, the first cell is 30 x 40 / 100 = 12.
        clEC(expected[t].data(), totals.data(), sizes[t], n, static_cast<int32_t>(t));
        // One expected count below the limit is enough, and the flag then stays set. It feeds the
        // Yates line of the results and is not passed to the library.
        for (double e : expected[t]) corrected = corrected || e < ZTK_YATES_EXPECTED_BELOW;
    }
    const double chi2 = clChi2();
    // A table of 3 rows and 4 columns has 2 x 3 = 6 degrees of freedom.
    const double df = static_cast<double>((r - 1) * (m - 1));
    const double p = chiSquareUpperTail(chi2, df);

    // Both grids begin with a heading row that opens with the name of the row column. The margins
    // go to the observed grid alone, so from here on the two differ in width and height.
    Grid observedGrid{{c.rowName}}, expectedGrid{{c.rowName}};
    for (const auto& label : c.modalities) {
        observedGrid[0].push_back(label);
        expectedGrid[0].push_back(label);
    }
    observedGrid[0].push_back("Total");
    for (std::size_t t = 0; t < r; ++t) {
        observedGrid.push_back({c.rows[t]});
        expectedGrid.push_back({c.rows[t]});
        for (std::size_t j = 0; j < m; ++j) {
            observedGrid.back().push_back(std::to_string(c.observed[t][j]));
            expectedGrid.back().push_back(number(expected[t][j]));
        }
        observedGrid.back().push_back(std::to_string(sizes[t]));
    }
    // The closing row holds the column totals and ends with n, under the row sizes.
    observedGrid.push_back({"Total"});
    for (int32_t total : totals) observedGrid.back().push_back(std::to_string(total));
    observedGrid.back().push_back(std::to_string(n));

    std::printf("Test du Chi² d'indépendance : %s et %s\n\n", c.rowName.c_str(), c.columnName.c_str());
    printGrid("Effectifs observés", observedGrid);
    printGrid("Effectifs théoriques", expectedGrid);
    // Values are formatted as text here so that counts, real numbers and the yes/no answer can
    // share one printing loop.
    const struct {
        const char* label;
        std::string value;
    } rows[] = {
        {"Effectif total", std::to_string(n)},
        {"Chi²", number(chi2)},
        {"Degrés de liberté", number(df)},
        {"p", number(p)},
        {"Correction de continuité de Yates", corrected ? "oui (effectif théorique inférieur à 5)" : "non"},
    };
    std::printf("Résultats\n");
    for (const auto& row : rows) std::printf("  %s%s\n", padded(row.label, 40).c_str(), row.value.c_str());
    return 0;
}

}  // namespace

ZTK_ANALYSIS(chi2, "chi2 FILE.csv --columns A,B", runChi2);

}  // namespace host
