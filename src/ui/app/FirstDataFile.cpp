#include "ui/app/FirstDataFile.h"

#include "base/SettingsFile.h"

#include <filesystem>
#include <system_error>

namespace goalvane {

void rememberFirstDataFile(SettingsFile& settings, const std::string& currentDirectory,
                           const std::string& userDataFolder) {
    // A name remembered earlier wins, whether or not its file still exists.
    if (!settings.readString("Files", "LastDataFile", "").empty()) return;
    constexpr const char* kDataFileName = "soccer.stk";
    std::error_code error;
    const std::filesystem::path here = std::filesystem::path(currentDirectory) / kDataFileName;
    if (std::filesystem::exists(here, error)) {
        settings.writeString("Files", "LastDataFile", here.lexically_normal().string());
        return;
    }
    // A folder that cannot be made shows later, as a data file that cannot be saved.
    std::filesystem::create_directories(userDataFolder, error);
    // Just the name is stored; no data file is created here.
    settings.writeString("Files", "LastDataFile",
                         (std::filesystem::path(userDataFolder) / kDataFileName).lexically_normal().string());
}

} // namespace goalvane
