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
#include "verdicts/verdict.h"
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
PValue homogeneityP(double statistic, const std::vector<std::size_t>& counts, double largerFirst) {
    const auto G = static_cast<double>(counts.size());
    // The same markers go with each of the three laws below, so a statistic is screened alike
    // whichever test the group sizes select.
    const std::vector<Marker> markers{kZeroDivisorMarker, kZeroMinimumRatioMarker};
    // With G groups the chi-square has G - 1 degrees of freedom, so 3 groups give 2. Returning
    // here also means that largerFirst plays no part for three groups or more.
    if (counts.size() >= 3) return pValueOf({statistic, Law::chiSquare, G - 1, 0, Tail::upper, markers});
    // Both groups must reach 30 for the normal score: sizes 30 and 29 still go to the variance
    // ratio. printConditions repeats these thresholds to name the statistic, so the two places
    // must change together.
    if (counts[0] >= 30 && counts[1] >= 30) return pValueOf({statistic, Law::normal, 0, 0, Tail::twoSided, markers});
    const double n1 = static_cast<double>(counts[0]), n2 = static_cast<double>(counts[1]);
    // The degrees of freedom follow the variance placed in the numerator, which is the larger one.
    // With 12 and 8 values, a positive largerFirst gives 11 and 7; zero or a negative value gives
    // 7 and 11.
    const double df1 = largerFirst > 0 ? n1 - 1 : n2 - 1;
    const double df2 = largerFirst > 0 ? n2 - 1 : n1 - 1;
    return pValueOf({statistic, Law::fisher, df1, df2, Tail::twoSided, markers});
}

// The numerator's degrees of freedom come first; swapping them would give another p. The tail is
// the upper one because a difference between groups or slopes enlarges the numerator.
PValue fP(double f, double df1, double df2) { return pValueOf({f, Law::fisher, df1, df2, Tail::upper, {kZeroDivisorMarker}}); }

// An analysis of variance table (the variation between, the residual one and, when
// total is set, their sum), then its F test.
void printFTable(Report& sheet, const std::vector<std::string>& label, int heads, int between, double ssBetween, int dfBetween,
                 int residual, double ssResidual, int dfResidual, double f, const PValue& p, bool total = false) {
    // Positions in the text set count from 1, so position 94 is element 93 of the vector. The at()
    // call throws on a position outside the set instead of reading past its end.
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    // The inner braces create one empty row, which the loop below fills with the six headings at
    // consecutive positions from heads. Without that first row, rows[0] would not exist.
    std::vector<Row> rows{{}};
    for (int c = 0; c < 6; ++c) rows[0].push_back(L(heads + c));
    // Each mean square is the sum of squares over its degrees of freedom. runAncova requires two
    // groups and three rows per group before any table is printed, which keeps both divisors above
    // zero.
    rows.push_back({L(between), exact(ssBetween), whole(dfBetween), exact(ssBetween / dfBetween), statisticCell(f, p), pCell(p)});
    rows.push_back({L(residual), exact(ssResidual), whole(dfResidual), exact(ssResidual / dfResidual)});
    if (total) rows.push_back({L(102), exact(ssBetween + ssResidual), whole(dfBetween + dfResidual)});
    sheet.table("table", "", {"source", "ss", "df", "ms", "f", "p"}, rows);
    sheet.value("f", "F =", statisticCell(f, p), 0);
    sheet.line("  ddl = " + std::to_string(dfBetween) + " ; " + std::to_string(dfResidual));
    sheet.datum("df1", whole(dfBetween));
    sheet.datum("df2", whole(dfResidual));
    writeP(sheet, "p", "p =", p, 0);
}

// The figures of the analysis, from the library's ANCOVA chain.
struct AncovaFit {
    // One entry per group, in the order of the groups vector, as in the other vectors of this
    // struct; the print functions use one index k across all of them.
    std::vector<std::size_t> counts;
    // total is accumulated by testCovariate and must be filled before fitAncova derives the other
    // degrees of freedom from it.
    int32_t total = 0, dfCommon = 0;
    double covariateF = 0, slopesF = 0, interceptsF = 0, yH = 0, residualH = 0;
    PValue covariateP, slopesP, interceptsP, yP, residualP;
    // ssSeparate is the residual sum of squares with a slope per group, ssCommon the one under a
    // single shared slope. ssSlopes and ssIntercepts are the between-group parts tested against
    // them, in that order.
    double ssSeparate = 0, ssSlopes = 0, ssCommon = 0, ssIntercepts = 0, commonSlope = 0, covariateMean = 0, sumSceX = 0;
    std::vector<double> slopes, residualVariances, adjusted, meansX, meansY, sdX, sdY, medX, medY;
};

// With append false the series starts a new set in the library; with true it takes the next index.
// Callers therefore pass false for their first series. The library must report having taken all n
// values, otherwise the analysis stops.
void loadSeries(const Library& base, const std::vector<double>& s, bool append) {
    int32_t flag = 0;
    const auto n = static_cast<int32_t>(s.size());
    if (ZTK_BIND(base, InitData)(s.data(), n, append ? 1 : 0, &flag) != n) throw std::runtime_error(msg::kSeriesRefused);
}

// Whether the covariate differs between the groups: a one-way analysis of variance of
// X, from the X series alone.
void testCovariate(const Library& base, const std::vector<LabelledGroup>& groups, AncovaFit& fit) {
    // The X series are loaded alone, so series g is group g while this test runs. The additions to
    // fit.total assume it starts at zero, hence one call per fit.
    const auto G = static_cast<int32_t>(groups.size());
    for (int32_t g = 0; g < G; ++g) {
        loadSeries(base, groups[static_cast<std::size_t>(g)].columns[0], g > 0);
        fit.total += static_cast<int32_t>(groups[static_cast<std::size_t>(g)].columns[0].size());
    }
    fit.covariateF = ZTK_BIND(base, ClF)(ZTK_BIND(base, ClVF)(G), ZTK_BIND(base, ClVR)(G, 0, 0));
    // For 3 groups and 30 observations the degrees of freedom are 2 and 27.
    fit.covariateP = fP(fit.covariateF, G - 1, fit.total - G);
}

// The slopes, the homogeneity of the variances, the adjusted means and their test, with
// the X and Y series of each group loaded in turn.
AncovaFit fitAncova(const Library& base, const std::vector<LabelledGroup>& groups) {
    const auto G = static_cast<int32_t>(groups.size());
    AncovaFit fit;
    // This comes first because it loads X alone and sets fit.total. The loop below then replaces
    // that set with the X and Y series that the remaining calls read.
    testCovariate(base, groups, fit);
    for (int32_t g = 0; g < G; ++g) {
        // Series are interleaved: group g has X at index 2g and Y at 2g + 1, so the second group
        // uses 2 and 3. The variance, mean, deviation and median reads below rely on this order.
        loadSeries(base, groups[static_cast<std::size_t>(g)].columns[0], g > 0);
        loadSeries(base, groups[static_cast<std::size_t>(g)].columns[1], true);
    }
    for (const LabelledGroup& g : groups) fit.counts.push_back(g.columns[0].size());
    fit.slopesF = ZTK_BIND(base, AncoPente)(G);
    // Separate lines use an intercept and a slope per group, which leaves total - 2G residual
    // degrees of freedom: 30 observations in 3 groups leave 24.
    fit.slopesP = fP(fit.slopesF, G - 1, fit.total - 2 * G);
    const auto homogeneity = ZTK_BIND(base, ChkHVAnco);
    // The second argument selects what is compared: 0 for the residual variances, 2 for the
    // variances of Y.
    fit.residualH = homogeneity(G, 0);
    fit.yH = homogeneity(G, 2);
    const auto retAnco = ZTK_BIND(base, RetAnco);
    // The first argument of RetAnco selects the figure. The second is a group number for figure 6,
    // the slope of a group, and is passed as 0 for the others.
    fit.ssSeparate = retAnco(0, 0);
    fit.ssSlopes = retAnco(1, 0);
    fit.ssCommon = retAnco(3, 0);
    fit.commonSlope = retAnco(4, 0);
    fit.covariateMean = retAnco(5, 0);
    const auto variance = ZTK_BIND(base, RetVar);
    const auto adjust = ZTK_BIND(base, ValAjustAnco);
    for (int32_t g = 0; g < G; ++g) {
        const auto k = static_cast<std::size_t>(g);
        const double n = static_cast<double>(fit.counts[k]);
        const double b = retAnco(6, g);
        fit.slopes.push_back(b);
        // The residual variance of group g is (SCE_y - b_g^2 SCE_x) / (n_g - 2).
        fit.residualVariances.push_back((variance(2 * g + 1) - b * b * variance(2 * g)) * (n - 1) / (n - 2));
        double sum = 0;
        // The library returns one adjusted value per observation, addressed by its place in the
        // group and then the group. Their average over the group is its adjusted mean.
        for (std::size_t i = 0; i < fit.counts[k]; ++i) sum += adjust(static_cast<int32_t>(i), g);
        fit.adjusted.push_back(sum / n);
        fit.meansX.push_back(ZTK_BIND(base, RetM)(2 * g));
        fit.meansY.push_back(ZTK_BIND(base, RetM)(2 * g + 1));
        fit.sdX.push_back(ZTK_BIND(base, RetSd)(2 * g));
        fit.sdY.push_back(ZTK_BIND(base, RetSd)(2 * g + 1));
        fit.medX.push_back(ZTK_BIND(base, RetMed)(2 * g));
        fit.medY.push_back(ZTK_BIND(base, RetMed)(2 * g + 1));
        // Multiplying a variance by n - 1 restores its sum of squares: a variance of 4 over 10
        // values gives 36. The sum over the groups is the within-group spread of X that
        // printAdjustedMeans divides by.
        fit.sumSceX += variance(2 * g) * (n - 1);
    }
    // Which of two variances is the larger, for the degrees of freedom of their ratio.
    const double yOrder = G == 2 ? variance(1) - variance(3) : 1;
    // The sign is what matters: positive when the first group has the larger variance. For three
    // groups or more the value 1 is a filler that homogeneityP does not reach.
    const double residualOrder = G == 2 ? fit.residualVariances[0] - fit.residualVariances[1] : 1;
    fit.yP = homogeneityP(fit.yH, fit.counts, yOrder);
    fit.residualP = homogeneityP(fit.residualH, fit.counts, residualOrder);
    fit.interceptsF = ZTK_BIND(base, AncoConstante)(G);
    // Figure 2 is read here, apart from the others, because it belongs to the test that
    // AncoConstante has just run.
    fit.ssIntercepts = retAnco(2, 0);
    // The common-slope model spends one intercept per group and one slope: 30 observations in 3
    // groups leave 26.
    fit.dfCommon = fit.total - G - 1;
    fit.interceptsP = fP(fit.interceptsF, G - 1, fit.dfCommon);
    return fit;
}

void lines(Report& sheet, const Labels& L, std::initializer_list<int> positions, const std::string& indent) {
    for (int position : positions) sheet.line(indent + L(position));
}

// The heading and the statistics of X and Y in each group.
void printGroups(Report& sheet, const Labels& L, const std::vector<LabelledGroup>& groups,
                 const std::vector<std::string>& names, const std::string& groupColumn, const AncovaFit& fit) {
    sheet.line(L(45) + L(46));
    sheet.line();
    sheet.line("  " + L(48) + groupColumn);
    sheet.line("  " + L(49) + names[0]);
    sheet.line("  " + L(50) + names[1]);
    labelled(sheet, "groups_count", L(51), whole(static_cast<int64_t>(groups.size())));
    sheet.line();
    std::vector<Row> rows{{}};
    // These six headings must stay in step with the six column keys given to the table below.
    for (int c = 54; c <= 59; ++c) rows[0].push_back(L(c));
    // Each group takes two rows, X then Y, and its label is shown on the first of them only.
    for (std::size_t k = 0; k < groups.size(); ++k)
        for (int v = 0; v < 2; ++v)
            rows.push_back({v == 0 ? groups[k].label : "", names[static_cast<std::size_t>(v)],
                            whole(static_cast<int64_t>(fit.counts[k])), num(v == 0 ? fit.meansX[k] : fit.meansY[k]),
                            num(v == 0 ? fit.sdX[k] : fit.sdY[k]), num(v == 0 ? fit.medX[k] : fit.medY[k])});
    sheet.table("groups", L(53), {"group", "variable", "n", "mean", "sd", "median"}, rows);
}

// The normality of each series and the homogeneity of the variances of Y and of the
// residuals; false when a condition of the analysis is not met.
bool printConditions(Report& sheet, const Labels& L, const std::vector<LabelledGroup>& groups,
                     const std::vector<std::string>& names, const std::vector<Normality>& normality,
                     const AncovaFit& fit, double alpha) {
    // Checks can only turn this to false, and none of them returns early, so the sheet shows every
    // result even after one condition has failed.
    bool met = true;
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t v = 0; v < 2; ++v) {
            // runAncova stores the checks group by group, X before Y, so group g's pair sits at 2g
            // and 2g + 1. Another loading order there would attach results to the wrong series.
            const Normality& n = normality[2 * g + v];
            const std::string series = groups[g].label + " / " + names[v];
            sheet.beginItem("normality");
            sheet.datum("group", groups[g].label);
            normalityRecord(sheet, names[v], n);
            // A series that could not be tested gets a note but does not clear met. The item is
            // closed before continue, since the end() at the bottom of the loop is skipped.
            if (!n.tested) {
                sheet.line(L(40) + " " + L(36) + series + L(37));
                sheet.end();
                continue;
            }
            sheet.line(series + " : " + n.test + " = " + precise(n.statistic) + " (5 % : " + number(n.critical) + ")");
            if (n.rejected) {
                sheet.line(L(40) + " " + L(36) + series + L(39));
                sheet.line(L(38));
                met = false;
            }
            sheet.end();
        }
    // The name must match the law homogeneityP chose: sizes 40 and 12 give F, 40 and 35 give z,
    // and three groups give Bartlett's statistic whatever their sizes.
    const char* hName = groups.size() >= 3 ? "Bartlett chi²" : fit.counts[0] >= 30 && fit.counts[1] >= 30 ? "z" : "F";
    const auto homogeneityResult = [&](const char* key, const std::string& of, double statistic, const PValue& p) {
        sheet.line(std::string(hName) + " (" + of + ") = " + statisticCell(statistic, p).text + ", p = " + pCell(p).text);
        sheet.begin(key);
        sheet.datum("test", std::string(hName));
        sheet.datum("statistic", statisticCell(statistic, p));
        sheet.datum("p", pCell(p));
        if (!p.defined()) writeCannotConclude(sheet, p, "p_reason");
        sheet.end();
        // Homogeneity that cannot be judged counts as a condition not met, unlike an untested
        // normality above.
        if (!p.defined()) met = false;
    };
    homogeneityResult("homogeneity_y", names[1], fit.yH, fit.yP);
    if (rejects(fit.yP, alpha)) {
        sheet.line(L(40) + " " + L(41) + names[1] + L(42));
        sheet.line(L(43));
        met = false;
    }
    homogeneityResult("homogeneity_residuals", "résidus", fit.residualH, fit.residualP);
    if (rejects(fit.residualP, alpha)) {
        sheet.line(L(40) + " " + L(44));
        met = false;
    }
    return met;
}

// The test of the covariate between the groups; false when it differs.
bool printCovariateTest(Report& sheet, const Labels& L, int32_t G, const AncovaFit& fit, double alpha) {
    sheet.line();
    sheet.line(L(60));
    lines(sheet, L, {61, 62, 64, 65, 66}, "  ");
    sheet.begin("covariate");
    labelled(sheet, "f", L(67), statisticCell(fit.covariateF, fit.covariateP));
    sheet.line("  ddl = " + std::to_string(G - 1) + " ; " + std::to_string(fit.total - G));
    sheet.datum("df1", whole(G - 1));
    sheet.datum("df2", whole(fit.total - G));
    labelled(sheet, "p", "p = ", pCell(fit.covariateP));
    if (!fit.covariateP.defined()) writeCannotConclude(sheet, fit.covariateP, "p_reason");
    const bool differs = rejects(fit.covariateP, alpha);
    sheet.flag("differs", differs);
    sheet.end();
    // An undefined p supports neither conclusion, so the closing lines are printed alone and the
    // condition counts as not met. The covariate object has already been closed at this point.
    if (!fit.covariateP.defined()) {
        lines(sheet, L, {73, 74, 75}, "  ");
        return false;
    }
    if (differs) {
        sheet.line("  " + L(68) + number(alpha));
        lines(sheet, L, {69, 70}, "  ");
    } else {
        sheet.line("  " + L(71) + number(alpha));
        sheet.line("  " + L(72));
    }
    lines(sheet, L, {73, 74, 75}, "  ");
    return !differs;
}

// The test of the parallelism of the slopes, with each group's slope; true when they
// are parallel.
bool printSlopes(Report& sheet, const Labels& L, const std::vector<std::string>& label,
                 const std::vector<LabelledGroup>& groups, const std::vector<std::string>& names, const AncovaFit& fit,
                 double alpha) {
    const auto G = static_cast<int32_t>(groups.size());
    sheet.line();
    lines(sheet, L, {77, 78}, "");
    lines(sheet, L, {79, 80}, "  ");
    // The slopes are tested even when the residual variances differ; this line adds the set's
    // remark to the result instead of stopping.
    if (rejects(fit.residualP, alpha)) sheet.line(L(82));
    sheet.begin("slopes");
    // 94 is the first of six heading positions; 250 and 101 label the between and residual rows.
    // The residual here is that of the separate slopes, with its own total - 2G degrees of
    // freedom.
    printFTable(sheet, label, 94, 250, fit.ssSlopes, G - 1, 101, fit.ssSeparate, fit.total - 2 * G, fit.slopesF,
                fit.slopesP);
    for (std::size_t k = 0; k < groups.size(); ++k) {
        sheet.beginItem("groups");
        sheet.datum("name", groups[k].label);
        sheet.datum("slope", exact(fit.slopes[k]));
        sheet.datum("residual_variance", exact(fit.residualVariances[k]));
        sheet.line("  " + L(229) + groups[k].label + " : a = " + precise(fit.slopes[k]) + ", " + L(236) + " = " +
                   precise(fit.residualVariances[k]));
        sheet.end();
    }
    // Parallelism is accepted when the test does not reject it, so p equal to alpha still counts
    // as parallel: at 0.05, 0.05 passes and 0.049 does not. An undefined p gives false.
    const bool parallel = fit.slopesP.defined() && fit.slopesP.p >= alpha;
    sheet.flag("parallel", parallel);
    sheet.end();
    if (parallel) {
        sheet.line(L(86) + number(alpha));
        sheet.line(L(87) + names[1] + L(88));
    } else if (fit.slopesP.defined()) {
        sheet.line(L(83) + thresholdText(fit.slopesP.p));
        lines(sheet, L, {84, 85}, "");
    } else {
        writeCannotConclude(sheet, fit.slopesP, "slopes_reason");
    }
    return parallel;
}

// The test of the adjusted means and its conclusion.
void printAdjustedMeansTest(Report& sheet, const Labels& L, const std::vector<std::string>& label, int32_t G,
                            const AncovaFit& fit, bool conditionsMet, double alpha) {
    sheet.line();
    lines(sheet, L, {89, 90}, "");
    lines(sheet, L, {91, 92}, "  ");
    sheet.line();
    sheet.line(L(93));
    sheet.begin("adjusted_means_test");
    // The residual row is now that of the common slope. The total row adds up to total - 2 degrees
    // of freedom: with 30 observations in 3 groups, 2 + 26 = 28.
    printFTable(sheet, label, 94, 100, fit.ssIntercepts, G - 1, 101, fit.ssCommon, fit.dfCommon, fit.interceptsF,
                fit.interceptsP, true);
    // When p is undefined the key is still written, with a NaN cell in place of true or false, so
    // that an impossible test is not reported as a hypothesis kept.
    if (fit.interceptsP.defined())
        sheet.flag("h0_rejected", rejects(fit.interceptsP, alpha));
    else
        sheet.datum("h0_rejected", Cell("", std::nan("")));
    sheet.flag("conditions_met", conditionsMet);
    sheet.end();
    sheet.line();
    sheet.line(L(103));
    if (!fit.interceptsP.defined()) {
        writeCannotConclude(sheet, fit.interceptsP, "reason");
    } else if (rejects(fit.interceptsP, alpha)) {
        lines(sheet, L, {104, 105}, "  ");
        sheet.line("  " + L(106) + thresholdText(fit.interceptsP.p));
    } else {
        sheet.line("  " + L(107));
        sheet.line("  " + L(108) + number(alpha));
    }
    // Unmet conditions do not suppress the conclusion above; they add this line to it, and
    // conditions_met carries the same information in the record.
    if (!conditionsMet) sheet.line("  " + L(109));
}

// Adjusted means with the standard error of a mean at the covariate mean under the
// common slope: sqrt(MS (1/n + (mean x - covariate mean)^2 / sum of SCE_x)).
void printAdjustedMeans(Report& sheet, const Labels& L, const std::vector<LabelledGroup>& groups,
                        const std::string& variable, const AncovaFit& fit) {
    const double ms = fit.ssCommon / fit.dfCommon;
    std::vector<Row> means{{L(114), L(115), L(116), L(117)}};
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const double d = fit.meansX[k] - fit.covariateMean;
        // A group whose covariate mean lies far from the overall one gets a larger error. With ms
        // 4, n 10, d 3 and sumSceX 90: 4 * (0.1 + 0.1) = 0.8, so se is about 0.894. With d at 0 it
        // is sqrt(ms / n).
        const double se = std::sqrt(ms * (1 / static_cast<double>(fit.counts[k]) + d * d / fit.sumSceX));
        means.push_back({groups[k].label, num(fit.meansY[k]), exact(fit.adjusted[k]), num(se)});
    }
    sheet.line();
    sheet.table("adjusted_means", L(113) + variable, {"group", "mean", "adjusted_mean", "se"}, means);
    labelled(sheet, "covariate_mean", L(118), exact(fit.covariateMean));
    sheet.line("  " + L(119));
    // No text set names the common slope.
    labelled(sheet, "common_slope", "Pente commune : ", exact(fit.commonSlope));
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
    // Both forms are kept: printFTable takes the plain vector, while the other print functions
    // take L.
    const Labels L{label};
    // The tests divide by G - 1, so a single group has to be refused before the fit.
    if (G < 2) throw std::runtime_error(L(30));
    // Each group's residual variance is divided by n - 2, so three observations are the least that
    // leave a positive divisor.
    for (const LabelledGroup& g : groups)
        if (g.columns[0].size() < 3) throw std::runtime_error(L(26) + g.label + L(27) + " " + L(28));

    std::vector<Normality> normality;
    for (const LabelledGroup& g : groups)
        for (const auto& series : g.columns) normality.push_back(checkNormality(base, series));
    // The fit starts a new set of series of its own, so it does not build on whatever the
    // normality checks used.
    const AncovaFit fit = fitAncova(base, groups);

    Report& sheet = run.sheet;
    printGroups(sheet, L, groups, names, groupColumn, fit);
    bool conditionsMet = printConditions(sheet, L, groups, names, normality, fit, settings.alpha);
    // The call stands to the left of && on purpose: with conditionsMet first, a failed condition
    // would short-circuit and this section would vanish from the sheet. The same holds for the
    // slopes below.
    conditionsMet = printCovariateTest(sheet, L, G, fit, settings.alpha) && conditionsMet;
    conditionsMet = printSlopes(sheet, L, label, groups, names, fit, settings.alpha) && conditionsMet;
    printAdjustedMeansTest(sheet, L, label, G, fit, conditionsMet, settings.alpha);
    printAdjustedMeans(sheet, L, groups, names[1], fit);
    return 0;
}

}  // namespace

// The order of --columns matters: the code reads the first name as the covariate and the second as
// the variable being adjusted.
ZTK_ANALYSIS(ancova, runAncova,
             "Analyse de covariance de Y sur la covariable X entre groupes ; une observation par ligne : X, Y et son "
             "groupe.",
             kOneFile,
             {names(required("--columns", "X,Y", "la covariable X puis la variable Y"), 2, 2),
              required("--groups", "G", "la colonne du groupe de chaque ligne")});

}  // namespace host
