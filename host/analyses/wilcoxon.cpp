// ztk wilcoxon: Wilcoxon signed-rank test of two paired numeric columns (the rows
// where both are filled). The differences A - B are loaded as sample 2; ZTKBase ranks
// the non-zero ones by absolute value (CCtW), returns W+, W-, the tabulated critical
// values for 6 to 20 differences and the normal score (ClWW and its accessors).
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../format.h"
#include "../rank_sheet.h"

namespace host {
namespace {

int runWilcoxon(const Options& options) {
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty()) throw std::runtime_error("usage: ztk wilcoxon FILE.csv --columns A,B");
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns, true);
    if (series.size() != 2) throw std::runtime_error("--columns names two columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    const auto cctW = base.bind<int32_t(ZTK_CALL*)(double*, double*, double*)>("CCtW");
    const auto clWW = base.bind<void(ZTK_CALL*)(const double*, const double*)>("ClWW");
    const auto value = [&](const char* name) { return base.bind<double(ZTK_CALL*)()>(name)(); };
    const auto integer = [&](const char* name) { return base.bind<int32_t(ZTK_CALL*)()>(name)(); };

    const std::size_t n = series[0].size();
    std::vector<double> d(n);
    for (std::size_t i = 0; i < n; ++i) d[i] = series[0][i] - series[1][i];
    int32_t flag = 0;
    const auto count = static_cast<int32_t>(n);
    if (initData(series[0].data(), count, 0, &flag) != count || initData(series[1].data(), count, 1, &flag) != count ||
        initData(d.data(), count, 1, &flag) != count)
        throw std::runtime_error("a series was refused");
    std::vector<double> absDiffs(n), ranks(n), signs(n);
    const int32_t m = cctW(absDiffs.data(), ranks.data(), signs.data());
    if (m == 0) throw std::runtime_error("every difference is 0: nothing to rank");
    clWW(ranks.data(), signs.data());
    const double z = value("RetERW");
    const int32_t lim5 = integer("RetWDlim5"), lim1 = integer("RetWDlim1");

    std::printf("Test de Wilcoxon (séries appariées) : %s et %s\n\n", names[0].c_str(), names[1].c_str());
    printResults("Résultats", {
        {"Nombre de paires", std::to_string(n)},
        {"Différences non nulles", std::to_string(m)},
        {"Somme des rangs positifs", precise(value("RetWRgP"))},
        {"Somme des rangs négatifs", precise(value("RetWRgN"))},
        {"T", precise(value("RetWRgD"))},
        {"Valeur critique de T à 5 %", tabulated(lim5, lim5 >= 0)},
        {"Valeur critique de T à 1 %", tabulated(lim1, lim1 >= 0)},
        {"Ex aequo", integer("RetExaeq") == 1 ? "oui" : "non"},
        {"Écart réduit (approximation normale)", precise(z)},
        {"p bilatéral (approximation normale)", precise(twoSidedNormalP(z))},
    });
    return 0;
}

}  // namespace

ZTK_ANALYSIS(wilcoxon, "wilcoxon FILE.csv --columns A,B", runWilcoxon);

}  // namespace host
