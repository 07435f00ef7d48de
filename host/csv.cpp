/*
 * Turns a delimited text file into columns of trimmed text, then into numbers on demand. Reading
 * fixes the separator from the header line and stores it in the table, because the number parser
 * needs it later to know whether a comma is a decimal mark. Cells stay text until a caller asks
 * for columns by name, either each on its own or restricted to rows that are complete in all of
 * them. Unreadable files, unknown columns and columns without numbers end in exceptions.
 */
#include "csv.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "errors.h"

namespace host {
namespace {

std::string inputEncoding;  // "" detects the encoding of each file

// Quote characters switch the quoted state and are not copied, so "a;b" in quotes stays one cell
// when the separator is ';'.
std::vector<std::string> splitRow(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            cells.push_back(cell);
            cell.clear();
        } else if (c != '\r') {
            cell += c;
        }
    }
    // The last cell has no separator after it. A line ending in one therefore yields a final empty
    // cell, and an empty line yields one empty cell.
    cells.push_back(cell);
    return cells;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    // Text made only of blanks must leave here, since substr would throw on a start of npos.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

Table readCsv(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Table table;
    std::string line;
    if (!std::getline(in, line)) throw std::runtime_error(path + " is empty");
    // A UTF-8 byte-order mark left in place would become part of the first column's name, and a
    // lookup by that name would fail.
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    table.separator = line.find(';') != std::string::npos ? ';' : ',';
    for (const auto& name : splitRow(line, table.separator)) table.columns.push_back({trimmed(name), {}});
    while (std::getline(in, line)) {
        if (trimmed(line).empty()) continue;
        const auto cells = splitRow(line, table.separator);
        // The header sets the width: short rows are filled with empty cells and cells beyond it
        // are dropped. All columns thus keep the same length, and index r is the same row in each.
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            table.columns[c].cells.push_back(c < cells.size() ? trimmed(cells[c]) : std::string{});
    }
    return table;
}

void setInputEncoding(const std::string& name) {
    if (name != "" && name != "utf-8" && name != "windows-1252")
        throw UsageError("--encoding takes utf-8 or windows-1252, not " + name);
    inputEncoding = name;
}

std::optional<double> numberIn(const std::string& cell, char separator) {
    if (cell.empty()) return std::nullopt;
    // With ';' as separator "1,5" is parsed as "1.5"; with ',' the comma stays and the cell is
    // refused.
    std::string text = cell;
    if (separator == ';')
        for (char& c : text)
            if (c == ',') c = '.';
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // reject a good cell.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // Refuses text with no number, trailing characters as in "12 kg", values out of range, and the
    // words "inf" and "nan", which strtod accepts.
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Skipped cells leave no gap, so an index in the result is not a row number.
std::vector<double> numbersOf(const Column& column, char separator) {
    std::vector<double> values;
    for (const auto& cell : column.cells)
        if (auto v = numberIn(cell, separator)) values.push_back(*v);
    return values;
}

// The first match wins when names repeat. The reference points into the table, which must outlive
// it.
const Column& columnNamed(const Table& table, const std::string& name) {
    for (const Column& column : table.columns)
        if (column.name == name) return column;
    throw std::runtime_error("no column " + name);
}

std::vector<std::string> namesIn(const std::string& names) {
    std::vector<std::string> list;
    std::size_t start = 0;
    while (start <= names.size()) {
        // Without the cap, a missing comma would give npos, end + 1 would wrap to 0 and the loop
        // would restart. For "A,B" the ends are 1 and 3, and start = 4 stops it.
        const std::size_t end = std::min(names.find(',', start), names.size());
        list.push_back(names.substr(start, end - start));
        start = end + 1;
    }
    return list;
}

// The caller must size row to the number of columns beforehand. On false, the places before the
// failing column are already overwritten.
bool rowNumbers(const std::vector<const Column*>& columns, std::size_t r, char separator, std::vector<double>& row) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto v = r < columns[c]->cells.size() ? numberIn(columns[c]->cells[r], separator) : std::optional<double>{};
        if (!v) return false;
        row[c] = *v;
    }
    return true;
}

std::vector<std::vector<double>> numericColumns(const Table& table, const std::string& names, bool completeRows) {
    // Pointers avoid copying the cells; they hold because the table is not modified here.
    std::vector<const Column*> chosen;
    for (const std::string& name : namesIn(names)) chosen.push_back(&columnNamed(table, name));
    std::vector<std::vector<double>> columns(chosen.size());
    if (completeRows) {
        std::size_t rows = 0;
        for (const Column* c : chosen) rows = std::max(rows, c->cells.size());
        std::vector<double> row(chosen.size());
        for (std::size_t r = 0; r < rows; ++r) {
            if (!rowNumbers(chosen, r, table.separator, row)) continue;
            for (std::size_t c = 0; c < chosen.size(); ++c) columns[c].push_back(row[c]);
        }
    } else {
        for (std::size_t c = 0; c < chosen.size(); ++c) columns[c] = numbersOf(*chosen[c], table.separator);
    }
    // Callers can count on at least one number in each returned column.
    for (std::size_t c = 0; c < chosen.size(); ++c)
        if (columns[c].empty()) throw std::runtime_error("column " + chosen[c]->name + " holds no number");
    return columns;
}

}  // namespace host
