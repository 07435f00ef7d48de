// The sheet for a spreadsheet program: the rows of the csv sheet in their order, one
// JSON array per line (JSON Lines), each row led by its kind ("line", "value", "title",
// "heads", "row", "note", "end"). A cell holding a number is {"value": V, "shown": S},
// V the double in full and S the text of the sheet, from which a reader takes the digits
// to show; any other cell is a string. A table ends with an "end" row.
#include <string>
#include <utility>
#include <vector>

#include "sheet/renderer.h"

namespace host {
namespace {

std::string trimmedLeft(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : s.substr(first);
}

class CellsRenderer final : public Renderer {
public:
    explicit CellsRenderer(Sink sink) : sink_(std::move(sink)) {}

    void line(const std::string& text, Audience audience) override {
        if (audience != Audience::data) row("line", {Cell(trimmedLeft(text))});
    }
    void value(const std::string&, const std::string& label, const Cell& cell, std::size_t, std::size_t,
               Audience audience) override {
        if (audience != Audience::data) row("value", {Cell(label), cell});
    }
    void flag(const std::string&, bool) override {}
    void list(const std::string&, const std::vector<Cell>&) override {}
    void table(const std::string&, const std::string& title, const std::vector<std::string>&, Rows& rows,
               Audience audience) override {
        if (audience == Audience::data) return;
        if (!title.empty()) row("title", {Cell(title)});
        for (std::size_t r = 0; r < rows.size(); ++r) row(r == 0 ? "heads" : "row", rows.at(r));
        row("end", {});
    }
    void begin(const std::string&) override {}
    void beginItem(const std::string&) override {}
    void end() override {}
    void note(const std::string& text) override { row("note", {Cell(text)}); }
    void finish() override {}

private:
    void row(const char* kind, const Row& cells) {
        out_ = "[\"";
        out_ += kind;
        out_ += '"';
        for (const Cell& cell : cells) {
            out_ += ", ";
            if (cell.value) {
                out_ += "{\"value\": ";
                appendJsonNumber(out_, *cell.value);
                out_ += ", \"shown\": ";
                appendJsonString(out_, cell.text);
                out_ += '}';
            } else {
                appendJsonString(out_, cell.text);
            }
        }
        out_ += "]\n";
        sink_(out_);
    }

    Sink sink_;
    std::string out_;
};

}  // namespace

std::unique_ptr<Renderer> cellsRenderer(Sink sink) { return std::make_unique<CellsRenderer>(std::move(sink)); }

}  // namespace host
