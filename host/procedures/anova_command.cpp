// ztk anova: one-way analysis of variance of k series, independent groups (one column
// each) or repeated measures (--repeated: one column per treatment, one row per
// subject, rows with a missing measure left out). Normality is checked per series,
// Bartlett's statistic compares the variances of independent groups, and the F ratio
// gets its p-value here; labels come from the Anova and AnovaDep sets. --posthoc adds
// the pairwise comparisons with the critical values of the library's tables; --svg
// draws the box plots of the groups around their medians.
#include <array>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "procedures/procedure.h"
#include "procedures/whiskers.h"
#include "procedures/comparisons.h"
#include "procedures/effect_sizes.h"
#include "procedures/long_layout.h"
#include "procedures/sphericity_check.h"
#include "verdicts/conclusion.h"
#include "io/csv.h"
#include "verdicts/distribution_functions.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

// Where the labels sit in each set; the two sets share their layout but not their
// positions. The repeated-measures set has a subjects line and no variance check (0).
struct Layout {
    // Several members mark the start of a run of labels, not a single one: columnsStart covers
    // five consecutive column headings and hypotheses covers a heading plus the two lines after
    // it. In kIndependent, 24 stands for 24 to 28 and 30 for 30 to 32, which is why the next
    // members are 29 and 33.
    int theGroup, tooFew, notNormal, goesOn, warning, variancesRejected, title, groupCount, subjectCount, perGroup, groupHead,
        columnsStart, grandMean, hypotheses, results, factorial, subjects, residual;
    ConclusionLabels conclusion;
    int boxPlots;
};
// The initialisers are positional, so they must follow the declaration order of Layout exactly.
// The members are nearly all int, so swapping two of them still compiles and simply prints the
// wrong label.
constexpr Layout kIndependent{12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 29, 30, 33, 34, 0, 35,
                              {37, 38, 41, 137, 138, 42, 43, 44}, 139};
constexpr Layout kRepeated{15, 16, 17, 18, 19, 0, 25, 26, 27, 28, 29, 30, 35, 36, 39, 40, 41, 42,
                           {44, 45, 48, 144, 145, 49, 50, 51}, 146};

using PairStatistic = double(ZTK_CALL*)(double, double, double, int32_t, int32_t);

// The pairwise comparisons after the analysis: Fisher's LSD (t with its two-sided
// p-value), Tukey-Kramer (observed q against the 5 % table of the studentized range),
// or Dunnett against a control (the critical difference of its 5 % table).
bool knownPostHoc(const std::string& method) {
    // An empty method passes because it means no comparison was asked for; runAnova separately
    // refuses an explicit but empty --posthoc. The rfind call anchored at 0 is a prefix test, so
    // "dunnett:A" is accepted here and the name after the colon is checked later.
    return method.empty() || method == "lsd" || method == "tukey" || method == "dunnett" || method.rfind("dunnett:", 0) == 0;
}

// Expects a non-empty method already accepted by knownPostHoc, since the last branch takes
// everything other than lsd and tukey as Dunnett. names, means and sizes run in parallel: index i
// is the same group in all three. Each branch only fills the title, keys and rows, and one table
// is written at the end.
void printPostHoc(Report& sheet, const Library& base, const std::string& method, const std::vector<std::string>& names,
                  const std::vector<double>& means, const std::vector<int32_t>& sizes, double mse, int32_t df) {
    const auto k = static_cast<int32_t>(names.size());
    // Callers pass the later group first, at(j, i), so that the label "B - A" agrees with the sign
    // of means[j] - means[i].
    const auto at = [&](std::size_t i, std::size_t j) { return names[i] + " - " + names[j]; };
    std::vector<Row> grid;
    std::vector<std::string> keys;
    std::string title;
    const auto yesNo = [](bool significant) { return Cell(significant ? "oui" : "non"); };
    if (method == "lsd") {
        const auto lsd = ZTK_BIND(base, RettLSD);
        title = "Comparaisons multiples : test LSD de Fisher (ddl = " + std::to_string(df) + ")";
        keys = {"pair", "difference", "t", "p"};
        grid.push_back({"", "Différence", "t", "p"});
        // Each unordered pair is visited once, giving k(k - 1)/2 rows: four groups give six.
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                const double t = lsd(mse, means[j], means[i], sizes[j], sizes[i]);
                // The p-value depends only on this pair's t and on df, so it carries no adjustment
                // for the number of pairs compared.
                grid.push_back({at(j, i), num(means[j] - means[i]), exact(t), pCell(pValueOf({t, Law::student, static_cast<double>(df), 0, Tail::twoSided}))});
            }
    } else if (method == "tukey") {
        const auto qo = ZTK_BIND(base, RetQo);
        // The critical q depends on df and k but not on the group sizes, so one lookup serves
        // every pair. The Dunnett branch, by contrast, looks its value up row by row.
        const double critical = ZTK_BIND(base, RetQl)(df, k, 0);
        title = "Comparaisons multiples : test HSD de Tukey (q critique 5 % = " + number(critical) + ", k = " +
                std::to_string(k) + ", ddl = " + std::to_string(df) + ")";
        sheet.datum("q_critical_5", num(critical));
        keys = {"pair", "difference", "q", "significant"};
        grid.push_back({"", "Différence", "q", "Significatif"});
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                const double q = qo(mse, means[j], means[i], sizes[j], sizes[i]);
                // The sign of q follows column order, hence the absolute value. The comparison is
                // strict: a q exactly equal to the critical value is not significant.
                grid.push_back({at(j, i), num(means[j] - means[i]), exact(q), yesNo(std::fabs(q) > critical)});
            }
    } else {
        // Plain "dunnett" keeps this default, so the first group is the control.
        std::size_t control = 0;
        // "dunnett" is 7 characters long, so anything longer holds the colon at index 7 and the
        // name from index 8. For "dunnett:A", substr(8) yields "A".
        if (method.size() > 7) {
            const std::string name = method.substr(8);
            // names.size() is no valid index and so marks "not found". If it is still there after
            // the loop, the name matched no group and the run stops before control is used as an
            // index.
            control = names.size();
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == name) control = i;
            if (control == names.size()) throw UsageError(say(msg::kControlNotAmongGroups, {name}));
        }
        const auto dunnett = ZTK_BIND(base, ClDun);
        title = "Comparaisons multiples : test de Dunnett, témoin " + names[control] + " (ddl = " + std::to_string(df) + ")";
        keys = {"pair", "difference", "critical_difference_5", "significant"};
        grid.push_back({"", "Différence", "Différence critique 5 %", "Significatif"});
        for (std::size_t j = 0; j < names.size(); ++j) {
            if (j == control) continue;
            // The critical difference is asked for per row because it takes the sizes of both the
            // group and the control.
            const double critical = dunnett(mse, k, df, sizes[j], sizes[control], 0);
            // A zero is treated as no usable table value. Letting it through would mark any
            // nonzero difference as significant, since the test below is fabs(d) > critical.
            if (critical == 0) throw std::runtime_error(msg::kDunnettTable);
            const double d = means[j] - means[control];
            grid.push_back({at(j, control), num(d), num(critical), yesNo(std::fabs(d) > critical)});
        }
    }
    sheet.line();
    sheet.table("posthoc", title, keys, grid);
}

// The statistics of each group, and the grand mean.
void printGroups(Report& sheet, const Library& base, const Labels& L, const Layout& at,
                 const std::vector<std::string>& names, const std::vector<std::vector<double>>& series, int32_t total) {
    const auto k = static_cast<int32_t>(series.size());
    const char* statKeys[] = {"mean", "sd", "variance", "median"};
    // These functions take only a series index, so the library must already hold the data;
    // runAnova calls oneWayAnova with the series first. The order here must match statKeys, which
    // is read with the same index c.
    const std::array stat{ZTK_BIND(base, RetM), ZTK_BIND(base, RetSd), ZTK_BIND(base, RetVar), ZTK_BIND(base, RetMed)};
    // Weights each mean by its group size, so unequal groups count in proportion. Means 2 (n = 3)
    // and 5 (n = 1) give (6 + 5) / 4 = 2.75, not 3.5. The total passed in must therefore be the
    // sum of the group sizes.
    double grandSum = 0;
    std::vector<Row> grid{{L(at.groupHead)}};
    for (int c = 0; c < 5; ++c) grid[0].push_back(L(at.columnsStart + c));
    for (int32_t j = 0; j < k; ++j) {
        const auto u = static_cast<std::size_t>(j);
        const auto n = static_cast<int64_t>(series[u].size());
        grandSum += stat[0](j) * static_cast<double>(n);
        sheet.beginItem("groups");
        sheet.datum("name", names[u]);
        sheet.datum("n", whole(n));
        for (int c = 0; c < 4; ++c) sheet.datum(statKeys[c], num(stat[c](j)));
        sheet.end();
        // The cell order must match the five headings taken from columnsStart: size, mean,
        // standard deviation, variance, median.
        grid.push_back({names[u], whole(n), num(stat[0](j)), num(stat[1](j)), num(stat[2](j)), num(stat[3](j))});
    }
    // A column per statistic on the sheet, an item per group in json.
    sheet.shownTable(L(at.perGroup), grid);
    sheet.value("grand_mean", L(at.grandMean), num(grandSum / total), 32);
}

// The normality of each group and, for independent groups, Bartlett's test of their
// variances.
void printChecks(Report& sheet, const Labels& L, const Layout& at, const std::vector<std::string>& names,
                 const OneWay& r, bool repeated, double alpha) {
    const auto k = static_cast<int32_t>(names.size());
    sheet.line();
    for (int32_t j = 0; j < k; ++j) {
        const Normality& n = r.normality[static_cast<std::size_t>(j)];
        const std::string& name = names[static_cast<std::size_t>(j)];
        sheet.beginItem("normality");
        sheet.datum("name", name);
        sheet.flag("tested", n.tested);
        // An untested group still gets its json item, holding only its name and tested = false, so
        // readers must look at that flag before expecting a statistic.
        if (!n.tested) {
            sheet.line(L(at.warning) + " : " + L(at.theGroup) + name + L(at.tooFew));
        } else {
            sheet.line(name + " " + n.test + " = " + precise(n.statistic) + " (5 % : " + number(n.critical) + ")");
            sheet.datum("test", n.test);
            sheet.datum("statistic", exact(n.statistic));
            sheet.datum("critical_5", num(n.critical));
            sheet.flag("rejected", n.rejected);
            // A rejection only adds a warning and the line saying the analysis goes on; nothing in
            // this function stops the run.
            if (n.rejected) {
                sheet.line(L(at.warning) + " : " + L(at.theGroup) + name + L(at.notNormal));
                sheet.line(L(at.goesOn));
            }
        }
        sheet.end();
    }
    if (!repeated) {
        sheet.line("Bartlett chi² = " + statisticCell(r.bartlett, r.bartlettP).text + ", ddl = " + std::to_string(k - 1) +
                   ", p = " + pCell(r.bartlettP).text);
        sheet.datum("bartlett", statisticCell(r.bartlett, r.bartlettP));
        sheet.datum("bartlett_df", whole(k - 1));
        sheet.datum("bartlett_p", pCell(r.bartlettP));
        if (!r.bartlettP.defined()) sheet.datum("bartlett_p_reason", r.bartlettP.reason);
        // p is read only once it is known to be defined; an undefined one has its reason recorded
        // above instead. A p exactly equal to alpha gives no warning.
        if (r.bartlettP.defined() && r.bartlettP.p < alpha) sheet.line(L(at.warning) + " : " + L(at.variancesRejected));
    }
}

// Positions in the AnovaDep set of the messages on the variance-covariance structure.
enum StructureLabel { kSymmetryRejected = 20, kSphericityRejected = 21, kSphericityKept = 23, kConditionMet = 24 };

// The structure of repeated measures: compound symmetry, then sphericity from the
// variances of the differences when symmetry is rejected. Returns whether sphericity
// holds.
bool printSphericity(Report& sheet, const Library& base, const Labels& L, int32_t k) {
    const SphericityCheck s = checkSphericity(base, k);
    const std::string limit = number(kHomogeneityLimit);
    sheet.line();
    sheet.begin("sphericity");
    sheet.line(say(msg::kStructureIndices, {limit}));
    sheet.value("variances", msg::kVariancesIndex, exact(s.variances), 44, 4);
    // Two treatments have a single covariance, so there is nothing to compare it with. Three
    // treatments have three.
    if (k > 2) sheet.value("covariances", msg::kCovariancesIndex, exact(s.covariances), 44, 4);
    sheet.value("difference_variances", msg::kDifferencesIndex, exact(s.differences), 44, 4);
    sheet.flag("compound_symmetry", s.compoundSymmetry);
    sheet.flag("sphericity", s.sphericity);
    // Sphericity is discussed in words only when symmetry is rejected, as compound symmetry
    // already implies it. Both flags are written in either case.
    if (s.compoundSymmetry) {
        sheet.line(msg::kSymmetryKept);
    } else {
        sheet.line(L(kSymmetryRejected));
        if (s.sphericity) {
            sheet.line(L(kSphericityKept));
            sheet.line(L(kConditionMet));
        } else {
            sheet.line(L(kSphericityRejected));
        }
    }
    sheet.end();
    return s.sphericity;
}

int runAnova(Run& run) {
    const Options& options = run.options;
    const std::string columns = options.value("--columns");
    const std::string posthoc = options.value("--posthoc");
    // The second condition tells an omitted --posthoc, which is fine, from one given without a
    // method.
    if (!knownPostHoc(posthoc) || (options.has("--posthoc") && posthoc.empty()))
        throw UsageError(msg::kPostHoc);
    // When the columns are named on the command line, a wrong control is refused before any data
    // is read. Without --columns the groups are known only after reading, and printPostHoc makes
    // the same check then.
    if (posthoc.rfind("dunnett:", 0) == 0 && options.has("--columns")) {
        const std::vector<std::string> groups = namesIn(columns);
        if (std::find(groups.begin(), groups.end(), posthoc.substr(8)) == groups.end())
            throw UsageError(say(msg::kControlNotAmongColumns, {posthoc}));
    }
    const bool repeated = options.has("--repeated");
    // This choice and the label set read below must follow the same flag, since the positions of
    // one layout mean nothing in the other set.
    const Layout& at = repeated ? kRepeated : kIndependent;
    const Settings settings = run.settings();
    const auto [names, series] = readComparedSeries(run, repeated ? Design::paired : Design::independent, 2, 0);
    const auto k = static_cast<int32_t>(series.size());
    // A series with a single value has no variance to estimate, so the run stops before the
    // library is called.
    for (const auto& s : series)
        if (s.size() < 2) throw std::runtime_error(msg::kAtLeastTwoValues);

    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, repeated ? ZTK_BIND(texts, AnovaDep) : ZTK_BIND(texts, Anova));
    const Labels L{label};

    const OneWay r = oneWayAnova(base, series, repeated, settings.alpha);
    const int32_t total = r.total;

    Report& sheet = run.sheet;
    sheet.line(L(at.title));
    sheet.line();
    sheet.value("groups_count", L(at.groupCount), whole(k), 46);
    // Under --repeated, total counts measures, not subjects. Ten subjects under four treatments
    // make 40 values, and 40 / 4 gives back 10.
    sheet.value("subjects", L(at.subjectCount), whole(repeated ? total / k : total), 46);
    sheet.line();
    printGroups(sheet, base, L, at, names, series, total);
    printChecks(sheet, L, at, names, r, repeated, settings.alpha);
    // For independent groups the short circuit yields true without calling printSphericity, so the
    // conclusion below then rests on r.conditionsMet alone.
    const bool spherical = !repeated || printSphericity(sheet, base, L, k);

    sheet.line();
    sheet.line(L(at.hypotheses));
    sheet.line("  " + L(at.hypotheses + 1));
    sheet.line("  " + L(at.hypotheses + 2));
    sheet.line();
    sheet.line(L(at.results));
    sheet.value("factorial", L(at.factorial), exact(r.factorial), 24);
    if (repeated) sheet.value("subjects_variance", L(at.subjects), exact(r.subjects), 24);
    sheet.value("residual", L(at.residual), exact(r.residual), 24);
    sheet.value("f", "F =", statisticCell(r.f, r.p), 0);
    // The text shows both degrees of freedom while the cell's value is the first one only; three
    // independent groups of ten show "2 ; 27". The second gets its own datum on the next line.
    sheet.value("df1", "ddl =", Cell(std::to_string(k - 1) + " ; " + number(r.df2), k - 1), 0);
    sheet.datum("df2", num(r.df2));
    writeP(sheet, "p", "p =", r.p, 0);
    printEffectHeading(sheet);
    printEffect(sheet, repeated ? "partial_eta_squared" : "eta_squared", repeated ? msg::kPartialEtaSquared : msg::kEtaSquared,
                etaSquared(series, repeated));

    printConclusion(sheet, label, at.conclusion, r.conditionsMet && spherical, r.p, settings.alpha);
    if (!posthoc.empty()) {
        std::vector<double> means;
        std::vector<int32_t> sizes;
        for (int32_t j = 0; j < k; ++j) {
            // The means come from the same library function as the table of groups, so the
            // differences printed agree with it.
            means.push_back(ZTK_BIND(base, RetM)(j));
            sizes.push_back(static_cast<int32_t>(series[static_cast<std::size_t>(j)].size()));
        }
        // The residual variance of the analysis serves as the error term of every pair, together
        // with its degrees of freedom, which the cast turns into the integer the table functions
        // take.
        printPostHoc(sheet, base, posthoc, names, means, sizes, r.residual, static_cast<int32_t>(r.df2));
    }

    // Built once so that the sheet and the optional SVG file draw the same boxes, with the same
    // fence setting.
    const std::vector<charts::BoxSeries> boxes = boxSeriesOf(base, names, settings.fence);
    printBoxPlots(sheet, boxTextsOf(label, at.boxPlots), boxes);
    if (!options.svg.empty()) charts::saveBoxPlots(options.svg, boxTextsOf(label, at.boxPlots), boxes, valueAxisTitle(options));
    return 0;
}

}  // namespace

// The minimum of two columns matches the one given to readComparedSeries. A new post-hoc method
// needs adding to this help text, to knownPostHoc and as a branch before the last one in
// printPostHoc, or it would run as Dunnett.
ZTK_ANALYSIS(anova, runAnova,
             "Analyse de variance à un facteur, et ses comparaisons multiples sur demande ; un groupe par colonne, "
             "côte à côte, ou en format long (une ligne par mesure).",
             kOneFile,
             {names(optional("--columns", "A,B,C,...", "les groupes comparés, deux au moins"), 2, 0), kValueOption,
              kGroupsOption, kSubjectsOption,
              toggle("--repeated", "mesures répétées sur les mêmes sujets, un sujet par ligne"),
              optional("--posthoc", "lsd|tukey|dunnett[:TÉMOIN]", "les comparaisons deux à deux")},
             kDraws);

}  // namespace host
