// ztk regression: simple linear regression of Y on X (--columns Y,X, rows where both
// hold a number), optionally through the origin (--origin). The sheet gives the line,
// Pearson's r with its interval and t test, the tests of slope and intercept with their
// intervals, the residual table with leverages and studentized residuals, Durbin-Watson
// with its bounds and the sign test; p-values come from Boost.Math, labels from RCP2.
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

using Value = double(ZTK_CALL*)();

int runRegression(const Options& options) {
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty())
        throw std::runtime_error("usage: ztk regression FILE.csv --columns Y,X [--origin]");
    const bool origin = hasOption(options, "--origin");
    const Table table = readCsv(options.args[0]);
    const std::vector<std::vector<double>> series = numericColumns(table, columns, true);
    if (series.size() != 2) throw std::runtime_error("--columns names Y then X");
    const auto n = static_cast<int32_t>(series[0].size());
    if (n < 4) throw std::runtime_error("the regression needs at least 4 complete rows");

    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "RCP2");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };

    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    int32_t flag = 0;
    for (int32_t j = 0; j < 2; ++j)
        if (initData(series[static_cast<std::size_t>(j)].data(), n, j, &flag) != n)
            throw std::runtime_error("a series was refused");
    base.bind<void(ZTK_CALL*)()>("ClRCP")();
    const auto value = [&](const char* name) { return base.bind<Value>(name)(); };
    const double r = value("RetR"), tR = value("Rett"), rHigh = value("RetRmax"), rLow = value("RetRmin");
    const double intercept = value("Retb");
    const double df = origin ? n - 1 : n - 2;
    const double q = studentQuantileUpper(0.025, n - 2);
    std::vector<double> res(static_cast<std::size_t>(n)), stud(res.size()), lev(res.size()), up(res.size()),
        lo(res.size()), fitted(res.size());
    base.bind<void(ZTK_CALL*)(double*, double*, double*, double*, double*, double, double, int32_t)>("ClRCP2")(
        res.data(), stud.data(), lev.data(), up.data(), lo.data(), intercept, q, origin ? 0 : 1);
    base.bind<void(ZTK_CALL*)(double*)>("ClYC")(fitted.data());
    const double a = value("Reta"), b = value("Retb"), tA = value("Rett_a"), tB = value("Rett_b");
    const double pR = 2 * studentUpperTail(tR, n - 2);
    const double pA = 2 * studentUpperTail(tA, df), pB = 2 * studentUpperTail(tB, n - 2);

    std::printf("%s\n\n%s\n  r %s%s\n  %s%s\n  %s%d\n  p = %s\n  %s%s%s ; %s\n  r² %s%s\n  r² %s%s\n\n", L(2).c_str(),
                L(44).c_str(), L(45).c_str(), precise(r).c_str(), L(46).c_str(), precise(tR).c_str(), L(47).c_str(),
                n - 2, precise(pR).c_str(), L(57).c_str(), L(58).c_str(), precise(rLow).c_str(),
                precise(rHigh).c_str(), L(33).c_str(), precise(r * r).c_str(), L(35).c_str(),
                precise(value("RetRaj")).c_str());
    std::printf("%s\n  Y = %s X %s %s\n\n", L(32).c_str(), precise(a).c_str(), b < 0 ? "-" : "+",
                precise(std::fabs(b)).c_str());
    std::printf("%s\n  t = %s\n  p = %s\n  %s%s ; %s\n", L(24).c_str(), precise(tA).c_str(), precise(pA).c_str(),
                L(28).c_str(), precise(value("Retamin")).c_str(), precise(value("Retamax")).c_str());
    if (!origin)
        std::printf("%s\n  t = %s\n  p = %s\n  %s%s ; %s\n", L(17).c_str(), precise(tB).c_str(), precise(pB).c_str(),
                    L(23).c_str(), precise(value("Retbmin")).c_str(), precise(value("Retbmax")).c_str());

    std::printf("\n  %s", padded("N°", 6).c_str());
    for (int c = 64; c <= 69; ++c) std::printf("%s", padded(L(c), 16).c_str());
    std::printf("\n");
    for (std::size_t i = 0; i < res.size(); ++i)
        std::printf("  %s%s%s%s%s%s%s\n", padded(std::to_string(i + 1), 6).c_str(), padded(number(fitted[i]), 16).c_str(),
                    padded(number(res[i]), 16).c_str(), padded(number(stud[i]), 16).c_str(),
                    padded(number(lev[i]), 16).c_str(), padded(number(up[i]), 16).c_str(),
                    padded(number(lo[i]), 16).c_str());

    // The library gives the square root of the sign test's normal score.
    const double z = value("RetZLin") * value("RetZLin");
    std::printf("\n%s\n%s\n  z = %s\n  p = %s\n", L(72).c_str(), L(75).c_str(), precise(z).c_str(),
                precise(2 * (1 - normalCdf(z))).c_str());
    std::printf("%s%s\n", L(97).c_str(), precise(value("RetDW")).c_str());
    if (n >= 15)
        std::printf("%s%s%s ; %s%s\n", L(99).c_str(), L(100).c_str(), number(value("Retdinf")).c_str(),
                    L(101).c_str(), number(value("Retdsup")).c_str());
    return 0;
}

}  // namespace

ZTK_ANALYSIS(regression, "regression FILE.csv --columns Y,X [--origin]", runRegression);

}  // namespace host
