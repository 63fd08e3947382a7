#pragma once

#include "league/SettingsBlock.h"

#include <optional>
#include <string>

namespace goalvane {

class DataOps;

// A configuration file (".CFG", MASTER.CFG beside the program) holds one MainTableConfig: its
// 1232 bytes as they stand.

// The configuration in path; nothing when the file cannot be opened or is shorter than that.
std::optional<MainTableConfig> readTableConfigFile(const std::string& path);

// The database takes config as its table layout, status names and coupon size: what a new
// database takes from MASTER.CFG, and what the configuration dialog's OK stores.
void takeTableConfig(DataOps& data, const MainTableConfig& config);

// Replaces path's content with config, whole or not at all; false when that failed.
bool writeTableConfigFile(const std::string& path, const MainTableConfig& config);

} // namespace goalvane
