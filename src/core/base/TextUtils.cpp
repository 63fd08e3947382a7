#include "base/TextUtils.h"

#include <algorithm>

namespace goalvane {
namespace {

size_t sizeOf(int n) {
    return n < 0 ? 0 : static_cast<size_t>(n);
}

} // namespace

std::string replaceAll(std::string_view text, std::string_view placeholder, std::string_view value,
                       int limit) {
    if (placeholder.empty()) return std::string(text);
    std::string out;
    size_t pos = 0;
    for (int done = 0; done < limit; ++done) {
        const size_t hit = text.find(placeholder, pos);
        if (hit == std::string_view::npos) break;
        out.append(text, pos, hit - pos).append(value);
        pos = hit + placeholder.size();
    }
    return out.append(text.substr(pos));
}

std::string trimRight(std::string_view text) {
    if (text.empty()) return {};
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(0, last == std::string_view::npos ? 1 : last + 1));
}

std::string trimLeft(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string trimBoth(std::string_view text) {
    return trimRight(trimLeft(text));
}

std::string padRight(std::string_view text, int length, char fill) {
    std::string out(text.substr(0, sizeOf(length)));
    out.resize(sizeOf(length), fill);
    return out;
}

std::string padLeft(std::string_view text, int length, char fill) {
    const size_t size = sizeOf(length);
    const std::string_view kept = text.substr(0, size);
    return std::string(size - kept.size(), fill).append(kept);
}

std::string padCentre(std::string_view text, int length, char fill) {
    const size_t size = sizeOf(length);
    const std::string_view kept = text.substr(0, size);
    const size_t missing = size - kept.size();
    const size_t left = missing / 2; // right gets the odd one, as it is padded first
    return std::string(left, fill).append(kept).append(missing - left, fill);
}

std::string deleteAt(std::string_view text, int count, int position) {
    const size_t at = std::min(sizeOf(position), text.size());
    const size_t n = std::min(sizeOf(count), text.size() - at);
    return std::string(text.substr(0, at)).append(text.substr(at + n));
}

std::string insertAt(std::string_view text, std::string_view insert, int position) {
    const size_t at = std::min(sizeOf(position), text.size());
    return std::string(text.substr(0, at)).append(insert).append(text.substr(at));
}

std::string field(std::string_view text, char separator, int n) {
    for (int i = 1; i < n; ++i) {
        const size_t next = text.find(separator);
        if (next == std::string_view::npos) return {};
        text.remove_prefix(next + 1);
    }
    return std::string(text.substr(0, text.find(separator)));
}

} // namespace goalvane
