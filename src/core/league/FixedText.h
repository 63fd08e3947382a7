#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace goalvane {

// Fixed-size NUL-terminated text fields of the records (cp1252 bytes). A field of N bytes holds
// at most N - 1 characters; the bytes after the text are zero so equal texts give equal records.

// The text may be a view of the field itself (trimming a name in place).
template <std::size_t N> void setText(char (&field)[N], std::string_view text) {
    const std::size_t n = std::min(text.size(), N - 1);
    if (n > 0) std::memmove(field, text.data(), n);
    std::memset(field + n, 0, N - n);
}

// The text of a field: up to its first NUL, or the whole field when a damaged record has none.
template <std::size_t N> std::string_view textOf(const char (&field)[N]) {
    const void* nul = std::memchr(field, 0, N);
    return std::string_view(field, nul ? static_cast<const char*>(nul) - field : N);
}

// Text cut or blank-padded to exactly width characters (team keys, alias names).
inline std::string blankPadded(std::string_view text, std::size_t width = 24) {
    std::string out(text.substr(0, std::min(text.size(), width)));
    out.resize(width, ' ');
    return out;
}

inline std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

} // namespace goalvane
