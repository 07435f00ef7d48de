// ztk friedman: Friedman test of k related numeric columns, one row per block (the rows
// where every column is filled). ZTKBase ranks each block (CCtF), returns each value's
// rank (ClRF) and the statistic without tie correction (ClFN), with the tabulated
// critical values for k = 3 to 5; the host adds the chi-square p-value.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../rank_sheet.h"

namespace host {
namespace {

int runFriedman(const Options& options) {
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty())
        throw std::runtime_error("usage: ztk friedman FILE.csv --columns A,B,C,...");
    const std::vector<std::vector<double>> series = numericColumns(readCsv(options.args[0]), columns, true);
    if (series.size() < 2) throw std::runtime_error("--columns names at least two columns");
    const std::vector<std::string> names = namesIn(columns);
    const Library base("ZTKBase", options.libdir);
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    const auto cctF = base.bind<void(ZTK_CALL*)(double*, double*, double*, int32_t, int32_t)>("CCtF");
    const auto clRF = base.bind<double(ZTK_CALL*)(const double*, const double*, double, int32_t)>("ClRF");
    const auto clR2F = base.bind<double(ZTK_CALL*)(double)>("ClR2F");
    const auto clFN = base.bind<double(ZTK_CALL*)(double, int32_t)>("ClFN");
    const auto retFlim5 = base.bind<double(ZTK_CALL*)(int32_t, int32_t)>("RetFlim5");
    const auto retFlim1 = base.bind<double(ZTK_CALL*)(int32_t, int32_t)>("RetFlim1");

    const auto k = static_cast<int32_t>(series.size());
    const auto n = static_cast<int32_t>(series[0].size());
    int32_t flag = 0;
    for (std::size_t j = 0; j < series.size(); ++j)
        if (initData(series[j].data(), n, j == 0 ? 0 : 1, &flag) != n) throw std::runtime_error("a series was refused");
    std::vector<double> values(series.size()), ranks(series.size()), treatments(series.size()),
        rankSum(series.size(), 0.0);
    for (int32_t b = 1; b <= n; ++b) {
        cctF(values.data(), ranks.data(), treatments.data(), k, b);
        for (std::size_t j = 0; j < series.size(); ++j)
            rankSum[j] += clRF(values.data(), ranks.data(), series[j][static_cast<std::size_t>(b - 1)], 0);
    }
    ResultRows rows{{"Nombre de blocs", std::to_string(n)}};
    double s = 0;
    for (std::size_t j = 0; j < series.size(); ++j) {
        rows.push_back({"Somme des rangs " + names[j], number(rankSum[j])});
        s += clR2F(rankSum[j]);
    }
    const double fr = clFN(s, k);
    const double lim5 = retFlim5(k, n), lim1 = retFlim1(k, n);
    rows.push_back({"Statistique de Friedman", precise(fr)});
    rows.push_back({"Degrés de liberté", std::to_string(k - 1)});
    rows.push_back({"p (Chi² à k - 1 ddl)", precise(chiSquareUpperTail(fr, k - 1))});
    rows.push_back({"Valeur critique à 5 %", tabulated(lim5, lim5 > 0)});
    rows.push_back({"Valeur critique à 1 %", tabulated(lim1, lim1 > 0)});
    std::printf("Test de Friedman : %s\n\n", columns.c_str());
    printResults("Résultats", rows);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(friedman, "friedman FILE.csv --columns A,B,C,...", runFriedman);

}  // namespace host
