#include "SeasonCsv.h"

#include <cstdio>
#include <utility>

#include "store/DateClass.h"

namespace goalvane::bench {
namespace {

constexpr PackedDate kFirstSaturday = packDate(2014, 8, 16);

} // namespace

// The circle method, the second half turned round.
std::string seasonCsv(int season) {
    static const char* const names[kSeasonTeams] = {
        "Arsenal",  "Aston Villa",    "Bournemouth", "Brentford",     "Brighton",         "Burnley",
        "Chelsea",  "Crystal Palace", "Everton",     "Fulham",        "Liverpool",        "Luton",
        "Man City", "Man United",     "Newcastle",   "Nott'm Forest", "Sheffield United", "Tottenham",
        "West Ham", "Wolves"};
    std::string csv = "\xEF\xBB\xBF"
                      "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,Referee,HS,AS\r\n";
    std::uint32_t seed = 17u + std::uint32_t(season);
    const PackedDate start = DateClass::addDays(kFirstSaturday, 364 * season);
    for (int round = 0; round < 2 * (kSeasonTeams - 1); ++round) {
        const int r = round % (kSeasonTeams - 1);
        const PackedDate date = DateClass::addDays(start, 7 * round);
        for (int k = 0; k < kSeasonTeams / 2; ++k) {
            int home = k == 0 ? kSeasonTeams - 1 : (r + k) % (kSeasonTeams - 1);
            int away = k == 0 ? r : (r + kSeasonTeams - 1 - k) % (kSeasonTeams - 1);
            if ((r + k) % 2 == 1) std::swap(home, away);
            if (round >= kSeasonTeams - 1) std::swap(home, away);
            seed = seed * 1103515245u + 12345u;
            const int goals = static_cast<int>((seed >> 16) % 25);
            char row[200];
            std::snprintf(row, sizeof row, "E0,%02d/%02d/%04d,15:00,%s,%s,%d,%d,X,0,0,D,A Referee,10,8\r\n",
                          DateClass::day(date), DateClass::month(date), DateClass::year(date), names[home],
                          names[away], goals / 5, goals % 5);
            csv += row;
        }
    }
    return csv;
}

} // namespace goalvane::bench
