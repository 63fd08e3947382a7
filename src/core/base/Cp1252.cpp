#include "base/Cp1252.h"

#include <cstdint>
#include <cstring>

#include <optional>

namespace goalvane {
namespace {

// The cp1252 byte of a code point, if it has one.
std::optional<char> unicodeToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == c) return char(0x80 + i);
    return std::nullopt;
}

void appendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos] and advances pos past it. A malformed sequence
// (bad lead byte, missing continuation, overlong form, surrogate, beyond U+10FFFF) gives
// nullopt and advances past its lead byte and the continuation bytes that were valid.
std::optional<char32_t> decodeUtf8(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra;
    char32_t c;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

} // namespace

std::string cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char byte : cp1252) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(byte)));
    return out;
}

std::u16string cp1252ToUtf16(std::string_view cp1252) {
    std::u16string out(cp1252.size(), u'\0');
    for (size_t i = 0; i < cp1252.size(); ++i)
        out[i] = cp1252ToUnicode(static_cast<unsigned char>(cp1252[i]));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> c = decodeUtf8(utf8, pos);
        const std::optional<char> byte = c ? unicodeToCp1252(*c) : std::nullopt;
        out += byte.value_or('?');
    }
    return out;
}

bool cp1252Holds(char32_t c) {
    return unicodeToCp1252(c).has_value();
}

bool isUtf8(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    for (std::size_t pos = 0; pos < text.size();) {
        // Plain ASCII, most of any file, eight bytes at a time.
        std::uint64_t word = 0;
        while (pos + sizeof word <= text.size() && (std::memcpy(&word, text.data() + pos, sizeof word), (word & kHighBits) == 0))
            pos += sizeof word;
        if (pos < text.size() && !decodeUtf8(text, pos)) return false;
    }
    return true;
}

} // namespace goalvane
