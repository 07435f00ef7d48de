// ztk mregression: multiple linear regression of Y on X1 ... Xm (--columns Y,X1,X2,...,
// rows where every column holds a number). The sheet gives the descriptive statistics
// with the normality of each variable, the correlation matrix, R^2 with its F test, the
// coefficients with their t tests and 95 % intervals, and the residual diagnostics.
// With --stepwise the variables are chosen step by step first (removal threshold
// --removal 5, 10 or 1 %, 5 by default); the steps are shown and the chosen model is
// refitted. p-values come from Boost.Math, labels from RegMulLin and RCP2. --svg FILE
// draws the observed values against the fitted ones and the residuals against the
// fitted values and against each explanatory variable of the model.
#include <array>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "procedures/procedure.h"
#include "verdicts/verdict.h"
#include "procedures/refusal.h"
#include "charts/regression_chart.h"
#include "io/csv.h"
#include "verdicts/distribution_functions.h"
#include "procedures/fit_sheet.h"
#include "sheet/text_layout.h"
#include "procedures/normality_check.h"
#include "texts.h"

namespace host {
namespace {


// The removal level argument of ClRPS for a threshold in percent.
int32_t removalLevel(const std::string& percent) {
    if (percent.empty() || percent == "5") return 0;
    if (percent == "10") return 1;
    if (percent == "1") return -1;
    throw UsageError(msg::kRemoval);
}

// The observed values of Y against the fitted ones with the identity line, the
// residuals against the fitted values, then against each explanatory variable of the
// model, titled in the RegMulLin and ChangeVarRegMulLin sets.
void drawCharts(const std::string& path, const std::vector<std::string>& label, const std::vector<std::string>& byVariable,
                const std::vector<double>& observed, const std::vector<double>& fitted,
                const std::vector<double>& residuals, const std::vector<std::string>& names,
                const std::vector<const std::vector<double>*>& explanatory) {
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const auto [low, high] = std::minmax_element(fitted.begin(), fitted.end());
    double lo = *low, hi = *high;
    for (double y : observed) {
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    std::vector<charts::ScatterPanel> panels;
    panels.push_back({L(85), L(87), L(86), fitted, observed, L(86), {{lo, lo}, {hi, hi}}, L(86) + " = " + L(87),
                      "curve", {}, {}, {}, ""});
    const auto residualPanel = [&](const std::string& title, const std::string& xLabel, const std::vector<double>& x) {
        const auto [xLow, xHigh] = std::minmax_element(x.begin(), x.end());
        panels.push_back({title, xLabel, L(89), x, residuals, L(89), {{*xLow, 0}, {*xHigh, 0}}, L(89) + " = 0", "", {},
                          {}, {}, ""});
    };
    residualPanel(L(88), L(87), fitted);
    for (std::size_t v = 0; v < explanatory.size(); ++v)
        residualPanel(byVariable.at(0) + names.at(v + 1), names.at(v + 1), *explanatory[v]);
    charts::saveScatterPanels(path, panels);
}

// The statistics and the normality of each variable, then their correlation matrix.
void printVariables(Report& sheet, const Library& base, const Labels& L, const std::vector<std::string>& names,
                    const std::vector<Normality>& normality, int32_t n) {
    const auto k = static_cast<int32_t>(names.size());
    std::vector<Row> rows{{L(22)}};
    for (int c : {23, 24, 25, 26, 27, 28, 29}) rows[0].push_back(L(c));
    const std::array statistics{ZTK_BIND(base, RetM), ZTK_BIND(base, RetSd), ZTK_BIND(base, RetMin), ZTK_BIND(base, RetMed), ZTK_BIND(base, RetMax)};
    bool allNormal = true;
    for (int32_t j = 0; j < k; ++j) {
        Row row{names[static_cast<std::size_t>(j)], whole(n)};
        for (const auto stat : statistics) row.push_back(num(stat(j)));
        const Normality& norm = normality[static_cast<std::size_t>(j)];
        allNormal = allNormal && !norm.rejected;
        row.push_back(norm.tested ? L(norm.rejected ? 31 : 30) : std::string("-"));
        rows.push_back(std::move(row));
    }
    sheet.table("variables", L(21), {"name", "n", "mean", "sd", "min", "median", "max", "normal"}, rows);
    sheet.flag("all_normal", allNormal);
    if (!allNormal) {
        sheet.line(L(5) + " : " + L(32));
        sheet.line();
    }

    // The columns of the matrix are keyed by their position in the list of variables, from 1.
    const auto retMCM = ZTK_BIND(base, RetMCM);
    std::vector<Row> matrix{{""}};
    std::vector<std::string> matrixKeys{"name"};
    for (int32_t j = 0; j < k; ++j) {
        matrix[0].push_back(names[static_cast<std::size_t>(j)]);
        matrixKeys.push_back(std::to_string(j + 1));
    }
    for (int32_t i = 0; i < k; ++i) {
        Row row{names[static_cast<std::size_t>(i)]};
        for (int32_t j = 0; j < k; ++j) row.push_back(num(retMCM(i, j)));
        matrix.push_back(std::move(row));
    }
    sheet.table("correlations", L(33), matrixKeys, matrix);
}

// The variables of the model: Y then its explanatory columns.
struct Model {
    std::vector<std::string> names;
    std::vector<const std::vector<double>*> explanatory;
};

// The backward selection at the removal level: its steps, then the variables it keeps.
Model selectStepwise(Report& sheet, const Library& base, const Labels& L, const std::vector<std::string>& names,
                     const std::vector<std::vector<double>>& series, int32_t level) {
    const auto k = static_cast<int32_t>(names.size());
    ZTK_BIND(base, ClSR)(k - 1);
    const int32_t p = ZTK_BIND(base, ClRPS)(level);
    const int32_t steps = ZTK_BIND(base, RetNE)();
    std::vector<double> value(static_cast<std::size_t>(steps));
    std::vector<int32_t> entered(value.size()), removed(value.size());
    ZTK_BIND(base, RetTE)(value.data(), entered.data(), removed.data());
    // The text sets name the 5 % and 10 % removal thresholds; the 1 % one is written here.
    const std::string removal = level == 1 ? L(39) : level == 0 ? L(38) : "Sortie (p<1%)";
    const auto nameOf = [&](int32_t v) { return v > 0 ? names.at(static_cast<std::size_t>(v)) : std::string("-"); };
    std::vector<Row> stepRows{{L(35), L(36), removal, L(37)}};
    for (std::size_t e = 0; e < value.size(); ++e)
        stepRows.push_back({whole(static_cast<int64_t>(e + 1)), nameOf(entered[e]), nameOf(removed[e]), exact(value[e])});
    sheet.table("steps", L(34), {"step", "entered", "removed", "partial_correlation"}, stepRows);
    Model model{{names[0]}, {}};
    const auto retLV = ZTK_BIND(base, RetLV);
    for (int32_t i = 0; i < p; ++i) {
        const auto v = static_cast<std::size_t>(retLV(i));
        model.names.push_back(names.at(v));
        model.explanatory.push_back(&series.at(v));
    }
    sheet.value("variables_in_model", L(14), whole(p), 0, 0);
    sheet.line();
    return model;
}

// The fit of the model: R, R², its F test.
void printFit(Report& sheet, const Library& base, const Labels& L, int32_t n, int32_t p) {
    const double f = ZTK_BIND(base, RetFM)(1);
    const double adjusted = ZTK_BIND(base, RetRM)(1);
    const PValue fP = pValueOf({f, Law::fisher, static_cast<double>(p), n - p - 1.0, Tail::upper, {kZeroDivisorMarker}});
    // R^2 back from F: F = (n - p - 1) R^2 / ((1 - R^2) p).
    const double rSquared = f * p / (f * p + (n - p - 1));
    sheet.begin("model");
    sheet.line(L(40));
    sheet.line("  " + L(41));
    labelled(sheet, "r", "R = ", exact(std::sqrt(rSquared)), 4);
    labelled(sheet, "p", L(42), pCell(fP));
    if (!fP.defined()) writeCannotConclude(sheet, fP, "p_reason");
    sheet.line("  " + L(43));
    labelled(sheet, "r2", "R² = ", exact(rSquared), 4);
    labelled(sheet, "r2_adjusted", L(44), exact(adjusted));
    sheet.line("  " + L(46) + statisticCell(f, fP).text + " ; ddl = " + std::to_string(p) + " ; " + std::to_string(n - p - 1));
    sheet.datum("f", statisticCell(f, fP));
    sheet.datum("df1", whole(p));
    sheet.datum("df2", whole(n - p - 1));
    sheet.end();
}

// The coefficients with their t tests and 95 % intervals: a table in text and csv, an
// item each in json.
void printEstimates(Report& sheet, const Library& base, const Labels& L, const std::vector<std::string>& lineLabel,
                    const std::vector<std::string>& names, int32_t n) {
    const auto coefficients = static_cast<int32_t>(names.size());
    const double df = n - coefficients;
    const double q = studentQuantileUpper(0.025, df);
    sheet.line();
    sheet.line(L(47));
    sheet.line("  " + L(48));
    sheet.line("  " + L(49));
    const auto coefficient = ZTK_BIND(base, RetMPM);
    const auto sd = ZTK_BIND(base, RetSdP);
    const auto t = ZTK_BIND(base, RettP);
    const auto interval = ZTK_BIND(base, RetICP);
    std::vector<Row> estimates{{L(50), L(51), L(52), L(53), L(54), lineLabel.at(68), lineLabel.at(67)}};
    for (int32_t i = 0; i < coefficients; ++i)
        estimates.push_back({i == 0 ? L(55) : names.at(static_cast<std::size_t>(i)), exact(coefficient(i)), exact(sd(i)),
                             exact(t(i)), pCell(pValueOf({t(i), Law::student, df, 0, Tail::twoSided})), exact(interval(q, i, 1)),
                             exact(interval(q, i, 0))});
    if (sheet.format() != Format::json) sheet.table("coefficients", "", {}, estimates);
    const char* estimateKeys[] = {"estimate", "se", "t", "p", "low", "high"};
    for (std::size_t r = 1; r < estimates.size(); ++r) {
        sheet.beginItem("coefficients");
        sheet.datum("name", r == 1 ? Cell("intercept") : estimates[r][0]);
        for (std::size_t c = 0; c < 6; ++c) sheet.datum(estimateKeys[c], estimates[r][c + 1]);
        sheet.end();
    }
}

struct Residuals {
    std::vector<double> fitted, residuals;
};

// Each observation's fitted value, residual, studentized residual and leverage; the
// outliers (beyond 2) and the influential ones (leverage beyond twice the mean) marked.
Residuals printResiduals(Report& sheet, const Library& base, const Labels& L, int32_t n, int32_t coefficients) {
    const auto count = static_cast<std::size_t>(n);
    Residuals out{std::vector<double>(count), std::vector<double>(count)};
    std::vector<double> studentized(count), leverages(count);
    ZTK_BIND(base, ClMH)(out.fitted.data(), out.residuals.data(), studentized.data(), leverages.data());
    std::vector<Row> diagnostics{{"N°", L(15), L(16), L(17), L(18)}};
    int outliers = 0, influential = 0;
    const double leverageLimit = 2.0 * coefficients / n;
    for (std::size_t i = 0; i < count; ++i) {
        const bool outlier = std::fabs(studentized[i]) > 2, influent = leverages[i] > leverageLimit;
        outliers += outlier;
        influential += influent;
        diagnostics.push_back({whole(static_cast<int64_t>(i + 1)), num(out.fitted[i]), num(out.residuals[i]),
                               Cell(number(studentized[i]) + (outlier ? " *" : ""), studentized[i]),
                               Cell(number(leverages[i]) + (influent ? " +" : ""), leverages[i])});
    }
    sheet.table("residuals", L(58), {"observation", "fitted", "residual", "studentized", "leverage"}, diagnostics);
    sheet.value("outliers", "* " + L(19) + " :", whole(outliers), 0);
    sheet.value("influential", "+ " + L(20) + " :", whole(influential), 0);
    return out;
}

int runMultipleRegression(Run& run) {
    const Options& options = run.options;
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    run.settings();
    const std::string columns = options.value("--columns");
    const bool stepwise = options.has("--stepwise");
    const int32_t level = removalLevel(options.value("--removal"));
    const std::vector<std::string> names = namesIn(columns);
    const Table table = run.readCsv(options.file());
    const std::vector<std::vector<double>> series = numericColumns(table, columns, run.sheet, true);
    const auto k = static_cast<int32_t>(series.size());
    const auto n = static_cast<int32_t>(series[0].size());
    if (n < 4 || n <= k) throw std::runtime_error(msg::kTooFewRowsForVariables);

    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, RegMulLin));
    const std::vector<std::string> lineLabel = readTextSet(texts, ZTK_BIND(texts, RCP2));
    const Labels L{label};

    std::vector<Normality> normality;
    for (const auto& s : series) normality.push_back(checkNormality(base, s));
    const auto initData = ZTK_BIND(base, InitData);
    int32_t flag = 0;
    for (int32_t j = 0; j < k; ++j)
        if (initData(series[static_cast<std::size_t>(j)].data(), n, j == 0 ? 0 : 1, &flag) != n)
            throw std::runtime_error(msg::kSeriesRefused);
    const auto correlate = ZTK_BIND(base, ClMCM);
    correlate(k);

    Report& sheet = run.sheet;
    sheet.line(L(stepwise ? 13 : 12));
    sheet.line();
    sheet.datum("n", whole(n));
    printVariables(sheet, base, L, names, normality, n);
    Model model{names, {}};
    for (int32_t j = 1; j < k; ++j) model.explanatory.push_back(&series[static_cast<std::size_t>(j)]);
    if (stepwise) {
        model = selectStepwise(sheet, base, L, names, series, level);
        correlate(static_cast<int32_t>(model.names.size()));
    }
    const auto coefficients = static_cast<int32_t>(model.names.size());
    if (ZTK_BIND(base, ClMPM)(coefficients, 0) != 0) {
        sheet.line(L(11) + " : " + L(8));
        sheet.line(L(9));
        sheet.line(L(10));
        sheet.flag("singular", true);
        return refused("mregression", L(8) + " " + L(9));
    }
    printFit(sheet, base, L, n, coefficients - 1);
    printEstimates(sheet, base, L, lineLabel, model.names, n);
    const Residuals residuals = printResiduals(sheet, base, L, n, coefficients);
    if (!options.svg.empty())
        drawCharts(options.svg, label, readTextSet(texts, ZTK_BIND(texts, ChangeVarRegMulLin)), series[0],
                   residuals.fitted, residuals.residuals, model.names, model.explanatory);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(mregression, runMultipleRegression,
             "Régression linéaire multiple, pas à pas sur demande ; Y et les variables explicatives en colonnes côte "
             "à côte, une observation par ligne.",
             kOneFile,
             {names(required("--columns", "Y,X1,X2,...", "la variable expliquée puis deux explicatives au moins"), 3, 0),
              toggle("--stepwise", "sélection pas à pas descendante des variables"),
              orElse(optional("--removal", "5|10|1", "seuil de retrait en %, avec --stepwise"), "5")},
             kDraws);

}  // namespace host
