// A renderer writes the items of a sheet in one format as the document hands them over
// (sheet/document.h). It keeps no table: each row goes to its sink as it comes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "sheet/document.h"

namespace host {

// The rows of a table as a renderer reads them, row 0 the heads; the row given stays
// valid until the next call.
class Rows {
public:
    virtual ~Rows() = default;
    virtual std::size_t size() const = 0;
    virtual const Row& at(std::size_t r) = 0;
    // True when a row costs nothing to read again (the rows are already in memory).
    virtual bool stored() const = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void line(const std::string& text, Audience audience) = 0;
    virtual void value(const std::string& key, const std::string& label, const Cell& cell, std::size_t labelWidth,
                       std::size_t indent, Audience audience) = 0;
    virtual void flag(const std::string& key, bool value) = 0;
    virtual void list(const std::string& key, const std::vector<Cell>& cells) = 0;
    virtual void table(const std::string& key, const std::string& title, const std::vector<std::string>& columnKeys,
                       Rows& rows, Audience audience) = 0;
    virtual void begin(const std::string& key) = 0;
    virtual void beginItem(const std::string& listKey) = 0;
    virtual void end() = 0;
    virtual void note(const std::string& text) = 0;
    virtual void finish() = 0;
};

// A cell as the csv sheet writes it: decimal commas, a formula neutralised by a leading
// apostrophe, quoted when it must be.
std::string csvCell(const Cell& cell);
// A text as a JSON string (bytes that are not UTF-8 become U+FFFD), and a number as JSON
// writes it: whole numbers as integers, null when it is not finite.
void appendJsonString(std::string& out, const std::string& text);
void appendJsonNumber(std::string& out, double value);

// Each writes to sink; the csv renderer starts with the UTF-8 byte-order mark.
std::unique_ptr<Renderer> textRenderer(Sink sink);
std::unique_ptr<Renderer> csvRenderer(Sink sink);
std::unique_ptr<Renderer> jsonRenderer(const std::string& analysis, Sink sink);
// The csv sheet's rows as JSON lines, numbers in full, for the spreadsheet extension.
std::unique_ptr<Renderer> cellsRenderer(Sink sink);

}  // namespace host
