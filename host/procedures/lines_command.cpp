// ztk lines: two regression lines compared (--columns Y1,X1,Y2,X2, each study taking
// the rows where both of its columns hold a number). The sheet describes each study's
// series with their normality, gives each line with its intervals, checks that the
// residual variances are homogeneous, then compares the slopes, the intercepts and the
// correlation coefficients by normal scores; labels come from the RCPComp set.
#include <array>
#include <cmath>
#include <stdexcept>

#include "procedures/procedure.h"
#include "verdicts/conclusion.h"
#include "io/csv.h"
#include "verdicts/distribution_functions.h"
#include "procedures/fit_sheet.h"
#include "sheet/text_layout.h"
#include "procedures/normality_check.h"
#include "texts.h"

namespace host {
namespace {

using Load = int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*);

// One comparison block of the set: its first label and the code of its statistic.
struct Comparison {
    int first;
    int32_t code;
};

// The two studies fitted after the checks that they vary, each line with its 95 %
// band (Student's quantile on n - 2 degrees of freedom).
void fitStudies(const Library& base, const std::vector<std::vector<double>>& series,
                const std::vector<std::string>& names) {
    const auto initData = ZTK_BIND(base, InitData);
    int32_t flag = 0;
    for (std::size_t k = 0; k < series.size(); ++k) {
        const auto n = static_cast<int32_t>(series[k].size());
        if (initData(series[k].data(), n, k == 0 ? 0 : 1, &flag) != n) throw std::runtime_error(msg::kSeriesRefused);
    }
    // The library fits only series that vary; a refused study would leave its record empty.
    for (std::size_t k = 0; k < series.size(); ++k)
        if (!(ZTK_BIND(base, RetSd)(static_cast<int32_t>(k)) > 0))
            throw std::runtime_error(say(msg::kConstantColumn, {names[k]}));
    const auto compare = ZTK_BIND(base, ClRCPComp);
    std::vector<double> upper, lower;
    for (int32_t study = 0; study < 2; ++study) {
        const std::size_t n = series[2 * static_cast<std::size_t>(study)].size();
        upper.assign(n, 0);
        lower.assign(n, 0);
        compare(upper.data(), lower.data(), studentQuantileUpper(0.025, static_cast<double>(n) - 2), study);
    }
}

// A study: the statistics of its two variables, their normality and its line; false
// when a variable is not normal.
bool printStudy(Report& sheet, const Library& base, const Labels& L, const std::vector<std::string>& names,
                const std::vector<std::vector<double>>& series, const std::vector<Normality>& normality,
                int32_t study) {
    const auto field = ZTK_BIND(base, RetRCPComp);
    const std::array stats{ZTK_BIND(base, RetM), ZTK_BIND(base, RetSd), ZTK_BIND(base, RetMed), ZTK_BIND(base, RetQ25), ZTK_BIND(base, RetQ75)};
    bool met = true;
    sheet.beginItem("studies");
    std::vector<Row> rows{{L(13)}};
    for (int c = 14; c <= 20; ++c) rows[0].push_back(L(c));
    for (int32_t v = 0; v < 2; ++v) {
        const int32_t k = 2 * study + v;
        Row row{names[static_cast<std::size_t>(k)], whole(static_cast<int64_t>(series[static_cast<std::size_t>(k)].size()))};
        for (const auto stat : stats) row.push_back(num(stat(k)));
        row.push_back(num(ZTK_BIND(base, RetQ75)(k) - ZTK_BIND(base, RetQ25)(k)));
        rows.push_back(std::move(row));
    }
    sheet.table("variables", L(21) + std::to_string(study + 1),
                {"name", "n", "mean", "sd", "median", "q25", "q75", "iqr"}, rows);
    for (int32_t v = 0; v < 2; ++v) {
        const Normality& n = normality[static_cast<std::size_t>(2 * study + v)];
        const std::string& name = names[static_cast<std::size_t>(2 * study + v)];
        // Messages of the set: Y of study 1 at 3 and 4, X at 5 and 6, study 2 from 7.
        const int message = 3 + 4 * study + 2 * v;
        sheet.beginItem("normality");
        normalityRecord(sheet, name, n);
        if (!n.tested) {
            sheet.line(L(1) + " " + L(message));
            sheet.line(L(2));
            sheet.end();
            continue;
        }
        sheet.line("  " + name + " " + n.test + " = " + precise(n.statistic) + " (5 % : " + number(n.critical) + ")");
        if (n.rejected) {
            sheet.line(L(1) + " " + L(message + 1));
            sheet.line(L(2));
            met = false;
        }
        sheet.end();
    }
    // Fields of the study's record: slope 7 (bounds 10, 9), intercept 5 (12, 11), r 0 (3, 2).
    const double r = field(study, 0);
    const std::vector<Row> line{{"", L(24), L(25)},
                                {L(26), exact(field(study, 7)), interval(field(study, 10), field(study, 9))},
                                {L(27), exact(field(study, 5)), interval(field(study, 12), field(study, 11))},
                                {L(28), exact(r), interval(field(study, 3), field(study, 2))},
                                {L(29), exact(r * r)}};
    sheet.table("line", "", {"name", "value", "interval"}, line);
    const struct {
        const char* key;
        int value, low, high;
    } estimates[] = {{"slope", 7, 10, 9}, {"intercept", 5, 12, 11}, {"r", 0, 3, 2}};
    for (const auto& e : estimates) {
        sheet.begin(e.key);
        sheet.datum("value", exact(field(study, e.value)));
        sheet.datum("low", num(field(study, e.low)));
        sheet.datum("high", num(field(study, e.high)));
        sheet.end();
    }
    sheet.end();
    return met;
}

// The residual variances compared by their ratio, the larger over the smaller; false
// when they differ.
bool printResidualVariances(Report& sheet, const Library& base, const Labels& L,
                            const std::vector<std::vector<double>>& series, double alpha) {
    const auto field = ZTK_BIND(base, RetRCPComp);
    const double s1 = field(0, 15), s2 = field(1, 15);
    const double n1 = static_cast<double>(series[0].size()), n2 = static_cast<double>(series[2].size());
    const bool firstLarger = s1 >= s2;
    const double ratio = firstLarger ? s1 / s2 : s2 / s1;
    // Lines that go through every point (tied X whose Y agree) leave a residual
    // variance of 0: the ratio is 0/0 or has no divisor.
    const PValue ratioP = !(s1 > 0) && !(s2 > 0) ? cannotConclude(why::kPerfectFit)
                          : pValueOf({ratio, Law::fisher, firstLarger ? n1 - 2 : n2 - 2, firstLarger ? n2 - 2 : n1 - 2,
                                      Tail::twoSided, {kZeroDivisorMarker}});
    sheet.line("F (s²1 / s²2) = " + statisticCell(ratio, ratioP).text + ", p = " + pCell(ratioP).text);
    sheet.begin("residual_variances");
    sheet.datum("f", statisticCell(ratio, ratioP));
    sheet.datum("p", pCell(ratioP));
    if (!ratioP.defined()) writeCannotConclude(sheet, ratioP, "p_reason");
    sheet.end();
    if (!ratioP.defined()) return false;
    if (ratioP.p >= alpha) return true;
    sheet.line(L(1) + " " + L(11));
    sheet.line(L(2));
    return false;
}

// The comparisons of the slopes, of the intercepts and of the correlations.
void printComparisons(Report& sheet, const Library& base, const Labels& L, double alpha) {
    const auto field = ZTK_BIND(base, RetRCPComp);
    const Comparison comparisons[] = {{30, 14}, {43, 18}, {56, 13}};
    const int32_t studyCodes[] = {7, 5, 0};
    const char* keys[] = {"slopes", "intercepts", "correlations"};
    for (std::size_t c = 0; c < 3; ++c) {
        const int at = comparisons[c].first;
        const double z = field(0, comparisons[c].code);
        // Fisher's z of a correlation of 1 or -1 is infinite: the library's 0 is no score.
        const bool perfect = c == 2 && (std::fabs(field(0, 0)) == 1 || std::fabs(field(1, 0)) == 1);
        const PValue p = perfect ? cannotConclude(why::kPerfectCorrelation)
                                 : pValueOf({z, Law::normal, 0, 0, Tail::twoSided, {kZeroDivisorMarker}});
        sheet.line();
        sheet.begin(keys[c]);
        for (int k = 0; k < 2; ++k) sheet.line(L(at + k));
        for (int k = 2; k < 4; ++k) sheet.line("  " + L(at + k));
        sheet.line(L(at + 4));
        for (int32_t study = 0; study < 2; ++study)
            labelled(sheet, "study_" + std::to_string(study + 1), L(at + 5) + std::to_string(study + 1) + " : ",
                exact(field(study, studyCodes[c])));
        labelled(sheet, "z", L(at + 6) + " z = ", statisticCell(z, p));
        labelled(sheet, "p", "p = ", pCell(p));
        if (!p.defined()) sheet.datum("p_reason", p.reason);
        sheet.line(L(at + 7));
        if (!p.defined()) {
            printNoConclusion(sheet, p);
        } else if (p.p < alpha) {
            sheet.flag("h0_rejected", true);
            sheet.line("  " + L(at + 10));
            sheet.line("  " + L(at + 11));
            sheet.line("  " + L(at + 12) + thresholdText(p.p));
        } else {
            sheet.flag("h0_rejected", false);
            sheet.line("  " + L(at + 8) + number(alpha));
            sheet.line("  " + L(at + 9));
        }
        sheet.end();
    }
}

int runLines(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();
    const std::string columns = options.value("--columns");
    const std::vector<std::string> names = namesIn(columns);
    const Table table = run.readCsv(options.file());
    std::vector<std::vector<double>> series;
    for (int study = 0; study < 2; ++study) {
        auto pair = numericColumns(table, names[2 * static_cast<std::size_t>(study)] + "," +
                                              names[2 * static_cast<std::size_t>(study) + 1], run.sheet, true);
        if (pair[0].size() < 4) throw std::runtime_error(msg::kStudyRows);
        series.push_back(std::move(pair[0]));
        series.push_back(std::move(pair[1]));
    }

    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, RCPComp));
    const Labels L{label};
    std::vector<Normality> normality;
    for (const auto& s : series) normality.push_back(checkNormality(base, s));
    fitStudies(base, series, names);

    Report& sheet = run.sheet;
    sheet.line(L(12));
    sheet.line();
    bool conditionsMet = true;
    for (int32_t study = 0; study < 2; ++study)
        conditionsMet = printStudy(sheet, base, L, names, series, normality, study) && conditionsMet;
    conditionsMet = printResidualVariances(sheet, base, L, series, settings.alpha) && conditionsMet;
    sheet.line(conditionsMet ? L(22) : L(23));
    sheet.flag("conditions_met", conditionsMet);
    printComparisons(sheet, base, L, settings.alpha);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(lines, runLines,
             "Compare deux droites de régression (pentes, puis ordonnées à l'origine) ; les colonnes Y et X de chaque "
             "étude côte à côte, une observation par ligne.",
             kOneFile, {names(required("--columns", "Y1,X1,Y2,X2", "Y et X de la première étude, puis de la seconde"), 4, 4)});

}  // namespace host
