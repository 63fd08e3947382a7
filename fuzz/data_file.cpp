// Fuzzes the data file loader: any bytes are loaded as a data file, converted if older, and the
// database that comes out is walked and changed. Nothing may crash, hang or allocate without
// bound, and a refused file must leave the database as it was.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "league/DataOps.h"
#include "league/FixedText.h"

namespace {

using namespace goalvane;

// Reads every record the current league names, then changes a few.
void exercise(DataOps& db) {
    std::vector<std::uint32_t> leagues;
    LeagueRecord league;
    for (std::uint32_t i = 0; db.getLeague(i, league) && i < 64; ++i)
        leagues.push_back(std::uint32_t{league.id});
    for (std::uint32_t id : leagues) {
        db.selectLeague(id);
        DivisionRecord division;
        TeamRecord team;
        for (std::uint32_t d = 0; db.getDivision(d, division) && d < 64; ++d)
            for (std::uint32_t t = 0; db.getTeam(t, team, division.teamsStack) && t < 64; ++t)
                db.findTeam(team.id, team);
        MatchDayRecord day;
        FixtureRecord fixture;
        for (std::uint32_t m = 0; db.getMatchDay(m, day) && m < 64; ++m)
            for (std::uint32_t f = 0; db.getFixture(day.date, f, fixture) && f < 64; ++f) {
            }
        FieldRecord field;
        for (std::uint32_t f = 0; db.getField(f, field) && f < 64; ++f) db.findField(field.id);
        db.findTeamByName("Town A");
        db.resortTeams();
        if (db.getMatchDay(0, day)) {
            db.sortFixtures(day.date);
            db.deleteFixture(0, day.date);
        }
        if (db.getTeam(0, team, division.teamsStack)) db.saveTeam(team);
    }
    PermRecord perm;
    db.getPerm(1, perm);
    CopySettingsRecord copy;
    db.getCopySettings(6, copy);
    if (!leagues.empty()) {
        const std::uint32_t copyId = db.duplicateLeague(leagues.front());
        db.deleteLeague(leagues.front());
        db.deleteLeague(copyId);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!f) return 0;
    DataOps db;
    LeagueRecord before{};
    setText(before.name, "Before");
    db.saveLeague(before);
    const SettingsBlock settings = db.settings();
    if (db.read(f)) {
        exercise(db);
    } else if (std::memcmp(&settings, &db.settings(), sizeof settings) != 0 || db.leagueCount() != 1) {
        std::abort(); // a refused file changed the database
    }
    std::fclose(f);
    return 0;
}
