// ztk mregression: multiple linear regression of Y on X1 ... Xm (--columns Y,X1,X2,...,
// rows where every column holds a number). The sheet gives the descriptive statistics
// with the normality of each variable, the correlation matrix, R^2 with its F test, the
// coefficients with their t tests and 95 % intervals, and the residual diagnostics.
// With --stepwise the variables are chosen step by step first (removal threshold
// --removal 5, 10 or 1 %, 5 by default); the steps are shown and the chosen model is
// refitted. p-values come from Boost.Math, labels from RegMulLin and RCP2.
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../normality.h"
#include "../texts.h"

namespace host {
namespace {

using Indexed = double(ZTK_CALL*)(int32_t);

// The removal level argument of ClRPS for a threshold in percent.
int32_t removalLevel(const std::string& percent) {
    // The comparison is on the text, so "5.0" or "10%" is refused. No option at all means 5 %.
    if (percent.empty() || percent == "5") return 0;
    if (percent == "10") return 1;
    if (percent == "1") return -1;
    throw std::runtime_error("--removal takes 5, 10 or 1");
}

// ZTKBase keeps the series, the correlation matrix and the fitted model between calls, and most
// calls below name only an index. The order is therefore binding: load the series, build the
// matrix, choose variables if asked, rebuild the matrix, fit, then read coefficients and
// residuals.
int runMultipleRegression(const Options& options) {
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty())
        throw std::runtime_error("usage: ztk mregression FILE.csv --columns Y,X1,X2,... [--stepwise [--removal 5|10|1]]");
    const bool stepwise = hasOption(options, "--stepwise");
    // The level is worked out even without --stepwise, so a bad --removal value is refused in both
    // modes.
    const int32_t level = removalLevel(optionValue(options, "--removal"));
    const Table table = readCsv(options.args[0]);
    // Since only complete rows are kept, all series have the same length and series[0] can give n
    // for every one of them.
    const std::vector<std::vector<double>> series = numericColumns(table, columns, true);
    std::vector<std::string> names = namesIn(columns);
    const auto k = static_cast<int32_t>(series.size());
    const auto n = static_cast<int32_t>(series[0].size());
    // k counts Y as well as the explanatory columns, so k = 3 means two explanatory variables.
    if (k < 3) throw std::runtime_error("--columns names Y and at least two explanatory columns");
    // The full model leaves n - k residual degrees of freedom, and n > k keeps at least one: k = 3
    // with n = 4 leaves exactly 1.
    if (n < 4 || n <= k) throw std::runtime_error("too few complete rows for this number of variables");

    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "RegMulLin");
    const std::vector<std::string> lineLabel = readTextSet(texts, "RCP2");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };

    std::vector<Normality> normality;
    // One result per column, in the order of names, so the same index j serves both in the table
    // below. The work goes through base, hence before the series are loaded there.
    for (const auto& s : series) normality.push_back(checkNormality(base, s));

    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    int32_t flag = 0;
    // Y goes in first with 0 as third argument and the others follow with 1. This order gives Y
    // index 0 and X1 index 1, which the statistics, the matrix and the step table rely on. A
    // return value other than n means the series was not taken whole.
    for (int32_t j = 0; j < k; ++j)
        if (initData(series[static_cast<std::size_t>(j)].data(), n, j == 0 ? 0 : 1, &flag) != n)
            throw std::runtime_error("a series was refused");
    const auto correlate = base.bind<void(ZTK_CALL*)(int32_t)>("ClMCM");
    const auto retMCM = base.bind<double(ZTK_CALL*)(int32_t, int32_t)>("RetMCM");
    // The matrix must be computed before retMCM reads it for the printed table.
    correlate(k);

    std::printf("%s\n\n%s\n  %s", L(stepwise ? 13 : 12).c_str(), L(21).c_str(), padded(L(22), 16).c_str());
    for (int c : {23, 24, 25, 26, 27, 28, 29}) std::printf("%s", padded(L(c), 14).c_str());
    std::printf("\n");
    const char* statNames[] = {"RetM", "RetSd", "RetMin", "RetMed", "RetMax"};
    bool allNormal = true;
    for (int32_t j = 0; j < k; ++j) {
        std::printf("  %s%s", padded(names[static_cast<std::size_t>(j)], 16).c_str(), padded(std::to_string(n), 14).c_str());
        for (const char* stat : statNames) std::printf("%s", padded(number(base.bind<Indexed>(stat)(j)), 14).c_str());
        const Normality& norm = normality[static_cast<std::size_t>(j)];
        // One rejected variable is enough to print the warning after the table. A dash marks a
        // variable whose normality was not tested.
        allNormal = allNormal && !norm.rejected;
        std::printf("%s\n", (norm.tested ? L(norm.rejected ? 31 : 30) : std::string("-")).c_str());
    }
    if (!allNormal) std::printf("%s : %s\n", L(5).c_str(), L(32).c_str());

    std::printf("\n%s\n  %s", L(33).c_str(), padded("", 16).c_str());
    for (const auto& name : names) std::printf("%s", padded(name, 14).c_str());
    std::printf("\n");
    for (int32_t i = 0; i < k; ++i) {
        std::printf("  %s", padded(names[static_cast<std::size_t>(i)], 16).c_str());
        for (int32_t j = 0; j < k; ++j) std::printf("%s", padded(number(retMCM(i, j)), 14).c_str());
        std::printf("\n");
    }

    // p is the number of explanatory variables in the model being fitted: all k - 1 of them,
    // unless the stepwise choice below replaces it.
    int32_t p = k - 1;
    if (stepwise) {
        // The selection runs as a chain: ClSR over the k - 1 candidates, then ClRPS with the
        // removal level, which returns how many variables remain. RetNE, RetTE and RetLV read the
        // outcome and must come after both.
        base.bind<double(ZTK_CALL*)(int32_t)>("ClSR")(k - 1);
        p = base.bind<int32_t(ZTK_CALL*)(int32_t)>("ClRPS")(level);
        const int32_t steps = base.bind<int32_t(ZTK_CALL*)()>("RetNE")();
        // RetTE writes through bare pointers and is given no size, so the three arrays must
        // already hold one place per step.
        std::vector<double> value(static_cast<std::size_t>(steps));
        std::vector<int32_t> entered(value.size()), removed(value.size());
        base.bind<void(ZTK_CALL*)(double*, int32_t*, int32_t*)>("RetTE")(value.data(), entered.data(), removed.data());
        // The text sets name the 5 % and 10 % removal thresholds; the 1 % one is written here.
        const std::string removal = level == 1 ? L(39) : level == 0 ? L(38) : "Sortie (p<1%)";
        std::printf("\n%s\n  %s%s%s%s\n", L(34).c_str(), padded(L(35), 8).c_str(), padded(L(36), 16).c_str(),
                    padded(removal, 16).c_str(), L(37).c_str());
        // Step variables are numbered like names, where 0 is Y, so only positive numbers name a
        // variable and the rest show a dash. The lambda refers to names itself: use it before
        // names is replaced by the chosen list.
        const auto nameOf = [&](int32_t v) { return v > 0 ? names.at(static_cast<std::size_t>(v)) : std::string("-"); };
        for (std::size_t e = 0; e < value.size(); ++e)
            std::printf("  %s%s%s%s\n", padded(std::to_string(e + 1), 8).c_str(), padded(nameOf(entered[e]), 16).c_str(),
                        padded(nameOf(removed[e]), 16).c_str(), precise(value[e]).c_str());
        std::vector<std::string> chosen = {names[0]};
        const auto retLV = base.bind<int32_t(ZTK_CALL*)(int32_t)>("RetLV");
        // retLV(i) is an index into the full list of names, so the chosen list is built aside and
        // swapped in afterwards. Y stays at 0, and names[i] then matches coefficient i of the
        // refitted model.
        for (int32_t i = 0; i < p; ++i) chosen.push_back(names.at(static_cast<std::size_t>(retLV(i))));
        names = chosen;
        std::printf("\n%s %d\n", L(14).c_str(), p);
        // The matrix is computed again for Y and the p chosen variables, because the fit below
        // works with that size instead of k.
        correlate(p + 1);
    }
    const int32_t coefficients = p + 1;
    // Any result but 0 means that the fit failed; the sheet then ends with an explanation and exit
    // code 1. RetFM, RetRM, RetMPM and the residual calls are reached only after a successful fit.
    if (base.bind<int32_t(ZTK_CALL*)(int32_t, int32_t)>("ClMPM")(coefficients, 0) != 0) {
        std::printf("\n%s : %s\n%s\n%s\n", L(11).c_str(), L(8).c_str(), L(9).c_str(), L(10).c_str());
        return 1;
    }
    const double f = base.bind<Indexed>("RetFM")(1);
    const double adjusted = base.bind<Indexed>("RetRM")(1);
    const double fP = fisherUpperTail(f, p, n - p - 1);
    // R^2 back from F: F = (n - p - 1) R^2 / ((1 - R^2) p).
    const double rSquared = f * p / (f * p + (n - p - 1));
    // For n = 20, p = 2 and F = 8.5 the formula gives 17 / (17 + 17) = 0.5, printed as R² with R =
    // 0.7071. This R is a square root and so never carries a sign.
    std::printf("\n%s\n  %s\n    R = %s\n  %s%s\n  %s\n    R² = %s\n  %s %s\n  %s%s ; ddl = %d ; %d\n", L(40).c_str(),
                L(41).c_str(), precise(std::sqrt(rSquared)).c_str(), L(42).c_str(), precise(fP).c_str(), L(43).c_str(),
                precise(rSquared).c_str(), L(44).c_str(), precise(adjusted).c_str(), L(46).c_str(), precise(f).c_str(),
                p, n - p - 1);

    // The intercept is one of the coefficients, so this equals the n - p - 1 used for F.
    const double df = n - coefficients;
    // Leaving 0.025 in each tail gives the 95 % interval; with df = 17, q is about 2.11. The
    // figure is fixed and does not follow --alpha.
    const double q = studentQuantileUpper(0.025, df);
    std::printf("\n%s\n  %s\n  %s\n  ", L(47).c_str(), L(48).c_str(), L(49).c_str());
    for (int c : {50, 51, 52, 53, 54}) std::printf("%s", padded(L(c), 16).c_str());
    // lineLabel is read directly and counts from 0, unlike L(), which counts from 1. The heading
    // at(68) stands over interval(q, i, 1) and at(67) over interval(q, i, 0), so the headings and
    // the two calls must be swapped together or not at all.
    std::printf("%s%s\n", padded(lineLabel.at(68), 16).c_str(), lineLabel.at(67).c_str());
    const auto coefficient = base.bind<Indexed>("RetMPM");
    const auto sd = base.bind<Indexed>("RetSdP");
    const auto t = base.bind<Indexed>("RettP");
    const auto interval = base.bind<double(ZTK_CALL*)(double, int32_t, int32_t)>("RetICP");
    // Coefficient 0 is the intercept and takes its own label, because names[0] is Y. From 1 on,
    // the index is that of the explanatory variable. The p-value doubles the upper tail of |t|,
    // which makes the test two-sided.
    for (int32_t i = 0; i < coefficients; ++i) {
        const std::string name = i == 0 ? L(55) : names.at(static_cast<std::size_t>(i));
        std::printf("  %s%s%s%s%s%s%s\n", padded(name, 16).c_str(), padded(precise(coefficient(i)), 16).c_str(),
                    padded(precise(sd(i)), 16).c_str(), padded(precise(t(i)), 16).c_str(),
                    padded(precise(2 * studentUpperTail(std::fabs(t(i)), df)), 16).c_str(),
                    padded(precise(interval(q, i, 1)), 16).c_str(), precise(interval(q, i, 0)).c_str());
    }

    const auto rows = static_cast<std::size_t>(n);
    // ClMH fills all four arrays, one value per row, without being told their length, so each must
    // hold n values.
    std::vector<double> fitted(rows), residuals(rows), studentized(rows), leverages(rows);
    base.bind<void(ZTK_CALL*)(double*, double*, double*, double*)>("ClMH")(fitted.data(), residuals.data(),
                                                                          studentized.data(), leverages.data());
    std::printf("\n%s\n  %s", L(58).c_str(), padded("N°", 6).c_str());
    for (int c : {15, 16, 17, 18}) std::printf("%s", padded(L(c), 18).c_str());
    std::printf("\n");
    int outliers = 0, influential = 0;
    // The limit is twice the mean leverage, coefficients / n. With 3 coefficients and 20 rows it
    // is 0.3.
    const double leverageLimit = 2.0 * coefficients / n;
    for (std::size_t i = 0; i < rows; ++i) {
        // The two marks are independent: a row can carry both, and each is counted on its own.
        // Values exactly at 2 or at the limit are not marked.
        const bool outlier = std::fabs(studentized[i]) > 2, influent = leverages[i] > leverageLimit;
        outliers += outlier;
        influential += influent;
        std::printf("  %s%s%s%s%s%s\n", padded(std::to_string(i + 1), 6).c_str(), padded(number(fitted[i]), 18).c_str(),
                    padded(number(residuals[i]), 18).c_str(), padded(number(studentized[i]) + (outlier ? " *" : ""), 18).c_str(),
                    (number(leverages[i]) + (influent ? " +" : "")).c_str(), "");
    }
    std::printf("  * %s : %d\n  + %s : %d\n", L(19).c_str(), outliers, L(20).c_str(), influential);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(mregression, "mregression FILE.csv --columns Y,X1,X2,... [--stepwise [--removal 5|10|1]]",
             runMultipleRegression);

}  // namespace host
