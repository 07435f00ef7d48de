// ztk anova: one-way analysis of variance of k series, independent groups (one column
// each) or repeated measures (--repeated: one column per treatment, one row per
// subject, rows with a missing measure left out). Normality is checked per series,
// Bartlett's statistic compares the variances of independent groups, and the F ratio
// gets its p-value here; labels come from the Anova and AnovaDep sets. --posthoc adds
// the pairwise comparisons with the critical values of the library's tables.
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../boxplot.h"
#include "../comparisons.h"
#include "../conclusion.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// Where the labels sit in each set; the two sets share their layout but not their
// positions. The repeated-measures set has a subjects line and no variance check (0).
struct Layout {
    // Name of the text set handed to readTextSet; the numbers below are positions in that same
    // set.
    const char* set;
    // Positions count from 1, because the L lambda in runAnova subtracts 1 before indexing.
    // columnsStart opens a run of five headings and hypotheses a run of three lines, so those
    // neighbours are read without having a field of their own. A field left at 0 has no label:
    // L(0) would turn into a huge index and make at() throw, so it may be read only in the branch
    // where it is set.
    int theGroup, tooFew, notNormal, goesOn, warning, variancesRejected, title, groupCount, subjectCount, perGroup, groupHead,
        columnsStart, grandMean, hypotheses, results, factorial, subjects, residual;
    ConclusionLabels conclusion;
    int boxPlots;
};
// Values are matched to fields by order alone, so a field inserted in Layout must be inserted at
// the same place in both constants. Here the five column headings take 24 to 28, which is why
// grandMean follows at 29, and the hypotheses take 30 to 32, just before results at 33.
constexpr Layout kIndependent{"Anova", 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 29, 30, 33, 34, 0, 35,
                              {37, 38, 41, 137, 138, 42, 43, 44}, 139};
constexpr Layout kRepeated{"AnovaDep", 15, 16, 17, 18, 19, 0, 25, 26, 27, 28, 29, 30, 35, 36, 39, 40, 41, 42,
                           {44, 45, 48, 144, 145, 49, 50, 51}, 146};

using Accessor = double(ZTK_CALL*)(int32_t);
using PairStatistic = double(ZTK_CALL*)(double, double, double, int32_t, int32_t);

// The pairwise comparisons after the analysis: Fisher's LSD (t with its two-sided
// p-value), Tukey-Kramer (observed q against the 5 % table of the studentized range),
// or Dunnett against a control (the critical difference of its 5 % table).
void printPostHoc(const Library& base, const std::string& method, const std::vector<std::string>& names,
                  const std::vector<double>& means, const std::vector<int32_t>& sizes, double mse, int32_t df) {
    // The number of groups enters the table lookups of Tukey and Dunnett, even though each
    // comparison concerns two groups.
    const auto k = static_cast<int32_t>(names.size());
    // Writes "first - second". The loops call it as at(j, i) with j after i, the same order as
    // means[j] - means[i], so the label agrees with the sign of the difference.
    const auto at = [&](std::size_t i, std::size_t j) { return names[i] + " - " + names[j]; };
    Grid grid;
    std::string title;
    if (method == "lsd") {
        const auto lsd = base.bind<PairStatistic>("RettLSD");
        title = "Comparaisons multiples : test LSD de Fisher (ddl = " + std::to_string(df) + ")";
        grid.push_back({"", "Différence", "t", "p"});
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                // The later group goes first in the means and in the sizes alike, so each mean
                // stays paired with its own size. Three groups give the pairs 2 - 1, 3 - 1 and 3 -
                // 2.
                const double t = lsd(mse, means[j], means[i], sizes[j], sizes[i]);
                // The upper tail is taken at |t| and doubled, so the p-value is two-sided and does
                // not depend on which group comes first.
                grid.push_back({at(j, i), number(means[j] - means[i]), precise(t),
                                precise(2 * studentUpperTail(std::fabs(t), df))});
            }
    } else if (method == "tukey") {
        const auto qo = base.bind<PairStatistic>("RetQo");
        // The critical value depends on df and k but not on the pair, so one lookup before the
        // loops serves the whole table.
        const double critical = base.bind<double(ZTK_CALL*)(int32_t, int32_t, int32_t)>("RetQl")(df, k, 0);
        title = "Comparaisons multiples : test HSD de Tukey (q critique 5 % = " + number(critical) + ", k = " +
                std::to_string(k) + ", ddl = " + std::to_string(df) + ")";
        grid.push_back({"", "Différence", "q", "Significatif"});
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                const double q = qo(mse, means[j], means[i], sizes[j], sizes[i]);
                // The sign of q is dropped for the decision, and the comparison is strict: a q
                // equal to the critical value gives "non".
                grid.push_back({at(j, i), number(means[j] - means[i]), precise(q), std::fabs(q) > critical ? "oui" : "non"});
            }
    } else if (method.rfind("dunnett", 0) == 0) {
        // Plain "dunnett" takes the first column named in --columns as the control.
        std::size_t control = 0;
        // "dunnett" has 7 characters, so anything longer must carry a colon at index 7 and the
        // control's name from index 8: "dunnett:Placebo" yields "Placebo", while "dunnettX" is
        // refused.
        if (method.size() > 7) {
            if (method[7] != ':') throw std::runtime_error("--posthoc dunnett[:CONTROL]");
            const std::string name = method.substr(8);
            // names.size() is no valid index and stands for "not found" until the loop meets the
            // name. If two columns share the name, the last one is kept.
            control = names.size();
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == name) control = i;
            if (control == names.size()) throw std::runtime_error("no column " + name + " among the groups");
        }
        const auto dunnett = base.bind<double(ZTK_CALL*)(double, int32_t, int32_t, int32_t, int32_t, int32_t)>("ClDun");
        title = "Comparaisons multiples : test de Dunnett, témoin " + names[control] + " (ddl = " + std::to_string(df) + ")";
        grid.push_back({"", "Différence", "Différence critique 5 %", "Significatif"});
        for (std::size_t j = 0; j < names.size(); ++j) {
            if (j == control) continue;
            // The critical difference depends on the sizes of the two groups compared, so it is
            // looked up again for each group, unlike Tukey's single value.
            const double critical = dunnett(mse, k, df, sizes[j], sizes[control], 0);
            // A critical difference of 0 means the table gave no value. Carrying on would mark
            // every nonzero difference as significant, since the test below is |d| > critical.
            if (critical == 0) throw std::runtime_error("Dunnett's table starts at 5 degrees of freedom");
            const double d = means[j] - means[control];
            grid.push_back({at(j, control), number(d), number(critical), std::fabs(d) > critical ? "oui" : "non"});
        }
    } else {
        throw std::runtime_error("--posthoc is lsd, tukey or dunnett[:CONTROL]");
    }
    // The three branches fill the grid and the title without printing, so an error in one of them
    // leaves no partial table behind.
    std::printf("\n");
    printGrid(title, grid);
}

// Reads the columns, lets oneWayAnova do the computation through ZTKBase, then prints the report
// in the order of the sheet. The accessors bound afterwards take a series index and no data, so
// they rely on what that call left in the library: base must stay the same object, with no other
// series loaded into it, until the box plots are drawn.
int runAnova(const Options& options) {
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty())
        throw std::runtime_error("usage: ztk anova FILE.csv --columns A,B[,C...] [--repeated] [--posthoc lsd|tukey|dunnett[:CONTROL]]");
    // This flag selects three things that must agree: the label layout, the way rows are kept by
    // numericColumns, and the model fitted by oneWayAnova.
    const bool repeated = hasOption(options, "--repeated");
    const Layout& at = repeated ? kRepeated : kIndependent;
    const Settings settings = analysisSettings(options);
    const Table table = readCsv(options.args[0]);
    const std::vector<std::vector<double>> series = numericColumns(table, columns, repeated);
    const std::vector<std::string> names = namesIn(columns);
    const auto k = static_cast<int32_t>(series.size());
    if (k < 2) throw std::runtime_error("--columns names at least two columns");
    // A variance within a series needs two values, so a shorter one stops the run before the
    // library is loaded.
    for (const auto& s : series)
        if (s.size() < 2) throw std::runtime_error("each series needs at least 2 values");

    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, at.set);
    // Converts a position counted from 1 into an index. at() checks the range, so a wrong position
    // throws instead of reading past the set.
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };

    const OneWay r = oneWayAnova(base, series, repeated, settings.alpha);
    const int32_t total = r.total;

    // total counts measurements, not subjects. With repeated measures each subject supplies k of
    // them, so 3 treatments with 30 values in all are shown as 30 / 3 = 10 subjects.
    std::printf("%s\n\n  %s%d\n  %s%d\n\n%s\n  %s", L(at.title).c_str(), padded(L(at.groupCount), 46).c_str(), k,
                padded(L(at.subjectCount), 46).c_str(), repeated ? total / k : total, L(at.perGroup).c_str(),
                padded(L(at.groupHead), 16).c_str());
    // Five headings for the size and the four statistics printed in each row below.
    for (int c = 0; c < 5; ++c) std::printf("%s", padded(L(at.columnsStart + c), 16).c_str());
    std::printf("\n");
    // This order must follow the headings. The mean has to stay at index 0, because the grand mean
    // and the post hoc comparisons read stat[0].
    const char* statNames[] = {"RetM", "RetSd", "RetVar", "RetMed"};
    Accessor stat[4];
    for (int s = 0; s < 4; ++s) stat[s] = base.bind<Accessor>(statNames[s]);
    double grandSum = 0;
    for (int32_t j = 0; j < k; ++j) {
        const auto& s = series[static_cast<std::size_t>(j)];
        std::printf("  %s%s", padded(names[static_cast<std::size_t>(j)], 16).c_str(),
                    padded(std::to_string(s.size()), 16).c_str());
        for (int c = 0; c < 4; ++c) std::printf("%s", padded(number(stat[c](j)), 16).c_str());
        std::printf("\n");
        // Each mean is weighted by its size, so that the division by total gives the mean of all
        // values. Means 2 (2 values) and 5 (4 values) give (4 + 20) / 6 = 4, not 3.5.
        grandSum += stat[0](j) * static_cast<double>(s.size());
    }
    std::printf("  %s%s\n", padded(L(at.grandMean), 32).c_str(), number(grandSum / total).c_str());

    std::printf("\n");
    for (int32_t j = 0; j < k; ++j) {
        const Normality& n = r.normality[static_cast<std::size_t>(j)];
        const std::string& name = names[static_cast<std::size_t>(j)];
        // A series too small for the normality test gets a warning, and the rest of the loop is
        // skipped because there is no statistic to show.
        if (!n.tested) {
            std::printf("%s : %s%s%s\n", L(at.warning).c_str(), L(at.theGroup).c_str(), name.c_str(),
                        L(at.tooFew).c_str());
            continue;
        }
        std::printf("%s %s = %s (5 %% : %s)\n", name.c_str(), n.test, precise(n.statistic).c_str(),
                    number(n.critical).c_str());
        // A rejected normality adds two lines of warning but does not stop the analysis; the F
        // ratio is printed in any case.
        if (n.rejected)
            std::printf("%s : %s%s%s\n%s\n", L(at.warning).c_str(), L(at.theGroup).c_str(), name.c_str(),
                        L(at.notNormal).c_str(), L(at.goesOn).c_str());
    }
    // The guard also protects the label lookup: variancesRejected is 0 in the repeated-measures
    // layout, and L(0) would throw.
    if (!repeated) {
        std::printf("Bartlett chi² = %s, ddl = %d, p = %s\n", precise(r.bartlett).c_str(), k - 1,
                    precise(r.bartlettP).c_str());
        if (r.bartlettP < settings.alpha) std::printf("%s : %s\n", L(at.warning).c_str(), L(at.variancesRejected).c_str());
    }

    std::printf("\n%s\n  %s\n  %s\n\n%s\n", L(at.hypotheses).c_str(), L(at.hypotheses + 1).c_str(),
                L(at.hypotheses + 2).c_str(), L(at.results).c_str());
    std::printf("  %s%s\n", padded(L(at.factorial), 24).c_str(), precise(r.factorial).c_str());
    // Printed for repeated measures alone, where the variation between subjects is separated from
    // the residual; the other layout has no label for it.
    if (repeated) std::printf("  %s%s\n", padded(L(at.subjects), 24).c_str(), precise(r.subjects).c_str());
    std::printf("  %s%s\n", padded(L(at.residual), 24).c_str(), precise(r.residual).c_str());
    // The F ratio has k - 1 degrees of freedom above and df2 below. df2 is held as a floating
    // value, hence number() rather than %d.
    std::printf("  F = %s\n  ddl = %d ; %s\n  p = %s\n", precise(r.f).c_str(), k - 1, number(r.df2).c_str(),
                precise(r.p).c_str());

    printConclusion(label, at.conclusion, r.conditionsMet, r.p, settings.alpha);

    // The comparisons depend on the option being given, not on the p-value: they are printed even
    // when the F ratio is not significant.
    const std::string posthoc = optionValue(options, "--posthoc");
    if (!posthoc.empty()) {
        std::vector<double> means;
        std::vector<int32_t> sizes;
        for (int32_t j = 0; j < k; ++j) {
            means.push_back(stat[0](j));
            sizes.push_back(static_cast<int32_t>(series[static_cast<std::size_t>(j)].size()));
        }
        // The residual of the analysis serves as the error variance of the comparisons, with its
        // own degrees of freedom, so both must come from the same result r. They are narrowed to
        // an integer because the tables take whole degrees.
        printPostHoc(base, posthoc, names, means, sizes, r.residual, static_cast<int32_t>(r.df2));
    }

    // boxSeriesOf receives names and a fence but no values: it depends on the series still held by
    // base.
    printBoxPlots(boxTextsOf(label, at.boxPlots), boxSeriesOf(base, names, settings.fence));
    return 0;
}

}  // namespace

ZTK_ANALYSIS(anova, "anova FILE.csv --columns A,B[,C...] [--repeated] [--posthoc lsd|tukey|dunnett[:CONTROL]]", runAnova);

}  // namespace host
