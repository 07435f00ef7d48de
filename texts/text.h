// Compile-time conversion of the UTF-8 texts written in the sources into the
// Windows-1252 bytes that the host reads. Every entry is a constant built by the
// compiler: a character that Windows-1252 cannot hold, a double quote, a tab or any
// other control character stops the build, and so does an empty entry.
#pragma once

#include <algorithm>
#include <cstddef>

namespace texts {

template <std::size_t N>
struct Utf8Literal {
    char8_t chars[N]{};
    consteval Utf8Literal(const char8_t (&s)[N]) { std::copy_n(s, N, chars); }
};

template <std::size_t N>
struct Cp1252Text {
    char bytes[N]{};
};

// Called only from constant evaluation: reaching one of these makes the build fail
// with the function's name in the message.
void text_holds_a_character_outside_windows_1252();
void text_holds_a_double_quote_tab_or_control_character();
void text_is_empty();
void text_is_not_valid_utf8();

// Windows-1252 places these characters in 0x80..0x9F; everything else it holds is
// Latin-1 with the same byte as its code point.
consteval int windows1252High(char32_t cp) {
    constexpr struct {
        char32_t cp;
        unsigned char byte;
    } kHigh[] = {
        {U'€', 0x80}, {U'‚', 0x82}, {U'ƒ', 0x83}, {U'„', 0x84}, {U'…', 0x85}, {U'†', 0x86},
        {U'‡', 0x87}, {U'ˆ', 0x88}, {U'‰', 0x89}, {U'Š', 0x8A}, {U'‹', 0x8B}, {U'Œ', 0x8C},
        {U'Ž', 0x8E}, {U'‘', 0x91}, {U'’', 0x92}, {U'“', 0x93}, {U'”', 0x94}, {U'•', 0x95},
        {U'–', 0x96}, {U'—', 0x97}, {U'˜', 0x98}, {U'™', 0x99}, {U'š', 0x9A}, {U'›', 0x9B},
        {U'œ', 0x9C}, {U'ž', 0x9E}, {U'Ÿ', 0x9F},
    };
    for (const auto& h : kHigh)
        if (h.cp == cp) return h.byte;
    return -1;
}

consteval unsigned char windows1252Byte(char32_t cp) {
    if (cp < 0x20 || cp == 0x7F || cp == U'"') text_holds_a_double_quote_tab_or_control_character();
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    const int high = windows1252High(cp);
    if (high < 0) text_holds_a_character_outside_windows_1252();
    return static_cast<unsigned char>(high);
}

template <std::size_t N>
consteval Cp1252Text<N> toWindows1252(const Utf8Literal<N>& s) {
    if (N < 2) text_is_empty();
    Cp1252Text<N> out{};
    std::size_t o = 0;
    for (std::size_t i = 0; i + 1 < N;) {
        const unsigned lead = s.chars[i];
        std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len >= N) text_is_not_valid_utf8();
        char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) {
            const unsigned cont = s.chars[i + k];
            if ((cont & 0xC0) != 0x80) text_is_not_valid_utf8();
            cp = (cp << 6) | (cont & 0x3F);
        }
        out.bytes[o++] = static_cast<char>(windows1252Byte(cp));
        i += len;
    }
    return out;
}

// One constant per distinct text: two sets quoting the same text share its bytes.
template <Utf8Literal S>
inline constexpr Cp1252Text kText = toWindows1252(S);

}  // namespace texts

// T("Médiane") is the Windows-1252 entry for the UTF-8 text written in the source.
#define T(s) (::texts::kText<u8##s>.bytes)
