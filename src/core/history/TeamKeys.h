#pragma once

// Which team names are one club: a name and every team-name replacement that joins it to another
// name (in either direction, and through chains of them) are the same team across seasons.

#include <map>
#include <string>
#include <string_view>

namespace goalvane {

class DataOps;

class TeamKeys {
public:
    // The replacements of the database (they are kept for the whole file, not per league).
    explicit TeamKeys(DataOps& data);
    TeamKeys() = default;

    // Joins two names (cp1252) as one team.
    void join(std::string_view a, std::string_view b);
    // The key of the team of that name (cp1252): the same for every name joined to it.
    std::string key(std::string_view name) const;

private:
    std::string root(std::string name) const;
    std::map<std::string, std::string> parent_; // name -> a name it is joined to
};

} // namespace goalvane
