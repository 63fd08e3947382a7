#pragma once

#include <ctime>
#include <string>

#include "publish/SiteWriter.h"

namespace goalvane {

class DataOps;

// Publishes the current league's site into folder as it stands at madeAt: the pages, tables and
// calendars made from the database as its statistics stand, then written as writeSite does, its
// owner the league's name and the data file's absolute path (a folder another league or file
// published is replaced only with replaceOther). Nothing in the database changes.
SiteWriteResult publishSite(DataOps& data, const std::string& folder, std::time_t madeAt, bool replaceOther = false);

} // namespace goalvane
