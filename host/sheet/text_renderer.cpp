// The text sheet, laid out for a terminal: each item printed as it comes, tables as
// grids whose columns are as wide as their widest cell.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "sheet/renderer.h"
#include "sheet/text_layout.h"

namespace host {
namespace {

class TextRenderer final : public Renderer {
public:
    explicit TextRenderer(Sink sink) : sink_(std::move(sink)) {}

    void line(const std::string& text, Audience audience) override {
        if (audience != Audience::data) print(text);
    }
    void value(const std::string&, const std::string& label, const Cell& cell, std::size_t labelWidth,
               std::size_t indent, Audience audience) override {
        if (audience != Audience::data) print(std::string(indent, ' ') + padded(label, labelWidth) + cell.text);
    }
    void flag(const std::string&, bool) override {}
    void list(const std::string&, const std::vector<Cell>&) override {}
    void table(const std::string&, const std::string& title, const std::vector<std::string>&, Rows& rows,
               Audience audience) override {
        if (audience != Audience::data) grid(title, rows);
    }
    void begin(const std::string&) override {}
    void beginItem(const std::string&) override {}
    void end() override {}
    void note(const std::string& text) override { print(text); }
    void finish() override {}

private:
    void print(std::string text) {
        text += '\n';
        sink_(text);
    }

    // The title line, then one line per row, the first cell of each (its label) on the
    // left and the others right-aligned, then a blank line. The rows are read twice, for
    // the widths and for the lines, and never kept.
    void grid(const std::string& title, Rows& rows) {
        std::vector<std::size_t> width;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows.at(r);
            for (std::size_t k = 0; k < row.size(); ++k) {
                if (k == width.size()) width.push_back(0);
                width[k] = std::max(width[k], displayWidth(row[k].text));
            }
        }
        print(title);
        std::string out;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows.at(r);
            out = "  ";
            for (std::size_t k = 0; k < row.size(); ++k) {
                const std::string& text = row[k].text;
                const std::size_t pad = width[k] - std::min(width[k], displayWidth(text));
                if (k == 0) {
                    out += text;
                    out.append(pad, ' ');
                } else {
                    out.append(3 + pad, ' ');
                    out += text;
                }
            }
            out += '\n';
            sink_(out);
        }
        print("");
    }

    Sink sink_;
};

}  // namespace

std::unique_ptr<Renderer> textRenderer(Sink sink) { return std::make_unique<TextRenderer>(std::move(sink)); }

}  // namespace host
