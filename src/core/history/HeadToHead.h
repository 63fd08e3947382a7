#pragma once

// Two clubs' meetings across every season of a competition.

#include <string>
#include <string_view>
#include <vector>

#include "history/Seasons.h"

namespace goalvane {

struct Meeting {
    PackedDate date = 0;
    std::size_t season = 0; // index into SeasonHistory::seasons
    bool firstAtHome = false;
    int firstGoals = 0, secondGoals = 0;
};

struct HeadToHead {
    std::string first, second; // cp1252, the names of their latest season
    int played = 0;
    int firstWon = 0, drawn = 0, secondWon = 0;
    int firstGoals = 0, secondGoals = 0;
    std::vector<Meeting> meetings; // newest first
};

// The meetings of the clubs of those keys (TeamKeys) in every season, played matches only.
HeadToHead headToHead(const SeasonHistory& history, std::string_view firstKey, std::string_view secondKey);
// The same for two team names (cp1252), joined to their clubs as the replacements say.
HeadToHead headToHeadByName(const SeasonHistory& history, std::string_view first, std::string_view second);

// The newest meeting before date (a printed result is not its own last meeting); null when the
// clubs had not met by then.
const Meeting* lastMeetingBefore(const HeadToHead& meetings, PackedDate date);
// A meeting with the first club's goals first and where it played: "2-1 H" at home, "1-1 A" away.
std::string meetingScore(const Meeting& meeting);

} // namespace goalvane
