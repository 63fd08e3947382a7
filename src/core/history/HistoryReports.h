#pragma once

// The reports of the seasons as tables: the seasons, the champions, a club's history, two clubs'
// head-to-head and the all-time table. The terminal, the window's copy and the site take them.

#include <string>

#include "history/AllTimeTable.h"
#include "history/HeadToHead.h"
#include "history/HistoryTable.h"
#include "history/Seasons.h"

namespace goalvane {

// Points in tenths as the tables show them: "89", or "88.5" with a half point.
std::string pointsText(int tenths);
// "2013-08-17".
std::string isoDateText(PackedDate date);

HistoryTable seasonsReport(const SeasonHistory& history);
HistoryTable championsReport(const SeasonHistory& history);
HistoryTable teamHistoryReport(const SeasonHistory& history, std::string_view key);
// count: how many of the newest meetings are listed (all when larger).
HistoryTable headToHeadReport(const SeasonHistory& history, const HeadToHead& meetings, std::size_t count);
HistoryTable allTimeReport(const SeasonHistory& history, const AllTimeChoice& choice);
// A division's final table in a season: the teams that played, in table order.
HistoryTable seasonTableReport(const Season& season, const SeasonDivision& division);
// "played 7, Alpha won 2, drawn 3, Beta won 2, goals 13-9".
std::string headToHeadSummary(const HeadToHead& meetings);

} // namespace goalvane
