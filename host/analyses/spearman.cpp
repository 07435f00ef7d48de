// ztk spearman: Spearman's rank correlation of two paired numeric columns (the rows
// where both are filled). ZTKBase ranks each column (CCtRCS); the host loads the two
// rank series and ZTKBase correlates them (ClRCS) into the simple-regression record:
// rho, its normal score rho sqrt(n - 1), the 95 % interval, and for 5 to 10 pairs the
// tabulated critical values (RetRlim).
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../format.h"
#include "../rank_sheet.h"

namespace host {
namespace {

int runSpearman(const Options& options) {
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty()) throw std::runtime_error("usage: ztk spearman FILE.csv --columns X,Y");
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns, true);
    if (series.size() != 2) throw std::runtime_error("--columns names two columns");
    if (series[0].size() < 4) throw std::runtime_error("the correlation needs at least 4 pairs");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    const auto cctRCS = base.bind<void(ZTK_CALL*)(double*, int32_t)>("CCtRCS");
    const auto clRCS = base.bind<void(ZTK_CALL*)()>("ClRCS");
    const auto retRlim = base.bind<double(ZTK_CALL*)(int32_t, int32_t)>("RetRlim");
    const auto value = [&](const char* name) { return base.bind<double(ZTK_CALL*)()>(name)(); };

    const auto n = static_cast<int32_t>(series[0].size());
    int32_t flag = 0;
    if (initData(series[0].data(), n, 0, &flag) != n || initData(series[1].data(), n, 1, &flag) != n)
        throw std::runtime_error("a series was refused");
    std::vector<double> rx(series[0].size()), ry(series[1].size());
    cctRCS(rx.data(), 0);
    cctRCS(ry.data(), 1);
    initData(rx.data(), n, 0, &flag);
    initData(ry.data(), n, 1, &flag);
    clRCS();
    const double rho = value("RetR"), t = value("Rett");

    ResultRows rows{{"Nombre de paires", std::to_string(n)},
                    {"Coefficient de Spearman", precise(rho)},
                    {"Intervalle de confiance à 95 %", interval(value("RetRmin"), value("RetRmax"))},
                    {"Écart réduit (rho racine(n - 1))", precise(t)},
                    {"p bilatéral (approximation normale)", precise(twoSidedNormalP(t))}};
    if (n >= 5 && n <= 10) {
        const double lim5 = retRlim(n - 4, 2), lim1 = retRlim(n - 4, 3);
        rows.push_back({"Valeur critique à 5 %", tabulated(lim5, lim5 > 0)});
        rows.push_back({"Valeur critique à 1 %", tabulated(lim1, lim1 > 0)});
    }
    std::printf("Corrélation des rangs de Spearman : %s et %s\n\n", names[0].c_str(), names[1].c_str());
    printResults("Résultats", rows);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(spearman, "spearman FILE.csv --columns X,Y", runSpearman);

}  // namespace host
