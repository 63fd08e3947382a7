#pragma once

// The betting odds of a football-data CSV file: of the bookmakers' average (AvgH/AvgD/AvgA, or
// BbAvH/BbAvD/BbAvA in older files) when the file has it, else of the first bookmaker whose three
// columns it has (B365H/B365D/B365A, PSH/PSD/PSA, ...). The highest odds (Max, BbMx) and the
// closing odds (B365CH, AvgCH, ...) are no bookmaker's. Each row's odds become probabilities
// with the bookmaker's margin taken out: 1/odds, scaled to add up to 1.

#include "league/FixtureOdds.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace goalvane {

class DataOps;

struct OddsColumns {
    std::size_t home, draw, away;
};

std::optional<OddsColumns> oddsColumnsOf(const std::vector<std::string>& header);

// The probabilities of a row's three odds; none when one is missing or is no decimal odds above 1.
std::optional<MarketOdds> oddsOf(std::string_view home, std::string_view draw, std::string_view away);

// Keeps the odds of a stored fixture of the current league, its teams by record name.
void keepOdds(DataOps& data, PackedDate date, const std::string& homeTeam, const std::string& awayTeam,
              const MarketOdds& odds);

} // namespace goalvane
