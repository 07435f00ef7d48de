// ztk ancova: analysis of covariance of Y on a covariate X across the groups named in
// one column. The sheet checks the normality of each series and the homogeneity of the
// variances of Y and of the residual variances, tests whether the covariate differs
// between groups, then the parallelism of the slopes and the equality of the adjusted
// means, and lists the adjusted means; labels come from the Ancova set.
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../grouping.h"
#include "../normality.h"
#include "../texts.h"

namespace host {
namespace {

using Load = int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*);
using ByCount = double(ZTK_CALL*)(int32_t);
using ByTwo = double(ZTK_CALL*)(int32_t, int32_t);

// p of a homogeneity statistic: Bartlett's chi-square for three groups or more; for two,
// the two-sided normal score from 30 values each, otherwise the two-sided variance ratio.
double homogeneityP(double statistic, const std::vector<std::size_t>& counts, double largerFirst) {
    // The chi-square branch ignores largerFirst, so callers may pass any value for it with three
    // groups or more. Both groups need 30 values for the normal branch: counts of 40 and 29 still
    // go to the variance ratio.
    const auto G = static_cast<double>(counts.size());
    if (counts.size() >= 3) return chiSquareUpperTail(statistic, G - 1);
    if (counts[0] >= 30 && counts[1] >= 30) return 2 * (1 - normalCdf(statistic));
    const double n1 = static_cast<double>(counts[0]), n2 = static_cast<double>(counts[1]);
    // The numerator degrees of freedom must belong to the group with the larger variance, and only
    // the sign of largerFirst tells which one that is. With counts 12 and 8, a positive value
    // gives 11 and 7, while zero or a negative value gives 7 and 11.
    const double df1 = largerFirst > 0 ? n1 - 1 : n2 - 1;
    const double df2 = largerFirst > 0 ? n2 - 1 : n1 - 1;
    // Doubling the upper tail passes 1 when the ratio is close to 1: a tail of 0.6 would give 1.2,
    // which is capped at 1.
    return std::fmin(1.0, 2 * fisherUpperTail(statistic, df1, df2));
}

// Prints one analysis of variance table and its summary lines. The int parameters heads, between
// and residual are label positions, not values: heads is the first of six consecutive column
// titles, so 94 uses 94 to 99. Mean squares are derived here from the sums of squares, so both
// degrees of freedom must be above zero.
void printFTable(const std::vector<std::string>& label, int heads, int between, double ssBetween, int dfBetween,
                 int residual, double ssResidual, int dfResidual, double f, double p) {
    // Positions count from 1 as in the text set, while the vector counts from 0. at() throws
    // std::out_of_range if the set is shorter than the position asked for.
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    std::printf("  %s", padded(L(heads), 26).c_str());
    for (int c = 1; c < 6; ++c) std::printf("%s", padded(L(heads + c), 18).c_str());
    std::printf("\n  %s%s%s%s%s%s\n", padded(L(between), 26).c_str(), padded(precise(ssBetween), 18).c_str(),
                padded(std::to_string(dfBetween), 18).c_str(), padded(precise(ssBetween / dfBetween), 18).c_str(),
                padded(precise(f), 18).c_str(), precise(p).c_str());
    std::printf("  %s%s%s%s\n", padded(L(residual), 26).c_str(), padded(precise(ssResidual), 18).c_str(),
                padded(std::to_string(dfResidual), 18).c_str(), precise(ssResidual / dfResidual).c_str());
    std::printf("  F = %s\n  ddl = %d ; %d\n  p = %s\n", precise(f).c_str(), dfBetween, dfResidual, precise(p).c_str());
}

// Works in two stages: everything is computed first, through calls that share the state of the
// base library, then the sheet is printed from the saved results. The explicit refusals are all
// thrown before the first printf, so a refused file leaves no partial sheet.
int runAncova(const Options& options) {
    const Settings settings = analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    const std::string groupColumn = optionValue(options, "--groups");
    if (options.args.empty() || columns.empty() || groupColumn.empty())
        throw std::runtime_error("usage: ztk ancova FILE.csv --columns X,Y --groups G");
    const std::vector<std::string> names = namesIn(columns);
    if (names.size() != 2) throw std::runtime_error("--columns names the covariate X and the variable Y");
    const Table table = readCsv(options.args[0]);
    // In each group columns[0] is the covariate X and columns[1] is Y, following the order given
    // to --columns; the rest of the function relies on these two positions.
    const std::vector<LabelledGroup> groups = groupedColumns(table, columns, groupColumn);
    const auto G = static_cast<int32_t>(groups.size());

    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "Ancova");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    // The size checks wait until here because their messages come from the text set, which must be
    // read first.
    if (G < 2) throw std::runtime_error(L(30));
    // Three rows is the least that keeps n - 2 above zero in residualVariance. It also keeps the
    // residual degrees of freedom total - 2G positive: two groups of 3 leave 6 - 4 = 2.
    for (const LabelledGroup& g : groups)
        if (g.columns[0].size() < 3) throw std::runtime_error(L(26) + g.label + L(27) + " " + L(28));

    // Results are stored group by group, X then Y, so series v of group g is found at 2 * g + v
    // when the sheet is printed. The checks receive the same library that later holds the loaded
    // series, so keep them ahead of the InitData calls.
    std::vector<Normality> normality;
    for (const LabelledGroup& g : groups)
        for (const auto& series : g.columns) normality.push_back(checkNormality(base, series));

    const auto initData = base.bind<Load>("InitData");
    int32_t flag = 0;
    // The first series of a loading is passed with append false and the following ones with append
    // true, so their order of loading becomes their index in later calls. A returned count other
    // than n stops the analysis.
    const auto loadSeries = [&](const std::vector<double>& s, bool append) {
        const auto n = static_cast<int32_t>(s.size());
        if (initData(s.data(), n, append ? 1 : 0, &flag) != n) throw std::runtime_error("a series was refused");
    };
    // Whether the covariate differs between the groups: a one-way analysis of variance of X.
    int32_t total = 0;
    // This first loading holds the X series alone, one per group, for the covariate test. total
    // counts the X values only and serves as the number of rows, so X and Y must have the same
    // length within a group.
    for (int32_t g = 0; g < G; ++g) {
        loadSeries(groups[static_cast<std::size_t>(g)].columns[0], g > 0);
        total += static_cast<int32_t>(groups[static_cast<std::size_t>(g)].columns[0].size());
    }
    // F is the between-group variance over the within-group variance of the G loaded series. It
    // has to be computed before the next loop, which replaces these series.
    const double covariateF = base.bind<double(ZTK_CALL*)(double, double)>("ClF")(
        base.bind<ByCount>("ClVF")(G), base.bind<double(ZTK_CALL*)(int32_t, int32_t, int32_t)>("ClVR")(G, 0, 0));
    const double covariateP = fisherUpperTail(covariateF, G - 1, total - G);

    // The second loading starts afresh and interleaves the groups: X of group g is series 2g and
    // its Y is 2g + 1. The RetVar, RetM, RetSd and RetMed calls below depend on this layout.
    for (int32_t g = 0; g < G; ++g) {
        loadSeries(groups[static_cast<std::size_t>(g)].columns[0], g > 0);
        loadSeries(groups[static_cast<std::size_t>(g)].columns[1], true);
    }
    const auto stat = [&](const char* name, int32_t i) { return base.bind<ByCount>(name)(i); };
    std::vector<std::size_t> counts;
    for (const LabelledGroup& g : groups) counts.push_back(g.columns[0].size());

    const double slopesF = base.bind<ByCount>("AncoPente")(G);
    // Separate lines cost a slope and an intercept per group, which leaves total - 2G residual
    // degrees of freedom. Three groups of 10 give 2 and 24.
    const double slopesP = fisherUpperTail(slopesF, G - 1, total - 2 * G);
    const auto homogeneity = base.bind<ByTwo>("ChkHVAnco");
    const double residualH = homogeneity(G, 0);
    const double yH = homogeneity(G, 2);
    const auto retAnco = base.bind<ByTwo>("RetAnco");
    // The first argument of RetAnco selects the result; the second is a group number only for the
    // slopes (6) and is 0 elsewhere. These reads follow AncoPente, and the sum of squares of the
    // intercepts (2) is read further down, after AncoConstante.
    const double ssSeparate = retAnco(0, 0), ssSlopes = retAnco(1, 0), ssCommon = retAnco(3, 0);
    const double commonSlope = retAnco(4, 0), covariateMean = retAnco(5, 0);
    std::vector<double> groupSlopes, groupResidual;
    for (int32_t g = 0; g < G; ++g) groupSlopes.push_back(retAnco(6, g));
    // Which of two variances is the larger, for the degrees of freedom of their ratio:
    // the residual variance of group g is (SCE_y - b_g^2 SCE_x) / (n_g - 2).
    const auto residualVariance = [&](int32_t g) {
        // RetVar times n - 1 gives back a sum of squares, and dividing by n - 2 accounts for the
        // fitted slope and intercept. With n = 10, variances 5 for Y and 1 for X and a slope of 2,
        // the result is (5 - 4) * 9 / 8 = 1.125.
        const double n = static_cast<double>(counts[static_cast<std::size_t>(g)]);
        const double b = groupSlopes[static_cast<std::size_t>(g)];
        return (stat("RetVar", 2 * g + 1) - b * b * stat("RetVar", 2 * g)) * (n - 1) / (n - 2);
    };
    // Series 1 and 3 are the Y values of the two groups. Only the sign of the difference is used,
    // and with more groups the 1 is a filler that homogeneityP does not read.
    const double yOrder = G == 2 ? stat("RetVar", 1) - stat("RetVar", 3) : 1;
    const double residualOrder = G == 2 ? residualVariance(0) - residualVariance(1) : 1;
    std::vector<double> adjusted(static_cast<std::size_t>(G));
    const auto adjust = base.bind<ByTwo>("ValAjustAnco");
    // The library adjusts one observation at a time, with i counted from 0 within the group; the
    // adjusted mean is the plain average of those values.
    for (int32_t g = 0; g < G; ++g) {
        double sum = 0;
        for (std::size_t i = 0; i < counts[static_cast<std::size_t>(g)]; ++i) sum += adjust(static_cast<int32_t>(i), g);
        adjusted[static_cast<std::size_t>(g)] = sum / static_cast<double>(counts[static_cast<std::size_t>(g)]);
    }
    double sumSceX = 0;
    std::vector<double> meansX, meansY, sdX, sdY, medX, medY;
    for (int32_t g = 0; g < G; ++g) {
        meansX.push_back(stat("RetM", 2 * g));
        meansY.push_back(stat("RetM", 2 * g + 1));
        sdX.push_back(stat("RetSd", 2 * g));
        sdY.push_back(stat("RetSd", 2 * g + 1));
        medX.push_back(stat("RetMed", 2 * g));
        medY.push_back(stat("RetMed", 2 * g + 1));
        // Pools the within-group sums of squares of X, the denominator of the standard errors of
        // the adjusted means.
        sumSceX += stat("RetVar", 2 * g) * static_cast<double>(counts[static_cast<std::size_t>(g)] - 1);
    }
    const double interceptsF = base.bind<ByCount>("AncoConstante")(G);
    const double ssIntercepts = retAnco(2, 0);
    // The common-slope model has one intercept per group and a single slope: 30 rows in three
    // groups leave 26.
    const int32_t dfCommon = total - G - 1;
    const double interceptsP = fisherUpperTail(interceptsF, G - 1, dfCommon);

    std::printf("%s%s\n\n  %s%s\n  %s%s\n  %s%s\n  %s%d\n\n%s\n  ", L(45).c_str(), L(46).c_str(), L(48).c_str(),
                groupColumn.c_str(), L(49).c_str(), names[0].c_str(), L(50).c_str(), names[1].c_str(), L(51).c_str(), G,
                L(53).c_str());
    for (int c = 54; c <= 59; ++c) std::printf("%s", padded(L(c), 16).c_str());
    std::printf("\n");
    for (int32_t g = 0; g < G; ++g) {
        const auto k = static_cast<std::size_t>(g);
        for (int v = 0; v < 2; ++v)
            std::printf("  %s%s%s%s%s%s\n", padded(v == 0 ? groups[k].label : "", 16).c_str(),
                        padded(names[static_cast<std::size_t>(v)], 16).c_str(), padded(std::to_string(counts[k]), 16).c_str(),
                        padded(number(v == 0 ? meansX[k] : meansY[k]), 16).c_str(),
                        padded(number(v == 0 ? sdX[k] : sdY[k]), 16).c_str(), number(v == 0 ? medX[k] : medY[k]).c_str());
    }

    // Gathers the outcome of the normality, variance, covariate and slope tests. A failed
    // condition does not stop the analysis; it only adds a caution after the comparison of the
    // adjusted means.
    bool conditionsMet = true;
    std::printf("\n");
    for (int32_t g = 0; g < G; ++g)
        for (int v = 0; v < 2; ++v) {
            const Normality& n = normality[static_cast<std::size_t>(2 * g + v)];
            const std::string series = groups[static_cast<std::size_t>(g)].label + " / " + names[static_cast<std::size_t>(v)];
            // An untested series has no statistic to show and leaves conditionsMet as it was.
            if (!n.tested) {
                std::printf("%s %s%s%s\n", L(40).c_str(), L(36).c_str(), series.c_str(), L(37).c_str());
                continue;
            }
            std::printf("%s : %s = %s (5 %% : %s)\n", series.c_str(), n.test, precise(n.statistic).c_str(),
                        number(n.critical).c_str());
            if (n.rejected) {
                std::printf("%s %s%s%s\n%s\n", L(40).c_str(), L(36).c_str(), series.c_str(), L(39).c_str(), L(38).c_str());
                conditionsMet = false;
            }
        }
    // These conditions repeat the branches of homogeneityP, so the name printed matches the
    // distribution used for p. Change both together.
    const char* hName = G >= 3 ? "Bartlett chi²" : counts[0] >= 30 && counts[1] >= 30 ? "z" : "F";
    const double yP = homogeneityP(yH, counts, yOrder);
    std::printf("%s (%s) = %s, p = %s\n", hName, names[1].c_str(), precise(yH).c_str(), precise(yP).c_str());
    if (yP < settings.alpha) {
        std::printf("%s %s%s%s\n%s\n", L(40).c_str(), L(41).c_str(), names[1].c_str(), L(42).c_str(), L(43).c_str());
        conditionsMet = false;
    }
    const double residualP = homogeneityP(residualH, counts, residualOrder);
    std::printf("%s (résidus) = %s, p = %s\n", hName, precise(residualH).c_str(), precise(residualP).c_str());
    // Kept in a variable because the slopes section prints a further note when this test is
    // rejected.
    const bool residualRejected = residualP < settings.alpha;
    if (residualRejected) {
        std::printf("%s %s\n", L(40).c_str(), L(44).c_str());
        conditionsMet = false;
    }

    std::printf("\n%s\n  %s\n  %s\n  %s\n  %s\n  %s\n", L(60).c_str(), L(61).c_str(), L(62).c_str(), L(64).c_str(),
                L(65).c_str(), L(66).c_str());
    std::printf("  %s%s\n  ddl = %d ; %d\n  p = %s\n", L(67).c_str(), precise(covariateF).c_str(), G - 1, total - G,
                precise(covariateP).c_str());
    if (covariateP < settings.alpha) {
        std::printf("  %s%s\n  %s\n  %s\n", L(68).c_str(), number(settings.alpha).c_str(), L(69).c_str(), L(70).c_str());
        conditionsMet = false;
    } else {
        std::printf("  %s%s\n  %s\n", L(71).c_str(), number(settings.alpha).c_str(), L(72).c_str());
    }
    std::printf("  %s\n  %s\n  %s\n\n%s\n%s\n  %s\n  %s\n", L(73).c_str(), L(74).c_str(), L(75).c_str(), L(77).c_str(),
                L(78).c_str(), L(79).c_str(), L(80).c_str());
    if (residualRejected) std::printf("%s\n", L(82).c_str());
    printFTable(label, 94, 250, ssSlopes, G - 1, 101, ssSeparate, total - 2 * G, slopesF, slopesP);
    for (int32_t g = 0; g < G; ++g)
        std::printf("  %s%s : a = %s, %s = %s\n", L(229).c_str(), groups[static_cast<std::size_t>(g)].label.c_str(),
                    precise(groupSlopes[static_cast<std::size_t>(g)]).c_str(), L(236).c_str(),
                    precise(residualVariance(g)).c_str());
    // Parallelism is accepted when equal slopes are not rejected, a p equal to alpha included. The
    // adjusted means are compared and listed in either case.
    const bool parallel = slopesP >= settings.alpha;
    if (parallel) {
        std::printf("%s%s\n%s%s%s\n", L(86).c_str(), number(settings.alpha).c_str(), L(87).c_str(), names[1].c_str(), L(88).c_str());
    } else {
        std::printf("%s%s\n%s\n%s\n", L(83).c_str(), precise(slopesP).c_str(), L(84).c_str(), L(85).c_str());
        conditionsMet = false;
    }

    std::printf("\n%s\n%s\n  %s\n  %s\n\n%s\n", L(89).c_str(), L(90).c_str(), L(91).c_str(), L(92).c_str(), L(93).c_str());
    printFTable(label, 94, 100, ssIntercepts, G - 1, 101, ssCommon, dfCommon, interceptsF, interceptsP);
    // The total row adds the two rows above it: the degrees of freedom (G - 1) + (total - G - 1)
    // come to total - 2, so 2 + 26 = 28 for 30 rows in three groups.
    std::printf("  %s%s%s\n", padded(L(102), 26).c_str(), padded(precise(ssIntercepts + ssCommon), 18).c_str(),
                std::to_string(total - 2).c_str());
    std::printf("\n%s\n", L(103).c_str());
    if (interceptsP < settings.alpha)
        std::printf("  %s\n  %s\n  %s%s\n", L(104).c_str(), L(105).c_str(), L(106).c_str(), precise(interceptsP).c_str());
    else
        std::printf("  %s\n  %s%s\n", L(107).c_str(), L(108).c_str(), number(settings.alpha).c_str());
    if (!conditionsMet) std::printf("  %s\n", L(109).c_str());

    // Adjusted means with the standard error of a mean at the covariate mean under the
    // common slope: sqrt(MS (1/n + (mean x - covariate mean)^2 / sum of SCE_x)).
    const double ms = ssCommon / dfCommon;
    std::printf("\n%s%s\n  %s%s%s%s\n", L(113).c_str(), names[1].c_str(), padded(L(114), 16).c_str(),
                padded(L(115), 20).c_str(), padded(L(116), 20).c_str(), L(117).c_str());
    for (int32_t g = 0; g < G; ++g) {
        const auto k = static_cast<std::size_t>(g);
        // The further the covariate mean of a group lies from the reference mean, the larger its
        // standard error. With ms = 4, n = 10, d = 1 and sumSceX = 40, it is sqrt(4 * (0.1 +
        // 0.025)), about 0.71.
        const double d = meansX[k] - covariateMean;
        const double se = std::sqrt(ms * (1 / static_cast<double>(counts[k]) + d * d / sumSceX));
        std::printf("  %s%s%s%s\n", padded(groups[k].label, 16).c_str(), padded(number(meansY[k]), 20).c_str(),
                    padded(precise(adjusted[k]), 20).c_str(), number(se).c_str());
    }
    std::printf("  %s%s\n  %s\n  %s%s\n", L(118).c_str(), precise(covariateMean).c_str(), L(119).c_str(),
                "Pente commune : ", precise(commonSlope).c_str());
    return 0;
}

}  // namespace

// The usage text is also written out in the error thrown by runAncova, so a change to the options
// has to be made in both places.
ZTK_ANALYSIS(ancova, "ancova FILE.csv --columns X,Y --groups G", runAncova);

}  // namespace host
