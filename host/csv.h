// A CSV file as columns of cells. The separator is ';' (with decimal commas) when the
// header holds one, ',' otherwise. The first row names the columns.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct Column {
    std::string name;
    std::vector<std::string> cells;
};

struct Table {
    std::vector<Column> columns;
    char separator = ',';
};

Table readCsv(const std::string& path);

// The encoding of the files read from now on: "utf-8", "windows-1252", or "" to detect
// it file by file. Throws UsageError on another name.
void setInputEncoding(const std::string& name);

// The cell as a number, or nothing when it is empty or not a number.
std::optional<double> numberIn(const std::string& cell, char separator);

// The numbers of a column, in row order, skipping cells that hold none.
std::vector<double> numbersOf(const Column& column, char separator);

// The column of that name; throws when the table has none.
const Column& columnNamed(const Table& table, const std::string& name);

// The numbers of each column named in a comma-separated list ("A,B,C"); throws when a
// column is missing or holds no number. With completeRows, only the rows where every
// named column holds a number are kept, so the columns stay aligned by row.
std::vector<std::vector<double>> numericColumns(const Table& table, const std::string& names,
                                                bool completeRows = false);

// The numbers of row r in each of the columns into row (one place per column), or
// false when one of its cells holds none.
bool rowNumbers(const std::vector<const Column*>& columns, std::size_t r, char separator, std::vector<double>& row);

// The names of a comma-separated list.
std::vector<std::string> namesIn(const std::string& names);

}  // namespace host
