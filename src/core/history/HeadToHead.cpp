#include "history/HeadToHead.h"

namespace goalvane {

HeadToHead headToHead(const SeasonHistory& history, std::string_view firstKey, std::string_view secondKey) {
    HeadToHead out;
    out.first = history.latestName(firstKey);
    out.second = history.latestName(secondKey);
    if (firstKey == secondKey) return out;
    for (std::size_t s = history.seasons.size(); s-- > 0;) {
        const Season& season = history.seasons[s];
        const std::ptrdiff_t first = season.teamOf(firstKey), second = season.teamOf(secondKey);
        if (first < 0 || second < 0) continue;
        for (auto match = season.matches.rbegin(); match != season.matches.rend(); ++match) {
            const std::size_t home = match->home, away = match->away;
            const bool firstAtHome =
                home == static_cast<std::size_t>(first) && away == static_cast<std::size_t>(second);
            if (!firstAtHome &&
                !(home == static_cast<std::size_t>(second) && away == static_cast<std::size_t>(first)))
                continue;
            const int firstGoals = firstAtHome ? match->homeGoals : match->awayGoals;
            const int secondGoals = firstAtHome ? match->awayGoals : match->homeGoals;
            out.meetings.push_back({match->date, s, firstAtHome, firstGoals, secondGoals});
            ++out.played;
            out.firstGoals += firstGoals;
            out.secondGoals += secondGoals;
            if (firstGoals > secondGoals)
                ++out.firstWon;
            else if (firstGoals < secondGoals)
                ++out.secondWon;
            else
                ++out.drawn;
        }
    }
    return out;
}

HeadToHead headToHeadByName(const SeasonHistory& history, std::string_view first, std::string_view second) {
    return headToHead(history, history.keys.key(first), history.keys.key(second));
}

const Meeting* lastMeetingBefore(const HeadToHead& meetings, PackedDate date) {
    for (const Meeting& meeting : meetings.meetings)
        if (meeting.date < date) return &meeting;
    return nullptr;
}

std::string meetingScore(const Meeting& meeting) {
    return std::to_string(meeting.firstGoals) + "-" + std::to_string(meeting.secondGoals) +
           (meeting.firstAtHome ? " H" : " A");
}

} // namespace goalvane
