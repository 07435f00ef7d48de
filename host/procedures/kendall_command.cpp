// ztk kendall: Kendall's tau-b of two paired numeric columns (the rows where both are
// filled). ZTKBase ranks each column (ClKen), puts Y in the order of X (Cl2Ken),
// counts the score S with the pairs tied in X left out (ClSKen) and the tied pairs of
// each column (ClExKen), then gives tau-b (ClTKen), its normal score (RetZK) and, for
// 4 to 10 pairs without ties, the exact tail probability of S (RetpK).
#include <cstdlib>
#include <stdexcept>

#include "procedures/procedure.h"
#include "verdicts/verdict.h"
#include "io/csv.h"
#include "sheet/text_layout.h"
#include "procedures/rank_sheet.h"

namespace host {
namespace {

// S, the tied pairs and n(n - 1)/2 pass through the libraries' 32-bit integers.
constexpr std::size_t kLargestPairs = 65536;

int runKendall(Run& run) {
    const Options& options = run.options;
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    run.settings();
    const std::string columns = options.value("--columns");
    const std::vector<std::vector<double>> series = numericColumns(run.readCsv(options.file()), columns, run.sheet, true);
    const std::size_t count = series[0].size();
    if (count < 2) throw std::runtime_error(msg::kTwoPairs);
    if (count > kLargestPairs)
        throw std::runtime_error(say(msg::kKendallLimit, {std::to_string(count)}));
    const std::vector<std::string> names = namesIn(columns);
    const Library& base = run.base();
    const auto initData = ZTK_BIND(base, InitData);
    const auto clKen = ZTK_BIND(base, ClKen);
    const auto cl2Ken = ZTK_BIND(base, Cl2Ken);
    const auto clSKen = ZTK_BIND(base, ClSKen);
    const auto clExKen = ZTK_BIND(base, ClExKen);
    const auto clTKen = ZTK_BIND(base, ClTKen);
    const auto retpK = ZTK_BIND(base, RetpK);
    const auto retZK = ZTK_BIND(base, RetZK);

    const auto n = static_cast<int32_t>(count);
    int32_t flag = 0;
    if (initData(series[0].data(), n, 0, &flag) != n || initData(series[1].data(), n, 1, &flag) != n)
        throw std::runtime_error(msg::kSeriesRefused);
    std::vector<double> vx(count), rx(count), px(count), vy(count), ry(count), py(count);
    clKen(vx.data(), rx.data(), px.data(), 0);
    clKen(vy.data(), ry.data(), py.data(), 1);
    const int32_t ty = clExKen(ry.data());  // Y's ranks are still ascending here
    cl2Ken(vy.data(), ry.data(), px.data(), py.data());
    const int32_t s = clSKen(ry.data());
    const int32_t tx = clExKen(rx.data());
    const double tau = clTKen(s, tx, ty);
    const double z = retZK(tau);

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
