// libFuzzer target over the host's CSV reader and its renderers: any bytes as a file,
// detected or forced to an encoding, read into columns, their numbers taken as the
// analyses take them, and the cells written as a table in the three formats.
//
// Input: a first byte \x01 forces UTF-8, \x02 Windows-1252 (and is dropped); any other
// input is the file itself, detected, so that the bundled examples are seeds as they are.
//
// Properties: the reading ends in a table or a data error (std::runtime_error), never
// another exception; every column has one cell per data row; every cell and name is
// well-formed UTF-8; every number read is finite; the json sheet is well-formed UTF-8
// and no csv cell starts as a formula.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "io/csv.h"
#include "sheet/document.h"
#include "sheet/renderer.h"

namespace {

constexpr std::size_t kMostRendered = 64;  // rows of the table written in each format

void render(const host::Table& table) {
    std::vector<host::Row> rows(1);
    std::vector<std::string> keys;
    for (const host::Column& column : table.columns) {
        rows[0].push_back(column.name);
        keys.push_back(column.name);
    }
    const std::size_t count = table.columns.empty() ? 0 : table.columns[0].cells.size();
    for (std::size_t r = 0; r < count && r < kMostRendered; ++r) {
        host::Row row;
        for (const host::Column& column : table.columns) {
            const std::string& cell = column.cells[r];
            if (const auto v = host::numberIn(cell, table.separator))
                row.push_back(host::Cell(cell, *v));
            else
                row.push_back(cell);
        }
        rows.push_back(std::move(row));
    }
    for (host::Format format : {host::Format::text, host::Format::csv, host::Format::json, host::Format::cells}) {
        std::string out;
        host::Report sheet;
        sheet.start("fuzz", format, [&out](std::string_view text) { out.append(text); });
        try {
            sheet.table("cells", "cellules", keys, rows);
        } catch (const std::logic_error&) {
            // two columns of one name are one key written twice: a fault only of an analysis
        }
        sheet.finish();
        if (format == host::Format::json && !fuzz::wellFormedUtf8(out)) fuzz::broken("json sheet not UTF-8");
    }
    for (const host::Row& row : rows)
        for (const host::Cell& cell : row) {
            const std::string written = host::csvCell(cell);
            if (!written.empty() && (written[0] == '=' || written[0] == '@' || written[0] == '\t'))
                fuzz::broken("a csv cell that a spreadsheet would run");
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    host::Encoding encoding = host::Encoding::detect;
    if (size > 0 && (data[0] == 1 || data[0] == 2)) {
        encoding = data[0] == 1 ? host::Encoding::utf8 : host::Encoding::windows1252;
        ++data, --size;
    }
    const std::string& path = fuzz::inputFile(data, size);
    host::Report notes;
    notes.start("fuzz", host::Format::json, [](std::string_view) {});
    host::Table table;
    try {
        table = host::readCsv(path, encoding, &notes);
    } catch (const std::runtime_error&) {
        return 0;  // a data error: the file is refused with a message
    }
    if (table.columns.empty()) fuzz::broken("a table without columns");
    for (const host::Column& column : table.columns) {
        if (column.cells.size() != table.columns[0].cells.size()) fuzz::broken("columns of different lengths");
        if (!fuzz::wellFormedUtf8(column.name)) fuzz::broken("a column name not UTF-8");
        for (const std::string& cell : column.cells)
            if (!fuzz::wellFormedUtf8(cell)) fuzz::broken("a cell not UTF-8");
        for (double v : host::numbersOf(column, table.separator, notes))
            if (!std::isfinite(v)) fuzz::broken("a number that is not finite");
    }
    // The first columns read together, as the paired analyses read them.
    std::string names;
    for (std::size_t c = 0; c < table.columns.size() && c < 3; ++c) names += (c > 0 ? "," : "") + table.columns[c].name;
    try {
        for (const auto& series : host::numericColumns(table, names, notes, true))
            if (series.size() != host::numericColumns(table, names, notes, true)[0].size())
                fuzz::broken("complete rows of different lengths");
    } catch (const std::runtime_error&) {
        // a column with no number, or a name holding a comma
    }
    render(table);
    notes.finish();
    return 0;
}
