#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "exchange/ExchangeLine.h"

namespace goalvane {

class DataOps;

// Merges parsed exchange lines into the current league through save fixture: within a date and
// round the fixture of the same home and away team is updated (scores when the line's status is
// not 0, the status only while the stored one is 0), fixtures of that round sharing a team are
// removed, and otherwise the fixture is added at the end of its date.
class ImportMerge {
public:
    enum class Outcome { Added, Updated, Rejected };

    // Lines dated outside start..end are rejected. A team name that is neither a team's nor a
    // replacement's becomes a new team of newTeamDivision (a division of the current league),
    // or, when that is 0, rejects its line. The league's teams, fields and officials must not be
    // changed by others while the merge is in use: their names are looked up once.
    ImportMerge(DataOps& data, PackedDate start, PackedDate end, std::uint32_t newTeamDivision = 0);

    // rejection receives the reason when the line is rejected.
    Outcome merge(const ExchangeLine& line, std::string& rejection);

private:
    std::uint32_t teamId(const std::string& name);
    std::uint32_t addTeam(const std::string& name);
    bool hasSameFixture(PackedDate date, int round, std::uint32_t home, std::uint32_t away);

    DataOps& data_;
    PackedDate start_;
    PackedDate end_;
    std::uint32_t newTeamDivision_;
    std::unordered_map<std::string, std::uint32_t> teams_;
    std::unordered_map<std::string, std::uint32_t> fields_;    // first field of each name
    std::unordered_map<std::string, std::uint32_t> officials_; // first official of each name
};

} // namespace goalvane
