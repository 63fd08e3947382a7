#pragma once

#include "league/SettingsBlock.h"

#include <optional>
#include <string>

namespace goalvane {

// A configuration file (".CFG", MASTER.CFG beside the program): one MainTableConfig, 1232 bytes.
// Nothing when the file cannot be opened or is shorter than that.
std::optional<MainTableConfig> readTableConfigFile(const std::string& path);

} // namespace goalvane
