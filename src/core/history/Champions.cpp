#include "history/Champions.h"

#include <algorithm>

namespace goalvane {

std::vector<DivisionOutcome> champions(const SeasonHistory& history) {
    std::vector<DivisionOutcome> out;
    for (std::size_t s = 0; s < history.seasons.size(); ++s) {
        const Season& season = history.seasons[s];
        if (!season.finished) continue;
        for (const SeasonDivision& division : season.divisions) {
            if (division.table.empty()) continue;
            DivisionOutcome& row = out.emplace_back();
            row.season = s;
            row.division = division.name;
            row.champion = season.teams[division.table.front()].name;
            const std::size_t size = division.table.size();
            const std::size_t up = std::min<std::size_t>(division.promotionPlaces, size);
            const std::size_t down = std::min<std::size_t>(division.demotionPlaces, size - up);
            for (std::size_t i = 0; i < up; ++i) row.promoted.push_back(season.teams[division.table[i]].name);
            for (std::size_t i = size - down; i < size; ++i)
                row.relegated.push_back(season.teams[division.table[i]].name);
        }
    }
    return out;
}

} // namespace goalvane
