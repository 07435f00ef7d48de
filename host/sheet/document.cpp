#include "messages.h"
#include "sheet/document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "errors.h"
#include "sheet/text_layout.h"

namespace host {

// A JSON value, as the json format builds the sheet before writing it.
struct Report::Node {
    enum Kind { null, boolean, number, string, array, object } kind = object;
    double n = 0;
    std::string s;
    std::vector<Node> items;                           // array
    std::vector<std::pair<std::string, Node>> members;  // object, in the order written

    static Node of(const Cell& cell) {
        Node v;
        if (cell.value) {
            v.kind = std::isfinite(*cell.value) ? number : null;
            v.n = *cell.value;
        } else {
            v.kind = string;
            v.s = cell.text;
        }
        return v;
    }
    Node& member(const std::string& key, Kind k) {
        for (auto& [name, node] : members)
            if (name == key) {
                if (node.kind == k && k == array) return node;
                throw std::logic_error("the key " + key + " is written twice in one section");
            }
        Node v;
        v.kind = k;
        members.emplace_back(key, std::move(v));
        return members.back().second;
    }
};

namespace {

// UTF-8 as it stands, a byte that is not part of a valid sequence replaced by U+FFFD,
// so that the JSON output is valid whatever the cells of the file held.
void appendJsonString(std::string& out, const std::string& s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        const std::size_t length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        bool valid = length > 0 && i + length <= s.size();
        for (std::size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (valid) {
            out.append(s, i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    out += '"';
}

void appendNumber(std::string& out, double v) {
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, result.ptr);
}

void write(std::string& out, const Report::Node& v, int depth);

}  // namespace

namespace {
void newline(std::string& out, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void write(std::string& out, const Report::Node& v, int depth) {
    switch (v.kind) {
        case Report::Node::null: out += "null"; return;
        case Report::Node::boolean: out += v.n != 0 ? "true" : "false"; return;
        case Report::Node::number: appendNumber(out, v.n); return;
        case Report::Node::string: appendJsonString(out, v.s); return;
        case Report::Node::array: {
            // Arrays of plain values stay on one line; arrays of sections get a line each.
            bool plain = true;
            for (const auto& item : v.items) plain = plain && item.kind != Report::Node::object && item.kind != Report::Node::array;
            out += '[';
            for (std::size_t k = 0; k < v.items.size(); ++k) {
                if (k > 0) out += plain ? ", " : ",";
                if (!plain) newline(out, depth + 1);
                write(out, v.items[k], depth + 1);
            }
            if (!plain && !v.items.empty()) newline(out, depth);
            out += ']';
            return;
        }
        case Report::Node::object: {
            out += '{';
            for (std::size_t k = 0; k < v.members.size(); ++k) {
                if (k > 0) out += ',';
                newline(out, depth + 1);
                appendJsonString(out, v.members[k].first);
                out += ": ";
                write(out, v.members[k].second, depth + 1);
            }
            if (!v.members.empty()) newline(out, depth);
            out += '}';
            return;
        }
    }
}

// A cell as a French spreadsheet reads it: a number with its decimal comma, a text
// quoted when it holds a separator, a quote or a line break.
std::string csvCell(const Cell& cell) {
    std::string text = cell.text;
    if (cell.value) {
        for (char& c : text)
            if (c == '.') c = ',';
        return text;
    }
    if (text.find_first_of(";\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A titled grid: the title line, then one line per row, the first cell of each (its
// label) on the left and the others right-aligned in columns as wide as their widest
// cell, then a blank line. Written from the rows as they stand: a table of a million
// residuals is not copied.
void printTextTable(const std::string& title, const std::vector<Row>& rows) {
    std::vector<std::size_t> width;
    for (const Row& row : rows)
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k == width.size()) width.push_back(0);
            width[k] = std::max(width[k], displayWidth(row[k].text));
        }
    std::printf("%s\n", title.c_str());
    std::string out;
    for (const Row& row : rows) {
        out = "  ";
        for (std::size_t k = 0; k < row.size(); ++k) {
            const std::string& text = row[k].text;
            const std::size_t pad = width[k] - displayWidth(text);
            if (k == 0) {
                out += text;
                out.append(pad, ' ');
            } else {
                out.append(3 + pad, ' ');
                out += text;
            }
        }
        std::printf("%s\n", out.c_str());
    }
    std::printf("\n");
}

std::string csvText(const std::string& text) { return csvCell(Cell(text)); }

std::string trimmedLeft(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : s.substr(first);
}

}  // namespace

Format formatNamed(const std::string& name) {
    if (name == "text") return Format::text;
    if (name == "csv") return Format::csv;
    if (name == "json") return Format::json;
    throw UsageError(say(msg::kBadFormat, {name}));
}

Cell num(double value) { return Cell(number(value), value); }
Cell exact(double value) { return Cell(precise(value), value); }
Cell whole(int64_t value) { return Cell(std::to_string(value), static_cast<double>(value)); }

Report::Report() : root_(std::make_unique<Node>()) { open_.push_back(root_.get()); }
Report::~Report() = default;

void Report::start(const std::string& analysis, Format format) {
    analysis_ = analysis;
    format_ = format;
    root_ = std::make_unique<Node>();
    open_.assign(1, root_.get());
    notes_.clear();
    csv_.clear();
}

Report::Node& Report::current() { return *open_.back(); }

void Report::emit(const std::vector<std::string>& cells) {
    for (std::size_t k = 0; k < cells.size(); ++k) csv_ += (k > 0 ? ";" : "") + cells[k];
    csv_ += "\r\n";
}

void Report::line(const std::string& text) {
    switch (format_) {
        case Format::text: std::printf("%s\n", text.c_str()); return;
        case Format::csv: emit({csvText(trimmedLeft(text))}); return;
        case Format::json: {
            if (text.find_first_not_of(' ') == std::string::npos) return;
            Node line;
            line.kind = Node::string;
            line.s = trimmedLeft(text);
            current().member("text", Node::array).items.push_back(std::move(line));
            return;
        }
    }
}

void Report::value(const std::string& key, const std::string& label, const Cell& cell, std::size_t labelWidth,
                   std::size_t indent) {
    switch (format_) {
        case Format::text:
            std::printf("%s%s%s\n", std::string(indent, ' ').c_str(), padded(label, labelWidth).c_str(), cell.text.c_str());
            return;
        case Format::csv: emit({csvText(label), csvCell(cell)}); return;
        case Format::json: {
            Node v = Node::of(cell);
            current().member(key, v.kind) = std::move(v);
            return;
        }
    }
}

void Report::flag(const std::string& key, bool value) {
    if (format_ != Format::json) return;
    current().member(key, Node::boolean).n = value ? 1 : 0;
}

void Report::datum(const std::string& key, const Cell& cell) {
    if (format_ != Format::json) return;
    Node v = Node::of(cell);
    current().member(key, v.kind) = std::move(v);
}

void Report::list(const std::string& key, const std::vector<Cell>& cells) {
    if (format_ != Format::json) return;
    Node& items = current().member(key, Node::array);
    for (const Cell& cell : cells) items.items.push_back(Node::of(cell));
}

void Report::table(const std::string& key, const std::string& title, const std::vector<std::string>& columnKeys,
                   const std::vector<Row>& rows) {
    switch (format_) {
        case Format::text: printTextTable(title, rows); return;
        case Format::csv: {
            if (!title.empty()) emit({csvText(title)});
            for (const Row& row : rows) {
                std::vector<std::string> cells;
                for (const Cell& cell : row) cells.push_back(csvCell(cell));
                emit(cells);
            }
            emit({});
            return;
        }
        case Format::json: {
            Node& t = current().member(key, Node::object);
            Node& name = t.member("title", Node::string);
            name.s = title;
            Node& columns = t.member("columns", Node::array);
            for (const std::string& c : columnKeys) columns.items.push_back(Node::of(Cell(c)));
            Node& heads = t.member("heads", Node::array);
            Node& body = t.member("rows", Node::array);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                Node row;
                row.kind = Node::array;
                for (const Cell& cell : rows[r]) row.items.push_back(Node::of(cell));
                if (r == 0)
                    heads = std::move(row);
                else
                    body.items.push_back(std::move(row));
            }
            return;
        }
    }
}

void Report::begin(const std::string& key) {
    if (format_ == Format::json) open_.push_back(&current().member(key, Node::object));
}

void Report::beginItem(const std::string& listKey) {
    if (format_ != Format::json) return;
    Node& list = current().member(listKey, Node::array);
    list.items.emplace_back();
    open_.push_back(&list.items.back());
}

void Report::end() {
    if (format_ == Format::json && open_.size() > 1) open_.pop_back();
}

void Report::note(const std::string& text) {
    // A column read twice (its numbers, then its rows) is noted once.
    for (const std::string& n : notes_)
        if (n == text) return;
    notes_.push_back(text);
    switch (format_) {
        case Format::text: std::printf("%s\n", text.c_str()); return;
        case Format::csv: emit({csvText(text)}); return;
        case Format::json: return;
    }
}

void Report::finish() {
    if (format_ == Format::csv) {
        std::fputs("\xEF\xBB\xBF", stdout);  // the byte-order mark tells a spreadsheet the file is UTF-8
        std::fwrite(csv_.data(), 1, csv_.size(), stdout);
    } else if (format_ == Format::json) {
        Node top;
        top.member("analysis", Node::string).s = analysis_;
        Node& notes = top.member("notes", Node::array);
        for (const std::string& n : notes_) notes.items.push_back(Node::of(Cell(n)));
        top.member("results", Node::object) = std::move(*root_);
        std::string out;
        write(out, top, 0);
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stdout);
        root_ = std::make_unique<Node>();
        open_.assign(1, root_.get());
    }
    csv_.clear();
    notes_.clear();
}

}  // namespace host
