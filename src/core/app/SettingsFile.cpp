#include "app/SettingsFile.h"

namespace goalvane {

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

const std::string& SettingsFile::path() const {
    return path_;
}

std::string SettingsFile::readString(std::string_view, std::string_view, std::string_view def) const {
    return std::string(def);
}

int SettingsFile::readInt(std::string_view, std::string_view, int def) const {
    return def;
}

bool SettingsFile::writeString(std::string_view, std::string_view, std::string_view) {
    return false;
}

bool SettingsFile::writeInt(std::string_view, std::string_view, int) {
    return false;
}

} // namespace goalvane
