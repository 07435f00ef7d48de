// The csv sheet, for a French spreadsheet: ';' between cells, decimal commas, CRLF line
// ends, the UTF-8 byte-order mark first. Each item is a row or a block of rows, written
// as it comes.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "io/csv.h"
#include "sheet/renderer.h"

namespace host {

// A cell that a spreadsheet would run as a formula is neutralised with a leading
// apostrophe, the common convention: a text that starts with '=', '+', '-' or '@' and
// is not a number, or with a tab or a carriage return. A cell is quoted when it holds a
// separator, a quote or a line break, its quotes doubled.
std::string csvCell(const Cell& cell) {
    std::string text = cell.text;
    if (cell.value) {
        for (char& c : text)
            if (c == '.') c = ',';
    }
    if (!text.empty()) {
        const char first = text[0];
        const bool formula = first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' ||
                             first == '\r';
        if (formula && !((first == '+' || first == '-') && numberIn(text, ';'))) text.insert(0, 1, '\'');
    }
    if (text.find_first_of(";\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

namespace {

std::string trimmedLeft(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : s.substr(first);
}

class CsvRenderer final : public Renderer {
public:
    explicit CsvRenderer(Sink sink) : sink_(std::move(sink)) {
        sink_("\xEF\xBB\xBF");  // the byte-order mark tells a spreadsheet the file is UTF-8
    }

    void line(const std::string& text, Audience audience) override {
        if (audience != Audience::data) row({Cell(trimmedLeft(text))});
    }
    void value(const std::string&, const std::string& label, const Cell& cell, std::size_t, std::size_t,
               Audience audience) override {
        if (audience != Audience::data) row({Cell(label), cell});
    }
    void flag(const std::string&, bool) override {}
    void list(const std::string&, const std::vector<Cell>&) override {}
    void table(const std::string&, const std::string& title, const std::vector<std::string>&, Rows& rows,
               Audience audience) override {
        if (audience == Audience::data) return;
        if (!title.empty()) row({Cell(title)});
        for (std::size_t r = 0; r < rows.size(); ++r) row(rows.at(r));
        row({});
    }
    void begin(const std::string&) override {}
    void beginItem(const std::string&) override {}
    void end() override {}
    void note(const std::string& text) override { row({Cell(text)}); }
    void finish() override {}

private:
    void row(const Row& cells) {
        out_.clear();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (k > 0) out_ += ';';
            out_ += csvCell(cells[k]);
        }
        out_ += "\r\n";
        sink_(out_);
    }

    Sink sink_;
    std::string out_;
};

}  // namespace

std::unique_ptr<Renderer> csvRenderer(Sink sink) { return std::make_unique<CsvRenderer>(std::move(sink)); }

}  // namespace host
