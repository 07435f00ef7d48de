// ztk kendall: Kendall's tau-b of two paired numeric columns (the rows where both are
// filled). ZTKBase ranks each column (ClKen), puts Y in the order of X (Cl2Ken),
// counts the score S with the pairs tied in X left out (ClSKen) and the tied pairs of
// each column (ClExKen), then gives tau-b (ClTKen), its normal score (RetZK) and, for
// 4 to 10 pairs without ties, the exact tail probability of S (RetpK).
#include <cstdlib>
#include <stdexcept>

#include "procedures/kendall_score.h"
#include "procedures/procedure.h"
#include "verdicts/verdict.h"
#include "io/csv.h"
#include "sheet/text_layout.h"
#include "procedures/rank_sheet.h"

namespace host {
namespace {

int runKendall(Run& run) {
    const Options& options = run.options;
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    run.settings();
    const std::string columns = options.value("--columns");
    const std::vector<std::vector<double>> series = numericColumns(run.readCsv(options.file()), columns, run.sheet, true);
    const std::size_t count = series[0].size();
    if (count < 2) throw std::runtime_error(msg::kTwoPairs);
    if (count > kKendallMostPairs)
        throw std::runtime_error(say(msg::kKendallLimit, {std::to_string(count)}));
    const std::vector<std::string> names = namesIn(columns);
    const KendallScore k = kendallScore(run.base(), series[0], series[1]);
    const int32_t n = k.n, s = k.s, tx = k.tiesX, ty = k.tiesY;
    const double tau = k.tau, z = k.z;
    const auto retpK = ZTK_BIND(run.base(), RetpK);

    ResultRows rows{{"n", "Nombre de paires", whole(n)},
                    {"s", "Score S", whole(s)},
                    {"tied_pairs_x", "Paires ex aequo en " + names[0], whole(tx)},
                    {"tied_pairs_y", "Paires ex aequo en " + names[1], whole(ty)},
                    {"tau_b", "Tau b de Kendall", exact(tau)},
                    {"z", "Écart réduit", exact(z)},
                    {"p", "p bilatéral (approximation normale)", pCell(pValueOf({z, Law::normal, 0, 0, Tail::twoSided}))}};
    if (n >= 4 && n <= 10 && tx == 0 && ty == 0)
        rows.push_back({"p_exact_one_sided", "p exact unilatéral P(S' >= |S|)", num(retpK(std::abs(s)))});
    run.sheet.line("Corrélation des rangs de Kendall : " + names[0] + " et " + names[1]);
    run.sheet.line();
    printResults(run.sheet, "Résultats", rows);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(kendall, runKendall,
             "Tau b de Kendall (65 536 paires au plus) ; les deux variables en colonnes côte à côte, une paire par "
             "ligne.",
             kOneFile, {names(required("--columns", "X,Y", "les deux variables"), 2, 2)});

}  // namespace host
