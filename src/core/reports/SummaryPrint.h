#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/PrintJob.h"

namespace goalvane {

class DataOps;
struct DivisionRecord;

// The cross table of one division's played matches (fixtures of status 1) over the current
// league's match days: at most the first 30 teams in table order, sorted by name. A later match
// of a pair with the same home team replaces an earlier one.
struct SummaryCrossTable {
    static constexpr std::size_t kMaxTeams = 30;
    struct Match {
        bool played = false;
        int homeGoals = 0;
        int awayGoals = 0;
        int month = 0;
        int day = 0;
    };
    std::vector<std::string> names;               // by name
    std::vector<std::array<Match, kMaxTeams>> at; // at[home][away]
};
SummaryCrossTable summaryCrossTable(DataOps& data, const DivisionRecord& division);

// The text of a cell (home team row, away team column) of the "Scores" block, or of the "Dates"
// block: "+++" on the diagonal, "-" for a pairing not played, else "2-1" or the month and day
// ("08.16").
std::string summaryCellText(const SummaryCrossTable& table, std::size_t row, std::size_t column, bool dates);

// The printed "Summary": one page per division of the current league in stored order, each with
// its "Scores" and "Dates" cross tables (home team on the left, away team across the top),
// built only for the pages inside the chosen range. The printer dialog opens on the current
// division's page. The report draws from data whenever it runs and changes nothing in it.
PrintReport summaryPrint(DataOps& data);

} // namespace goalvane
