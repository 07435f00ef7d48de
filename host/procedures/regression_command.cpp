// ztk regression: simple linear regression of Y on X (--columns Y,X, rows where both
// hold a number), optionally through the origin (--origin). The sheet gives the line,
// Pearson's r with its interval and t test, the tests of slope and intercept with their
// intervals, the residual table with leverages and studentized residuals, Durbin-Watson
// with its bounds and the sign test; p-values come from Boost.Math, labels from RCP2.
// --svg FILE draws the scatter with the line and its confidence band, and the residuals
// against the fitted values.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "procedures/procedure.h"
#include "charts/regression_chart.h"
#include "io/csv.h"
#include "verdicts/distribution_functions.h"
#include "verdicts/markers.h"
#include "verdicts/verdict.h"
#include "procedures/fit_sheet.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {


// The scatter of Y against X with the line and the 95 % confidence band of its mean
// response, then the residuals against the fitted values, titled in the RCP2 set.
void drawCharts(const std::string& path, const std::vector<std::string>& label, const std::vector<std::string>& names,
                const std::vector<double>& y, const std::vector<double>& x, double slope, double intercept, bool origin,
                const std::vector<double>& fitted, const std::vector<double>& residuals) {
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const auto [lowest, highest] = std::minmax_element(x.begin(), x.end());
    std::vector<double> at;
    constexpr int kSteps = 60;
    for (int k = 0; k <= kSteps; ++k) at.push_back(*lowest + (*highest - *lowest) * k / kSteps);
    const charts::Band band = charts::meanResponseBand(x, y, slope, intercept, origin, at);
    charts::ScatterPanel scatter{L(39), names[1], names[0], x, y, L(62), {}, L(63), "curve", at, band.lower, band.upper,
                                 L(112)};
    for (double v : {*lowest, *highest}) scatter.line.emplace_back(v, slope * v + intercept);
    const auto [fittedLow, fittedHigh] = std::minmax_element(fitted.begin(), fitted.end());
    charts::ScatterPanel spread{L(114), L(115), L(116), fitted, residuals, L(116),
                                {{*fittedLow, 0}, {*fittedHigh, 0}}, L(116) + " = 0", "", {}, {}, {}, ""};
    charts::saveScatterPanels(path, {scatter, spread});
}

// The observations' fitted values, residuals, leverages and the band of each.
struct Residuals {
    std::vector<double> res, stud, lev, up, lo, fitted;
};

// A coefficient: its estimate, its t test and its 95 % interval. The library gives |t|;
// the standard error is |estimate| / |t|.
void printCoefficient(Report& sheet, const Labels& L, const std::string& name, int title, int intervalLabel,
                      double estimate, double t, const PValue& p, double low, double high) {
    sheet.beginItem("coefficients");
    sheet.datum("name", name);
    sheet.datum("estimate", exact(estimate));
    sheet.datum("se", exact(t > 0 ? std::fabs(estimate) / t : NAN));
    sheet.line(L(title));
    labelled(sheet, "t", "t = ", statisticCell(t, p));
    labelled(sheet, "p", "p = ", pCell(p));
    if (!p.defined()) writeCannotConclude(sheet, p, "p_reason");
    labelled(sheet, "interval", L(intervalLabel), Cell(precise(low) + " ; " + precise(high)));
    sheet.datum("low", exact(low));
    sheet.datum("high", exact(high));
    sheet.end();
}

// The residuals of each observation, the sign test of their order and Durbin-Watson's
// statistic with its bounds.
void printResiduals(Report& sheet, const Library& base, const Labels& L, const Residuals& r, int32_t n, bool perfect) {
    const auto& [res, stud, lev, up, lo, fitted] = r;
    // A row per observation, written as it is produced.
    Row heads{"N°"};
    for (int c = 64; c <= 69; ++c) heads.push_back(L(c));
    sheet.table("residuals", "", {"observation", "fitted", "residual", "studentized", "leverage", "upper", "lower"},
                res.size() + 1, [&](std::size_t row) -> Row {
                    if (row == 0) return heads;
                    const std::size_t i = row - 1;
                    return {whole(static_cast<int64_t>(row)), num(fitted[i]), num(res[i]), num(stud[i]), num(lev[i]),
                            num(up[i]), num(lo[i])};
                });

    // The library gives the square root of the sign test's normal score.
    const double z = ZTK_BIND(base, RetZLin)() * ZTK_BIND(base, RetZLin)();
    sheet.line(L(72));
    sheet.begin("sign_test");
    sheet.line(L(75));
    const PValue signP = perfect ? cannotConclude(why::kPerfectFit) : pValueOf({z, Law::normal, 0, 0, Tail::twoSided});
    labelled(sheet, "z", "z = ", statisticCell(z, signP));
    labelled(sheet, "p", "p = ", pCell(signP));
    if (!signP.defined()) writeCannotConclude(sheet, signP, "p_reason");
    sheet.end();
    labelled(sheet, "durbin_watson", L(97), exact(ZTK_BIND(base, RetDW)()), 0);
    if (n >= 15) {
        sheet.line(L(99) + L(100) + number(ZTK_BIND(base, Retdinf)()) + " ; " + L(101) + number(ZTK_BIND(base, Retdsup)()));
        sheet.datum("durbin_watson_lower", num(ZTK_BIND(base, Retdinf)()));
        sheet.datum("durbin_watson_upper", num(ZTK_BIND(base, Retdsup)()));
    }
}

int runRegression(Run& run) {
    const Options& options = run.options;
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    run.settings();
    const std::string columns = options.value("--columns");
    const std::vector<std::string> names = namesIn(columns);
    const bool origin = options.has("--origin");
    const Table table = run.readCsv(options.file());
    const std::vector<std::vector<double>> series = numericColumns(table, columns, run.sheet, true);
    const auto n = static_cast<int32_t>(series[0].size());
    if (n < 4) throw std::runtime_error(msg::kRegressionRows);
    // A column that does not vary leaves r and the line undefined (0 / 0).
    for (std::size_t j = 0; j < 2; ++j) {
        const auto [low, high] = std::minmax_element(series[j].begin(), series[j].end());
        if (*low == *high) throw std::runtime_error(say(msg::kConstantColumn, {names[j]}));
    }

    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, RCP2));
    const Labels L{label};

    const auto initData = ZTK_BIND(base, InitData);
    int32_t flag = 0;
    for (int32_t j = 0; j < 2; ++j)
        if (initData(series[static_cast<std::size_t>(j)].data(), n, j, &flag) != n)
            throw std::runtime_error(msg::kSeriesRefused);
    ZTK_BIND(base, ClRCP)();
    const double r = ZTK_BIND(base, RetR)(), tR = ZTK_BIND(base, Rett)(), rHigh = ZTK_BIND(base, RetRmax)(), rLow = ZTK_BIND(base, RetRmin)();
    const double intercept = ZTK_BIND(base, Retb)();
    const double df = origin ? n - 1 : n - 2;
    const double q = studentQuantileUpper(0.025, n - 2);
    Residuals fit{std::vector<double>(static_cast<std::size_t>(n)), {}, {}, {}, {}, {}};
    for (auto* v : {&fit.stud, &fit.lev, &fit.up, &fit.lo, &fit.fitted}) v->resize(fit.res.size());
    ZTK_BIND(base, ClRCP2)(fit.res.data(), fit.stud.data(), fit.lev.data(), fit.up.data(), fit.lo.data(), intercept, q, origin ? 0 : 1);
    ZTK_BIND(base, ClYC)(fit.fitted.data());
    const double a = ZTK_BIND(base, Reta)(), b = ZTK_BIND(base, Retb)(), tA = ZTK_BIND(base, Rett_a)(), tB = ZTK_BIND(base, Rett_b)();
    // A perfect fit leaves no residual: the library's t of the slope is its marker and
    // the t of the intercept 0, neither of them a statistic.
    const PValue pR = pearsonP(tR, n - 2.0, false);
    const bool perfect = std::fabs(r) == 1 || tR == ZTK_PERFECT_CORRELATION_T;
    const PValue pA = perfect ? cannotConclude(why::kPerfectFit) : pValueOf({tA, Law::student, df, 0, Tail::twoSided});
    const PValue pB = perfect ? cannotConclude(why::kPerfectFit) : pValueOf({tB, Law::student, n - 2.0, 0, Tail::twoSided});

    Report& sheet = run.sheet;
    sheet.line(L(2));
    sheet.line();
    sheet.datum("n", whole(n));
    sheet.flag("through_origin", origin);
    printPearsonTest(sheet, label, {r, tR, pR, rLow, rHigh, ZTK_BIND(base, RetRaj)(), n - 2});
    sheet.line();
    sheet.line(L(32));
    sheet.line("  Y = " + precise(a) + " X " + (b < 0 ? "- " : "+ ") + precise(std::fabs(b)));
    sheet.line();
    printCoefficient(sheet, L, names[1], 24, 28, a, tA, pA, ZTK_BIND(base, Retamin)(), ZTK_BIND(base, Retamax)());
    if (!origin) printCoefficient(sheet, L, "intercept", 17, 23, b, tB, pB, ZTK_BIND(base, Retbmin)(), ZTK_BIND(base, Retbmax)());
    printResiduals(sheet, base, L, fit, n, perfect);
    if (!options.svg.empty()) drawCharts(options.svg, label, names, series[0], series[1], a, b, origin, fit.fitted, fit.res);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(regression, runRegression,
             "Régression linéaire simple de Y sur X et ses diagnostics ; Y et X en colonnes côte à côte, une "
             "observation par ligne.",
             kOneFile,
             {names(required("--columns", "Y,X", "la variable expliquée puis la variable explicative"), 2, 2),
              toggle("--origin", "droite passant par l'origine")},
             kDraws);

}  // namespace host
