// ztk ca: correspondence analysis of a contingency table. The first column holds the
// row labels, the others the counts of one column modality each; --sup-columns and
// --sup-rows name modalities shown as supplementary. Labels from the AFC set. With
// --svg, the rows and the columns on factors 1 and 2.
#include <algorithm>
#include <stdexcept>

#include "procedures/procedure.h"
#include "charts/factor_map_chart.h"
#include "io/csv.h"
#include "procedures/factor_tables.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

using LoadFn = int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*);
using Cell3Fn = double(ZTK_CALL*)(int32_t, int32_t, int32_t);

// Exact comparison: a name differing in case or spacing does not match.
bool listed(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The table split into its active part and its supplementary rows and columns.
struct Contingencies {
    // readTable, printModalities and drawMap unpack this struct by position. Reordering members of
    // the same type would still compile but swap their meaning there.
    std::vector<std::string> rowNames, colNames, supCols, supRows;
    // Indexed [column][row], over the active rows only; active runs parallel to colNames and
    // supplementary to supCols.
    std::vector<std::vector<double>> active, supplementary;  // one per column
    // Indexed the other way round, [row][column], in the order of supRows and colNames.
    std::vector<std::vector<double>> supRowCounts;           // one per supplementary row, over the active columns
};

// The first column names the rows; every other column is a modality, active or
// supplementary, and its active rows hold counts.
Contingencies readTable(const Table& table, const std::vector<std::string>& supColumnNames,
                        const std::vector<std::string>& supRowNames) {
    // The label column plus at least two modalities.
    if (table.columns.size() < 3) throw std::runtime_error(msg::kContingencyShape);
    Contingencies t;
    // Bound by reference, so filling these names fills t.
    auto& [rowNames, colNames, supCols, supRows, active, supplementary, supRowCounts] = t;
    const Column& labels = table.columns[0];
    // Every supplementary name is a modality of the table.
    for (const std::string& name : supColumnNames) {
        // The search starts after the label column, which therefore cannot be named as
        // supplementary.
        const bool found = std::any_of(table.columns.begin() + 1, table.columns.end(),
                                       [&](const Column& c) { return c.name == name; });
        if (!found) throw UsageError(say(msg::kNoSupplementaryColumn, {name}));
    }
    for (const std::string& name : supRowNames)
        if (!listed(labels.cells, name)) throw UsageError(say(msg::kNoSupplementaryRow, {name, labels.name}));
    // Splits the row positions while keeping file order: labels a, b, c with b supplementary give
    // active rows 0 and 2 and supplementary row 1. If a listed label occurs twice, both rows move.
    std::vector<std::size_t> activeRows, supRowIndex;
    for (std::size_t i = 0; i < labels.cells.size(); ++i)
        (listed(supRowNames, labels.cells[i]) ? supRowIndex : activeRows).push_back(i);
    for (std::size_t i : activeRows) rowNames.push_back(labels.cells[i]);
    for (std::size_t i : supRowIndex) supRows.push_back(labels.cells[i]);
    // One empty list per supplementary row, so that the column loop can append to each by index.
    supRowCounts.resize(supRowIndex.size());
    for (std::size_t c = 1; c < table.columns.size(); ++c) {
        const Column& col = table.columns[c];
        std::vector<double> counts;
        // Supplementary columns pass through here too: a cell that is not a number in an active
        // row is refused in either kind of column.
        for (std::size_t i : activeRows) {
            const auto v = numberIn(col.cells.at(i), table.separator);
            if (!v) throw std::runtime_error(say(msg::kNotACount, {col.name}));
            counts.push_back(*v);
        }
        const bool sup = listed(supColumnNames, col.name);
        // The !sup condition skips the supplementary rows of a supplementary column. Such a
        // crossing is never read, so it may be blank or hold text.
        for (std::size_t s = 0; s < supRowIndex.size() && !sup; ++s) {
            const std::string& cell = col.cells.at(supRowIndex[s]);
            const auto v = numberIn(cell, table.separator);
            if (!v) throw std::runtime_error(say(msg::kSupplementaryCell, {supRows[s], col.name, cell}));
            supRowCounts[s].push_back(*v);
        }
        (sup ? supplementary : active).push_back(std::move(counts));
        (sup ? supCols : colNames).push_back(col.name);
    }
    // Checked after the split, since a table that is large enough as a whole may keep too few
    // active rows or columns.
    if (rowNames.size() < 2 || colNames.size() < 2) throw std::runtime_error(msg::kActiveRowsColumns);
    return t;
}

// The counts, then for each variable (set 2 is variable 1, the columns; set 1 variable
// 2, the rows) the coordinates, contributions, cos² and distances of its modalities.
void printModalities(Report& sheet, const Library& datan, const Labels& L, const Contingencies& t, int32_t k) {
    const auto& [rowNames, colNames, supCols, supRows, active, supplementary, supRowCounts] = t;
    const auto n = static_cast<int32_t>(rowNames.size()), l = static_cast<int32_t>(colNames.size());
    const auto rowMass = ZTK_BIND(datan, AD_RetMAFC);
    const auto colMass = ZTK_BIND(datan, AD_RetPAFC);
    const auto coordinate = ZTK_BIND(datan, AD_RetF);
    const auto ctr = ZTK_BIND(datan, AD_CTR);
    const auto qlt = ZTK_BIND(datan, AD_QLT);
    const auto dis = ZTK_BIND(datan, AD_DIS);
    // The counts: a column per active column of the table (keyed by position).
    std::vector<Row> counts{{""}};
    std::vector<std::string> countKeys{"name"};
    for (std::size_t c = 0; c < colNames.size(); ++c) {
        counts[0].push_back(colNames[c]);
        countKeys.push_back(indexedKey("c", c));
    }
    for (int32_t i = 0; i < n; ++i) {
        Row line{rowNames[static_cast<std::size_t>(i)]};
        // active is stored by column, hence the column index j before the row index i.
        for (int32_t j = 0; j < l; ++j) line.push_back(num(active[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]));
        counts.push_back(std::move(line));
    }
    sheet.table("counts", L(9), countKeys, counts);

    // Set 2 is variable 1 (the columns), set 1 variable 2 (the rows).
    for (int var = 1; var <= 2; ++var) {
        const int32_t set = var == 1 ? 2 : 1;
        const std::vector<std::string>& names = var == 1 ? colNames : rowNames;
        // Weights of the current variable's modalities, in the order of names. The contributions
        // take them as a bare array, and the distance table shows them again as its last column.
        std::vector<double> masses;
        for (std::size_t e = 0; e < names.size(); ++e)
            masses.push_back(var == 1 ? colMass(static_cast<int32_t>(e)) : rowMass(static_cast<int32_t>(e)));
        const std::string head = L(11) + std::to_string(var);
        sheet.line(head + " :");
        sheet.line();
        sheet.begin(var == 1 ? "column_modalities" : "row_modalities");
        // The callbacks receive factor and modality counted from 0, as the library calls expect
        // here.
        printFactorBlock(sheet, "coordinates", L(12), head, L(18), names, k, [&](int f, int e) { return coordinate(f, e, set); });
        printFactorBlock(sheet, "contributions", L(13) + " (%)", head, L(18), names, k,
                         [&](int f, int e) { return ctr(masses.data(), f, e, set); }, true);
        printFactorBlock(sheet, "cos2", L(14), head, L(18), names, k, [&](int f, int e) { return qlt(k, f, e, set); });
        std::vector<Row> dist{{head, L(15), L(17)}};
        for (std::size_t e = 0; e < names.size(); ++e)
            dist.push_back({names[e], exact(dis(k, static_cast<int32_t>(e), set, 1)), exact(masses[e])});
        sheet.table("distances", "", {"name", "distance", "weight"}, dist);
        sheet.end();
    }
}

// The map: variable 1 (the columns) and variable 2 (the rows) on factors 1 and 2; a
// table with a single factor puts them all on the horizontal axis.
void drawMap(const std::string& path, const Library& datan, const Labels& L, const std::vector<std::string>& axes,
             const Contingencies& t, const std::vector<double>& values, int32_t k) {
    const auto& [rowNames, colNames, supCols, supRows, active, supplementary, supRowCounts] = t;
    const auto coordinate = ZTK_BIND(datan, AD_RetF);
    const std::vector<double> share = inertiaPercents(values);
    // Label positions count from 1 and the vector from 0; at() throws if the set is too short.
    const auto A = [&](int position) { return axes.at(static_cast<std::size_t>(position - 1)); };
    // With a single factor share has no second entry to read, so its part is taken as 0.
    const double second = k > 1 ? share[1] : 0;
    std::vector<charts::MapSeries> series;
    for (int var = 1; var <= 2; ++var) {
        const int32_t set = var == 1 ? 2 : 1;
        // Series names are label 25 for the columns and 26 for the rows. Supplementary modalities
        // are not drawn.
        charts::MapSeries s{L(24 + var), {}, {}, var == 1 ? colNames : rowNames, {}};
        for (std::size_t e = 0; e < s.labels.size(); ++e) {
            s.x.push_back(coordinate(0, static_cast<int32_t>(e), set));
            s.y.push_back(k > 1 ? coordinate(1, static_cast<int32_t>(e), set) : 0);
        }
        series.push_back(std::move(s));
    }
    // The height is unknown until the map is laid out; factorMap returns it and setHeight applies
    // it before saving.
    svg::Document doc(720, 0);
    // The title carries the sum of both shares and each axis its own: shares of 60 and 25 give 85
    // in the title.
    const double height = charts::factorMap(
        doc, 0,
        {A(5) + charts::percentText(share[0] + second) + " %)", A(2) + "1" + A(3) + charts::percentText(share[0]) + " %)",
         A(2) + "2" + A(3) + charts::percentText(second) + " %)"},
        series);
    doc.setHeight(height);
    doc.save(path);
}

// Active data come first: they are loaded, analysed, printed and drawn. Only then are the
// supplementary modalities loaded into the same library and given their coordinates, so the order
// of the library calls is part of the logic.
int runCa(Run& run) {
    const Options& options = run.options;
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    run.settings();
    const std::string supColumnList = options.value("--sup-columns");
    const std::string supRowList = options.value("--sup-rows");
    // An empty option becomes an empty list directly, without going through namesIn.
    const std::vector<std::string> supColumnNames = supColumnList.empty() ? std::vector<std::string>{} : namesIn(supColumnList);
    const std::vector<std::string> supRowNames = supRowList.empty() ? std::vector<std::string>{} : namesIn(supRowList);
    const Contingencies t = readTable(run.readCsv(options.file()), supColumnNames, supRowNames);
    const auto n = static_cast<int32_t>(t.rowNames.size());
    const auto l = static_cast<int32_t>(t.colNames.size());
    const auto q = static_cast<int32_t>(t.supCols.size());
    const auto m = static_cast<int32_t>(t.supRows.size());

    const Library& datan = run.datan();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, AFC));
    const Labels L{label};
    const auto load = ZTK_BIND(datan, AD_InitDataAFC);
    int32_t flag = 0;
    // One call per active column, each with n counts. Only the first passes 0; the later columns,
    // and the supplementary loads further down, pass 1.
    for (int32_t j = 0; j < l; ++j) load(t.active[static_cast<std::size_t>(j)].data(), n, j == 0 ? 0 : 1, &flag);
    // Needs all active columns loaded. Its result k is the number of factors and bounds every loop
    // and table over factors below; 0 or less means that the table was refused.
    const int32_t k = ZTK_BIND(datan, AD_ClAFC)();
    if (k <= 0) throw std::runtime_error(msg::kTableRefusedNoTotal);
    const auto eigen = ZTK_BIND(datan, AD_RetVPAFC);
    // Numbers the sets differently from AD_RetF: here 1 stands for the columns and 2 for the rows,
    // while in printModalities set 2 holds the columns and set 1 the rows.
    const auto supCoordinate = ZTK_BIND(datan, AD_RetAFCS);

    Report& sheet = run.sheet;
    sheet.line(L(1));
    sheet.line();
    sheet.value("column_count", L(2) + "1 :", whole(l), 0);
    sheet.value("row_count", L(2) + "2 :", whole(n), 0);
    sheet.value("factor_count", L(3), whole(k), 0);
    if (q > 0 || m > 0) {
        sheet.value("supplementary_column_count", L(4) + "1) :", whole(q), 0);
        sheet.value("supplementary_row_count", L(4) + "2) :", whole(m), 0);
    }
    sheet.line();
    std::vector<double> values;
    // Kept in a vector because the map needs them again for the percentages on its axes.
    for (int32_t f = 0; f < k; ++f) values.push_back(eigen(f));
    printEigenvalues(sheet, "eigenvalues", L(5), {L(5), L(6), L(7), L(8)}, values);
    printModalities(sheet, datan, L, t, k);
    if (!options.svg.empty())
        drawMap(options.svg, datan, L, readTextSet(texts, ZTK_BIND(texts, ChangeObsAbsAFC)), t, values, k);
    if (q > 0 || m > 0) {
        // Supplementary columns hold n values, one per active row, and go in before the
        // supplementary rows, which hold l values, one per active column. The two calls that
        // follow receive the counts in that same order: l, q, m.
        for (const auto& c : t.supplementary) load(c.data(), n, 1, &flag);
        for (const auto& r : t.supRowCounts) load(r.data(), l, 1, &flag);
        ZTK_BIND(datan, AD_ClVCS)(l, q);
        ZTK_BIND(datan, AD_ClVLS)(l, q, m);
        // Each block is printed only if it has modalities, as one kind may be given without the
        // other.
        if (q > 0)
            printFactorBlock(sheet, "supplementary_columns_coordinates", L(19), L(11) + "1", L(18), t.supCols, k,
                             [&](int f, int e) { return supCoordinate(f, e, 1); });
        if (m > 0)
            printFactorBlock(sheet, "supplementary_rows_coordinates", L(19), L(11) + "2", L(18), t.supRows, k,
                             [&](int f, int e) { return supCoordinate(f, e, 2); });
    }
    return 0;
}

}  // namespace

// Without either option q and m are 0, and the supplementary counts and tables are left out of the
// sheet.
ZTK_ANALYSIS(ca, runCa,
             "Analyse factorielle des correspondances d'un tableau de contingence ; la première colonne nomme les "
             "lignes, les autres sont les modalités en colonnes.",
             kOneFile,
             {names(optional("--sup-columns", "A,...", "des colonnes supplémentaires"), 1, 0),
              names(optional("--sup-rows", "r,...", "des lignes supplémentaires"), 1, 0)},
             kDraws);

}  // namespace host
