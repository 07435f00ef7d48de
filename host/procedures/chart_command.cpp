// ztk chart: the original charts of the chart module, drawn from three numeric columns
// of a CSV file: the ternary diagram of three parts of a whole (GraphiqueTernaire), and
// the scatter of three variables in 3-D (Graph3D), one series per label of --groups.
// The sheet lists what the chart shows: the parts in percent of each row's total, or
// the range of each variable; --svg draws the chart.
#include <algorithm>
#include <stdexcept>

#include "charts/scatter3d_chart.h"
#include "charts/ternary_chart.h"
#include "procedures/fit_sheet.h"
#include "procedures/grouping.h"
#include "procedures/procedure.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

// Positions in ModuleGraphiques of the two charts' names, in GraphiqueTernaire of its
// title and of the total, and in Graph3D of the count of observations.
enum Label { kTernaryName = 6, kScatterName = 7, kTernaryTitle = 37, kTotalIs = 11, kObservations = 11 };

// The complete rows of the three columns, one group per label of --groups (or one
// group named after the file's columns).
std::vector<LabelledGroup> groupsOf(Run& run, const Table& table, const std::string& columns) {
    const Options& options = run.options;
    if (options.has("--groups")) {
        std::vector<LabelledGroup> groups = groupedColumns(table, columns, options.value("--groups"));
        noteGroupedRows(run.sheet, table, columns, options.value("--groups"), groups);
        return groups;
    }
    return {LabelledGroup{"", numericColumns(table, columns, run.sheet, true)}};
}

// A ternary point needs parts that are not negative, and a whole above 0.
void dropUndrawable(Report& sheet, std::vector<LabelledGroup>& groups) {
    std::size_t dropped = 0;
    for (LabelledGroup& g : groups) {
        LabelledGroup kept{g.label, {{}, {}, {}}};
        for (std::size_t i = 0; i < g.columns[0].size(); ++i) {
            const double a = g.columns[0][i], b = g.columns[1][i], c = g.columns[2][i];
            if (a < 0 || b < 0 || c < 0 || !(a + b + c > 0)) {
                ++dropped;
                continue;
            }
            for (int k = 0; k < 3; ++k) kept.columns[static_cast<std::size_t>(k)].push_back(g.columns[static_cast<std::size_t>(k)][i]);
        }
        g = std::move(kept);
    }
    if (dropped > 0) sheet.note(say(msg::kTernaryDropped, {std::to_string(dropped)}));
    groups.erase(std::remove_if(groups.begin(), groups.end(), [](const LabelledGroup& g) { return g.columns[0].empty(); }),
                 groups.end());
    if (groups.empty()) throw std::runtime_error(msg::kNothingToDraw);
}

void drawTernary(Run& run, const std::vector<std::string>& names, std::vector<LabelledGroup> groups) {
    const std::vector<std::string> label = readTextSet(run.texts(), ZTK_BIND(run.texts(), GraphiqueTernaire));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    dropUndrawable(run.sheet, groups);
    // The rows of all groups, one after the other, as the table lists them.
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t i = 0; i < groups[g].columns[0].size(); ++i) rows.emplace_back(g, i);
    Report& sheet = run.sheet;
    sheet.line(L(kTernaryTitle) + " : " + names[0] + ", " + names[1] + ", " + names[2]);
    sheet.line();
    const bool grouped = run.options.has("--groups");
    const std::vector<std::string> observations = readTextSet(run.texts(), ZTK_BIND(run.texts(), Graph3D));
    sheet.value("n", observations.at(kObservations - 1), whole(static_cast<int64_t>(rows.size())), 24);
    sheet.table("points", "", {"group", "a", "b", "c", "total"}, rows.size() + 1, [&](std::size_t r) -> Row {
        if (r == 0) return {grouped ? run.options.value("--groups") : "", names[0] + " (%)", names[1] + " (%)", names[2] + " (%)",
                            L(kTotalIs).substr(0, L(kTotalIs).find(" ="))};
        const auto [g, i] = rows[r - 1];
        const auto& c = groups[g].columns;
        const double total = c[0][i] + c[1][i] + c[2][i];
        return {groups[g].label, num(100 * c[0][i] / total), num(100 * c[1][i] / total), num(100 * c[2][i] / total), num(total)};
    });
    if (run.options.svg.empty()) return;
    std::vector<charts::TernarySeries> series;
    for (const LabelledGroup& g : groups) series.push_back({g.label, g.columns[0], g.columns[1], g.columns[2]});
    charts::ternaryChart({L(kTernaryTitle), names[0], names[1], names[2]}, series).save(run.options.svg);
}

void drawScatter(Run& run, const std::vector<std::string>& names, const std::vector<LabelledGroup>& groups) {
    const std::vector<std::string> module = readTextSet(run.texts(), ZTK_BIND(run.texts(), ModuleGraphiques));
    const std::vector<std::string> label = readTextSet(run.texts(), ZTK_BIND(run.texts(), Graph3D));
    const std::string title = module.at(kScatterName - 1);
    Report& sheet = run.sheet;
    sheet.line(title + " : " + names[0] + ", " + names[1] + ", " + names[2]);
    sheet.line();
    std::size_t n = 0;
    for (const LabelledGroup& g : groups) n += g.columns[0].size();
    sheet.value("n", label.at(kObservations - 1), whole(static_cast<int64_t>(n)), 24);
    std::vector<Row> ranges{{"", "n", "Min", "Max"}};
    for (std::size_t k = 0; k < 3; ++k) {
        double lo = groups[0].columns[k][0], hi = lo;
        for (const LabelledGroup& g : groups)
            for (double v : g.columns[k]) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        ranges.push_back({names[k], whole(static_cast<int64_t>(n)), num(lo), num(hi)});
    }
    sheet.table("ranges", "", {"name", "n", "min", "max"}, ranges);
    if (run.options.svg.empty()) return;
    std::vector<charts::Scatter3dSeries> series;
    for (const LabelledGroup& g : groups) series.push_back({g.label, g.columns[0], g.columns[1], g.columns[2]});
    charts::scatter3dChart({title, names[0], names[1], names[2]}, series).save(run.options.svg);
}

int runChart(Run& run) {
    const Options& options = run.options;
    const std::string& kind = options.operands.at(0);
    if (kind != "ternary" && kind != "3d") throw UsageError(say(msg::kChartKind, {kind}));
    const std::string columns = options.value("--columns");
    const std::vector<std::string> names = namesIn(columns);
    if (options.has("--groups") && std::find(names.begin(), names.end(), options.value("--groups")) != names.end())
        throw UsageError(say(msg::kSameColumnTwice, {options.value("--groups")}));
    const Table table = run.readCsv(options.operands.at(1));
    std::vector<LabelledGroup> groups = groupsOf(run, table, columns);
    if (kind == "ternary")
        drawTernary(run, names, std::move(groups));
    else
        drawScatter(run, names, groups);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(chart, runChart,
             "Graphiques originaux de trois colonnes numériques : le graphique ternaire de trois parts d'un tout, ou le "
             "nuage de points en 3D ; une observation par ligne, --groups pour une série par modalité.",
             (Operands{"ternary|3d FICHIER.csv", 2, 2}),
             {names(required("--columns", "A,B,C", "les trois variables"), 3, 3),
              optional("--groups", "G", "la colonne des identifiants des séries")},
             kDraws);

}  // namespace host
