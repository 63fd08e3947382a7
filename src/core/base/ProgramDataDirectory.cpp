#include "base/ProgramDataDirectory.h"

#include <filesystem>
#include <system_error>

namespace goalvane {

namespace {

bool holdsProgramFiles(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "MASTER.CFG", error) ||
           std::filesystem::is_regular_file(folder / "SCHEDULE.SCH", error);
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

} // namespace

std::string programDataDirectory(const std::string& programDirectory) {
    const std::string own = programDirectory.empty() ? "." : programDirectory;
    if (holdsProgramFiles(own)) return withSlash(own);
    // The install's data folder relative to its programs' folder, or to the print helper's.
    for (const char* relative : {GOALVANE_DATA_FROM_BIN, GOALVANE_DATA_FROM_HELPER}) {
        const std::filesystem::path installed = (std::filesystem::path(own) / relative).lexically_normal();
        if (holdsProgramFiles(installed)) return withSlash(installed.string());
    }
    return withSlash(own);
}

std::string runningProgramDataDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return programDataDirectory(error ? std::string(".") : program.parent_path().string());
}

} // namespace goalvane
