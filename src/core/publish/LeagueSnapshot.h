#pragma once

// What a league's site shows, read once from the database: its divisions with their tables and
// cross tables, its teams and every fixture in date order, with the file stems of the pages.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "history/Seasons.h"
#include "league/Records.h"
#include "reports/DivisionTable.h"
#include "reports/SummaryPrint.h"
#include "store/PackedDate.h"

namespace goalvane {

class DataOps;

struct SiteTeam {
    std::uint32_t id = 0;
    std::string name; // cp1252
    std::string stem;
    std::size_t division = 0; // index into LeagueSnapshot::divisions
    int position = 0;         // 1-based, in table order
};

struct SiteDivision {
    std::uint32_t id = 0;
    std::string name; // cp1252
    std::string stem;
    DivisionTable table;              // the first page of the table configuration
    std::vector<std::uint32_t> teams; // table order, one per table row
    SummaryCrossTable cross;
    int promotionRows = 0;     // rows from the top on the promotion band
    int firstDemotionRow = 0;  // rows from here on are on the demotion band
};

struct SiteFixture {
    PackedDate date = 0;
    FixtureRecord record{};
    // Over by the end of the statistics window: played (status 1) or ended otherwise (statuses
    // 2..7, such as postponed). Every other fixture is still to come.
    bool result = false;
    bool played() const { return result && record.status == 1; }
};

struct LeagueSnapshot {
    std::uint32_t leagueId = 0;
    std::string leagueName; // cp1252
    std::string leagueStem;
    PackedDate windowStart = 0;
    PackedDate windowEnd = 0;
    std::vector<SiteDivision> divisions;     // stored order
    std::map<std::uint32_t, SiteTeam> teams; // by id
    std::vector<SiteFixture> fixtures;       // by date, then list order; both teams known
    std::map<std::uint32_t, std::string> venues; // field names (cp1252) by id
    std::array<int, 8> roundMinutes{};           // start time of each round; -1 when none is set
    std::array<std::string, 8> statusNames;      // cp1252
    std::uint32_t options = 0;
    std::uint32_t promoteColour = 0; // COLORREF
    std::uint32_t demoteColour = 0;
    SeasonHistory history;                // every season of the league's name, this one among them
    std::vector<std::string> seasonStems; // one per season of history

    const SiteTeam* team(std::uint32_t id) const;
    // The name (cp1252) of the venue of that id; "" for none.
    std::string_view venueName(std::uint32_t id) const;
};

// The current league as its site shows it; an empty snapshot (no league) when there is none.
// Reading selects match days, so the current one is selected again afterwards; nothing changes.
LeagueSnapshot leagueSnapshot(DataOps& data);

} // namespace goalvane
