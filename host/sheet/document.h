// The result sheet of one run. An analysis builds it once, as a sequence of items:
// lines of prose (titles, hypotheses, conclusions), labelled values, tables, and
// sections that group them. Each item says whom it is for: the sheet a person reads
// (the text and csv renderers), the data a program reads (the json renderer), or both.
// The document hands each item to the renderer of the format the user asked for
// (sheet/renderer.h), which writes it at once: nothing of a large table is kept.
//
// JSON layout: {"analysis": NAME, "results": SECTION, "notes": [...]}, where a section
// is an object holding its values and tables under their keys, its nested sections, and
// "text": the lines of prose in order. A table is {"title", "columns": [keys],
// "heads": [labels], "rows": [[cells]]}; a cell that holds a number is a number (null
// when it is not finite), any other cell a string. A key appears once in a section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class Format { text, csv, json, cells };

// "text", "csv", "json" or "cells"; throws UsageError on anything else.
Format formatNamed(const std::string& name);

// A cell of a sheet: what a reader sees and, when it is a number, its value.
struct Cell {
    std::string text;
    std::optional<double> value;
    Cell() = default;
    Cell(std::string t) : text(std::move(t)) {}  // NOLINT: a label converts implicitly
    Cell(const char* t) : text(t) {}             // NOLINT
    Cell(std::string t, double v) : text(std::move(t)), value(v) {}
};

Cell num(double value);      // shown with the digits of number()
Cell exact(double value);    // shown with the digits of precise()
Cell whole(int64_t value);   // a count

using Row = std::vector<Cell>;

// Row r of a table produced on demand (row 0 holds the heads), so that a table of a
// million rows is written as it is produced; a renderer may ask for a row more than once.
using RowSource = std::function<Row(std::size_t)>;

// Whom an item is for: everyone, the sheet a person reads (text, csv), or the data a
// program reads (json).
enum class Audience { all, sheet, data };

// Where a renderer writes: standard output, checked write by write, unless a test
// gives its own.
using Sink = std::function<void(std::string_view)>;

class Renderer;

class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Starts the sheet of an analysis in a format; the previous sheet is dropped.
    void start(const std::string& analysis, Format format, Sink sink = {});

    // A line of prose, printed as it stands in the text format (leading blanks
    // included); an empty line is a blank line of the sheet. shownLine is for the
    // sheet only: the data carries the same fact under a key.
    void line(const std::string& text = "");
    void shownLine(const std::string& text);

    // A labelled result. Text: indent blanks, the label padded to labelWidth
    // characters, the value. shownValue is for the sheet only.
    void value(const std::string& key, const std::string& label, const Cell& cell, std::size_t labelWidth = 44,
               std::size_t indent = 2);
    void shownValue(const std::string& label, const Cell& cell, std::size_t labelWidth = 44, std::size_t indent = 2);

    // A result that the text sheet states in its prose (a conclusion, a choice of
    // test): json keeps it under key, true or false, or as the cell; text and csv
    // write nothing.
    void flag(const std::string& key, bool value);
    void datum(const std::string& key, const Cell& cell);
    // A list of plain values under key, kept in json only, present even when empty;
    // beginItem on the same key right after appends sections to it.
    void list(const std::string& key, const std::vector<Cell>& cells);

    // A table under its title: rows[0] holds the heads, one per column; columnKeys the
    // JSON key of each column. Text lays it out as a grid whose columns are as wide as
    // their widest cell, the first (labels) on the left and the others on the right.
    // shownTable is for the sheet only (json writes the same figures as items).
    void table(const std::string& key, const std::string& title, const std::vector<std::string>& columnKeys,
               const std::vector<Row>& rows);
    void shownTable(const std::string& title, const std::vector<Row>& rows);
    // The same, its rows (heads included) produced one by one: rowCount rows, row r
    // given by rowAt(r).
    void table(const std::string& key, const std::string& title, const std::vector<std::string>& columnKeys,
               std::size_t rowCount, const RowSource& rowAt);

    // A nested section under key, closed by end(). beginItem appends a section to the
    // list under listKey (one per group, per column, per study...); the items of one
    // list come one after the other.
    void begin(const std::string& key);
    void beginItem(const std::string& listKey);
    void end();

    // What the reading of the data did with cells it could not use. Text prints it as
    // a line where it comes; json keeps it in "notes"; csv writes it as a row. A note
    // given twice is written once.
    void note(const std::string& text);

    // Writes what the format keeps until the end (the notes and closing brackets of json).
    void finish();

private:
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::string> notes_;
};

}  // namespace host
