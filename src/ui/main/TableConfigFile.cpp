/*
 * Loads a MainTableConfig as raw bytes, so the struct's layout in memory is the file format.
 */
#include "ui/main/TableConfigFile.h"

#include <cstdio>
#include <memory>

namespace goalvane {

std::optional<MainTableConfig> readTableConfigFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    MainTableConfig config;
    // Bytes after the first record are ignored.
    if (std::fread(&config, sizeof config, 1, file.get()) != 1) return std::nullopt;
    return config;
}

} // namespace goalvane
