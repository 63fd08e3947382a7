#pragma once

// The league the import fuzzers merge into: "Fuzz", current, with one division "One".

#include <cstdint>

#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane::fuzz {

// Returns the division's id.
inline std::uint32_t addSmallLeague(DataOps& data) {
    LeagueRecord league{};
    setText(league.name, "Fuzz");
    data.saveLeague(league);
    data.selectLeague(league.id);
    DivisionRecord division{};
    setText(division.name, "One");
    setText(division.criteria, "\x41\x7F");
    data.saveDivision(division);
    return division.id;
}

} // namespace goalvane::fuzz
