// Reading of CSV files: the whole file in one buffer, its encoding settled (UTF-8 or
// Windows-1252 converted to UTF-8), then one pass of an RFC 4180 field scanner that
// appends each cell to its column.
#include "messages.h"
#include "io/csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "errors.h"
#include "io/files.h"
#include "sheet/notes.h"
#include "progress.h"
#include "texts.h"

namespace host {
namespace {

// Files larger than this show the progress of their reading.
constexpr std::size_t kProgressBytes = std::size_t{8} << 20;
// Records read between two progress updates.
constexpr std::size_t kRecordsPerUpdate = 16384;

// The offset of the first byte that is not part of a well-formed UTF-8 sequence
// (overlong forms, surrogates and code points above U+10FFFF are not), or npos.
std::size_t invalidUtf8At(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time: most of a CSV file is digits and separators.
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b == 0xE0) {
            length = 3, low = 0xA0;
        } else if (b == 0xED) {
            length = 3, high = 0x9F;
        } else if (b >= 0xE1 && b <= 0xEF) {
            length = 3;
        } else if (b == 0xF0) {
            length = 4, low = 0x90;
        } else if (b >= 0xF1 && b <= 0xF3) {
            length = 4;
        } else if (b == 0xF4) {
            length = 4, high = 0x8F;
        } else {
            return i;
        }
        if (i + length > n || p[i + 1] < low || p[i + 1] > high) return i;
        for (std::size_t k = 2; k < length; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return i;
        i += length;
    }
    return std::string_view::npos;
}

// Windows-1252 bytes as UTF-8. ASCII (NUL included) is copied as it stands; each run of
// high bytes goes through the host's converter.
std::string fromWindows1252(const std::string& bytes) {
    std::string out, high;
    out.reserve(bytes.size() + bytes.size() / 8);
    const auto isHigh = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) >= 0x80; };
    for (std::size_t i = 0, n = bytes.size(); i < n;) {
        std::size_t j = i;
        while (j < n && !isHigh(j)) ++j;
        out.append(bytes, i, j - i);
        for (i = j; j < n && isHigh(j);) ++j;
        if (j > i) {
            high.assign(bytes, i, j - i);
            out += windows1252ToUtf8(high.c_str());
            i = j;
        }
    }
    return out;
}

// The line (from 1) of the byte at offset at; a line ends in LF, CRLF or CR.
std::size_t lineOf(std::string_view text, std::size_t at) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i)
        line += text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'));
    return line;
}

// The text of the file in UTF-8, as the encoding set or detected says.
std::string utf8Text(const std::string& path, std::string bytes, Encoding encoding) {
    if (encoding == Encoding::windows1252) return fromWindows1252(bytes);
    const std::size_t bad = invalidUtf8At(bytes);
    if (bad == std::string::npos) return bytes;
    if (encoding == Encoding::utf8)
        throw std::runtime_error(say(msg::kNotUtf8, {path, std::to_string(lineOf(bytes, bad))}));
    return fromWindows1252(bytes);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return isBlank(c); });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The separator of the file, from its first line with content: ';' if that line holds
// one outside quotes, else ',', else a tab; none ('\0') for a single column.
// headerEnd is set past that line.
char separatorOf(std::string_view text, std::size_t& headerEnd) {
    bool quoted = false, semicolon = false, comma = false, tab = false;
    bool content = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            if (content) break;
        } else if (!quoted) {
            semicolon |= c == ';';
            comma |= c == ',';
            tab |= c == '\t';
        }
        content |= !isBlank(c) && c != '\n' && c != '\r';
    }
    headerEnd = i;
    return semicolon ? ';' : comma ? ',' : tab ? '\t' : '\0';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A one-column sheet that a French spreadsheet saved: under a header of one field,
// every line holds at most one comma, between two digits, and one line at least holds
// one ("poids" / "1,5" / "2,5"). Those commas are decimal marks, not separators.
bool decimalCommaColumn(std::string_view rows) {
    bool comma = false;
    for (std::size_t start = 0; start < rows.size();) {
        std::size_t end = rows.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = rows.size();
        const std::string_view line = rows.substr(start, end - start);
        start = end + 1;
        if (line.find('"') != std::string_view::npos) return false;
        const std::size_t at = line.find(',');
        if (at == std::string_view::npos) continue;
        if (line.find(',', at + 1) != std::string_view::npos) return false;
        if (at == 0 || at + 1 == line.size() || !isDigit(line[at - 1]) || !isDigit(line[at + 1])) return false;
        comma = true;
    }
    return comma;
}

// Grouping marks between thousands: a space, a no-break space or a narrow no-break
// space (U+00A0, U+202F), as French spreadsheets show and export large numbers.
std::size_t groupMarkAt(std::string_view s, std::size_t i) {
    if (s[i] == ' ') return 1;
    if (s.substr(i, 2) == "\xC2\xA0") return 2;
    if (s.substr(i, 3) == "\xE2\x80\xAF") return 3;
    return 0;
}

// A number as from_chars reads it: an optional minus, digits with at most one dot,
// an optional exponent.
struct NumberText {
    char text[128];
    std::size_t size = 0;
    bool push(char c) {
        if (size == sizeof text) return false;
        text[size++] = c;
        return true;
    }
};

// The cell written as from_chars reads it ("1 234,5" -> "1234.5"), or false when it is
// not a number under the conventions of the separator (see numberIn).
bool canonicalNumber(std::string_view cell, char separator, NumberText& out) {
    const bool french = separator == ';' || separator == '\t';
    const bool commaMark = french || separator == '.';  // a command-line value takes "0,05" as "0.05"
    const std::string_view s = trimmed(cell);
    const std::size_t n = s.size();
    std::size_t i = 0;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') out.push('-');
        ++i;
    }
    std::size_t digits = 0, run = 0;
    bool grouped = false;
    while (i < n) {
        if (s[i] >= '0' && s[i] <= '9') {
            if (!out.push(s[i])) return false;
            ++digits, ++run, ++i;
        } else if (const std::size_t mark = french ? groupMarkAt(s, i) : 0) {
            // 1 to 3 digits, then groups of exactly 3
            if (run == 0 || (grouped ? run != 3 : run > 3)) return false;
            grouped = true, run = 0, i += mark;
        } else {
            break;
        }
    }
    if (grouped && run != 3) return false;
    if (i < n && (s[i] == '.' || (commaMark && s[i] == ','))) {
        out.push('.');
        for (++i; i < n && s[i] >= '0' && s[i] <= '9'; ++i, ++digits)
            if (!out.push(s[i])) return false;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        out.push('e');
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) out.push(s[i++]);
        std::size_t exponent = 0;
        for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i, ++exponent)
            if (!out.push(s[i])) return false;
        if (exponent == 0) return false;
    }
    return i == n;
}

std::optional<double> numberOf(std::string_view cell, char separator) {
    NumberText number;
    if (!canonicalNumber(cell, separator, number)) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(number.text, number.text + number.size, value);
    if (error != std::errc{} || end != number.text + number.size || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Scans fields of RFC 4180 records over the text, tolerant where spreadsheets are:
// blanks around a field are dropped unless quoted, a quote inside an unquoted field is
// an ordinary character, text after a closing quote is kept.
class Scanner {
public:
    Scanner(std::string_view text, char separator, const std::string& path)
        : text_(text), separator_(separator), path_(path) {}

    bool atEnd() const { return at_ >= text_.size(); }
    std::size_t offset() const { return at_; }
    std::size_t line() const { return line_; }

    // Reads the next field; its text stays valid until the next call. Returns true when
    // a separator ended it, false at the end of the record or of the text.
    bool field(std::string_view& cell, bool& quoted) {
        while (at_ < text_.size() && text_[at_] != separator_ && isBlank(text_[at_])) ++at_;
        quoted = at_ < text_.size() && text_[at_] == '"';
        if (quoted) {
            readQuoted();
            const std::size_t start = at_;
            skipToFieldEnd();
            quotedCell_.append(trimmed(text_.substr(start, at_ - start)));
            cell = quotedCell_;
        } else {
            const std::size_t start = at_;
            skipToFieldEnd();
            cell = trimmed(text_.substr(start, at_ - start));
        }
        if (at_ < text_.size() && text_[at_] == separator_) {
            ++at_;
            return true;
        }
        lineEnd();
        return false;
    }

    // Skips the rest of the record; returns how many of its fields hold something.
    std::size_t skipRecord() {
        std::string_view cell;
        bool quoted = false;
        std::size_t filled = 0;
        for (bool more = true; more;) {
            more = field(cell, quoted);
            filled += quoted || !cell.empty();
        }
        return filled;
    }

private:
    void skipToFieldEnd() {
        while (at_ < text_.size() && text_[at_] != separator_ && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
    }

    void lineEnd() {
        if (at_ >= text_.size()) return;
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
        ++at_;
        ++line_;
    }

    // The quoted part of a field, at_ on its opening quote: doubled quotes are one
    // quote, line breaks are kept as LF.
    void readQuoted() {
        const std::size_t openedOn = line_;
        quotedCell_.clear();
        ++at_;
        for (;;) {
            const std::size_t stop = text_.find_first_of("\"\r\n", at_);
            if (stop == std::string_view::npos)
                throw std::runtime_error(say(msg::kQuoteNotClosed, {path_, std::to_string(openedOn)}));
            quotedCell_.append(text_.substr(at_, stop - at_));
            at_ = stop;
            if (text_[at_] == '"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    quotedCell_ += '"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                return;
            }
            lineEnd();
            quotedCell_ += '\n';
        }
    }

    std::string_view text_;
    char separator_;
    const std::string& path_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::string quotedCell_;
};

// In a ',' file a decimal comma can only sit in a quoted cell: such a cell that is a
// number under French conventions is stored as from_chars reads it.
void storeCell(std::vector<std::string>& cells, std::string_view cell, bool quoted, char separator) {
    NumberText number;
    if (quoted && separator == ',' && cell.find_first_of(", \xC2\xE2") != std::string_view::npos &&
        canonicalNumber(cell, ';', number)) {
        cells.emplace_back(number.text, number.size);
    } else {
        cells.emplace_back(cell);
    }
}

// Filled cells beyond the header's columns, which no column holds: how many, on how
// many lines, from which line. Empty ones (a trailing separator) are no data.
struct CellsBeyondHeader {
    std::size_t cells = 0, lines = 0, firstLine = 0;
    void add(std::size_t filled, std::size_t line) {
        if (filled == 0) return;
        if (lines++ == 0) firstLine = line;
        cells += filled;
    }
};

}  // namespace

Table readCsv(const std::string& path, Encoding encoding, Report* notes) {
    // "ztk ttest --columns A,B": the file was left out and an option took its place.
    if (path.rfind("--", 0) == 0) throw UsageError(say(msg::kFileMissingBefore, {path}));
    std::string bytes = fileBytes(path);
    std::optional<Progress> progress;
    if (bytes.size() > kProgressBytes)
        progress.emplace("Lecture de " + std::filesystem::path(path).filename().string());
    // A byte-order mark is never part of the header, whatever the encoding turns out to be.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
    const std::string text = utf8Text(path, std::move(bytes), encoding);
    const std::string_view view = text;

    Table table;
    std::size_t headerEnd = 0;
    table.separator = separatorOf(view, headerEnd);
    // One column: ';' reads its decimal commas as the French sheet wrote them, and
    // splits nothing; ',' otherwise, as before.
    if (table.separator == '\0') table.separator = decimalCommaColumn(view.substr(headerEnd)) ? ';' : ',';
    Scanner scanner(view, table.separator, path);
    std::string_view cell;
    bool quoted = false;

    // The header: the first record with content.
    while (table.columns.empty() && !scanner.atEnd()) {
        bool more = scanner.field(cell, quoted);
        if (!more && !quoted && cell.empty()) continue;
        table.columns.push_back({std::string(cell), {}});
        while (more) {
            more = scanner.field(cell, quoted);
            table.columns.push_back({std::string(cell), {}});
        }
    }
    if (table.columns.empty()) throw std::runtime_error(say(msg::kEmptyFile, {path}));

    std::size_t lines = static_cast<std::size_t>(std::count(view.begin(), view.end(), '\n'));
    if (lines == 0) lines = static_cast<std::size_t>(std::count(view.begin(), view.end(), '\r'));
    for (Column& column : table.columns) column.cells.reserve(lines);

    const std::size_t width = table.columns.size();
    CellsBeyondHeader beyond;
    for (std::size_t record = 1; !scanner.atEnd(); ++record) {
        if (progress && record % kRecordsPerUpdate == 0)
            progress->update(static_cast<double>(scanner.offset()) / static_cast<double>(view.size()));
        const std::size_t line = scanner.line();
        bool more = scanner.field(cell, quoted);
        if (!more && !quoted && cell.empty()) continue;  // a blank line
        std::size_t c = 0;
        for (;;) {
            storeCell(table.columns[c].cells, cell, quoted, table.separator);
            if (++c == width || !more) break;
            more = scanner.field(cell, quoted);
        }
        if (more) beyond.add(scanner.skipRecord(), line);
        for (; c < width; ++c) table.columns[c].cells.emplace_back();
    }
    if (notes != nullptr) noteCellsBeyondHeader(*notes, beyond.cells, beyond.firstLine, beyond.lines);
    return table;
}

Encoding encodingNamed(const std::string& name) {
    if (name == "utf-8") return Encoding::utf8;
    if (name == "windows-1252") return Encoding::windows1252;
    throw UsageError(say(msg::kBadEncoding, {name}));
}

std::optional<double> numberIn(const std::string& cell, char separator) { return numberOf(cell, separator); }

std::vector<double> numbersOf(const Column& column, char separator, Report& notes) {
    std::size_t end = column.cells.size();
    while (end > 0 && isBlank(column.cells[end - 1])) --end;
    std::vector<double> values;
    values.reserve(end);
    std::size_t nonNumeric = 0, empty = 0;
    for (std::size_t r = 0; r < end; ++r) {
        const std::string& cell = column.cells[r];
        if (const auto v = numberOf(cell, separator)) {
            values.push_back(*v);
        } else if (isBlank(cell)) {
            ++empty;
        } else {
            ++nonNumeric;
        }
    }
    // A column with no number at all is not used, and the caller says so.
    if (!values.empty()) noteSkippedCells(notes, column.name, empty, nonNumeric);
    return values;
}

const Column& columnNamed(const Table& table, const std::string& name) {
    for (const Column& column : table.columns)
        if (column.name == name) return column;
    // The file's columns, the first 20 of a wide one, and the one the name may have meant.
    constexpr std::size_t kShown = 20;
    std::vector<std::string> names;
    std::string listed;
    for (const Column& column : table.columns) {
        names.push_back(column.name);
        if (names.size() <= kShown) listed += (listed.empty() ? "" : ", ") + column.name;
    }
    if (names.size() > kShown) listed += ", … (" + std::to_string(names.size()) + ")";
    const std::string near = nearestName(name, names);
    throw std::runtime_error(near.empty() ? say(msg::kNoColumn, {name, listed}) : say(msg::kNoColumnNear, {name, near, listed}));
}

std::vector<std::string> namesIn(const std::string& names) {
    std::vector<std::string> list;
    std::size_t start = 0;
    while (start <= names.size()) {
        const std::size_t end = std::min(names.find(',', start), names.size());
        list.push_back(names.substr(start, end - start));
        start = end + 1;
    }
    return list;
}

bool rowNumbers(const std::vector<const Column*>& columns, std::size_t r, char separator, std::vector<double>& row) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto v = r < columns[c]->cells.size() ? numberOf(columns[c]->cells[r], separator) : std::optional<double>{};
        if (!v) return false;
        row[c] = *v;
    }
    return true;
}

std::size_t filledRows(const std::vector<const Column*>& columns) {
    std::size_t rows = 0;
    for (const Column* column : columns) {
        std::size_t end = column->cells.size();
        while (end > rows && isBlank(column->cells[end - 1])) --end;
        rows = std::max(rows, end);
    }
    return rows;
}

std::vector<std::vector<double>> numericColumns(const Table& table, const std::string& names, Report& notes,
                                                bool completeRows) {
    std::vector<const Column*> chosen;
    for (const std::string& name : namesIn(names)) chosen.push_back(&columnNamed(table, name));
    std::vector<std::vector<double>> columns(chosen.size());
    std::size_t dropped = 0;
    if (completeRows) {
        const std::size_t rows = filledRows(chosen);
        for (auto& column : columns) column.reserve(rows);
        std::vector<double> row(chosen.size());
        for (std::size_t r = 0; r < rows; ++r) {
            if (!rowNumbers(chosen, r, table.separator, row)) {
                ++dropped;
                continue;
            }
            for (std::size_t c = 0; c < chosen.size(); ++c) columns[c].push_back(row[c]);
        }
    } else {
        for (std::size_t c = 0; c < chosen.size(); ++c) columns[c] = numbersOf(*chosen[c], table.separator, notes);
    }
    for (std::size_t c = 0; c < chosen.size(); ++c)
        if (columns[c].empty()) throw std::runtime_error(say(msg::kHoldsNoNumber, {chosen[c]->name}));
    std::vector<std::string> chosenNames;
    for (const Column* column : chosen) chosenNames.push_back(column->name);
    noteSkippedRows(notes, dropped, chosenNames);
    return columns;
}

}  // namespace host
