#include "ui/exchange/BesideDataFile.h"

#include "league/DataOps.h"

#include <filesystem>

namespace goalvane {

std::string besideDataFile(const DataOps& db, const std::string& name) {
    const std::filesystem::path file(name);
    if (name.empty() || file.has_parent_path()) return name;
    return (std::filesystem::path(db.dataFilePath()).parent_path() / file).string();
}

} // namespace goalvane
