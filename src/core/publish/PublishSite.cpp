/*
 * Builds the site in memory and passes it on for writing only if it has files, reporting an error
 * otherwise.
 */
#include "publish/PublishSite.h"

namespace goalvane {

SiteWriteResult publishSite(DataOps& data, const std::string& folder, std::time_t madeAt) {
    const std::vector<SiteFile> files = leagueSite(data, madeAt);
    if (files.empty()) {
        SiteWriteResult none;
        none.error = "there is no league to publish";
        return none;
    }
    return writeSite(folder, files);
}

} // namespace goalvane
