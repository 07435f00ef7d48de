// A CSV file as columns of cells, read as French spreadsheets write it. The header row
// names the columns and sets the separator: ';' when it holds one outside quotes, else
// ',', else a tab. A header of one field over rows that each hold at most one comma,
// between digits, is a one-column French sheet ("poids" / "1,5"): its separator is ';',
// so that those commas read as decimal marks. Filled cells beyond the header's columns
// are dropped with a note that counts them. Fields follow RFC 4180 (quoted fields may
// hold separators, doubled quotes and line breaks; lines end in LF, CRLF or CR). The file is UTF-8 when it is
// valid UTF-8 (with or without a byte-order mark), Windows-1252 otherwise; its cells come
// out in UTF-8 either way.
//
// Numbers: with ';' or tab separators a comma is the decimal mark (a dot is read too),
// and digits may be grouped by threes with a space or a no-break space ("1 234,5"). In a
// ',' file a quoted cell such as "3,5" is a decimal-comma number: the reading stores it
// as "3.5", so that every caller of numberIn sees it as a number.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "sheet/notes.h"  // noteSkippedCells and noteSkippedRows, for analyses that read rows themselves

namespace host {

struct Column {
    std::string name;
    std::vector<std::string> cells;  // one per data row; rows shorter than the header are padded with ""
};

struct Table {
    std::vector<Column> columns;
    char separator = ',';
};

// The encoding of a file: detected (UTF-8 when valid, else Windows-1252), or forced by
// --encoding.
enum class Encoding { detect, utf8, windows1252 };

// "utf-8" or "windows-1252"; throws UsageError on another name.
Encoding encodingNamed(const std::string& name);

// Throws std::runtime_error (a data error) when the file cannot be read (a folder, a
// file over kMostInputBytes of io/files.h), is empty, has
// a quoted field that is never closed, or is not UTF-8 while --encoding utf-8 is set;
// the message names the file and, where it applies, the line.
// Filled cells beyond the header's columns are noted on notes when it is given.
Table readCsv(const std::string& path, Encoding encoding = Encoding::detect, Report* notes = nullptr);

// The cell as a number, or nothing when it is empty or not wholly a finite number.
// separator is the table's: ';' and '\t' read decimal commas and grouped digits, ','
// reads dots only; '.' reads a plain number as typed on the command line, its decimal
// mark a dot or a comma ("0,05"), without grouped digits.
std::optional<double> numberIn(const std::string& cell, char separator);

// The numbers of a column, in row order, skipping cells that hold none. When it finds
// numbers and skips cells, the sheet notes how many, non-numeric and empty apart;
// empty cells after the column's last filled one are the column being shorter than
// others and are not noted.
std::vector<double> numbersOf(const Column& column, char separator, Report& notes);

// The column of that name; throws when the table has none.
const Column& columnNamed(const Table& table, const std::string& name);

// The numbers of each column named in a comma-separated list ("A,B,C"); throws when a
// column is missing or holds no number. With completeRows, only the rows where every
// named column holds a number are kept, so the columns stay aligned by row, and the
// sheet notes how many rows (pairs, for two columns) were dropped.
std::vector<std::vector<double>> numericColumns(const Table& table, const std::string& names, Report& notes,
                                                bool completeRows = false);

// The numbers of row r in each of the columns into row (one place per column), or
// false when one of its cells holds none.
bool rowNumbers(const std::vector<const Column*>& columns, std::size_t r, char separator, std::vector<double>& row);

// The number of rows up to the last one where one of the columns has a filled cell:
// the rows an analysis reading these columns row by row accounts for in its note of
// skipped rows (noteSkippedRows of notes.h).
std::size_t filledRows(const std::vector<const Column*>& columns);

// The names of a comma-separated list.
std::vector<std::string> namesIn(const std::string& names);

}  // namespace host
