/*
 * Formats numbers as text and lays out aligned tables on standard output. Widths are counted in
 * characters rather than bytes, so accented UTF-8 text lines up with plain text.
 */
#include "format.h"

#include <algorithm>
#include <cstdio>

namespace host {

std::size_t displayWidth(const std::string& text) {
    std::size_t chars = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "r²" takes three bytes but
    // counts as two.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return chars;
}

// Text that fills or exceeds the width still gets one space, so it cannot touch what follows.
std::string padded(const std::string& text, std::size_t width) {
    const std::size_t chars = displayWidth(text);
    return chars >= width ? text + " " : text + std::string(width - chars, ' ');
}

std::string number(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.8g", value);
    return buf;
}

std::string precise(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.12g", value);
    return buf;
}

// An open right end is drawn as '[': 1 and 2 give "[1 ; 2[".
std::string interval(double a, double b, bool closedRight) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.8g ; %.8g%c", a, b, closedRight ? ']' : '[');
    return buf;
}

void printGrid(const std::string& title, const Grid& lines) {
    // A first pass finds the widest cell of each column; rows may differ in length.
    std::vector<std::size_t> width;
    for (const auto& line : lines)
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (k == width.size()) width.push_back(0);
            width[k] = std::max(width[k], displayWidth(line[k]));
        }
    std::printf("%s\n", title.c_str());
    for (const auto& line : lines) {
        std::string out = "  ";
        for (std::size_t k = 0; k < line.size(); ++k) {
            // The subtraction cannot wrap below zero, because width[k] is the maximum over these
            // same cells.
            const std::string pad(width[k] - displayWidth(line[k]), ' ');
            out += k == 0 ? line[k] + pad : "   " + pad + line[k];
        }
        std::printf("%s\n", out.c_str());
    }
    std::printf("\n");
}

}  // namespace host
