// ztk logistic: logistic regression of a 0/1 response on quantitative columns and on
// categorical columns whose cells are integer codes (each enters as one numeric
// column), over the rows where every named cell is filled. The sheet gives the
// coefficients with their Wald tests and odds ratios, the likelihood-ratio test of the
// model, the Pearson, deviance and Hosmer-Lemeshow tests and, with --diagnostics, the
// per-observation residuals and influence measures. With --stepwise the variables are
// chosen first (entry threshold --enter, 0.05 by default; removal --remove, 0.10) and
// the steps are shown. The conclusions compare p with the critical p of --alpha (or the
// kept options). Labels come from RegLog and ChoixVarRegLogForm.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

using Indexed = double(ZTK_CALL*)(int32_t);
using Plain = double(ZTK_CALL*)();

// An absent option gives the fallback. Otherwise the text is read with a decimal point, whatever
// the separator of the CSV file, and must lie strictly between 0 and 1: 0.05 passes, 0 and 1
// throw. The negated test also refuses NaN.
double threshold(const Options& options, const char* flag, double fallback) {
    const std::string text = optionValue(options, flag);
    if (text.empty()) return fallback;
    const std::optional<double> v = numberIn(text, '.');
    if (!v || !(*v > 0 && *v < 1)) throw std::runtime_error(std::string(flag) + " takes a probability between 0 and 1");
    return *v;
}

// Stored by column: response[i], quantitative[j][i], categorical[j][i] and line[i] all describe
// the same kept row i, so the vectors must grow together.
struct Rows {
    std::vector<double> response;
    std::vector<std::vector<double>> quantitative;
    std::vector<std::vector<std::string>> categorical;
    std::vector<std::size_t> line;  // the sheet row of each kept row, from 1
};

// The rows where the response and every quantitative cell hold a number and every
// categorical cell is filled.
Rows completeRows(const Table& table, const std::string& response, const std::vector<std::string>& quantitative,
                  const std::vector<std::string>& categorical) {
    // The columns are held by reference and pointer into table, without a copy, so table has to
    // outlive this function's work on them.
    const Column& y = columnNamed(table, response);
    // The response goes first, which is why quantitative column j is found in values[j + 1] below.
    std::vector<const Column*> numeric = {&y};
    for (const auto& name : quantitative) numeric.push_back(&columnNamed(table, name));
    std::vector<const Column*> codes;
    for (const auto& name : categorical) codes.push_back(&columnNamed(table, name));
    Rows rows;
    rows.quantitative.resize(quantitative.size());
    rows.categorical.resize(categorical.size());
    std::vector<double> values(numeric.size());
    for (std::size_t r = 0; r < y.cells.size(); ++r) {
        if (!rowNumbers(numeric, r, table.separator, values)) continue;
        bool filled = true;
        // The size test guards against a categorical column shorter than the response, whose
        // missing cells count as empty. It must come before the access to cells[r].
        for (const Column* c : codes) filled = filled && r < c->cells.size() && !c->cells[r].empty();
        if (!filled) continue;
        rows.response.push_back(values[0]);
        for (std::size_t j = 0; j < quantitative.size(); ++j) rows.quantitative[j].push_back(values[j + 1]);
        for (std::size_t j = 0; j < codes.size(); ++j) rows.categorical[j].push_back(codes[j]->cells[r]);
        // Skipped rows leave gaps: if the second row is incomplete, line holds 1, 3, 4 and so on,
        // which lets the diagnostics point back to the sheet.
        rows.line.push_back(r + 1);
    }
    return rows;
}

// The data and the fit live in the library: the variables are loaded first, one of the two fitting
// entry points runs next, and the retLog functions read the results last. That order must be kept.
// Unsuitable responses, too few variables for --stepwise and a failed fit print a message and
// return 1; other errors throw.
int runLogistic(const Options& options) {
    const std::string response = optionValue(options, "--response");
    const std::string columns = optionValue(options, "--columns");
    const std::string categories = optionValue(options, "--categorical");
    if (options.args.empty() || response.empty() || (columns.empty() && categories.empty()))
        throw std::runtime_error(
            "usage: ztk logistic FILE.csv --response Y --columns X1,X2,... [--categorical C1,C2,...] "
            "[--stepwise [--enter 0.05] [--remove 0.10]] [--diagnostics]");
    const double alpha = analysisSettings(options).alpha;
    char alphaText[32];
    std::snprintf(alphaText, sizeof alphaText, "%g", alpha);
    const bool stepwise = hasOption(options, "--stepwise");
    // Both thresholds are read even without --stepwise, so a malformed --enter or --remove stops
    // the analysis in either mode.
    const double pEnter = threshold(options, "--enter", 0.05), pRemove = threshold(options, "--remove", 0.10);
    const std::vector<std::string> quantNames = columns.empty() ? std::vector<std::string>{} : namesIn(columns);
    const std::vector<std::string> qualNames = categories.empty() ? std::vector<std::string>{} : namesIn(categories);
    // Quantitative names come before categorical ones, in the order in which the library receives
    // the variables. The indices it returns for the steps are looked up in this list.
    std::vector<std::string> names = quantNames;
    names.insert(names.end(), qualNames.begin(), qualNames.end());
    const Table table = readCsv(options.args[0]);
    const Rows rows = completeRows(table, response, quantNames, qualNames);
    const auto n = static_cast<int32_t>(rows.response.size());
    const auto nQuant = static_cast<int32_t>(quantNames.size()), nQual = static_cast<int32_t>(qualNames.size());
    const int32_t k = nQuant + nQual;

    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "RegLog");
    const std::vector<std::string> dialog = readTextSet(texts, "ChoixVarRegLogForm");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const auto D = [&](int position) { return dialog.at(static_cast<std::size_t>(position - 1)); };

    // The comparison is on the numeric value, so a cell written 1.0 is accepted as 1. The first
    // other value ends the analysis before anything is loaded into the library.
    for (double y : rows.response)
        if (y != 0 && y != 1) {
            std::printf("%s\n%s\n%s\n", D(92).c_str(), D(22).c_str(), D(62).c_str());
            return 1;
        }
    if (stepwise && k < 2) {
        std::printf("%s\n%s\n", D(92).c_str(), D(39).c_str());
        return 1;
    }
    // This keeps at least one residual degree of freedom: 4 variables need 6 rows, and 6 - 4 - 1 =
    // 1. As k is at least 1 here, n is at least 3 afterwards, so the group size computed below
    // cannot be zero.
    if (n <= k + 1) throw std::runtime_error("too few complete rows for this number of variables");

    int32_t flag = 0;
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData_RegLog");
    const auto initDataQ = base.bind<int32_t(ZTK_CALL*)(int32_t, int32_t, int32_t, int32_t*)>("InitDataQ_RegLog");
    const auto initTabQ = base.bind<uint8_t(ZTK_CALL*)(const char*, int32_t, int32_t)>("InitTabQ");
    const auto initMod = base.bind<int32_t(ZTK_CALL*)(int32_t, int32_t)>("InitMod");
    const auto initTabMod = base.bind<uint8_t(ZTK_CALL*)(const char*, int32_t, int32_t)>("InitTabMod");
    // Only the first quantitative series is loaded with 0 as third argument, the following ones
    // with 1. With no quantitative column the loop does nothing and the categorical data is loaded
    // alone.
    for (int32_t j = 0; j < nQuant; ++j)
        if (initData(rows.quantitative[static_cast<std::size_t>(j)].data(), n, j == 0 ? 0 : 1, &flag) != n)
            throw std::runtime_error("a series was refused");
    // The response is loaded as qualitative column 0 with two labels. It alone passes 0 as third
    // argument; the categorical variables pass 1 and take columns 1, 2 and so on, hence c + 1
    // below.
    initDataQ(n, 2, 0, &flag);
    // The cells are rewritten as exactly 1 or 0 so that they match the two labels declared just
    // after, however the file spelled the number.
    for (int32_t i = 0; i < n; ++i) initTabQ(rows.response[static_cast<std::size_t>(i)] == 1 ? "1" : "0", i, 0);
    initMod(2, 0);
    initTabMod("0", 0, 0);
    initTabMod("1", 1, 0);
    for (int32_t c = 0; c < nQual; ++c) {
        const auto& cells = rows.categorical[static_cast<std::size_t>(c)];
        // The map removes duplicates and sorts the labels as text; its integer values are not
        // used. Cells 2, 10, 2 give two labels, with 10 in slot 0 and 2 in slot 1, because the
        // character 1 sorts before 2.
        std::map<std::string, int32_t> modalities;
        for (const auto& cell : cells) modalities.emplace(cell, 0);
        initDataQ(n, static_cast<int32_t>(modalities.size()), 1, &flag);
        for (int32_t i = 0; i < n; ++i) initTabQ(cells[static_cast<std::size_t>(i)].c_str(), i, c + 1);
        initMod(static_cast<int32_t>(modalities.size()), 1);
        int32_t slot = 0;
        for (const auto& m : modalities) initTabMod(m.first.c_str(), slot++, c + 1);
    }

    std::printf("%s\n\n%s%s\n%s1\n", L(stepwise ? 2 : 1).c_str(), L(23).c_str(), response.c_str(), L(24).c_str());
    // Without --stepwise the model holds every variable, in the order of names. The stepwise
    // branch replaces this list with the selected variables.
    std::vector<std::string> model = names;
    if (stepwise) {
        // The selection also leaves the fitted model in the library: PreLogistic is not called on
        // this path, and the coefficients are read the same way afterwards.
        base.bind<void(ZTK_CALL*)(int32_t, int32_t, double, double)>("StepwiseLogistic")(nQuant, nQual, pEnter, pRemove);
        const int32_t steps = base.bind<int32_t(ZTK_CALL*)()>("retLogNbStep")();
        const auto entered = base.bind<int32_t(ZTK_CALL*)(int32_t)>("retLogIndVarSW");
        const auto removal = base.bind<int32_t(ZTK_CALL*)(int32_t)>("retLogIndVarSW2");
        const auto pValue = base.bind<double(ZTK_CALL*)(int32_t, int32_t)>("retLogPval");
        // A negative index means that no variable entered or left at that step and shows as a
        // dash. An index beyond the list throws.
        const auto nameOf = [&](int32_t v) { return v >= 0 ? names.at(static_cast<std::size_t>(v)) : std::string("-"); };
        char enterText[64], removeText[64];
        std::snprintf(enterText, sizeof enterText, "p-value d'entrée < %g", pEnter);
        std::snprintf(removeText, sizeof removeText, "p-value de sortie > %g", pRemove);
        Grid grid = {{L(26), L(27), "p", L(29), "p"}};
        // Steps count from 0. The index is tested before the p-value is read, so pValue is not
        // called here with a negative variable.
        for (int32_t s = 0; s < steps; ++s) {
            const int32_t e = entered(s), r = removal(s);
            grid.push_back({std::to_string(s), nameOf(e), e >= 0 ? precise(pValue(s, e)) : "-", nameOf(r),
                            r >= 0 ? precise(pValue(s, r)) : "-"});
        }
        std::printf("\n");
        printGrid(L(25) + " (" + enterText + " ; " + removeText + ")", grid);
        Grid candidates = {{L(26)}};
        for (const auto& name : names) candidates[0].push_back(name);
        for (int32_t s = 0; s < steps; ++s) {
            std::vector<std::string> line = {std::to_string(s)};
            for (int32_t j = 0; j < k; ++j) {
                // A negative value cannot be a probability: it marks a variable with no p at this
                // step and is printed as a dash.
                const double p = pValue(s, j);
                line.push_back(p < 0 ? "-" : precise(p));
            }
            candidates.push_back(line);
        }
        printGrid("p (" + L(16) + ")", candidates);
        model.clear();
        // The last step is not read for an entry: with steps = 4, only steps 0 to 2 are. The names
        // are kept in order of entry, and the coefficient table relies on that order.
        for (int32_t s = 0; s + 1 < steps; ++s)
            if (entered(s) >= 0) model.push_back(names.at(static_cast<std::size_t>(entered(s))));
        std::printf("\n%s %zu\n", L(3).c_str(), model.size());
    } else {
        base.bind<void(ZTK_CALL*)(int32_t, int32_t)>("PreLogistic")(nQuant, nQual);
    }
    const auto m = static_cast<int32_t>(model.size());
    const int32_t iterations = base.bind<int32_t(ZTK_CALL*)()>("retLogNonConverge")();
    // Zero iterations means that there is no fit to report, so the sheet stops here. From 24
    // iterations on, the same message is only a warning and the results are still printed.
    if (iterations == 0) {
        std::printf("\n%s\n%s\n", D(92).c_str(), D(93).c_str());
        return 1;
    }
    if (iterations >= 24) std::printf("\n%s : %s\n", D(92).c_str(), D(93).c_str());

    // Index 0 of these functions is the constant, and index j from 1 belongs to model[j - 1].
    const auto beta = base.bind<Indexed>("retLogBeta");
    const auto se = base.bind<Indexed>("retLogSeBeta");
    const auto wald = base.bind<Indexed>("retLogWald");
    const auto odds = base.bind<Indexed>("retOddR");
    const auto upper = base.bind<Indexed>("retICS_OR");
    const auto lower = base.bind<Indexed>("retICI_OR");
    Grid coefficients = {{L(37), L(38), L(39), L(40), L(41), L(42), L(43)}};
    // The bound is inclusive because the constant adds a row: a model of 3 variables gives 4 rows,
    // and an empty one still shows its constant.
    for (int32_t j = 0; j <= m; ++j) {
        // The two-sided p is taken as twice the lower tail at -|z|, so the sign does not matter:
        // 1.96 and -1.96 both give 0.05. A small tail read directly also keeps digits that 1 minus
        // a value close to 1 would lose.
        const double z = wald(j);
        coefficients.push_back({j == 0 ? L(44) : model.at(static_cast<std::size_t>(j - 1)), precise(beta(j)), precise(se(j)),
                                precise(z), precise(2 * normalCdf(-std::fabs(z))), number(odds(j)),
                                interval(lower(j), upper(j))});
    }
    std::printf("\n%s\n%s\n", L(32).c_str(), L(33).c_str());
    printGrid(L(34), coefficients);

    // G is twice the gain in log-likelihood over the model with the constant alone, so that
    // model's value is recovered as logLik - g / 2: with logLik = -40 and g = 12 it is -46.
    const double logLik = base.bind<Plain>("retLL")(), g = base.bind<Plain>("retLogGLR")();
    const double lrP = base.bind<Plain>("retLogPLR")();
    std::printf("\n%s\n  %s\n  %s\n  %s%s%s\n  %s%s%s\n  %s%s\n  %s%d\n  p = %s\n", L(56).c_str(), L(57).c_str(),
                L(58).c_str(), L(59).c_str(), L(60).c_str(), precise(logLik - g / 2).c_str(), L(61).c_str(), L(60).c_str(),
                precise(logLik).c_str(), L(62).c_str(), precise(g).c_str(), L(63).c_str(), m, precise(lrP).c_str());
    // An empty model is tested first, since it has no variable whose effect could be judged. Alpha
    // is quoted only when the hypothesis is rejected.
    std::printf("%s\n  %s\n", L(64).c_str(), (m == 0 ? L(68) : lrP < alpha ? L(65) + L(66) + alphaText : L(67)).c_str());

    // Ten groups of ceil(n / 10) observations: those that hold one count.
    const int32_t size = (n + 9) / 10, groups = std::min(10, (n + size - 1) / size);
    // Observations less the m coefficients and the constant: 50 rows and 3 variables leave 46.
    // After a stepwise choice m counts the selected variables, not all the candidates.
    const int32_t ndf = n - m - 1;
    const double chi2P = base.bind<Plain>("retLogChi2p")(), devP = base.bind<Plain>("retLogDevp")();
    const double hlP = base.bind<Plain>("retLogHosmerLemeshowp")();
    // Hosmer-Lemeshow takes the number of groups less 2. For n = 50 the groups hold 5 and there
    // are 10, so 8 degrees of freedom; for n = 12 they hold 2 and there are 6, so 4.
    Grid fit = {{L(73), L(74), L(75), L(76)},
                {L(77), precise(base.bind<Plain>("retLogChi2")()), std::to_string(ndf), precise(chi2P)},
                {L(78), precise(base.bind<Plain>("retLogDev")()), std::to_string(ndf), precise(devP)},
                {L(79), precise(base.bind<Plain>("retLogHosmerLemeshow")()), std::to_string(groups - 2), precise(hlP)}};
    std::printf("\n%s\n%s\n  %s\n  %s\n", L(69).c_str(), L(70).c_str(), L(71).c_str(), L(72).c_str());
    printGrid("", fit);
    // One test below alpha is enough to reject the fit; the conclusion does not say which, the
    // table above does.
    const bool rejected = chi2P < alpha || devP < alpha || hlP < alpha;
    std::printf("%s\n  %s\n", L(80).c_str(), (rejected ? L(82) + alphaText : L(81)).c_str());

    // The groups of the Hosmer-Lemeshow test: observations by ascending fitted
    // probability, ties in observation order.
    const auto fitted = base.bind<Indexed>("retLogYCalc");
    // Each probability carries its observation number, so that the response can still be found
    // once the pairs are sorted.
    std::vector<std::pair<double, int32_t>> ranked;
    for (int32_t i = 0; i < n; ++i) ranked.emplace_back(fitted(i), i);
    // The comparison looks at the probability alone, and the stable sort keeps equal ones in their
    // original order. Another tie order could move observations across a group boundary and change
    // the counts.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Grid deciles = {{L(84), L(85), L(86) + " " + L(88), L(86) + " " + L(89), L(87) + " " + L(88), L(87) + " " + L(89), L(90)}};
    for (int32_t r = 0; r < groups; ++r) {
        double o1 = 0, e1 = 0, members = 0;
        // The last group may be short: 23 observations make 8 groups of 3, the last with 2. The
        // number of groups is such that none is empty, so the division by members below is
        // defined.
        for (int32_t i = r * size; i < std::min(n, (r + 1) * size); ++i) {
            const auto& [p, obs] = ranked[static_cast<std::size_t>(i)];
            // Summing the 0/1 responses counts the ones observed, and summing the probabilities
            // gives the ones expected. The figures for zeros are the remainder, members less each
            // sum.
            o1 += rows.response[static_cast<std::size_t>(obs)];
            e1 += p;
            members += 1;
        }
        deciles.push_back({std::to_string(r + 1), number(members), number(o1), number(e1), number(members - o1),
                           number(members - e1), number(e1 / members)});
    }
    printGrid(L(83), deciles);

    if (hasOption(options, "--diagnostics")) {
        // The order matters, since the loop below reads these by position: 0 fitted probability, 1
        // squared residual, 2 standardized residual, 3 leverage, 4 to 6 the influence measures.
        const char* measures[] = {"retLogYCalc", "retLogRes", "retLogStdRes", "retLogLev", "retLogDeltaChi2",
                                  "retLogDeltaDev", "retLogDeltaBeta"};
        std::vector<Indexed> measure;
        for (const char* name : measures) measure.push_back(base.bind<Indexed>(name));
        Grid diagnostics = {{L(4), L(5), L(6), L(7), L(8), L(9), L(10), L(11), L(12)}};
        int outliers = 0, influential = 0;
        // Twice the mean leverage, which is the number of coefficients over n: with m = 3 and n =
        // 50 the limit is 2 * 4 / 50 = 0.16.
        const double leverageLimit = 2.0 * (m + 1) / n;
        for (int32_t i = 0; i < n; ++i) {
            // The sign lost in the square comes back from y - p: for y = 0 and p = 0.8 the square
            // is 0.64 / 0.16 = 4, and the residual shown is -2.
            const double y = rows.response[static_cast<std::size_t>(i)], p = measure[0](i);
            // The signed Pearson residual from its square.
            const double pearson = std::copysign(std::sqrt(measure[1](i)), y - p);
            // The residual is judged by its size, either sign counting, while leverage is compared
            // directly. One observation can carry both marks and is then counted in both totals.
            const bool outlier = std::fabs(measure[2](i)) > 2, influent = measure[3](i) > leverageLimit;
            outliers += outlier;
            influential += influent;
            // The first cell is the row of the sheet, not the index i, so the numbers may jump
            // where incomplete rows were dropped.
            diagnostics.push_back({std::to_string(rows.line[static_cast<std::size_t>(i)]), number(y), number(p),
                                   number(pearson), number(measure[2](i)) + (outlier ? " *" : ""),
                                   number(measure[3](i)) + (influent ? " +" : ""), number(measure[4](i)),
                                   number(measure[5](i)), number(measure[6](i))});
        }
        std::printf("\n");
        printGrid(L(91), diagnostics);
        std::printf("  * %s : %d\n  + %s : %d\n", L(13).c_str(), outliers, L(14).c_str(), influential);
    }
    return 0;
}

}  // namespace

// This usage text is also written out in runLogistic, which throws it when arguments are missing;
// both need the same change when an option is added.
ZTK_ANALYSIS(logistic,
             "logistic FILE.csv --response Y --columns X1,X2,... [--categorical C1,C2,...] "
             "[--stepwise [--enter 0.05] [--remove 0.10]] [--diagnostics]",
             runLogistic);

}  // namespace host
