#include "reports/DivisionTablesText.h"

#include <cstdio>

#include "app/TextUtils.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/StatisticCellText.h"
#include "reports/ReportText.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

constexpr int kColumns = 12;
constexpr int kLegendWidth = 39;
constexpr std::size_t kCellWidth = 8;

std::string legendText(std::string_view legend) {
    return legend.empty() ? std::string(kLegendWidth, ' ') : padCentre(legend, kLegendWidth, '-');
}

void writeDivision(std::string& out, DataOps& data, const DivisionRecord& division,
                   const MainTableConfig& config, int page) {
    out += "\nDivision: ";
    out += textOf(division.name);
    out += '\n';
    out += std::string(41, ' ') + legendText(textOf(config.legend1[page])) + ' ' +
           legendText(textOf(config.legend2[page])) + '\n';
    out += " ##  Team" + std::string(23, ' ');
    for (int column = 0; column < kColumns; ++column) {
        out += "     ";
        out += textOf(config.titles[page][column]);
    }
    out += '\n';

    const std::uint32_t options = data.options();
    TableTotals totals;
    TeamRecord team;
    for (std::uint32_t i = 0, n = data.teamCount(division.teamsStack); i < n; ++i) {
        if (!data.getTeam(i, team, division.teamsStack)) continue;
        char number[16];
        std::snprintf(number, sizeof number, "%3u  ", i + 1);
        out += number;
        out += leftIn(textOf(team.name), 25) + "  ";
        for (int column = 0; column < kColumns; ++column)
            out += padLeft(
                StatisticCellText(column, team.current, config, page, options, config.resultIndicators),
                kCellWidth);
        out += '\n';
        addToTotals(totals, team.current);
    }
    out += "\nTotals:" + std::string(25, ' ');
    for (int column = 0; column < kColumns; ++column)
        out += padLeft(StatisticCellText(column, totals, config, page, options), kCellWidth);
    out += '\n';
}

} // namespace

std::string divisionTablesText(DataOps& data, int firstPage, int lastPage, int tablePage) {
    MainTableConfig config;
    data.getTableConfig(config);
    const auto isPage = [](int page) { return page >= 0 && page < 8; };
    const int page = isPage(tablePage) ? tablePage : isPage(config.currentPage) ? config.currentPage : 0;

    LeagueRecord league{};
    data.findLeague(data.currentLeague(), &league);
    std::string out = "Start: " + DateClass::longText(league.windowStart) +
                      "\nEnd  : " + DateClass::longText(league.windowEnd) + "\n";

    DivisionRecord division;
    for (int number = 1; number <= lastPage && data.getDivision(number - 1, division); ++number)
        if (number >= firstPage) writeDivision(out, data, division, config, page);
    return out;
}

} // namespace goalvane
