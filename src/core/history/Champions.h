#pragma once

// Each finished season's division winners, with the teams its promotion and demotion places
// sent up and down.

#include <string>
#include <vector>

#include "history/Seasons.h"

namespace goalvane {

struct DivisionOutcome {
    std::size_t season = 0;                       // index into SeasonHistory::seasons
    std::string division;                         // cp1252
    std::string champion;                         // cp1252
    std::vector<std::string> promoted, relegated; // table order
};

// Oldest season first, each season's divisions in stored order. A season with matches still to
// play has no champion yet and is left out, as is a division where nobody played.
std::vector<DivisionOutcome> champions(const SeasonHistory& history);

} // namespace goalvane
