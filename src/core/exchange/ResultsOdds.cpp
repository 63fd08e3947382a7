#include "exchange/ResultsOdds.h"

#include "exchange/CsvRecords.h"
#include "league/DataOps.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace goalvane {

namespace {

std::optional<OddsColumns> triple(const std::vector<std::string>& header, const std::string& prefix) {
    const auto home = csvColumnNamed(header, prefix + "H"), draw = csvColumnNamed(header, prefix + "D"),
               away = csvColumnNamed(header, prefix + "A");
    if (!home || !draw || !away) return std::nullopt;
    return OddsColumns{*home, *draw, *away};
}

bool isBookmaker(std::string_view prefix) {
    return !prefix.empty() && prefix != "Max" && prefix != "BbMx" && prefix.back() != 'C' && prefix != "FT" &&
           prefix != "HT";
}

std::optional<double> decimalOdds(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 1.0)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<OddsColumns> oddsColumnsOf(const std::vector<std::string>& header) {
    for (const char* average : {"Avg", "BbAv"})
        if (const auto columns = triple(header, average)) return columns;
    for (const std::string& column : header) {
        const std::string_view name = trimmedCsvField(column);
        if (name.size() < 2 || name.back() != 'H' || !isBookmaker(name.substr(0, name.size() - 1))) continue;
        if (const auto columns = triple(header, std::string(name.substr(0, name.size() - 1)))) return columns;
    }
    return std::nullopt;
}

std::optional<MarketOdds> oddsOf(std::string_view homeText, std::string_view drawText, std::string_view awayText) {
    const auto home = decimalOdds(trimmedCsvField(homeText)), draw = decimalOdds(trimmedCsvField(drawText)),
               away = decimalOdds(trimmedCsvField(awayText));
    if (!home || !draw || !away) return std::nullopt;
    const double sum = 1 / *home + 1 / *draw + 1 / *away;
    return MarketOdds{1 / *home / sum, 1 / *draw / sum, 1 / *away / sum};
}

void keepOdds(DataOps& data, PackedDate date, const std::string& homeTeam, const std::string& awayTeam,
              const MarketOdds& odds) {
    const std::uint32_t home = data.findTeamByName(homeTeam), away = data.findTeamByName(awayTeam);
    if (home == 0 || away == 0) return;
    data.setOdds(OddsKey{data.currentLeague(), date, home, away}, odds);
}

} // namespace goalvane
