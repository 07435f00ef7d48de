// The json sheet, written as the items come: a section is an object opened when it
// begins and closed when it ends, a list of sections stays open while its items follow
// one another, a table's rows go out one by one. Only the prose lines of the open
// sections ("text") and the notes wait, for the close of their section and the end.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "sheet/renderer.h"

namespace host {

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
        // The well-formed sequences only: no overlong form, no surrogate, nothing above
        // U+10FFFF (the second byte's range depends on the lead).
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        }
        bool valid = length > 0 && i + length <= s.size();
        if (valid) {
            const auto second = static_cast<unsigned char>(s[i + 1]);
            valid = second >= low && second <= high;
        }
        for (std::size_t k = 2; valid && k < length; ++k) valid = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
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

// Whole numbers below 10^15 are written as integers (a count of 100000 as 100000, not
// 1e+05); every other number in the shortest form that reads back as the same double.
void appendJsonNumber(std::string& out, double v) {
    char buf[32];
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    const auto result = std::trunc(v) == v && std::fabs(v) < 1e15
                            ? std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(v))
                            : std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, result.ptr);
}

namespace {

void appendCell(std::string& out, const Cell& cell) {
    if (cell.value)
        appendJsonNumber(out, *cell.value);
    else
        appendJsonString(out, cell.text);
}

std::string trimmedLeft(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : s.substr(first);
}

// Output is handed to the sink in blocks of about this size.
constexpr std::size_t kBlock = std::size_t{1} << 16;

class JsonRenderer final : public Renderer {
public:
    JsonRenderer(const std::string& analysis, Sink sink) : sink_(std::move(sink)) {
        out_ += '{';
        frames_.emplace_back();
        key("analysis");
        appendJsonString(out_, analysis);
        key("results");
        open(false, "");
    }

    void line(const std::string& text, Audience audience) override {
        if (audience == Audience::sheet || text.find_first_not_of(' ') == std::string::npos) return;
        // A line between the items of a list belongs to the section that holds the list,
        // and leaves the list open.
        Frame& section = frames_.back().array ? frames_[frames_.size() - 2] : frames_.back();
        section.text.push_back(trimmedLeft(text));
    }
    void value(const std::string& k, const std::string&, const Cell& cell, std::size_t, std::size_t,
               Audience audience) override {
        if (audience == Audience::sheet) return;
        key(k);
        appendCell(out_, cell);
        flushIfFull();
    }
    void flag(const std::string& k, bool value) override {
        key(k);
        out_ += value ? "true" : "false";
    }
    void list(const std::string& k, const std::vector<Cell>& cells) override {
        openList(k);
        for (const Cell& cell : cells) {
            item(false);
            appendCell(out_, cell);
        }
        flushIfFull();
    }
    void table(const std::string& k, const std::string& title, const std::vector<std::string>& columnKeys,
               Rows& rows, Audience audience) override {
        if (audience == Audience::sheet) return;
        key(k);
        std::string inner = "\n";
        inner.append(frames_.size() * 2 + 2, ' ');
        out_ += '{';
        out_ += inner;
        out_ += "\"title\": ";
        appendJsonString(out_, title);
        out_ += ',';
        out_ += inner;
        out_ += "\"columns\": [";
        for (std::size_t c = 0; c < columnKeys.size(); ++c) {
            if (c > 0) out_ += ", ";
            appendJsonString(out_, columnKeys[c]);
        }
        out_ += "],";
        out_ += inner;
        out_ += "\"heads\": ";
        if (rows.size() > 0)
            plainRow(rows.at(0));
        else
            out_ += "[]";
        out_ += ',';
        out_ += inner;
        out_ += "\"rows\": [";
        for (std::size_t r = 1; r < rows.size(); ++r) {
            if (r > 1) out_ += ',';
            out_ += inner;
            out_ += "  ";
            plainRow(rows.at(r));
            flushIfFull();
        }
        if (rows.size() > 1) out_ += inner;
        out_ += ']';
        newline(frames_.size());
        out_ += '}';
    }
    void begin(const std::string& k) override {
        key(k);
        open(false, "");
    }
    void beginItem(const std::string& listKey) override {
        openList(listKey);
        item(true);
        open(false, "");
    }
    void end() override {
        closeOpenList();
        if (frames_.size() > 2) close();  // the results section closes at the end only
    }
    void note(const std::string& text) override { notes_.push_back(text); }
    void finish() override {
        if (frames_.empty()) return;
        while (frames_.size() > 1) close();
        key("notes");
        out_ += '[';
        for (std::size_t k = 0; k < notes_.size(); ++k) {
            if (k > 0) out_ += ", ";
            appendJsonString(out_, notes_[k]);
        }
        out_ += ']';
        close();
        out_ += '\n';
        sink_(out_);
        out_.clear();
    }

private:
    // An object (a section) or an array (a list under a key of its parent).
    struct Frame {
        bool array = false;
        std::size_t count = 0;  // members or items written
        bool lined = false;     // an array whose items stand one per line
        std::string listKey;
        std::unordered_set<std::string> keys;  // of an object, each written once
        std::vector<std::string> text;         // of an object, its prose lines
    };

    void newline(std::size_t depth) {
        out_ += '\n';
        out_.append(depth * 2, ' ');
    }

    void flushIfFull() {
        if (out_.size() < kBlock) return;
        sink_(out_);
        out_.clear();
    }

    void closeOpenList() {
        if (frames_.back().array) close();
    }

    Frame& object() {
        closeOpenList();
        return frames_.back();
    }

    // Starts the member k of the open section; a key written twice is a fault of the
    // analysis that wrote it.
    void key(const std::string& k) {
        Frame& f = object();
        if (!f.keys.insert(k).second) throw std::logic_error("the key " + k + " is written twice in one section");
        if (f.count++ > 0) out_ += ',';
        newline(frames_.size());
        appendJsonString(out_, k);
        out_ += ": ";
    }

    void open(bool array, const std::string& listKey) {
        out_ += array ? '[' : '{';
        Frame f;
        f.array = array;
        f.listKey = listKey;
        frames_.push_back(std::move(f));
    }

    void openList(const std::string& k) {
        if (frames_.back().array && frames_.back().listKey == k) return;
        key(k);
        open(true, k);
    }

    // Starts an item of the open list: a section goes on a line of its own.
    void item(bool section) {
        Frame& list = frames_.back();
        if (list.count == 0) list.lined = section;
        if (list.count++ > 0) out_ += list.lined ? "," : ", ";
        if (list.lined) newline(frames_.size());
    }

    void close() {
        if (!frames_.back().array && !frames_.back().text.empty()) {
            std::vector<std::string> text = std::move(frames_.back().text);
            key("text");
            out_ += '[';
            for (std::size_t k = 0; k < text.size(); ++k) {
                if (k > 0) out_ += ", ";
                appendJsonString(out_, text[k]);
            }
            out_ += ']';
        }
        const Frame f = std::move(frames_.back());
        frames_.pop_back();
        if (f.array) {
            if (f.lined && f.count > 0) newline(frames_.size());
            out_ += ']';
        } else {
            if (f.count > 0) newline(frames_.size());
            out_ += '}';
        }
        flushIfFull();
    }

    void plainRow(const Row& row) {
        out_ += '[';
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) out_ += ", ";
            appendCell(out_, row[c]);
        }
        out_ += ']';
    }

    Sink sink_;
    std::string out_;
    std::vector<Frame> frames_;
    std::vector<std::string> notes_;
};

}  // namespace

std::unique_ptr<Renderer> jsonRenderer(const std::string& analysis, Sink sink) {
    return std::make_unique<JsonRenderer>(analysis, std::move(sink));
}

}  // namespace host
