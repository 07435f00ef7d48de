// ztk count: the counting of a variable. Alone, the labels of a qualitative column with
// their counts and frequencies, on the sheet of the StatDescQuali set. With --by G, the
// components of the column listed under each label of G (the Denombre set): crossed with
// G and counted by ZTKBase (ClEO) when the column is qualitative (or --qualitative, for
// codes written as numbers), or described group by group with ZTKBase's statistics (the
// DenomStatGpes labels) when it holds numbers.
#include <algorithm>
#include <stdexcept>

#include "procedures/crossing.h"
#include "procedures/fit_sheet.h"
#include "procedures/procedure.h"
#include "procedures/series.h"
#include "procedures/series_summary.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

// Positions of the labels in the StatDescQuali set.
enum QualiLabel { kQualiTitle = 6, kModality = 8, kCounts = 9, kFrequency = 10, kQualiTotal = 11 };

// Positions in the Denombre set.
enum CountLabel { kCountTitle = 12, kCodes = 13, kClassified = 14, kTotal = 15, kCountCounts = 16, kPercentages = 17 };

// Positions in the DenomStatGpes set.
enum StatLabel {
    kResults = 1, kSubjects, kRange, kMean, kCv, kSem, kCi95, kSd, kVariance, kMedian, kQ25, kQ75, kInterQuartile,
    kSkewness, kKurtosis,
};

const std::string& at(const std::vector<std::string>& label, int position) {
    return label.at(static_cast<std::size_t>(position - 1));
}

// The filled cells of a column, as labels in the order they first appear, with their counts.
struct Tally {
    std::vector<std::string> labels;
    std::vector<int64_t> counts;
    int64_t total = 0;
};

Tally tallyOf(const Column& column) {
    Tally t;
    for (const std::string& cell : column.cells) {
        if (cell.empty()) continue;
        const auto found = std::find(t.labels.begin(), t.labels.end(), cell);
        if (found == t.labels.end()) {
            t.labels.push_back(cell);
            t.counts.push_back(1);
        } else {
            ++t.counts[static_cast<std::size_t>(found - t.labels.begin())];
        }
        ++t.total;
    }
    return t;
}

void countLabels(Run& run, const Table& table, const std::string& name) {
    const std::vector<std::string> label = readTextSet(run.texts(), ZTK_BIND(run.texts(), StatDescQuali));
    const Tally t = tallyOf(columnNamed(table, name));
    if (t.total == 0) throw std::runtime_error(say(msg::kNothingToCount, {name}));
    std::vector<Row> rows{{at(label, kModality), at(label, kCounts), at(label, kFrequency) + " (%)"}};
    for (std::size_t j = 0; j < t.labels.size(); ++j)
        rows.push_back({t.labels[j], whole(t.counts[j]), num(100.0 * static_cast<double>(t.counts[j]) / static_cast<double>(t.total))});
    rows.push_back({at(label, kQualiTotal), whole(t.total), num(100)});
    Report& sheet = run.sheet;
    sheet.line(at(label, kQualiTitle) + " : " + name);
    sheet.line();
    sheet.table("counts", "", {"modality", "count", "percent"}, rows);
    sheet.datum("n", whole(t.total));
}

// The components of the classified variable under each code, side by side.
void listComponents(Report& sheet, const std::vector<std::string>& label, const std::vector<std::string>& codes,
                    const std::vector<std::vector<std::string>>& components, char separator) {
    std::size_t longest = 0;
    for (const auto& list : components) longest = std::max(longest, list.size());
    std::vector<std::string> keys;
    for (std::size_t g = 0; g < codes.size(); ++g) keys.push_back(std::to_string(g + 1));
    sheet.table("components", at(label, kClassified) + " / " + at(label, kCodes), keys, longest + 1,
                [&](std::size_t r) {
                    Row row;
                    for (std::size_t g = 0; g < codes.size(); ++g)
                        row.push_back(r == 0 ? Cell(codes[g])
                                             : r - 1 < components[g].size() ? num(*numberIn(components[g][r - 1], separator))
                                                                          : Cell(""));
                    return row;
                });
}

// A qualitative variable under the codes of G: counts and percentages of each row's total.
void countByLabels(Run& run, const Table& table, const std::vector<std::string>& label, const std::string& name,
                   const std::string& by) {
    const Contingency c = crossColumns(run.base(), table, by, name);
    noteCrossedRows(run.sheet, table, c);
    std::vector<Row> counts{{at(label, kCodes)}}, percents{{at(label, kCodes)}};
    std::vector<std::string> keys{"code"};
    for (std::size_t j = 0; j < c.modalities.size(); ++j) {
        counts[0].push_back(c.modalities[j]);
        percents[0].push_back(c.modalities[j]);
        keys.push_back(std::to_string(j + 1));
    }
    counts[0].push_back(at(label, kTotal));
    percents[0].push_back(at(label, kTotal));
    keys.push_back("total");
    for (std::size_t t = 0; t < c.rows.size(); ++t) {
        int64_t rowTotal = 0;
        for (int32_t v : c.observed[t]) rowTotal += v;
        counts.push_back({c.rows[t]});
        percents.push_back({c.rows[t]});
        for (int32_t v : c.observed[t]) {
            counts.back().push_back(whole(v));
            percents.back().push_back(num(100.0 * v / static_cast<double>(rowTotal)));
        }
        counts.back().push_back(whole(rowTotal));
        percents.back().push_back(num(100));
    }
    run.sheet.table("counts", at(label, kCountCounts), keys, counts);
    run.sheet.table("percentages", at(label, kPercentages) + " (%)", keys, percents);
}

// A quantitative variable under the codes of G: the statistics of each group.
void describeByLabels(Run& run, const Table& table, const std::string& name, const std::string& by) {
    const std::vector<std::string> label = readTextSet(run.texts(), ZTK_BIND(run.texts(), DenomStatGpes));
    const std::vector<LabelledGroup> groups = groupedColumns(table, name, by);
    noteGroupedRows(run.sheet, table, name, by, groups);
    std::vector<std::vector<double>> series;
    for (const LabelledGroup& g : groups) series.push_back(g.columns[0]);
    loadSeries(run.base(), series);
    Report& sheet = run.sheet;
    sheet.line(at(label, kResults));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto i = static_cast<int32_t>(g);
        histogramOf(run.base(), i);
        const SeriesStatistics S = seriesStatistics(run.base(), i, static_cast<int32_t>(series[g].size()));
        sheet.beginItem("groups");
        sheet.value("label", by, Cell(groups[g].label), 54, 0);
        writeSeriesStatistics(sheet, S, [&](int k) { return at(label, kSubjects + k); });
        sheet.line();
        sheet.end();
    }
}

// Whether every filled cell of the column holds a number (and one does).
bool holdsNumbers(const Column& column, char separator) {
    bool any = false;
    for (const std::string& cell : column.cells) {
        if (cell.empty()) continue;
        if (!numberIn(cell, separator)) return false;
        any = true;
    }
    return any;
}

int runCount(Run& run) {
    const Options& options = run.options;
    const std::string name = options.value("--column");
    const Table table = run.readCsv(options.file());
    if (!options.has("--by")) {
        countLabels(run, table, name);
        return 0;
    }
    if (options.has("--qualitative") && !options.has("--by")) throw UsageError(msg::kQualitativeWithBy);
    const std::string by = options.value("--by");
    if (by == name) throw UsageError(say(msg::kSameColumnTwice, {name}));
    const std::vector<std::string> label = readTextSet(run.texts(), ZTK_BIND(run.texts(), Denombre));
    const Column& classified = columnNamed(table, name);
    const Column& codes = columnNamed(table, by);
    // The components of each code, in the order the codes first appear.
    std::vector<std::string> codeLabels;
    std::vector<std::vector<std::string>> components;
    for (std::size_t r = 0; r < classified.cells.size() && r < codes.cells.size(); ++r) {
        if (classified.cells[r].empty() || codes.cells[r].empty()) continue;
        const auto found = std::find(codeLabels.begin(), codeLabels.end(), codes.cells[r]);
        const auto g = static_cast<std::size_t>(found - codeLabels.begin());
        if (found == codeLabels.end()) {
            codeLabels.push_back(codes.cells[r]);
            components.emplace_back();
        }
        components[g].push_back(classified.cells[r]);
    }
    if (codeLabels.empty()) throw std::runtime_error(say(msg::kNothingToCount, {name}));
    Report& sheet = run.sheet;
    sheet.line(at(label, kCountTitle));
    sheet.line("  " + at(label, kCodes) + " : " + by + " ; " + at(label, kClassified) + " : " + name);
    sheet.line();
    // The components of a quantitative variable are listed under their codes; those of a
    // qualitative one are summed up by the table of counts, which a list of every row
    // would only repeat.
    const bool quantitative = !options.has("--qualitative") && holdsNumbers(classified, table.separator);
    sheet.flag("quantitative", quantitative);
    if (quantitative) {
        listComponents(sheet, label, codeLabels, components, table.separator);
        sheet.line();
        describeByLabels(run, table, name, by);
    } else {
        countByLabels(run, table, label, name, by);
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(count, runCount,
             "Dénombrement d'une variable : effectifs et pourcentages des modalités d'une colonne qualitative, ou, avec "
             "--by, ses valeurs regroupées selon les modalités d'une autre colonne avec les statistiques de chaque "
             "groupe ; une observation par ligne.",
             kOneFile,
             {required("--column", "NOM", "la variable à dénombrer (ou à classer, avec --by)"),
              optional("--by", "G", "la variable qualitative de regroupement"),
              toggle("--qualitative", "avec --by, dénombrer les modalités d'une variable codée par des nombres")});

}  // namespace host
