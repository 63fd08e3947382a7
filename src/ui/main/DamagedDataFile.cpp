#include "ui/main/DamagedDataFile.h"

#include "base/PathPieces.h"

#include <filesystem>
#include <system_error>

namespace goalvane {

bool dataFileExists(const std::string& dataFile) {
    std::error_code error;
    return !dataFile.empty() && std::filesystem::exists(hostPath(dataFile), error);
}

std::optional<std::string> setAsideDamagedFile(const std::string& dataFile) {
    const std::string path = hostPath(dataFile);
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::string stem = driveOf(path) + directoryOf(path) + baseNameOf(path) + "-damaged";
    const std::string extension = extensionOf(path);
    for (int n = 1; n < 1000; ++n) {
        const std::string candidate = stem + (n == 1 ? std::string() : "-" + std::to_string(n)) + extension;
        if (std::filesystem::exists(candidate, error) || error) continue;
        std::filesystem::rename(path, candidate, error);
        if (error) return std::nullopt;
        return candidate;
    }
    return std::nullopt;
}

} // namespace goalvane
