#pragma once

#include <ctime>
#include <string>

#include "publish/SiteWriter.h"

namespace goalvane {

class DataOps;

// Publishes the current league's site into folder as it stands at madeAt: the pages, tables and
// calendars made from the database as its statistics stand, then written as writeSite does.
// Nothing in the database changes.
SiteWriteResult publishSite(DataOps& data, const std::string& folder, std::time_t madeAt);

} // namespace goalvane
