#pragma once

// The betting market's view of fixtures, as results files bring it: home, draw and away
// probabilities with the bookmaker's margin taken out. The data file's records have no room for
// them, so they are kept apart (OddsFile), by league, date and the two teams.

#include "store/PackedDate.h"

#include <cstdint>
#include <map>
#include <tuple>

namespace goalvane {

struct MarketOdds {
    double home = 0, draw = 0, away = 0; // add up to 1
};

struct OddsKey {
    std::uint32_t league;
    PackedDate date;
    std::uint32_t homeTeam, awayTeam;

    friend bool operator<(const OddsKey& a, const OddsKey& b) {
        return std::tie(a.league, a.date, a.homeTeam, a.awayTeam) < std::tie(b.league, b.date, b.homeTeam, b.awayTeam);
    }
};

using FixtureOdds = std::map<OddsKey, MarketOdds>;

// The odds of a league's fixture of that date between those teams, or nullptr.
inline const MarketOdds* findOdds(const FixtureOdds& odds, std::uint32_t league, PackedDate date,
                                  std::uint32_t homeTeam, std::uint32_t awayTeam) {
    const auto it = odds.find(OddsKey{league, date, homeTeam, awayTeam});
    return it == odds.end() ? nullptr : &it->second;
}

} // namespace goalvane
