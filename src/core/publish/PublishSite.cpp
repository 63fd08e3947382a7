#include "publish/PublishSite.h"

#include "base/Cp1252.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

#include <filesystem>

namespace goalvane {

namespace {

// "County League in /home/user/soccer.stk": which league of which file a site shows.
std::string siteOwner(DataOps& data) {
    LeagueRecord league{};
    data.findLeague(data.currentLeague(), &league);
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(data.dataFilePath(), error).lexically_normal();
    return cp1252ToUtf8(std::string(textOf(league.name))) + " in " + file.string();
}

} // namespace

SiteWriteResult publishSite(DataOps& data, const std::string& folder, std::time_t madeAt, bool replaceOther) {
    const std::vector<SiteFile> files = leagueSite(data, madeAt);
    if (files.empty()) {
        SiteWriteResult none;
        none.error = "there is no league to publish";
        return none;
    }
    return writeSite(folder, files, siteOwner(data), replaceOther);
}

} // namespace goalvane
