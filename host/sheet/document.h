// The result sheet of one run, in the format the user asked for. An analysis writes its
// sheet as a sequence of items: lines of prose (titles, hypotheses, conclusions),
// labelled values, tables, and sections that group them. The text format prints each
// item as it comes, laid out for a terminal; csv writes the sheet for a spreadsheet with
// French separators (';' between cells, decimal commas); json writes the results under
// stable keys, numbers as numbers.
//
// JSON layout: {"analysis": NAME, "notes": [...], "results": SECTION}, where a section
// is an object holding its values and tables under their keys, its nested sections, and
// "text": the lines of prose in order. A table is {"title", "columns": [keys],
// "heads": [labels], "rows": [[cells]]}; a cell that holds a number is a number (null
// when it is not finite), any other cell a string. A key appears once in a section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum class Format { text, csv, json };

// "text", "csv" or "json"; throws UsageError on anything else.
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

class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Starts the sheet of an analysis in a format; the previous sheet is dropped.
    void start(const std::string& analysis, Format format);
    Format format() const { return format_; }

    // A line of prose, printed as it stands in the text format (leading blanks
    // included); an empty line is a blank line of the sheet.
    void line(const std::string& text = "");

    // A labelled result. Text: indent blanks, the label padded to labelWidth
    // characters, the value.
    void value(const std::string& key, const std::string& label, const Cell& cell, std::size_t labelWidth = 44,
               std::size_t indent = 2);

    // A result that the text sheet states in its prose (a conclusion, a choice of
    // test): json keeps it under key, true or false, or as the cell; text and csv
    // write nothing.
    void flag(const std::string& key, bool value);
    void datum(const std::string& key, const Cell& cell);
    // A list of plain values under key, kept in json only, present even when empty;
    // beginItem on the same key appends sections to it.
    void list(const std::string& key, const std::vector<Cell>& cells);

    // A table under its title: rows[0] holds the heads, one per column; columnKeys the
    // JSON key of each column. Text lays it out as a grid whose columns are as wide as
    // their widest cell, the first (labels) on the left and the others on the right.
    void table(const std::string& key, const std::string& title, const std::vector<std::string>& columnKeys,
               const std::vector<Row>& rows);

    // A nested section under key, closed by end(). beginItem appends a section to the
    // list under listKey (one per group, per column, per study...).
    void begin(const std::string& key);
    void beginItem(const std::string& listKey);
    void end();

    // What the reading of the data did with cells it could not use. Text prints it as
    // a line where it comes; json keeps it in "notes"; csv writes it as a row.
    void note(const std::string& text);

    // Writes what the format keeps until the end (csv and json) to standard output.
    void finish();

    // The JSON value the json format builds before writing it.
    struct Node;

private:
    Node& current();
    void emit(const std::vector<std::string>& csvCells);
    Format format_ = Format::text;
    std::string analysis_;
    std::unique_ptr<Node> root_;
    std::vector<Node*> open_;
    std::vector<std::string> notes_;
    std::string csv_;
};

}  // namespace host
