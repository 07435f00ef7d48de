// ztk mannwhitney: Mann-Whitney test of two independent numeric columns. ZTKBase ranks
// the pooled values (CCtMW), returns U for each group (ClUMW), the exact 5 % and 1 %
// critical values when both groups are within its table (RetUlim, RetUlim1) and the
// normal score (ClERU); the host turns the score into a two-sided p-value.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../format.h"
#include "../rank_sheet.h"

namespace host {
namespace {

int runMannWhitney(const Options& options) {
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty()) throw std::runtime_error("usage: ztk mannwhitney FILE.csv --columns A,B");
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns);
    if (series.size() != 2) throw std::runtime_error("--columns names two columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    const auto clNMW = base.bind<int32_t(ZTK_CALL*)()>("ClNMW");
    const auto cctMW = base.bind<void(ZTK_CALL*)(double*, double*, double*)>("CCtMW");
    const auto clUMW = base.bind<void(ZTK_CALL*)(const double*, const double*)>("ClUMW");
    const auto retUa = base.bind<double(ZTK_CALL*)()>("RetUa");
    const auto retUb = base.bind<double(ZTK_CALL*)()>("RetUb");
    const auto retUlim = base.bind<int32_t(ZTK_CALL*)()>("RetUlim");
    const auto retUlim1 = base.bind<int32_t(ZTK_CALL*)()>("RetUlim1");
    const auto clERU = base.bind<double(ZTK_CALL*)()>("ClERU");

    const auto n1 = static_cast<int32_t>(series[0].size()), n2 = static_cast<int32_t>(series[1].size());
    if (static_cast<int64_t>(n1) + n2 > INT32_MAX) throw std::runtime_error("the two columns hold too many values");
    int32_t flag = 0;
    if (initData(series[0].data(), n1, 0, &flag) != n1 || initData(series[1].data(), n2, 1, &flag) != n2)
        throw std::runtime_error("a series was refused");
    clNMW();
    const std::size_t total = series[0].size() + series[1].size();
    std::vector<double> values(total), ranks(total), groups(total);
    cctMW(values.data(), ranks.data(), groups.data());
    clUMW(ranks.data(), groups.data());
    const double ua = retUa(), ub = retUb(), z = clERU();
    const int32_t lim5 = retUlim(), lim1 = retUlim1();

    std::printf("Test de Mann-Whitney : %s et %s\n\n", names[0].c_str(), names[1].c_str());
    printResults("Résultats", {
        {"Effectif " + names[0], std::to_string(n1)},
        {"Effectif " + names[1], std::to_string(n2)},
        {"Somme des rangs " + names[0], number(ua + n1 * (n1 + 1.0) / 2)},
        {"Somme des rangs " + names[1], number(ub + n2 * (n2 + 1.0) / 2)},
        {"U " + names[0], precise(ua)},
        {"U " + names[1], precise(ub)},
        {"U", precise(ua <= ub ? ua : ub)},
        {"Valeur critique de U à 5 %", tabulated(lim5, lim5 >= 0)},
        {"Valeur critique de U à 1 %", tabulated(lim1, lim1 >= 0)},
        {"Écart réduit (approximation normale)", precise(z)},
        {"p bilatéral (approximation normale)", precise(twoSidedNormalP(z))},
    });
    return 0;
}

}  // namespace

ZTK_ANALYSIS(mannwhitney, "mannwhitney FILE.csv --columns A,B", runMannWhitney);

}  // namespace host
