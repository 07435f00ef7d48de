/*
 * Reads sets of Windows-1252 texts from the library into UTF-8 strings and finds entries by their
 * exact wording. Each text passes through windows1252ToUtf8, which maps bytes 0x80 to 0x9F by
 * table and takes the others as their own code points.
 */
#include "messages.h"
#include "texts.h"

#include <cstdint>
#include <stdexcept>

namespace host {
namespace {
// Code points of the bytes 0x80..0x9F; the bytes without a character map to U+FFFD.
constexpr char32_t kHigh[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Writes at most three bytes, enough up to U+FFFF, which covers all that the table and single
// bytes yield. Byte 0x80 becomes U+20AC, written E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string windows1252ToUtf8(const char* text) {
    std::string out;
    // Read as unsigned, so that bytes from 0x80 up index the table correctly; the text must end
    // with a zero byte.
    for (const auto* b = reinterpret_cast<const unsigned char*>(text); *b; ++b)
        appendUtf8(out, *b >= 0x80 && *b < 0xA0 ? kHigh[*b - 0x80] : char32_t{*b});
    return out;
}

std::vector<std::string> readTextSet(const Library& texts, TextSet serve) {
    const auto next = ZTK_BIND(texts, RetourChaine);
    // serve() has to run before the first next(): it starts the set and gives the number of texts
    // to fetch.
    const int32_t count = serve();
    std::vector<std::string> entries;
    for (int32_t k = 0; k < count; ++k) entries.push_back(windows1252ToUtf8(next()));
    return entries;
}

// The reference returned points into set, so set must outlive it.
const std::string& entryReading(const std::vector<std::string>& set, const std::string& text) {
    for (const std::string& entry : set)
        if (entry == text) return entry;
    throw std::runtime_error(say(msg::kNoTextEntry, {text}));
}

}  // namespace host
