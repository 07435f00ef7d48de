// ztk logrank: the log-rank comparison of the Kaplan-Meier survival of two groups (its
// Mantel, Peto, Gehan-Breslow and Peto-Prentice forms, with the relative risks) or of
// several groups (U' V^-1 U with k - 1 degrees of freedom), from ZTKMed; the host gives
// the chi-square p-values.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../biomedical.h"
#include "../crossing.h"
#include "../distributions.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// The tables and the merged result live inside ZTKMed between calls: later calls pass only row
// counts, group indexes and field numbers. That is why the steps run in a fixed order:
// Kaplan-Meier tables of every group, merge, then sums and statistics. Two groups take a second
// merge with four statistics, more groups a single overall one.
int runLogRank(const Options& options) {
    const char* usage = "usage: ztk logrank FILE.csv --time T --status S --group G [--event E]";
    const std::string time = optionValue(options, "--time"), status = optionValue(options, "--status"),
                      group = optionValue(options, "--group");
    if (options.args.empty() || time.empty() || status.empty() || group.empty()) throw std::runtime_error(usage);
    const std::string event = optionOr(options.args, "--event", "1");
    const SurvivalGroups groups = survivalGroups(readCsv(options.args[0]), time, status, group);
    const auto k = static_cast<int32_t>(groups.names.size());
    // Past these two checks k lies between 2 and 64, so names[0], tableRows[0] and tableRows[1]
    // exist and k - 1 is at least one degree of freedom.
    if (k < 2) throw std::runtime_error("the group column holds a single group");
    if (k > 64) throw std::runtime_error("the group column holds more than 64 groups");

    const Library med("ZTKMed", options.libdir);
    // This fills the tables the merges below work on, so it has to come first and use the same med
    // object.
    const std::vector<int32_t> tableRows = kaplanMeierTables(med, groups, event);
    const int32_t rows = med.bind<int32_t(ZTK_CALL*)(int32_t)>("Med_ClNDTLR")(k);
    const auto initMatHet = med.bind<void(ZTK_CALL*)(int32_t)>("Med_InitMatHet");
    const auto mergeHet = med.bind<void(ZTK_CALL*)(int32_t, int32_t, int32_t)>("Med_ClLgRkKapHet");
    const auto fieldHet = med.bind<double(ZTK_CALL*)(int32_t, int32_t, int32_t)>("Med_RetLgRkKapHet");
    const auto statHet = med.bind<double(ZTK_CALL*)(int32_t, int32_t)>("Med_ClKapHet");
    const auto ratioHet = med.bind<double(ZTK_CALL*)(int32_t, int32_t, int32_t)>("Med_RetRR2Het");

    // Headings of the sheet: LogRankKM for two groups, CompSurvieKM for several.
    const Library texts("ZTKFra", options.libdir);
    // The two sets number their texts differently, so an entry number means something only
    // together with k: entry(15) heads the risk column for two groups but is a line of the
    // conclusion for several.
    const std::vector<std::string> text = readTextSet(texts, k == 2 ? "LogRankKM" : "CompSurvieKM");
    // Entries count from 1 while the vector counts from 0: entry(1) reads text[0]. A position
    // beyond the set throws instead of printing garbage.
    const auto entry = [&](std::size_t n) { return text.at(n - 1); };
    const std::string kText = std::to_string(k);
    if (k == 2)
        std::printf("%s\n%s%s)  %s %s = %s\n\n%s\n  %s\n  %s\n\n", entry(1).c_str(), entry(2).c_str(), time.c_str(),
                    entry(3).c_str(), status.c_str(), event.c_str(), entry(4).c_str(), entry(5).c_str(), entry(6).c_str());
    else
        std::printf("%s\n%s %d\n%s%s)  %s %s = %s\n\n%s\n  %s%s%s\n  %s%s%s\n\n", entry(1).c_str(), entry(2).c_str(), k,
                    entry(3).c_str(), time.c_str(), entry(4).c_str(), status.c_str(), event.c_str(), entry(5).c_str(),
                    entry(6).c_str(), kText.c_str(), entry(7).c_str(), entry(8).c_str(), kText.c_str(), entry(9).c_str());
    // Observed and expected events of every group, from the merged table.
    initMatHet(k);
    // The merge comes after initMatHet(k) and before any fieldHet, ratioHet or statHet call, since
    // those read what it leaves in the library.
    mergeHet(rows, k, 0);
    const std::string subjectsHead = entry(21), deathsHead = entry(22);
    // The risk heading ends with the name of group 0, because ratioHet is called below with 0 as
    // its first argument: every ratio is relative to the first group.
    Grid grid{{"", subjectsHead, deathsHead, "Attendus", "O / A", (k == 2 ? entry(15) : "Risque relatif") + " / " + groups.names[0]}};
    for (int32_t g = 0; g < k; ++g) {
        // Field 5 holds the observed events and field 7 the expected ones, summed over the merged
        // rows for one group. With o = 12 and e = 8 the O / A column shows 1.5.
        double o = 0, e = 0;
        for (int32_t r = 0; r < rows; ++r) {
            o += fieldHet(5, r, g);
            e += fieldHet(7, r, g);
        }
        grid.push_back({groups.names[static_cast<std::size_t>(g)], std::to_string(groups.times[static_cast<std::size_t>(g)].size()),
                        number(o), number(e), number(o / e), number(ratioHet(0, g, rows))});
    }
    printGrid(group, grid);

    // The critical p of the conclusions and of the limit chi-squares: --alpha or the settings.
    const double level = analysisSettings(options).alpha;
    // Two groups get their own merge, which takes the event value once per group and the row count
    // of each group's table. It must run before stat and rr, which take no data themselves.
    if (k == 2) {
        const auto merge = med.bind<void(ZTK_CALL*)(const char*, const char*, int32_t, int32_t, int32_t, int32_t)>("Med_ClLgRkKap");
        const auto stat = med.bind<double(ZTK_CALL*)(int32_t)>("Med_RetLgRk");
        const auto rr = med.bind<double(ZTK_CALL*)(int32_t, int32_t)>("Med_RetRR2");
        merge(event.c_str(), event.c_str(), rows, tableRows[0], tableRows[1], 0);
        Grid tests{{entry(8), entry(13), "p", entry(14), entry(15)}};
        // The kind selects the form of the test and its label together: kinds 1 to 4 use entries 9
        // to 12. Each has one degree of freedom, so at level 0.05 the limit chi-square is about
        // 3.84 on every row.
        for (int32_t kind = 1; kind <= 4; ++kind) {
            const double chi2 = stat(kind);
            tests.push_back({entry(static_cast<std::size_t>(8 + kind)), precise(chi2), precise(chiSquareUpperTail(chi2, 1)),
                             number(chiSquareQuantileUpper(level, 1)), number(rr(rows, kind))});
        }
        printGrid(entry(7), tests);
        // Only kind 1 decides the printed conclusion; the other three forms are shown in the table
        // but do not change it. The comparison is strict, so a p equal to the level does not
        // reject.
        const bool rejected = chiSquareUpperTail(stat(1), 1) < level;
        if (rejected)
            std::printf("%s\n  %s\n  %s%s\n", entry(16).c_str(), entry(17).c_str(), entry(18).c_str(), number(level).c_str());
        else
            std::printf("%s\n  %s%s\n  %s\n", entry(16).c_str(), entry(19).c_str(), number(level).c_str(), entry(20).c_str());
    } else {
        const double chi2 = statHet(k, rows);
        // 9999 is the value that marks a covariance matrix that cannot be inverted. It has to be
        // caught before the p-value, which would otherwise be computed from it as if it were a
        // real chi-square. The observed and expected table is already printed, and the command
        // still ends with 0.
        if (chi2 == 9999.0) {
            std::printf("%s\n  matrice de covariance singulière : statistique non définie\n", entry(10).c_str());
            return 0;
        }
        // Three groups give df = 2, so at level 0.05 the limit printed below is about 5.99.
        const double df = k - 1, p = chiSquareUpperTail(chi2, df);
        std::printf("%s\n  %s%s  ddl %s  p %s\n  %s%s\n\n", entry(10).c_str(), padded(entry(11), 16).c_str(),
                    precise(chi2).c_str(), number(df).c_str(), precise(p).c_str(), padded(entry(12), 16).c_str(),
                    number(chiSquareQuantileUpper(level, df)).c_str());
        if (p < level)
            std::printf("%s\n  %s\n  %s%s%s%s\n", entry(14).c_str(), entry(15).c_str(), entry(16).c_str(), kText.c_str(),
                        entry(17).c_str(), number(level).c_str());
        else
            std::printf("%s\n  %s\n  %s%s%s\n", entry(14).c_str(), entry(18).c_str(), entry(19).c_str(), kText.c_str(),
                        entry(20).c_str());
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(logrank, "logrank FILE.csv --time T --status S --group G [--event E]", runLogRank);

}  // namespace host
