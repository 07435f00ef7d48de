// ztk anova: one-way analysis of variance of k series, independent groups (one column
// each) or repeated measures (--repeated: one column per treatment, one row per
// subject, rows with a missing measure left out). Normality is checked per series,
// Bartlett's statistic compares the variances of independent groups, and the F ratio
// gets its p-value here; labels come from the Anova and AnovaDep sets.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../boxplot.h"
#include "../comparisons.h"
#include "../conclusion.h"
#include "../csv.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// Where the labels sit in each set; the two sets share their layout but not their
// positions. The repeated-measures set has a subjects line and no variance check (0).
struct Layout {
    const char* set;
    int theGroup, tooFew, notNormal, goesOn, warning, variancesRejected, title, groupCount, subjectCount, perGroup, groupHead,
        columnsStart, grandMean, hypotheses, results, factorial, subjects, residual;
    ConclusionLabels conclusion;
    int boxPlots;
};
constexpr Layout kIndependent{"Anova", 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 29, 30, 33, 34, 0, 35,
                              {37, 38, 41, 137, 138, 42, 43, 44}, 139};
constexpr Layout kRepeated{"AnovaDep", 15, 16, 17, 18, 19, 0, 25, 26, 27, 28, 29, 30, 35, 36, 39, 40, 41, 42,
                           {44, 45, 48, 144, 145, 49, 50, 51}, 146};

using Accessor = double(ZTK_CALL*)(int32_t);

int runAnova(const Options& options) {
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty())
        throw std::runtime_error("usage: ztk anova FILE.csv --columns A,B[,C...] [--repeated]");
    const bool repeated = hasOption(options, "--repeated");
    const Layout& at = repeated ? kRepeated : kIndependent;
    const Settings settings = analysisSettings(options);
    const Table table = readCsv(options.args[0]);
    const std::vector<std::vector<double>> series = numericColumns(table, columns, repeated);
    const std::vector<std::string> names = namesIn(columns);
    const auto k = static_cast<int32_t>(series.size());
    if (k < 2) throw std::runtime_error("--columns names at least two columns");
    for (const auto& s : series)
        if (s.size() < 2) throw std::runtime_error("each series needs at least 2 values");

    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, at.set);
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };

    const OneWay r = oneWayAnova(base, series, repeated, settings.alpha);
    const int32_t total = r.total;

    std::printf("%s\n\n  %s%d\n  %s%d\n\n%s\n  %s", L(at.title).c_str(), padded(L(at.groupCount), 46).c_str(), k,
                padded(L(at.subjectCount), 46).c_str(), repeated ? total / k : total, L(at.perGroup).c_str(),
                padded(L(at.groupHead), 16).c_str());
    for (int c = 0; c < 5; ++c) std::printf("%s", padded(L(at.columnsStart + c), 16).c_str());
    std::printf("\n");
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
        grandSum += stat[0](j) * static_cast<double>(s.size());
    }
    std::printf("  %s%s\n", padded(L(at.grandMean), 32).c_str(), number(grandSum / total).c_str());

    std::printf("\n");
    for (int32_t j = 0; j < k; ++j) {
        const Normality& n = r.normality[static_cast<std::size_t>(j)];
        const std::string& name = names[static_cast<std::size_t>(j)];
        if (!n.tested) {
            std::printf("%s : %s%s%s\n", L(at.warning).c_str(), L(at.theGroup).c_str(), name.c_str(),
                        L(at.tooFew).c_str());
            continue;
        }
        std::printf("%s %s = %s (5 %% : %s)\n", name.c_str(), n.test, precise(n.statistic).c_str(),
                    number(n.critical).c_str());
        if (n.rejected)
            std::printf("%s : %s%s%s\n%s\n", L(at.warning).c_str(), L(at.theGroup).c_str(), name.c_str(),
                        L(at.notNormal).c_str(), L(at.goesOn).c_str());
    }
    if (!repeated) {
        std::printf("Bartlett chi² = %s, ddl = %d, p = %s\n", precise(r.bartlett).c_str(), k - 1,
                    precise(r.bartlettP).c_str());
        if (r.bartlettP < settings.alpha) std::printf("%s : %s\n", L(at.warning).c_str(), L(at.variancesRejected).c_str());
    }

    std::printf("\n%s\n  %s\n  %s\n\n%s\n", L(at.hypotheses).c_str(), L(at.hypotheses + 1).c_str(),
                L(at.hypotheses + 2).c_str(), L(at.results).c_str());
    std::printf("  %s%s\n", padded(L(at.factorial), 24).c_str(), precise(r.factorial).c_str());
    if (repeated) std::printf("  %s%s\n", padded(L(at.subjects), 24).c_str(), precise(r.subjects).c_str());
    std::printf("  %s%s\n", padded(L(at.residual), 24).c_str(), precise(r.residual).c_str());
    std::printf("  F = %s\n  ddl = %d ; %s\n  p = %s\n", precise(r.f).c_str(), k - 1, number(r.df2).c_str(),
                precise(r.p).c_str());

    printConclusion(label, at.conclusion, r.conditionsMet, r.p, settings.alpha);

    printBoxPlots(base, label, at.boxPlots, names, settings.fence);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(anova, "anova FILE.csv --columns A,B[,C...] [--repeated]", runAnova);

}  // namespace host
