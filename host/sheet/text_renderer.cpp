// The text sheet, laid out for a terminal: each item printed as it comes, tables as
// grids whose columns are as wide as their widest cell.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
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
    // left and the others right-aligned, then a blank line. Rows in memory are read
    // twice, for the widths and for the lines; produced rows are produced once, their
    // texts kept end to end (the bytes of the texts, not the cells) until the widths
    // are known.
    void grid(const std::string& title, Rows& rows) {
        std::vector<std::size_t> width;
        KeptTexts kept;
        const bool keep = !rows.stored();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows.at(r);
            for (std::size_t k = 0; k < row.size(); ++k) {
                if (k == width.size()) width.push_back(0);
                width[k] = std::max(width[k], displayWidth(row[k].text));
                if (keep) kept.add(row[k].text);
            }
            if (keep) kept.endRow(row.size());
        }
        print(title);
        std::string out;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row* row = keep ? nullptr : &rows.at(r);
            const std::size_t count = keep ? kept.cellsOfRow(r) : row->size();
            out = "  ";
            for (std::size_t k = 0; k < count; ++k) {
                const std::string_view text = keep ? kept.next() : std::string_view((*row)[k].text);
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

    // Texts kept in the order they come, in blocks that never move, and read back in
    // the same order.
    class KeptTexts {
    public:
        void add(const std::string& text) {
            if (blocks_.empty() || blocks_.back().size() + text.size() > blocks_.back().capacity()) {
                blocks_.emplace_back();
                blocks_.back().reserve(std::max(kBlock, text.size()));
            }
            blocks_.back() += text;
            lengths_.push_back(static_cast<uint32_t>(text.size()));
        }
        void endRow(std::size_t cells) { rowCells_.push_back(static_cast<uint32_t>(cells)); }
        std::size_t cellsOfRow(std::size_t r) const { return rowCells_[r]; }
        std::string_view next() {
            const std::size_t length = lengths_[cell_++];
            if (at_ + length > blocks_[block_].size()) ++block_, at_ = 0;
            const std::string_view text = std::string_view(blocks_[block_]).substr(at_, length);
            at_ += length;
            return text;
        }

    private:
        static constexpr std::size_t kBlock = std::size_t{1} << 20;
        std::vector<std::string> blocks_;
        std::vector<uint32_t> lengths_;  // a cell's text is far below 4 GiB
        std::vector<uint32_t> rowCells_;
        std::size_t cell_ = 0, block_ = 0, at_ = 0;
    };

    Sink sink_;
};

}  // namespace

std::unique_ptr<Renderer> textRenderer(Sink sink) { return std::make_unique<TextRenderer>(std::move(sink)); }

}  // namespace host
