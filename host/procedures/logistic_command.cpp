// ztk logistic: logistic regression of a 0/1 response on quantitative columns and on
// categorical columns whose cells are integer codes (each enters as one numeric
// column), over the rows where every named cell is filled. The sheet gives the
// coefficients with their Wald tests and odds ratios, the likelihood-ratio test of the
// model, the Pearson, deviance and Hosmer-Lemeshow tests and, with --diagnostics, the
// per-observation residuals and influence measures. With --stepwise the variables are
// chosen first (entry threshold --enter, 0.05 by default; removal --remove, 0.10) and
// the steps are shown. The conclusions compare p with the critical p of --alpha (or the
// kept options). Labels come from RegLog and ChoixVarRegLogForm.
#include <array>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>

#include "procedures/procedure.h"
#include "verdicts/verdict.h"
#include "verdicts/markers.h"
#include "procedures/refusal.h"
#include "io/csv.h"
#include "verdicts/distribution_functions.h"
#include "procedures/fit_sheet.h"
#include "sheet/text_layout.h"
#include "sheet/notes.h"
#include "texts.h"

namespace host {
namespace {

using Plain = double(ZTK_CALL*)();

double threshold(const Options& options, const char* flag, double fallback) {
    const std::string text = options.value(flag);
    if (text.empty()) return fallback;
    const std::optional<double> v = numberIn(text, '.');
    if (!v || !(*v > 0 && *v < 1)) throw UsageError(say(msg::kProbability, {flag}));
    return *v;
}

struct Rows {
    std::vector<double> response;
    std::vector<std::vector<double>> quantitative;
    std::vector<std::vector<std::string>> categorical;
    std::vector<std::size_t> line;  // the sheet row of each kept row, from 1
};

// The rows where the response and every quantitative cell hold a number and every
// categorical cell is filled; the rows dropped where one of those cells is filled are
// noted. With an event label, the response is read as labels: 1 for the event, 0 for
// the other label.
Rows completeRows(Report& sheet, const Table& table, const std::string& response, const std::vector<std::string>& quantitative,
                  const std::vector<std::string>& categorical, const std::string& event) {
    const Column& y = columnNamed(table, response);
    std::vector<const Column*> numeric;
    if (event.empty()) numeric.push_back(&y);
    for (const auto& name : quantitative) numeric.push_back(&columnNamed(table, name));
    std::vector<const Column*> codes;
    for (const auto& name : categorical) codes.push_back(&columnNamed(table, name));
    Rows rows;
    rows.quantitative.resize(quantitative.size());
    rows.categorical.resize(categorical.size());
    std::vector<double> values(numeric.size());
    std::vector<const Column*> named = numeric;
    if (!event.empty()) named.push_back(&y);
    named.insert(named.end(), codes.begin(), codes.end());
    const std::size_t filled = filledRows(named);
    const std::size_t first = event.empty() ? 1 : 0;  // where the quantitative values start in values
    std::set<std::string> responseLabels;
    for (std::size_t r = 0; r < filled; ++r) {
        bool coded = event.empty() || (r < y.cells.size() && !y.cells[r].empty());
        for (const Column* c : codes) coded = coded && r < c->cells.size() && !c->cells[r].empty();
        if (!coded || !rowNumbers(numeric, r, table.separator, values)) continue;
        if (!event.empty()) responseLabels.insert(y.cells[r]);
        rows.response.push_back(event.empty() ? values[0] : y.cells[r] == event ? 1.0 : 0.0);
        for (std::size_t j = 0; j < quantitative.size(); ++j) rows.quantitative[j].push_back(values[j + first]);
        for (std::size_t j = 0; j < codes.size(); ++j) rows.categorical[j].push_back(codes[j]->cells[r]);
        rows.line.push_back(r + 1);
    }
    std::vector<std::string> names;
    for (const Column* c : named) names.push_back(c->name);
    noteSkippedRows(sheet, filled - rows.response.size(), names);
    if (!event.empty() && (responseLabels.size() != 2 || responseLabels.count(event) == 0))
        throw std::runtime_error(say(msg::kEventLabels, {response, std::to_string(responseLabels.size()), event}));
    return rows;
}

// A categorical column of text labels enters as indicator variables, one per label
// but the reference: the first label in sorted order, or the one --reference names.
// Columns of integer codes keep entering as one numeric column each.
struct Indicators {
    std::vector<std::string> names;
    std::vector<std::vector<double>> values;
    std::vector<std::pair<std::string, std::string>> references;  // (column, its reference label)
};

bool holdsText(const std::vector<std::string>& cells) {
    return std::any_of(cells.begin(), cells.end(), [](const std::string& c) { return !numberIn(c, '.').has_value(); });
}

// The reference label --reference names for a column ("C=LABEL,..."), or "".
std::string chosenReference(const std::string& option, const std::string& column) {
    for (const std::string& pair : namesIn(option)) {
        const std::size_t at = pair.find('=');
        if (at != std::string::npos && pair.substr(0, at) == column) return pair.substr(at + 1);
    }
    return "";
}

// Moves the text-labelled columns of rows.categorical (and their names) into the
// indicators, and names each reference on the sheet.
Indicators codeTextColumns(Rows& rows, std::vector<std::string>& qualNames, const std::string& references) {
    Indicators out;
    for (std::size_t c = 0; c < qualNames.size();) {
        if (!holdsText(rows.categorical[c])) {
            ++c;
            continue;
        }
        const std::set<std::string> levels(rows.categorical[c].begin(), rows.categorical[c].end());
        std::string reference = chosenReference(references, qualNames[c]);
        if (reference.empty()) reference = *levels.begin();
        if (levels.count(reference) == 0) throw UsageError(say(msg::kUnknownReference, {reference, qualNames[c]}));
        out.references.emplace_back(qualNames[c], reference);
        for (const std::string& level : levels) {
            if (level == reference) continue;
            out.names.push_back(qualNames[c] + "[" + level + "]");
            std::vector<double> indicator;
            for (const std::string& cell : rows.categorical[c]) indicator.push_back(cell == level ? 1.0 : 0.0);
            out.values.push_back(std::move(indicator));
        }
        rows.categorical.erase(rows.categorical.begin() + static_cast<std::ptrdiff_t>(c));
        qualNames.erase(qualNames.begin() + static_cast<std::ptrdiff_t>(c));
    }
    // Every --reference names a text-labelled column of --categorical.
    for (const std::string& pair : references.empty() ? std::vector<std::string>{} : namesIn(references)) {
        const std::string column = pair.substr(0, pair.find('='));
        const bool used = std::any_of(out.references.begin(), out.references.end(),
                                      [&](const auto& r) { return r.first == column; });
        if (pair.find('=') == std::string::npos || !used) throw UsageError(say(msg::kReferenceColumn, {pair}));
    }
    return out;
}

void printReferences(Report& sheet, const Indicators& indicators) {
    for (const auto& [column, reference] : indicators.references) {
        sheet.line(say(msg::kReferenceLevel, {column, reference}));
        sheet.beginItem("references");
        sheet.datum("variable", column);
        sheet.datum("reference", reference);
        sheet.end();
    }
}

// Loads the response, the quantitative series and the coded categorical columns.
void loadRows(const Library& base, const Rows& rows) {
    const auto n = static_cast<int32_t>(rows.response.size());
    int32_t flag = 0;
    const auto initData = ZTK_BIND(base, InitData_RegLog);
    const auto initDataQ = ZTK_BIND(base, InitDataQ_RegLog);
    const auto initTabQ = ZTK_BIND(base, InitTabQ);
    const auto initMod = ZTK_BIND(base, InitMod);
    const auto initTabMod = ZTK_BIND(base, InitTabMod);
    for (std::size_t j = 0; j < rows.quantitative.size(); ++j)
        if (initData(rows.quantitative[j].data(), n, j == 0 ? 0 : 1, &flag) != n)
            throw std::runtime_error(msg::kSeriesRefused);
    initDataQ(n, 2, 0, &flag);
    for (int32_t i = 0; i < n; ++i) initTabQ(rows.response[static_cast<std::size_t>(i)] == 1 ? "1" : "0", i, 0);
    initMod(2, 0);
    initTabMod("0", 0, 0);
    initTabMod("1", 1, 0);
    for (std::size_t c = 0; c < rows.categorical.size(); ++c) {
        const auto& cells = rows.categorical[c];
        const auto chain = static_cast<int32_t>(c + 1);
        std::map<std::string, int32_t> modalities;
        for (const auto& cell : cells) modalities.emplace(cell, 0);
        initDataQ(n, static_cast<int32_t>(modalities.size()), 1, &flag);
        for (int32_t i = 0; i < n; ++i) initTabQ(cells[static_cast<std::size_t>(i)].c_str(), i, chain);
        initMod(static_cast<int32_t>(modalities.size()), 1);
        int32_t slot = 0;
        for (const auto& m : modalities) initTabMod(m.first.c_str(), slot++, chain);
    }
}

// The stepwise selection: its steps, the p-values of the candidates at each step, and
// the variables it keeps, which it returns.
std::vector<std::string> printSteps(Report& sheet, const Library& base, const Labels& L,
                                    const std::vector<std::string>& names, double pEnter, double pRemove) {
    const auto k = static_cast<int32_t>(names.size());
    const int32_t steps = ZTK_BIND(base, retLogNbStep)();
    const auto entered = ZTK_BIND(base, retLogIndVarSW);
    const auto removal = ZTK_BIND(base, retLogIndVarSW2);
    const auto pValue = ZTK_BIND(base, retLogPval);
    const auto nameOf = [&](int32_t v) { return v >= 0 ? names.at(static_cast<std::size_t>(v)) : std::string("-"); };
    char enterText[64], removeText[64];
    std::snprintf(enterText, sizeof enterText, "p-value d'entrée < %g", pEnter);
    std::snprintf(removeText, sizeof removeText, "p-value de sortie > %g", pRemove);
    std::vector<Row> grid = {{L(26), L(27), "p", L(29), "p"}};
    for (int32_t s = 0; s < steps; ++s) {
        // The library names the candidate of each move; a candidate whose p does not
        // pass its threshold stayed where it was.
        const int32_t e = entered(s) >= 0 && pValue(s, entered(s)) < pEnter ? entered(s) : -1;
        const int32_t r = removal(s) >= 0 && pValue(s, removal(s)) > pRemove ? removal(s) : -1;
        grid.push_back({whole(s), nameOf(e), e >= 0 ? exact(pValue(s, e)) : Cell("-"), nameOf(r),
                        r >= 0 ? exact(pValue(s, r)) : Cell("-")});
    }
    sheet.line();
    sheet.table("steps", L(25) + " (" + enterText + " ; " + removeText + ")",
                {"step", "entered", "entered_p", "removed", "removed_p"}, grid);
    // The columns of the candidates' p-values are keyed by the position of the variable, from 1.
    std::vector<Row> candidates = {{L(26)}};
    std::vector<std::string> candidateKeys = {"step"};
    for (const auto& name : names) {
        candidates[0].push_back(name);
        candidateKeys.push_back(std::to_string(candidateKeys.size()));
    }
    for (int32_t s = 0; s < steps; ++s) {
        Row line = {whole(s)};
        for (int32_t j = 0; j < k; ++j) {
            const double p = pValue(s, j);
            line.push_back(p < 0 ? Cell("-") : exact(p));
        }
        candidates.push_back(line);
    }
    sheet.table("candidates", "p (" + L(16) + ")", candidateKeys, candidates);
    std::vector<std::string> model;
    for (int32_t s = 0; s + 1 < steps; ++s)
        if (entered(s) >= 0) model.push_back(names.at(static_cast<std::size_t>(entered(s))));
    sheet.line();
    sheet.value("variables_in_model", L(3), whole(static_cast<int64_t>(model.size())), 0, 0);
    return model;
}

// "[low ; high]" of an odds ratio's interval.
Cell boundsCell(const Cell& low, const Cell& high) {
    std::string text = "[";
    text.append(low.text).append(" ; ").append(high.text).append("]");
    return Cell(text);
}

// The coefficients of the model: a table in text and csv, an item each in json.
void printCoefficients(Report& sheet, const Library& base, const Labels& L, const std::vector<std::string>& model) {
    const auto m = static_cast<int32_t>(model.size());
    const auto beta = ZTK_BIND(base, retLogBeta);
    const auto se = ZTK_BIND(base, retLogSeBeta);
    const auto wald = ZTK_BIND(base, retLogWald);
    const auto odds = ZTK_BIND(base, retOddR);
    const auto upper = ZTK_BIND(base, retICS_OR);
    const auto lower = ZTK_BIND(base, retICI_OR);
    // A bound of an odds ratio beyond exp(710) is the library's marker, no bound: the
    // data are (nearly) separated and the estimates do not hold.
    bool unbounded = false;
    const auto bound = [&](double b) {
        const bool marker = b == ZTK_ODDS_RATIO_BOUND;
        unbounded = unbounded || marker;
        return marker ? Cell(msg::kUnbounded, std::nan("")) : num(b);
    };
    std::vector<Row> coefficients = {{L(37), L(38), L(39), L(40), L(41), L(42), L(43)}};
    for (int32_t j = 0; j <= m; ++j) {
        const double z = wald(j);
        coefficients.push_back({j == 0 ? L(44) : model.at(static_cast<std::size_t>(j - 1)), exact(beta(j)), exact(se(j)),
                                exact(z), pCell(pValueOf({z, Law::normal, 0, 0, Tail::twoSided})), num(odds(j)),
                                boundsCell(bound(lower(j)), bound(upper(j)))});
    }
    sheet.line();
    sheet.line(L(32));
    sheet.line(L(33));
    // The text and csv sheets show the estimates as a table, json as one item per coefficient.
    sheet.shownTable(L(34), coefficients);
    const char* estimateKeys[] = {"estimate", "se", "wald", "p", "odds_ratio"};
    for (int32_t j = 0; j <= m; ++j) {
        const auto& row = coefficients[static_cast<std::size_t>(j + 1)];
        sheet.beginItem("coefficients");
        sheet.datum("name", j == 0 ? Cell("intercept") : row[0]);
        for (std::size_t c = 0; c < 5; ++c) sheet.datum(estimateKeys[c], row[c + 1]);
        sheet.datum("odds_ratio_low", bound(lower(j)));
        sheet.datum("odds_ratio_high", bound(upper(j)));
        sheet.end();
    }
    sheet.flag("odds_ratio_unbounded", unbounded);
    if (unbounded) {
        sheet.line("  " + std::string(msg::kSeparation));
        sheet.datum("odds_ratio_unbounded_reason", msg::kSeparation);
    }
}

// The likelihood-ratio test of the model against the constant one.
void printLikelihoodRatio(Report& sheet, const Library& base, const Labels& L, int32_t m, double alpha,
                          const std::string& alphaText) {
    const double logLik = ZTK_BIND(base, retLL)(), g = ZTK_BIND(base, retLogGLR)();
    const double lrP = ZTK_BIND(base, retLogPLR)();
    sheet.line();
    sheet.begin("likelihood_ratio");
    sheet.line(L(56));
    sheet.line("  " + L(57));
    sheet.line("  " + L(58));
    labelled(sheet, "null_log_likelihood", L(59) + L(60), exact(logLik - g / 2));
    labelled(sheet, "log_likelihood", L(61) + L(60), exact(logLik));
    labelled(sheet, "statistic", L(62), exact(g));
    labelled(sheet, "df", L(63), whole(m));
    labelled(sheet, "p", "p = ", exact(lrP));
    sheet.line(L(64));
    sheet.line("  " + (m == 0 ? L(68) : lrP < alpha ? L(65) + L(66) + alphaText : L(67)));
    sheet.flag("h0_rejected", m > 0 && lrP < alpha);
    sheet.end();
}

// The goodness of fit (Pearson, deviance, Hosmer-Lemeshow) and the Hosmer-Lemeshow
// groups: ten groups of ceil(n / 10) observations, those that hold one count, by
// ascending fitted probability, ties in observation order.
void printFit(Report& sheet, const Library& base, const Labels& L, const std::vector<double>& response, int32_t m,
              double alpha, const std::string& alphaText) {
    const auto n = static_cast<int32_t>(response.size());
    const int32_t size = (n + 9) / 10, groups = std::min(10, (n + size - 1) / size);
    const int32_t ndf = n - m - 1;
    const double chi2P = ZTK_BIND(base, retLogChi2p)(), devP = ZTK_BIND(base, retLogDevp)();
    const double hlP = ZTK_BIND(base, retLogHosmerLemeshowp)();
    const std::vector<Row> fit = {
        {L(73), L(74), L(75), L(76)},
        {L(77), exact(ZTK_BIND(base, retLogChi2)()), whole(ndf), exact(chi2P)},
        {L(78), exact(ZTK_BIND(base, retLogDev)()), whole(ndf), exact(devP)},
        {L(79), exact(ZTK_BIND(base, retLogHosmerLemeshow)()), whole(groups - 2), exact(hlP)}};
    sheet.line();
    sheet.line(L(69));
    sheet.line(L(70));
    sheet.line("  " + L(71));
    sheet.line("  " + L(72));
    sheet.table("fit", "", {"test", "statistic", "df", "p"}, fit);
    const bool rejected = chi2P < alpha || devP < alpha || hlP < alpha;
    sheet.line(L(80));
    sheet.line("  " + (rejected ? L(82) + alphaText : L(81)));
    sheet.flag("fit_rejected", rejected);

    const auto fitted = ZTK_BIND(base, retLogYCalc);
    std::vector<std::pair<double, int32_t>> ranked;
    for (int32_t i = 0; i < n; ++i) ranked.emplace_back(fitted(i), i);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Row> deciles = {{L(84), L(85), L(86) + " " + L(88), L(86) + " " + L(89), L(87) + " " + L(88), L(87) + " " + L(89), L(90)}};
    for (int32_t r = 0; r < groups; ++r) {
        double o1 = 0, e1 = 0, members = 0;
        for (int32_t i = r * size; i < std::min(n, (r + 1) * size); ++i) {
            const auto& [p, obs] = ranked[static_cast<std::size_t>(i)];
            o1 += response[static_cast<std::size_t>(obs)];
            e1 += p;
            members += 1;
        }
        deciles.push_back({whole(r + 1), num(members), num(o1), num(e1), num(members - o1), num(members - e1),
                           num(e1 / members)});
    }
    sheet.table("hosmer_lemeshow", L(83),
                {"group", "n", "observed_1", "expected_1", "observed_0", "expected_0", "mean_probability"}, deciles);
}

// Each subject's fitted probability, residuals, leverage and influence; the outliers
// (studentized residual beyond 2) and the influential subjects (leverage beyond twice
// the mean) are marked and counted.
void printDiagnostics(Report& sheet, const Library& base, const Labels& L, const Rows& rows, int32_t m) {
    const auto n = static_cast<int32_t>(rows.response.size());
    const std::array measure{ZTK_BIND(base, retLogYCalc), ZTK_BIND(base, retLogRes), ZTK_BIND(base, retLogStdRes),
                             ZTK_BIND(base, retLogLev), ZTK_BIND(base, retLogDeltaChi2),
                             ZTK_BIND(base, retLogDeltaDev), ZTK_BIND(base, retLogDeltaBeta)};
    std::vector<Row> diagnostics = {{L(4), L(5), L(6), L(7), L(8), L(9), L(10), L(11), L(12)}};
    int outliers = 0, influential = 0;
    const double leverageLimit = 2.0 * (m + 1) / n;
    for (int32_t i = 0; i < n; ++i) {
        const double y = rows.response[static_cast<std::size_t>(i)], p = measure[0](i);
        // The signed Pearson residual from its square.
        const double pearson = std::copysign(std::sqrt(measure[1](i)), y - p);
        const bool outlier = std::fabs(measure[2](i)) > 2, influent = measure[3](i) > leverageLimit;
        outliers += outlier;
        influential += influent;
        diagnostics.push_back({whole(static_cast<int64_t>(rows.line[static_cast<std::size_t>(i)])), num(y), num(p),
                               num(pearson), Cell(number(measure[2](i)) + (outlier ? " *" : ""), measure[2](i)),
                               Cell(number(measure[3](i)) + (influent ? " +" : ""), measure[3](i)),
                               num(measure[4](i)), num(measure[5](i)), num(measure[6](i))});
    }
    sheet.line();
    sheet.table("diagnostics", L(91),
                {"row", "observed", "probability", "pearson_residual", "studentized", "leverage", "delta_chi2",
                 "delta_deviance", "delta_beta"},
                diagnostics);
    sheet.value("outliers", "* " + L(13) + " :", whole(outliers), 0);
    sheet.value("influential", "+ " + L(14) + " :", whole(influential), 0);
}

int runLogistic(Run& run) {
    const Options& options = run.options;
    const std::string response = options.value("--response");
    const std::string columns = options.value("--columns");
    const std::string categories = options.value("--categorical");
    if (columns.empty() && categories.empty()) throw UsageError(msg::kLogisticVariables);
    const double alpha = run.settings().alpha;
    char alphaText[32];
    std::snprintf(alphaText, sizeof alphaText, "%g", alpha);
    const bool stepwise = options.has("--stepwise");
    const double pEnter = threshold(options, "--enter", 0.05), pRemove = threshold(options, "--remove", 0.10);
    if (stepwise && pRemove < pEnter) throw UsageError(say(msg::kRemovalBelowEntry, {options.value("--remove"), options.value("--enter")}));
    std::vector<std::string> quantNames = columns.empty() ? std::vector<std::string>{} : namesIn(columns);
    std::vector<std::string> qualNames = categories.empty() ? std::vector<std::string>{} : namesIn(categories);
    for (const std::string& name : qualNames)
        if (std::find(quantNames.begin(), quantNames.end(), name) != quantNames.end())
            throw UsageError(say(msg::kQuantitativeAndCategorical, {name}));
    Rows rows = completeRows(run.sheet, run.readCsv(options.file()), response, quantNames, qualNames, options.value("--event"));
    Indicators indicators = codeTextColumns(rows, qualNames, options.value("--reference"));
    quantNames.insert(quantNames.end(), indicators.names.begin(), indicators.names.end());
    for (auto& values : indicators.values) rows.quantitative.push_back(std::move(values));
    std::vector<std::string> names = quantNames;
    names.insert(names.end(), qualNames.begin(), qualNames.end());
    const auto n = static_cast<int32_t>(rows.response.size());
    const auto k = static_cast<int32_t>(names.size());

    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, RegLog));
    const std::vector<std::string> dialog = readTextSet(texts, ZTK_BIND(texts, ChoixVarRegLogForm));
    const Labels L{label}, D{dialog};

    for (double y : rows.response)
        if (y != 0 && y != 1) {
            for (int at : {92, 22, 62}) run.sheet.line(D(at));
            return refused("logistic", D(22));
        }
    if (stepwise && k < 2) {
        for (int at : {92, 39}) run.sheet.line(D(at));
        return refused("logistic", D(39));
    }
    if (n <= k + 1) throw std::runtime_error(msg::kTooFewRowsForVariables);
    loadRows(base, rows);

    Report& sheet = run.sheet;
    sheet.line(L(stepwise ? 2 : 1));
    sheet.line();
    sheet.line(L(23) + response);
    sheet.datum("response", response);
    sheet.line(L(24) + (options.has("--event") ? options.value("--event") : std::string("1")));
    printReferences(sheet, indicators);
    const auto nQuant = static_cast<int32_t>(quantNames.size()), nQual = static_cast<int32_t>(qualNames.size());
    std::vector<std::string> model = names;
    if (stepwise) {
        ZTK_BIND(base, StepwiseLogistic)(nQuant, nQual, pEnter, pRemove);
        model = printSteps(sheet, base, L, names, pEnter, pRemove);
    } else {
        ZTK_BIND(base, PreLogistic)(nQuant, nQual);
    }
    const auto m = static_cast<int32_t>(model.size());
    const int32_t iterations = ZTK_BIND(base, retLogNonConverge)();
    if (iterations == 0) {
        sheet.line();
        for (int at : {92, 93}) sheet.line(D(at));
        return refused("logistic", D(93));
    }
    if (iterations >= 24) {
        sheet.line();
        sheet.line(D(92) + " : " + D(93));
    }
    sheet.flag("converged", iterations < 24);
    printCoefficients(sheet, base, L, model);
    printLikelihoodRatio(sheet, base, L, m, alpha, alphaText);
    printFit(sheet, base, L, rows.response, m, alpha, alphaText);
    if (options.has("--diagnostics")) printDiagnostics(sheet, base, L, rows, m);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(logistic, runLogistic,
             "Régression logistique d'une réponse codée 0/1 (ou à deux libellés) ; un sujet par ligne : sa réponse et ses variables côte "
             "à côte.",
             kOneFile,
             {required("--response", "Y", "la colonne de la réponse 0/1"),
              names(optional("--columns", "X1,X2,...", "les variables quantitatives"), 1, 0),
              names(optional("--categorical", "C1,C2,...",
                             "les variables qualitatives : codées par des entiers, ou par des libellés (variables "
                             "indicatrices face à une modalité de référence)"),
                    1, 0),
              names(optional("--reference", "C=MODALITÉ,...", "la modalité de référence d'une variable qualitative "
                                                               "à libellés (la première dans l'ordre alphabétique sinon)"),
                    1, 0),
              optional("--event", "LIBELLÉ", "le libellé de la réponse qui vaut 1, quand la réponse porte deux libellés"),
              toggle("--stepwise", "sélection pas à pas des variables"),
              orElse(optional("--enter", "P", "p d'entrée, avec --stepwise"), "0.05"),
              orElse(optional("--remove", "P", "p de sortie, avec --stepwise"), "0.10"),
              toggle("--diagnostics", "résidus et influence de chaque sujet")});

}  // namespace host
