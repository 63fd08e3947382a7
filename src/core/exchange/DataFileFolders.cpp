#include "exchange/DataFileFolders.h"

#include <algorithm>
#include <filesystem>

#include "base/PathPieces.h"

namespace goalvane {

namespace fs = std::filesystem;

bool liesBeside(const std::string& dataFile, const std::vector<std::string>& files) {
    std::error_code error;
    const fs::path folder = fs::canonical(dataFile, error).parent_path();
    if (error) return false;
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
        std::error_code failed;
        const fs::path place = fs::weakly_canonical(fs::absolute(hostPath(file), failed).parent_path(), failed);
        return !failed && place == folder;
    });
}

} // namespace goalvane
