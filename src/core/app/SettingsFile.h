#pragma once

#include <string>
#include <string_view>

namespace goalvane {

// An INI settings file with the semantics of a Windows profile file: sections and keys match
// without regard to case, every read names its default, and a missing file or key is no error.
// Writes keep every other line (comments, blank lines, order) and replace the file atomically.
class SettingsFile {
public:
    explicit SettingsFile(std::string path);

    const std::string& path() const;

    // The value of key in section, or def when the file, section or key is missing.
    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    // The value's leading decimal digits (an optional sign first), or def when there are none.
    int readInt(std::string_view section, std::string_view key, int def) const;

    // Sets key in section, creating the folder, file, section or key when missing. False when the
    // file could not be written; the old file is then left whole.
    bool writeString(std::string_view section, std::string_view key, std::string_view value);
    bool writeInt(std::string_view section, std::string_view key, int value);

private:
    std::string path_;
};

} // namespace goalvane
