#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "publish/LeagueSite.h"

namespace goalvane {

struct SiteWriteResult {
    bool ok = false;
    std::string error; // why not, when not ok
    std::string otherOwner; // when not ok because another league or data file published the folder
    std::size_t written = 0;   // files new or changed
    std::size_t unchanged = 0; // files left as they were
    std::size_t removed = 0;   // files of the previous site that the new one no longer has
};

// Puts the site into folder (made when missing), touching only the files of earlier publishes,
// which a list in the folder names: a file that is unchanged is left alone (an iCalendar file
// whose events differ only in their stamps counts as unchanged), files the site no longer has
// are removed, and a file of the same name that no publish made is never replaced: the publish
// is refused. Every new or changed file is first written whole into a scratch folder beside them,
// through the atomic file writer, and only then moved in place; so a failure before that (a full
// disk, say) leaves the previous site as it was. The list names the site's owner (its league and
// data file, one line of UTF-8): a site another owner published is replaced only with
// replaceOther; otherwise nothing is touched and the result names that owner.
SiteWriteResult writeSite(const std::string& folder, const std::vector<SiteFile>& files, const std::string& owner,
                          bool replaceOther = false);

// The list of a folder's site files that writeSite keeps in it.
inline constexpr const char* kSiteListFile = ".goalvane-site";

} // namespace goalvane
