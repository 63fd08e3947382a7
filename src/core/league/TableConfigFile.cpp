#include "league/TableConfigFile.h"

#include "base/WriterLock.h"
#include "league/DataOps.h"

#include <cstdio>
#include <memory>
#include <string_view>

namespace goalvane {

std::optional<MainTableConfig> readTableConfigFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    MainTableConfig config;
    // Asks for one item of the full size, so a short file yields 0 and no half-filled config gets
    // out; extra bytes are ignored.
    if (std::fread(&config, sizeof config, 1, file.get()) != 1) return std::nullopt;
    return config;
}

void takeTableConfig(DataOps& data, const MainTableConfig& config) {
    data.putTableConfig(config);
    data.setSetting16(SettingPoolsMatchCount, config.couponSize);
}

bool writeTableConfigFile(const std::string& path, const MainTableConfig& config) {
    return replaceFileContentInTurn(path, std::string_view(reinterpret_cast<const char*>(&config), sizeof config));
}

} // namespace goalvane
