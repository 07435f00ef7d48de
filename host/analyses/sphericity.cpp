// ztk sphericity: the variance-covariance matrix of k repeated measures (one column
// each, one row per subject, rows with a missing measure left out), the variances of
// the differences between every two measures, and the library's homogeneity indices:
// max / min of the variances, of the covariances and of the variances of differences.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../format.h"

namespace host {
namespace {

int runSphericity(const Options& options) {
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty())
        throw std::runtime_error("usage: ztk sphericity FILE.csv --columns M1,M2[,M3...]");
    const Table table = readCsv(options.args[0]);
    const std::vector<std::vector<double>> series = numericColumns(table, columns, true);
    const std::vector<std::string> names = namesIn(columns);
    const auto k = static_cast<int32_t>(series.size());
    if (k < 2) throw std::runtime_error("--columns names at least two measures");
    if (series[0].size() < 2) throw std::runtime_error("at least 2 complete rows are needed");

    const Library base("ZTKBase", options.libdir);
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    int32_t flag = 0;
    for (int32_t j = 0; j < k; ++j) {
        const auto& s = series[static_cast<std::size_t>(j)];
        initData(s.data(), static_cast<int32_t>(s.size()), j == 0 ? 0 : 1, &flag);
    }
    if (base.bind<int32_t(ZTK_CALL*)(int32_t)>("CalMatVarCov")(k) != k)
        throw std::runtime_error("the variance-covariance matrix was refused");
    const auto homogeneity = base.bind<double(ZTK_CALL*)(int32_t, int32_t, int32_t, int32_t, int32_t)>("HomVarCov");
    const double variances = homogeneity(1, k, 0, 0, 1);
    const double covariances = homogeneity(1, k, 0, 0, 2);

    base.bind<void(ZTK_CALL*)(int32_t)>("CalScores")(k);
    const auto spher = base.bind<double(ZTK_CALL*)(int32_t, int32_t)>("CalSpher");
    const double scores = spher(0, k - 1);

    // The library keeps V for its indices but exports no accessor of it: the host
    // prints the matrix from the same columns.
    std::printf("Matrice de variances-covariances (%zu sujets)\n", series[0].size());
    Grid grid;
    std::vector<std::string> head = {""};
    for (const auto& n : names) head.push_back(n);
    grid.push_back(head);
    for (int32_t r = 0; r < k; ++r) {
        std::vector<std::string> line = {names[static_cast<std::size_t>(r)]};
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
            line.push_back(number(sxy / static_cast<double>(x.size() - 1)));
        }
        grid.push_back(line);
    }
    printGrid("", grid);
    std::printf("\nIndices d'homogénéité (max / min ; 999 si le minimum est nul)\n");
    std::printf("  Variances                          %s\n", precise(variances).c_str());
    if (k > 2) std::printf("  Covariances                        %s\n", precise(covariances).c_str());
    std::printf("  Variances des différences (scores) %s\n", precise(scores).c_str());
    return 0;
}

}  // namespace

ZTK_ANALYSIS(sphericity, "sphericity FILE.csv --columns M1,M2[,M3...]", runSphericity);

}  // namespace host
