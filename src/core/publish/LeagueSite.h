#pragma once

// The files of a league's static site: index.html, the stylesheet, a page, a cross table page
// and a CSV table per division, a page and an iCalendar file per team; with earlier seasons of the
// league in the file, the seasons, a page of each earlier season and the champions.

#include <ctime>
#include <string>
#include <vector>

namespace goalvane {

class DataOps;

struct SiteFile {
    std::string name; // a plain file name: ASCII, no spaces, unique in the site
    std::string bytes;
};

// The site of the current league as its statistics stand (the window's end is the day the
// results run to), made at madeAt. Nothing when there is no current league; nothing changes.
std::vector<SiteFile> leagueSite(DataOps& data, std::time_t madeAt);

} // namespace goalvane
