// ztk survival: the Kaplan-Meier table (one row per event) or the actuarial table over
// intervals of a given width of each group, with the cumulative survival and its
// Greenwood variance, from ZTKMed (Med_ClSurKap, Med_ClSurAct and their accessors).
// With --svg, the steps of each group with their censored times.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "procedures/procedure.h"
#include "procedures/med_series.h"
#include "charts/survival_chart.h"
#include "procedures/crossing.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

// The library's accessors to a computed survival table, bound once per run and shared by the
// Kaplan-Meier and actuarial paths. Each takes the row first and the group second, both counted
// from 0; swapping them would still compile, as both are int32_t.
struct TableExports {
    double(ZTK_CALL* time)(int32_t, int32_t);
    double(ZTK_CALL* atRisk)(int32_t, int32_t);
    double(ZTK_CALL* censored)(int32_t, int32_t);
    double(ZTK_CALL* deaths)(int32_t, int32_t);
    double(ZTK_CALL* survival)(int32_t, int32_t);
    double(ZTK_CALL* variance)(int32_t, int32_t);
};

// The table of group g under its title, as an item of the "groups" list; headings:
// time, at risk, censored, deaths, survival and its standard deviation, from the
// sheet's set. Returns the group's curve for the chart.
charts::SurvivalCurve printTable(Report& sheet, const TableExports& x, const SurvivalGroups& groups, std::size_t g,
                                 const std::vector<std::string>& label, const std::vector<std::string>& headings,
                                 int32_t rows, const std::string& event) {
    const auto k = static_cast<int32_t>(g);
    charts::SurvivalCurve curve{groups.names[g], {}, {}, {}, 0};
    std::size_t deaths = 0;
    // Deaths and censored times are counted from the input, not from the library's table. A state
    // equal to the event is a death and any other state is censored: with the event "1", states 1,
    // 0, 1 at times 5, 8, 12 give 2 deaths, the censored time 8 and an end of 12.
    for (std::size_t i = 0; i < groups.states[g].size(); ++i) {
        const bool died = groups.states[g][i] == event;
        deaths += died;
        if (!died) curve.censored.push_back(groups.times[g][i]);
        // The end is the group's longest follow-up time, whether it closes on a death or not, so
        // it can be later than the last death.
        curve.end = std::max(curve.end, groups.times[g][i]);
    }
    const std::size_t subjects = groups.times[g].size();
    sheet.beginItem("groups");
    sheet.datum("name", groups.names[g]);
    sheet.datum("subjects", whole(static_cast<int64_t>(subjects)));
    sheet.datum("deaths", whole(static_cast<int64_t>(deaths)));
    // Subjects and deaths of the group, under the set's "Nb Sujets :" and "Nb Décès :".
    const std::string title = groups.names[g] + "  " + label[0] + " " + std::to_string(subjects) + "  " + label[1] + " " +
                              std::to_string(deaths);
    // The heading of the variance is fixed text placed before headings[5], that of the standard
    // deviation. This order must stay the same as that of the cells pushed below and of the keys
    // given to sheet.table.
    std::vector<Row> grid{{headings[0], headings[1], headings[2], headings[3], headings[4], "Variance (Greenwood)", headings[5]}};
    for (int32_t r = 0; r < rows; ++r) {
        // The library gives the variance only; the standard deviation is its square root, so a
        // variance of 0.0225 is shown with 0.15.
        const double v = x.variance(r, k);
        grid.push_back({num(x.time(r, k)), num(x.atRisk(r, k)), num(x.censored(r, k)), num(x.deaths(r, k)),
                        num(x.survival(r, k)), num(v), num(std::sqrt(v))});
        // One point per table row: times and survival grow together, and the same index in both is
        // the same step of the curve.
        curve.times.push_back(x.time(r, k));
        curve.survival.push_back(x.survival(r, k));
    }
    sheet.table("table", title, {"time", "at_risk", "censored", "deaths", "survival", "variance", "sd"}, grid);
    sheet.end();
    return curve;
}

// Reads the groups, then follows one of two paths: Kaplan-Meier tables when no width is given,
// actuarial tables otherwise. Both have the library compute the tables of the groups first, then
// print them through printTable, which finds each one by the group's index and returns its curve
// for the chart.
int runSurvival(Run& run) {
    const Options& options = run.options;
    const std::string time = options.value("--time"), status = options.value("--status");
    const std::string event = options.value("--event");
    const SurvivalGroups groups = survivalGroups(run.sheet, run.readCsv(options.file()), time, status, options.value("--group"));
    const Library& med = run.med();
    const TableExports x{ZTK_BIND(med, Med_RetSurTps),
                         ZTK_BIND(med, Med_RetSurTot),
                         ZTK_BIND(med, Med_RetSurCen),
                         ZTK_BIND(med, Med_RetSurDec),
                         ZTK_BIND(med, Med_RetSurSTot),
                         ZTK_BIND(med, Med_RetSurVarS)};
    const std::string widthText = options.value("--actuarial");
    const Library& texts = run.texts();
    Report& sheet = run.sheet;
    // The chart: the sheet's title, the duration and the survival as its set words them.
    const auto draw = [&](const std::vector<std::string>& set, int title, int duration, int survival, int censored,
                          const std::vector<charts::SurvivalCurve>& curves) {
        // Both paths call this at their end, so the test for --svg is made here once. The integers
        // are positions in the text set passed with them; the duration label is completed with the
        // name of the time column and a closing parenthesis.
        if (options.svg.empty()) return;
        charts::drawSurvivalChart(options.svg, {set[title], set[duration] + time + ")", set[survival], set[censored]}, curves);
    };
    if (widthText.empty()) {
        const std::vector<std::string> km = readTextSet(texts, ZTK_BIND(texts, SurvieKM));
        // The number of rows is kept for each group, since groups rarely have the same events;
        // printTable must get rows[g] with the same g as its table.
        const std::vector<int32_t> rows = kaplanMeierTables(med, groups, event);
        sheet.line(km[3]);
        sheet.line(km[4] + time + ")  " + km[5] + " " + status + " = " + event);
        sheet.line();
        std::vector<charts::SurvivalCurve> curves;
        for (std::size_t g = 0; g < groups.names.size(); ++g)
            curves.push_back(printTable(run.sheet, x, groups, g, {km[6], km[7]}, {km[9], km[10], km[11], km[12], km[13], km[14]},
                                        rows[g], event));
        // Position 11 is also the heading of the censored column in the tables above, so the chart
        // and the tables use the same word. The actuarial call does the same with position 10.
        draw(km, 3, 4, 27, 11, curves);
        return 0;
    }
    const auto width = numberIn(widthText, '.');
    // The width must be a whole number from 1 to 1e9: 0 fails the lower bound and 2.5 differs from
    // its floor, 2. The upper bound also keeps the conversion to int32_t below in range, as that
    // type stops at 2147483647.
    if (!width || *width < 1 || *width > 1e9 || *width != std::floor(*width))
        throw UsageError(msg::kActuarialWidth);
    const auto retNPal = ZTK_BIND(med, Med_RetNPal);
    const auto clSurAct = ZTK_BIND(med, Med_ClSurAct);
    double maxTime = 0;
    // The longest time over all the groups, so that they share one set of intervals and their
    // tables can be compared row by row. The result of max_element is dereferenced, so each group
    // must hold at least one time.
    for (const auto& t : groups.times) maxTime = std::max(maxTime, *std::max_element(t.begin(), t.end()));
    const auto w = static_cast<int32_t>(*width);
    // The count is raised to 1 if the library gives less, so that each table has at least one row.
    const int32_t intervals = std::max(1, retNPal(maxTime, w));
    const std::vector<std::string> act = readTextSet(texts, ZTK_BIND(texts, SurvieAct));
    sheet.line(act[0]);
    sheet.line(act[1] + time + ")  " + act[2] + " " + status + " = " + event);
    sheet.line(act[5] + " " + std::to_string(intervals) + "  " + act[6] + " " + std::to_string(w) + "  " + act[7] + " " +
               number(maxTime));
    sheet.line();
    sheet.datum("intervals", whole(intervals));
    sheet.datum("interval_width", whole(w));
    sheet.datum("total_duration", num(maxTime));
    // The times and the states of a group go into the same slot k before clSurAct is called for
    // that k. The longest time, the width and the number of intervals are the same in each call.
    for (std::size_t g = 0; g < groups.names.size(); ++g) {
        const auto k = static_cast<int32_t>(g);
        loadMedValues(med, groups.times[g], k);
        loadMedLabels(med, groups.states[g], k);
        clSurAct(event.c_str(), maxTime, w, intervals, k);
    }
    std::vector<charts::SurvivalCurve> curves;
    // Unlike the Kaplan-Meier path, the groups all have the same number of rows, one per interval.
    for (std::size_t g = 0; g < groups.names.size(); ++g)
        curves.push_back(printTable(run.sheet, x, groups, g, {act[3], act[4]}, {act[8], act[9], act[10], act[11], act[12], act[13]},
                                    intervals, event));
    draw(act, 0, 1, 21, 10, curves);
    return 0;
}

}  // namespace

// The event falls back to "1", so a status column coded 0 and 1 needs no --event. Leaving out
// --actuarial is what selects Kaplan-Meier.
ZTK_ANALYSIS(survival, runSurvival,
             "Tables de survie de Kaplan-Meier ou actuarielles par groupe ; un sujet par ligne : son temps, son état "
             "et son groupe.",
             kOneFile,
             {required("--time", "T", "la colonne du temps de suivi"),
              required("--status", "S", "la colonne de l'état en fin de suivi"),
              orElse(optional("--event", "E", "l'état qui marque l'événement"), "1"),
              optional("--group", "G", "la colonne du groupe"),
              optional("--actuarial", "LARGEUR", "table actuarielle par intervalles de cette largeur")},
             kDraws);

}  // namespace host
