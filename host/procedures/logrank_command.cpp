// ztk logrank: the log-rank comparison of the Kaplan-Meier survival of two groups (its
// Mantel, Peto, Gehan-Breslow and Peto-Prentice forms, with the relative risks) or of
// several groups (U' V^-1 U over the k' groups with expected events, k' - 1 degrees of
// freedom), from ZTKMed; the host gives the chi-square p-values.
#include <functional>
#include <stdexcept>

#include "procedures/procedure.h"
#include "procedures/med_series.h"
#include "procedures/crossing.h"
#include "verdicts/conclusion.h"
#include "verdicts/markers.h"
#include "verdicts/distribution_functions.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

using Entry = std::function<const std::string&(std::size_t)>;

// The events of all groups, and the groups with expected events: those the several-group
// statistic compares.
struct Events {
    double total = 0;
    int32_t withExpected = 0;
};

// Observed and expected events of every group, from the merged table.
Events printGroupEvents(Report& sheet, const Library& med, const Entry& entry, const SurvivalGroups& groups,
                        const std::string& group, int32_t rows) {
    const auto k = static_cast<int32_t>(groups.names.size());
    const auto initMatHet = ZTK_BIND(med, Med_InitMatHet);
    const auto mergeHet = ZTK_BIND(med, Med_ClLgRkKapHet);
    const auto fieldHet = ZTK_BIND(med, Med_RetLgRkKapHet);
    const auto ratioHet = ZTK_BIND(med, Med_RetRR2Het);
    initMatHet(k);
    mergeHet(rows, k, 0);
    const std::string subjectsHead = entry(21), deathsHead = entry(22);
    std::vector<Row> grid{{"", subjectsHead, deathsHead, "Attendus", "O / A", (k == 2 ? entry(15) : "Risque relatif") + " / " + groups.names[0]}};
    Events out;
    for (int32_t g = 0; g < k; ++g) {
        double o = 0, e = 0;
        for (int32_t r = 0; r < rows; ++r) {
            o += fieldHet(5, r, g);
            e += fieldHet(7, r, g);
        }
        if (e != 0) ++out.withExpected;
        grid.push_back({groups.names[static_cast<std::size_t>(g)],
                        whole(static_cast<int64_t>(groups.times[static_cast<std::size_t>(g)].size())), num(o), num(e),
                        figureCell(o / e), figureCell(ratioHet(0, g, rows), {kUndefinedRatioMarker})});
        out.total += o;
    }
    sheet.table("groups", group, {"name", "subjects", "deaths", "expected", "observed_over_expected", "relative_risk"}, grid);
    return out;
}

// The p-value of a chi-square of the test; without an event the statistics divide 0 by
// 0: no test can conclude.
PValue testOf(const Events& events, double chi2, double df) {
    return events.total > 0 ? pValueOf({chi2, Law::chiSquare, df, 0, Tail::upper, {kUndefinedRatioMarker}})
                            : cannotConclude(why::kNoEvent);
}

// The log-rank test of two groups and its Peto, Gehan and Peto-Prentice forms.
void printTwoGroups(Report& sheet, const Library& med, const Entry& entry, const Events& events,
                    const std::string& event, int32_t rows, const std::vector<int32_t>& tableRows, double level) {
    const auto merge = ZTK_BIND(med, Med_ClLgRkKap);
    const auto stat = ZTK_BIND(med, Med_RetLgRk);
    const auto rr = ZTK_BIND(med, Med_RetRR2);
    merge(event.c_str(), event.c_str(), rows, tableRows[0], tableRows[1], 0);
    std::vector<Row> tests{{entry(8), entry(13), "p", entry(14), entry(15)}};
    for (int32_t kind = 1; kind <= 4; ++kind) {
        const double chi2 = stat(kind);
        const PValue p = testOf(events, chi2, 1);
        tests.push_back({entry(static_cast<std::size_t>(8 + kind)), statisticCell(chi2, p), pCell(p),
                         num(chiSquareQuantileUpper(level, 1)), figureCell(rr(rows, kind), {kUndefinedRatioMarker})});
    }
    sheet.table("tests", entry(7), {"test", "chi2", "p", "critical", "relative_risk"}, tests);
    const PValue logrank = testOf(events, stat(1), 1);
    const bool rejected = logrank.defined() && logrank.p < level;
    sheet.line(entry(16));
    if (!logrank.defined()) {
        printNoConclusion(sheet, logrank);
        return;
    }
    if (rejected) {
        sheet.line("  " + entry(17));
        sheet.line("  " + entry(18) + number(level));
    } else {
        sheet.line("  " + entry(19) + number(level));
        sheet.line("  " + entry(20));
    }
    sheet.flag("h0_rejected", rejected);
}

// The heterogeneity chi-square of several groups, with k' - 1 degrees of freedom.
void printSeveralGroups(Report& sheet, const Library& med, const Entry& entry, const Events& events, int32_t k,
                        int32_t rows, double level) {
    const std::string kText = std::to_string(k);
    const int32_t withExpected = events.withExpected;
    const double chi2 = ZTK_BIND(med, Med_ClKapHet)(k, rows);
    sheet.line(entry(10));
    if (chi2 == ZTK_UNDEFINED_RATIO || withExpected < 2) {
        sheet.line(withExpected < 2 ? "  moins de deux groupes avec des décès attendus : statistique non définie"
                                    : "  matrice de covariance singulière : statistique non définie");
        sheet.flag("defined", false);
        return;
    }
    // A group that nobody keeps at risk up to an event time has no expected events:
    // the library leaves it out of the statistic, and it takes no degree of freedom.
    const double df = withExpected - 1;
    const PValue p = testOf(events, chi2, df);
    sheet.line("  " + padded(entry(11), 16) + statisticCell(chi2, p).text + "  ddl " + number(df) + "  p " + pCell(p).text);
    sheet.datum("chi2", statisticCell(chi2, p));
    sheet.datum("df", num(df));
    sheet.datum("p", pCell(p));
    sheet.value("critical", entry(12), num(chiSquareQuantileUpper(level, df)), 16);
    sheet.line();
    sheet.line(entry(14));
    if (!p.defined()) {
        printNoConclusion(sheet, p);
        return;
    }
    if (p.p < level) {
        sheet.line("  " + entry(15));
        sheet.line("  " + entry(16) + kText + entry(17) + number(level));
    } else {
        sheet.line("  " + entry(18));
        sheet.line("  " + entry(19) + kText + entry(20));
    }
    sheet.flag("h0_rejected", p.p < level);
}

int runLogRank(Run& run) {
    const Options& options = run.options;
    const std::string time = options.value("--time"), status = options.value("--status"),
                      group = options.value("--group");
    const std::string event = options.value("--event");
    const SurvivalGroups groups = survivalGroups(run.sheet, run.readCsv(options.file()), time, status, group);
    const auto k = static_cast<int32_t>(groups.names.size());
    if (k < 2) throw std::runtime_error(msg::kSingleGroup);
    if (k > 64) throw std::runtime_error(msg::kTooManyGroups);

    const Library& med = run.med();
    const std::vector<int32_t> tableRows = kaplanMeierTables(med, groups, event);
    const int32_t rows = ZTK_BIND(med, Med_ClNDTLR)(k);

    // Headings of the sheet: LogRankKM for two groups, CompSurvieKM for several.
    const Library& texts = run.texts();
    const std::vector<std::string> text = readTextSet(texts, k == 2 ? ZTK_BIND(texts, LogRankKM) : ZTK_BIND(texts, CompSurvieKM));
    const Entry entry = [&](std::size_t n) -> const std::string& { return text.at(n - 1); };
    const std::string kText = std::to_string(k);
    Report& sheet = run.sheet;
    sheet.line(entry(1));
    if (k == 2) {
        sheet.line(entry(2) + time + ")  " + entry(3) + " " + status + " = " + event);
        sheet.line();
        sheet.line(entry(4));
        sheet.line("  " + entry(5));
        sheet.line("  " + entry(6));
    } else {
        sheet.line(entry(2) + " " + kText);
        sheet.line(entry(3) + time + ")  " + entry(4) + " " + status + " = " + event);
        sheet.line();
        sheet.line(entry(5));
        sheet.line("  " + entry(6) + kText + entry(7));
        sheet.line("  " + entry(8) + kText + entry(9));
    }
    sheet.line();
    sheet.datum("group_count", whole(k));
    const Events events = printGroupEvents(sheet, med, entry, groups, group, rows);
    // The critical p of the conclusions and of the limit chi-squares: --alpha or the settings.
    const double level = run.settings().alpha;
    if (k == 2)
        printTwoGroups(sheet, med, entry, events, event, rows, tableRows, level);
    else
        printSeveralGroups(sheet, med, entry, events, k, rows, level);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(logrank, runLogRank,
             "Test du log-rank (et ses formes de Peto, Gehan, Peto-Prentice) entre groupes ; un sujet par ligne : son "
             "temps, son état et son groupe.",
             kOneFile,
             {required("--time", "T", "la colonne du temps de suivi"),
              required("--status", "S", "la colonne de l'état en fin de suivi"),
              required("--group", "G", "la colonne du groupe"),
              orElse(optional("--event", "E", "l'état qui marque l'événement"), "1")});

}  // namespace host
