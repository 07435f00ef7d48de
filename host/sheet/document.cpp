// The document of a run: it hands each item to the renderer of the format chosen, with
// whom the item is for, and keeps nothing but the notes already written.
#include "sheet/document.h"

#include <algorithm>

#include "errors.h"
#include "io/files.h"
#include "messages.h"
#include "sheet/renderer.h"
#include "sheet/text_layout.h"

namespace host {
namespace {

// Wraps the caller's rows without copying them, so it must not outlive the table call that builds
// it. References from at() point into the caller's vector and stay valid from row to row.
class StoredRows final : public Rows {
public:
    explicit StoredRows(const std::vector<Row>& rows) : rows_(rows) {}
    std::size_t size() const override { return rows_.size(); }
    const Row& at(std::size_t r) override { return rows_[r]; }
    bool stored() const override { return true; }

private:
    const std::vector<Row>& rows_;
};

class ProducedRows final : public Rows {
public:
    ProducedRows(std::size_t count, const RowSource& rowAt) : count_(count), rowAt_(rowAt) {}
    std::size_t size() const override { return count_; }
    // Each call overwrites row_, so a reference from an earlier call then shows the new row: a
    // renderer must finish with a row, or copy it, before asking for the next.
    const Row& at(std::size_t r) override { return row_ = rowAt_(r); }
    bool stored() const override { return false; }

private:
    std::size_t count_;
    const RowSource& rowAt_;
    Row row_;
};

}  // namespace

// The match is exact and case-sensitive: "CSV" is refused.
Format formatNamed(const std::string& name) {
    if (name == "text") return Format::text;
    if (name == "csv") return Format::csv;
    if (name == "json") return Format::json;
    if (name == "cells") return Format::cells;
    throw UsageError(say(msg::kBadFormat, {name}));
}

Cell num(double value) { return Cell(number(value), value); }
Cell exact(double value) { return Cell(precise(value), value); }
// The text keeps all the digits of the count; the double is exact up to 2^53.
Cell whole(int64_t value) { return Cell(std::to_string(value), static_cast<double>(value)); }

// Starts a text sheet at once, so renderer_ is set before any item can arrive.
Report::Report() { start("", Format::text); }
// Defined here because the header only declares Renderer, and unique_ptr needs the complete type
// to delete it.
Report::~Report() = default;

void Report::start(const std::string& analysis, Format format, Sink sink) {
    if (!sink) sink = [](std::string_view text) { writeOut(text); };
    // Forgotten with the old sheet, so a note already written there is written again in the new
    // one. The old renderer is replaced without a call to finish().
    notes_.clear();
    switch (format) {
        case Format::text: renderer_ = textRenderer(std::move(sink)); break;
        case Format::csv: renderer_ = csvRenderer(std::move(sink)); break;
        case Format::json: renderer_ = jsonRenderer(analysis, std::move(sink)); break;
        case Format::cells: renderer_ = cellsRenderer(std::move(sink)); break;
    }
}

void Report::line(const std::string& text) { renderer_->line(text, Audience::all); }
void Report::shownLine(const std::string& text) { renderer_->line(text, Audience::sheet); }

void Report::value(const std::string& key, const std::string& label, const Cell& cell, std::size_t labelWidth,
                   std::size_t indent) {
    renderer_->value(key, label, cell, labelWidth, indent, Audience::all);
}

void Report::shownValue(const std::string& label, const Cell& cell, std::size_t labelWidth, std::size_t indent) {
    // The key is empty because this item is not for the data, the only place where keys are
    // written.
    renderer_->value("", label, cell, labelWidth, indent, Audience::sheet);
}

void Report::flag(const std::string& key, bool value) { renderer_->flag(key, value); }
void Report::datum(const std::string& key, const Cell& cell) { renderer_->value(key, "", cell, 0, 0, Audience::data); }
void Report::list(const std::string& key, const std::vector<Cell>& cells) { renderer_->list(key, cells); }

void Report::table(const std::string& key, const std::string& title, const std::vector<std::string>& columnKeys,
                   const std::vector<Row>& rows) {
    // The wrapper lives only for this call, so the renderer must write the rows now and keep no
    // reference to it.
    StoredRows stored(rows);
    renderer_->table(key, title, columnKeys, stored, Audience::all);
}

void Report::shownTable(const std::string& title, const std::vector<Row>& rows) {
    StoredRows stored(rows);
    renderer_->table("", title, {}, stored, Audience::sheet);
}

void Report::table(const std::string& key, const std::string& title, const std::vector<std::string>& columnKeys,
                   std::size_t rowCount, const RowSource& rowAt) {
    // Holds rowAt by reference and calls it again for each row requested, so rowAt should give the
    // same row for the same r.
    ProducedRows produced(rowCount, rowAt);
    renderer_->table(key, title, columnKeys, produced, Audience::all);
}

void Report::begin(const std::string& key) { renderer_->begin(key); }
void Report::beginItem(const std::string& listKey) { renderer_->beginItem(listKey); }
void Report::end() { renderer_->end(); }

// Duplicates are found by comparing the whole text with the notes written since the last start().
void Report::note(const std::string& text) {
    // A column read twice (its numbers, then its rows) is noted once.
    if (std::find(notes_.begin(), notes_.end(), text) != notes_.end()) return;
    notes_.push_back(text);
    renderer_->note(text);
}

void Report::finish() { renderer_->finish(); }

}  // namespace host
