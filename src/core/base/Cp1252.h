#pragma once

#include <string>
#include <string_view>

namespace goalvane {

// Windows code page 1252 ("ANSI"), the encoding of every text the core stores. Bytes 0x80..0x9F
// carry typographic characters; the five bytes Windows leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 controls of the same value, as MultiByteToWideChar maps them.
inline constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t cp1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : char16_t(byte);
}

std::string cp1252ToUtf8(std::string_view cp1252);
std::u16string cp1252ToUtf16(std::string_view cp1252);

// Characters without a cp1252 byte, and every malformed UTF-8 sequence, become "?".
std::string utf8ToCp1252(std::string_view utf8);

// Whether cp1252 has a byte for the code point.
bool cp1252Holds(char32_t c);

// Whether text is well-formed UTF-8 (no stray or missing continuation byte, overlong form,
// surrogate or code point past U+10FFFF).
bool isUtf8(std::string_view text);

} // namespace goalvane
