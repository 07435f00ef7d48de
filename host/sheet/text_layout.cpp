/*
 * Measures and pads UTF-8 text and formats numbers for the text sheet.
 */
#include "sheet/text_layout.h"

#include <cstdio>

namespace host {

std::size_t displayWidth(std::string_view text) {
    std::size_t chars = 0;
    // Continuation bytes (10xxxxxx) are skipped, so the two bytes of "é" count as one.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return chars;
}

std::string padded(const std::string& text, std::size_t width) {
    const std::size_t chars = displayWidth(text);
    // A text that fills or exceeds the width still gets one blank, which keeps it apart from what
    // follows.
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

std::string interval(double a, double b, bool closedRight) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.8g ; %.8g%c", a, b, closedRight ? ']' : '[');
    return buf;
}

}  // namespace host
