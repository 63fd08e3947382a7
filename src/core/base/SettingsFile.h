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
    // The value read as the profile functions read a number: an optional sign and the leading
    // decimal digits (a value without digits is 0), or def when the key is missing or empty.
    int readInt(std::string_view section, std::string_view key, int def) const;

    // Sets key in section, creating the folder, file, section or key when missing. False when the
    // file could not be written (the old file is then left whole), and for a name or value that
    // would not read back (a line end in any of them, "]" in the section, "=" in the key).
    bool writeString(std::string_view section, std::string_view key, std::string_view value);
    bool writeInt(std::string_view section, std::string_view key, int value);

private:
    std::string path_;
};

} // namespace goalvane
