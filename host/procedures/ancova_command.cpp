// ztk ancova: analysis of covariance of Y on a covariate X across the groups named in
// one column. The sheet checks the normality of each series and the homogeneity of the
// variances of Y and of the residual variances, tests whether the covariate differs
// between groups, then the parallelism of the slopes and the equality of the adjusted
// means, and lists the adjusted means; labels come from the Ancova set.
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "procedures/procedure.h"
#include "io/csv.h"
#include "verdicts/distribution_functions.h"
#include "procedures/fit_sheet.h"
#include "sheet/text_layout.h"
#include "procedures/grouping.h"
#include "procedures/normality_check.h"
#include "texts.h"

namespace host {
namespace {

using Load = int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*);
using ByTwo = double(ZTK_CALL*)(int32_t, int32_t);

// p of a homogeneity statistic: Bartlett's chi-square for three groups or more; for two,
// the two-sided normal score from 30 values each, otherwise the two-sided variance ratio.
double homogeneityP(double statistic, const std::vector<std::size_t>& counts, double largerFirst) {
    const auto G = static_cast<double>(counts.size());
    if (counts.size() >= 3) return chiSquareUpperTail(statistic, G - 1);
    if (counts[0] >= 30 && counts[1] >= 30) return 2 * (1 - normalCdf(statistic));
    const double n1 = static_cast<double>(counts[0]), n2 = static_cast<double>(counts[1]);
    const double df1 = largerFirst > 0 ? n1 - 1 : n2 - 1;
    const double df2 = largerFirst > 0 ? n2 - 1 : n1 - 1;
    return std::fmin(1.0, 2 * fisherUpperTail(statistic, df1, df2));
}

// An analysis of variance table (the variation between, the residual one and, when
// total is set, their sum), then its F test.
void printFTable(Report& sheet, const std::vector<std::string>& label, int heads, int between, double ssBetween, int dfBetween,
                 int residual, double ssResidual, int dfResidual, double f, double p, bool total = false) {
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    std::vector<Row> rows{{}};
    for (int c = 0; c < 6; ++c) rows[0].push_back(L(heads + c));
    rows.push_back({L(between), exact(ssBetween), whole(dfBetween), exact(ssBetween / dfBetween), exact(f), exact(p)});
    rows.push_back({L(residual), exact(ssResidual), whole(dfResidual), exact(ssResidual / dfResidual)});
    if (total) rows.push_back({L(102), exact(ssBetween + ssResidual), whole(dfBetween + dfResidual)});
    sheet.table("table", "", {"source", "ss", "df", "ms", "f", "p"}, rows);
    sheet.value("f", "F =", exact(f), 0);
    sheet.line("  ddl = " + std::to_string(dfBetween) + " ; " + std::to_string(dfResidual));
    sheet.datum("df1", whole(dfBetween));
    sheet.datum("df2", whole(dfResidual));
    sheet.value("p", "p =", exact(p), 0);
}

int runAncova(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();
    const std::string columns = options.value("--columns");
    const std::string groupColumn = options.value("--groups");
    const std::vector<std::string> names = namesIn(columns);
    const Table table = run.readCsv(options.file());
    const std::vector<LabelledGroup> groups = groupedColumns(table, columns, groupColumn);
    noteGroupedRows(run.sheet, table, columns, groupColumn, groups);
    const auto G = static_cast<int32_t>(groups.size());

    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, Ancova));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    if (G < 2) throw std::runtime_error(L(30));
    for (const LabelledGroup& g : groups)
        if (g.columns[0].size() < 3) throw std::runtime_error(L(26) + g.label + L(27) + " " + L(28));

    std::vector<Normality> normality;
    for (const LabelledGroup& g : groups)
        for (const auto& series : g.columns) normality.push_back(checkNormality(base, series));

    const auto initData = ZTK_BIND(base, InitData);
    int32_t flag = 0;
    const auto loadSeries = [&](const std::vector<double>& s, bool append) {
        const auto n = static_cast<int32_t>(s.size());
        if (initData(s.data(), n, append ? 1 : 0, &flag) != n) throw std::runtime_error(msg::kSeriesRefused);
    };
    // Whether the covariate differs between the groups: a one-way analysis of variance of X.
    int32_t total = 0;
    for (int32_t g = 0; g < G; ++g) {
        loadSeries(groups[static_cast<std::size_t>(g)].columns[0], g > 0);
        total += static_cast<int32_t>(groups[static_cast<std::size_t>(g)].columns[0].size());
    }
    const double covariateF = ZTK_BIND(base, ClF)(
        ZTK_BIND(base, ClVF)(G), ZTK_BIND(base, ClVR)(G, 0, 0));
    const double covariateP = fisherUpperTail(covariateF, G - 1, total - G);

    for (int32_t g = 0; g < G; ++g) {
        loadSeries(groups[static_cast<std::size_t>(g)].columns[0], g > 0);
        loadSeries(groups[static_cast<std::size_t>(g)].columns[1], true);
    }
    std::vector<std::size_t> counts;
    for (const LabelledGroup& g : groups) counts.push_back(g.columns[0].size());

    const double slopesF = ZTK_BIND(base, AncoPente)(G);
    const double slopesP = fisherUpperTail(slopesF, G - 1, total - 2 * G);
    const auto homogeneity = ZTK_BIND(base, ChkHVAnco);
    const double residualH = homogeneity(G, 0);
    const double yH = homogeneity(G, 2);
    const auto retAnco = ZTK_BIND(base, RetAnco);
    const double ssSeparate = retAnco(0, 0), ssSlopes = retAnco(1, 0), ssCommon = retAnco(3, 0);
    const double commonSlope = retAnco(4, 0), covariateMean = retAnco(5, 0);
    std::vector<double> groupSlopes, groupResidual;
    for (int32_t g = 0; g < G; ++g) groupSlopes.push_back(retAnco(6, g));
    // Which of two variances is the larger, for the degrees of freedom of their ratio:
    // the residual variance of group g is (SCE_y - b_g^2 SCE_x) / (n_g - 2).
    const auto residualVariance = [&](int32_t g) {
        const double n = static_cast<double>(counts[static_cast<std::size_t>(g)]);
        const double b = groupSlopes[static_cast<std::size_t>(g)];
        return (ZTK_BIND(base, RetVar)(2 * g + 1) - b * b * ZTK_BIND(base, RetVar)(2 * g)) * (n - 1) / (n - 2);
    };
    const double yOrder = G == 2 ? ZTK_BIND(base, RetVar)(1) - ZTK_BIND(base, RetVar)(3) : 1;
    const double residualOrder = G == 2 ? residualVariance(0) - residualVariance(1) : 1;
    std::vector<double> adjusted(static_cast<std::size_t>(G));
    const auto adjust = ZTK_BIND(base, ValAjustAnco);
    for (int32_t g = 0; g < G; ++g) {
        double sum = 0;
        for (std::size_t i = 0; i < counts[static_cast<std::size_t>(g)]; ++i) sum += adjust(static_cast<int32_t>(i), g);
        adjusted[static_cast<std::size_t>(g)] = sum / static_cast<double>(counts[static_cast<std::size_t>(g)]);
    }
    double sumSceX = 0;
    std::vector<double> meansX, meansY, sdX, sdY, medX, medY;
    for (int32_t g = 0; g < G; ++g) {
        meansX.push_back(ZTK_BIND(base, RetM)(2 * g));
        meansY.push_back(ZTK_BIND(base, RetM)(2 * g + 1));
        sdX.push_back(ZTK_BIND(base, RetSd)(2 * g));
        sdY.push_back(ZTK_BIND(base, RetSd)(2 * g + 1));
        medX.push_back(ZTK_BIND(base, RetMed)(2 * g));
        medY.push_back(ZTK_BIND(base, RetMed)(2 * g + 1));
        sumSceX += ZTK_BIND(base, RetVar)(2 * g) * static_cast<double>(counts[static_cast<std::size_t>(g)] - 1);
    }
    const double interceptsF = ZTK_BIND(base, AncoConstante)(G);
    const double ssIntercepts = retAnco(2, 0);
    const int32_t dfCommon = total - G - 1;
    const double interceptsP = fisherUpperTail(interceptsF, G - 1, dfCommon);

    Report& sheet = run.sheet;
    const auto lines = [&](std::initializer_list<int> positions, const std::string& indent) {
        for (int position : positions) sheet.line(indent + L(position));
    };
    sheet.line(L(45) + L(46));
    sheet.line();
    sheet.line("  " + L(48) + groupColumn);
    sheet.line("  " + L(49) + names[0]);
    sheet.line("  " + L(50) + names[1]);
    labelled(run.sheet, "groups_count", L(51), whole(G));
    sheet.line();
    std::vector<Row> rows{{}};
    for (int c = 54; c <= 59; ++c) rows[0].push_back(L(c));
    for (int32_t g = 0; g < G; ++g) {
        const auto k = static_cast<std::size_t>(g);
        for (int v = 0; v < 2; ++v)
            rows.push_back({v == 0 ? groups[k].label : "", names[static_cast<std::size_t>(v)], whole(static_cast<int64_t>(counts[k])),
                            num(v == 0 ? meansX[k] : meansY[k]), num(v == 0 ? sdX[k] : sdY[k]),
                            num(v == 0 ? medX[k] : medY[k])});
    }
    sheet.table("groups", L(53), {"group", "variable", "n", "mean", "sd", "median"}, rows);

    bool conditionsMet = true;
    for (int32_t g = 0; g < G; ++g)
        for (int v = 0; v < 2; ++v) {
            const Normality& n = normality[static_cast<std::size_t>(2 * g + v)];
            const std::string series = groups[static_cast<std::size_t>(g)].label + " / " + names[static_cast<std::size_t>(v)];
            sheet.beginItem("normality");
            sheet.datum("group", groups[static_cast<std::size_t>(g)].label);
            normalityRecord(run.sheet, names[static_cast<std::size_t>(v)], n);
            if (!n.tested) {
                sheet.line(L(40) + " " + L(36) + series + L(37));
                sheet.end();
                continue;
            }
            sheet.line(series + " : " + n.test + " = " + precise(n.statistic) + " (5 % : " + number(n.critical) + ")");
            if (n.rejected) {
                sheet.line(L(40) + " " + L(36) + series + L(39));
                sheet.line(L(38));
                conditionsMet = false;
            }
            sheet.end();
        }
    const char* hName = G >= 3 ? "Bartlett chi²" : counts[0] >= 30 && counts[1] >= 30 ? "z" : "F";
    const auto homogeneityResult = [&](const char* key, const std::string& of, double statistic, double p) {
        sheet.line(std::string(hName) + " (" + of + ") = " + precise(statistic) + ", p = " + precise(p));
        sheet.begin(key);
        sheet.datum("test", std::string(hName));
        sheet.datum("statistic", exact(statistic));
        sheet.datum("p", exact(p));
        sheet.end();
    };
    const double yP = homogeneityP(yH, counts, yOrder);
    homogeneityResult("homogeneity_y", names[1], yH, yP);
    if (yP < settings.alpha) {
        sheet.line(L(40) + " " + L(41) + names[1] + L(42));
        sheet.line(L(43));
        conditionsMet = false;
    }
    const double residualP = homogeneityP(residualH, counts, residualOrder);
    homogeneityResult("homogeneity_residuals", "résidus", residualH, residualP);
    const bool residualRejected = residualP < settings.alpha;
    if (residualRejected) {
        sheet.line(L(40) + " " + L(44));
        conditionsMet = false;
    }

    sheet.line();
    sheet.line(L(60));
    lines({61, 62, 64, 65, 66}, "  ");
    sheet.begin("covariate");
    labelled(run.sheet, "f", L(67), exact(covariateF));
    sheet.line("  ddl = " + std::to_string(G - 1) + " ; " + std::to_string(total - G));
    sheet.datum("df1", whole(G - 1));
    sheet.datum("df2", whole(total - G));
    labelled(run.sheet, "p", "p = ", exact(covariateP));
    sheet.flag("differs", covariateP < settings.alpha);
    sheet.end();
    if (covariateP < settings.alpha) {
        sheet.line("  " + L(68) + number(settings.alpha));
        lines({69, 70}, "  ");
        conditionsMet = false;
    } else {
        sheet.line("  " + L(71) + number(settings.alpha));
        sheet.line("  " + L(72));
    }
    lines({73, 74, 75}, "  ");
    sheet.line();
    lines({77, 78}, "");
    lines({79, 80}, "  ");
    if (residualRejected) sheet.line(L(82));
    sheet.begin("slopes");
    printFTable(run.sheet, label, 94, 250, ssSlopes, G - 1, 101, ssSeparate, total - 2 * G, slopesF, slopesP);
    for (int32_t g = 0; g < G; ++g) {
        const auto k = static_cast<std::size_t>(g);
        sheet.beginItem("groups");
        sheet.datum("name", groups[k].label);
        sheet.datum("slope", exact(groupSlopes[k]));
        sheet.datum("residual_variance", exact(residualVariance(g)));
        sheet.line("  " + L(229) + groups[k].label + " : a = " + precise(groupSlopes[k]) + ", " + L(236) + " = " +
                   precise(residualVariance(g)));
        sheet.end();
    }
    const bool parallel = slopesP >= settings.alpha;
    sheet.flag("parallel", parallel);
    sheet.end();
    if (parallel) {
        sheet.line(L(86) + number(settings.alpha));
        sheet.line(L(87) + names[1] + L(88));
    } else {
        sheet.line(L(83) + precise(slopesP));
        lines({84, 85}, "");
        conditionsMet = false;
    }

    sheet.line();
    lines({89, 90}, "");
    lines({91, 92}, "  ");
    sheet.line();
    sheet.line(L(93));
    sheet.begin("adjusted_means_test");
    printFTable(run.sheet, label, 94, 100, ssIntercepts, G - 1, 101, ssCommon, dfCommon, interceptsF, interceptsP, true);
    sheet.flag("h0_rejected", interceptsP < settings.alpha);
    sheet.flag("conditions_met", conditionsMet);
    sheet.end();
    sheet.line();
    sheet.line(L(103));
    if (interceptsP < settings.alpha) {
        lines({104, 105}, "  ");
        sheet.line("  " + L(106) + precise(interceptsP));
    } else {
        sheet.line("  " + L(107));
        sheet.line("  " + L(108) + number(settings.alpha));
    }
    if (!conditionsMet) sheet.line("  " + L(109));

    // Adjusted means with the standard error of a mean at the covariate mean under the
    // common slope: sqrt(MS (1/n + (mean x - covariate mean)^2 / sum of SCE_x)).
    const double ms = ssCommon / dfCommon;
    std::vector<Row> means{{L(114), L(115), L(116), L(117)}};
    for (int32_t g = 0; g < G; ++g) {
        const auto k = static_cast<std::size_t>(g);
        const double d = meansX[k] - covariateMean;
        const double se = std::sqrt(ms * (1 / static_cast<double>(counts[k]) + d * d / sumSceX));
        means.push_back({groups[k].label, num(meansY[k]), exact(adjusted[k]), num(se)});
    }
    sheet.line();
    sheet.table("adjusted_means", L(113) + names[1], {"group", "mean", "adjusted_mean", "se"}, means);
    labelled(run.sheet, "covariate_mean", L(118), exact(covariateMean));
    sheet.line("  " + L(119));
    // No text set names the common slope.
    labelled(run.sheet, "common_slope", "Pente commune : ", exact(commonSlope));
    return 0;
}

}  // namespace

ZTK_ANALYSIS(ancova, runAncova,
             "Analyse de covariance de Y sur la covariable X entre groupes ; une observation par ligne : X, Y et son "
             "groupe.",
             kOneFile,
             {names(required("--columns", "X,Y", "la covariable X puis la variable Y"), 2, 2),
              required("--groups", "G", "la colonne du groupe de chaque ligne")});

}  // namespace host
