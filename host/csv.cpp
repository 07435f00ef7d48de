#include "csv.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace host {
namespace {

std::vector<std::string> splitRow(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            cells.push_back(cell);
            cell.clear();
        } else if (c != '\r') {
            cell += c;
        }
    }
    cells.push_back(cell);
    return cells;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

Table readCsv(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Table table;
    std::string line;
    if (!std::getline(in, line)) throw std::runtime_error(path + " is empty");
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    table.separator = line.find(';') != std::string::npos ? ';' : ',';
    for (const auto& name : splitRow(line, table.separator)) table.columns.push_back({trimmed(name), {}});
    while (std::getline(in, line)) {
        if (trimmed(line).empty()) continue;
        const auto cells = splitRow(line, table.separator);
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            table.columns[c].cells.push_back(c < cells.size() ? trimmed(cells[c]) : std::string{});
    }
    return table;
}

std::optional<double> numberIn(const std::string& cell, char separator) {
    if (cell.empty()) return std::nullopt;
    std::string text = cell;
    if (separator == ';')
        for (char& c : text)
            if (c == ',') c = '.';
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<double> numbersOf(const Column& column, char separator) {
    std::vector<double> values;
    for (const auto& cell : column.cells)
        if (auto v = numberIn(cell, separator)) values.push_back(*v);
    return values;
}

}  // namespace host
