#include "base/SettingsFile.h"

#include "base/AtomicFile.h"
#include "base/WriterLock.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace goalvane {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The file as lines without their line ends, and whether it used CR LF.
struct Lines {
    std::vector<std::string> lines;
    bool crlf = true; // a new file gets the line ends of a Windows profile file
};

std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

Lines splitLines(std::string_view text) {
    Lines result;
    result.crlf = text.empty() || text.find("\r\n") != std::string_view::npos;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        result.lines.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return result;
}

// The section name of a "[name]" line.
std::optional<std::string_view> sectionOf(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const size_t close = line.find(']');
    return trimmed(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

// The key and value of a "key=value" line; comments and other lines have none.
std::optional<Entry> entryOf(std::string_view line) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || trimmed(line).front() == ';') return std::nullopt;
    return Entry{trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1))};
}

// Where a key is, or where it would go: the header line of its section (or none) and the
// line of the key (or the line after the section's last entry).
struct Place {
    std::optional<size_t> section;
    std::optional<size_t> key;
    size_t insertAt = 0;
};

Place find(const std::vector<std::string>& lines, std::string_view section, std::string_view key) {
    Place place;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionOf(lines[i])) {
            if (inside) break; // only the first section of that name counts
            inside = sameName(*name, section);
            if (inside) place.section = i, place.insertAt = i + 1;
            continue;
        }
        if (!inside) continue;
        if (const auto entry = entryOf(lines[i])) {
            if (sameName(entry->key, key)) {
                place.key = i;
                return place;
            }
            place.insertAt = i + 1;
        }
    }
    return place;
}

// A value in matching quotes is read without them.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool hasLineEnd(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

const std::string& SettingsFile::path() const {
    return path_;
}

std::string SettingsFile::readString(std::string_view section, std::string_view key,
                                     std::string_view def) const {
    const std::optional<std::string> text = readWhole(path_);
    if (!text) return std::string(def);
    const Lines file = splitLines(*text);
    const Place place = find(file.lines, section, key);
    if (!place.key) return std::string(def);
    return std::string(unquoted(entryOf(file.lines[*place.key])->value));
}

int SettingsFile::readInt(std::string_view section, std::string_view key, int def) const {
    const std::string text = readString(section, key, "");
    if (text.empty()) return def;
    // As the profile functions read a number: optional sign, then the leading digits (none: 0).
    // Values beyond the int range are clamped.
    std::string_view digits = trimmed(text);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') break;
        value = std::min(value * 10 + (c - '0'), 1LL << 32);
    }
    return static_cast<int>(std::clamp<long long>(negative ? -value : value, INT_MIN, INT_MAX));
}

bool SettingsFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    // A line end, or a name that would not read back, would change the file's structure.
    section = trimmed(section);
    key = trimmed(key);
    if (hasLineEnd(section) || hasLineEnd(key) || hasLineEnd(value)) return false;
    if (section.empty() || section.find(']') != std::string_view::npos) return false;
    if (key.empty() || key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';')
        return false;

    // Another program may write the same file: the line changes in its turn, on what it wrote.
    const std::filesystem::path target(path_);
    std::error_code error;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    WriterLock lock;
    if (!WriterLock::inTurn(lock.lock(path_))) return false;
    Lines file = splitLines(readWhole(path_).value_or(""));
    const Place place = find(file.lines, section, key);
    if (place.key) {
        const std::string_view oldKey = entryOf(file.lines[*place.key])->key;
        file.lines[*place.key] = std::string(oldKey) + "=" + std::string(value);
    } else if (place.section) {
        file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(place.insertAt),
                          std::string(key) + "=" + std::string(value));
    } else {
        if (!file.lines.empty() && !trimmed(file.lines.back()).empty()) file.lines.emplace_back();
        file.lines.push_back("[" + std::string(section) + "]");
        file.lines.push_back(std::string(key) + "=" + std::string(value));
    }

    const std::string_view lineEnd = file.crlf ? "\r\n" : "\n";
    std::string text;
    for (const std::string& line : file.lines) text += line, text += lineEnd;
    return replaceFileContent(path_, text);
}

bool SettingsFile::writeInt(std::string_view section, std::string_view key, int value) {
    return writeString(section, key, std::to_string(value));
}

} // namespace goalvane
