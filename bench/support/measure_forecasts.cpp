// gv-measure-forecasts SEASONS_DIR [FACTORS...]
//
// Measures prediction factor sets on real seasons with the back-test. For each country it builds
// one league per season (openfootball JSON files SEASON-COUNTRY.1.json), each season a copy of
// the one before it so that last season's statistics carry over, with every match a pools match
// and each round's matches on one coupon (a match more than four days after its round's first
// one keeps its own date). Every season after a country's first is back-tested from its seventh
// round on. Each FACTORS argument is one algorithm: slots "kind:mul:off" or "kind:mul:off:last"
// joined by "+", with "@low..high" for the draw window (default 500..500). Prints the share of
// right 1X2 calls and the draws among the three matches per coupon nearest a draw, per country
// and overall, for each set and for always-home.

#include "app/Progress.h"
#include "exchange/ImportFlow.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "predict/Backtest.h"
#include "predict/FactorPresets.h"
#include "store/DateClass.h"

#include "../league_builders.h"
#include "../silent_prompter.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace goalvane;

namespace {

struct FactorSet {
    std::string text;
    PredictionFactor slots[kPredictionFactors]{};
    std::int32_t low = 500, high = 500;
};

FactorSet parseSet(const std::string& text) {
    FactorSet set;
    set.text = text;
    std::string body = text;
    if (const auto at = body.find('@'); at != std::string::npos) {
        std::sscanf(body.c_str() + at + 1, "%d..%d", &set.low, &set.high);
        body = body.substr(0, at);
    }
    int s = 0;
    std::size_t start = 0;
    while (start < body.size() && s < kPredictionFactors) {
        const std::size_t end = std::min(body.find('+', start), body.size());
        int kind = 0, mul = 0, off = 0, last = 0;
        std::sscanf(body.substr(start, end - start).c_str(), "%d:%d:%d:%d", &kind, &mul, &off, &last);
        set.slots[s++] = PredictionFactor{0, 0, 0, static_cast<std::uint16_t>(last), static_cast<std::uint16_t>(kind),
                                          static_cast<std::int16_t>(mul), static_cast<std::int16_t>(off)};
        start = end + 1;
    }
    return set;
}

// The season's JSON with every match of a round moved to the round's first date (within four days).
std::string groupedByRound(const std::filesystem::path& file) {
    std::ifstream in(file);
    nlohmann::json json = nlohmann::json::parse(in);
    std::map<std::string, std::string> firstDate;
    for (const auto& m : json["matches"]) {
        const std::string round = m.value("round", "");
        const std::string date = m.value("date", "");
        if (!firstDate.count(round) || date < firstDate[round]) firstDate[round] = date;
    }
    auto packed = [](const std::string& d) {
        return packDate(std::stoi(d.substr(0, 4)), std::stoi(d.substr(5, 2)), std::stoi(d.substr(8, 2)));
    };
    for (auto& m : json["matches"]) {
        const std::string first = firstDate[m.value("round", "")];
        const std::string date = m.value("date", "");
        if (DateClass::daysBetween(packed(first), packed(date)) <= 4) m["date"] = first;
    }
    const std::filesystem::path out = std::filesystem::temp_directory_path() / ("gv-measure-" + file.filename().string());
    std::ofstream(out) << json.dump();
    return out.string();
}

struct Season {
    std::string country, name;
    DataOps* db;
    PackedDate from, to;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gv-measure-forecasts SEASONS_DIR [FACTORS...]\n");
        return 2;
    }
    std::vector<FactorSet> sets;
    for (int i = 2; i < argc; ++i) sets.push_back(parseSet(argv[i]));
    if (sets.empty())
        for (const FactorPreset& preset : factorPresets()) {
            FactorSet set;
            set.text = std::string(preset.name);
            for (int s = 0; s < kPredictionFactors; ++s) set.slots[s] = preset.factors[s];
            set.low = preset.drawLow;
            set.high = preset.drawHigh;
            sets.push_back(set);
        }

    std::map<std::string, std::vector<std::filesystem::path>> countries;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.path().extension() == ".json") {
            const std::string name = entry.path().stem().string(); // 2011-12-en.1
            countries[name.substr(8, 2)].push_back(entry.path());
        }

    NoProgress progress;
    bench::SilentPrompter prompter;
    // Per set (and always-home), overall and per country ("set|country").
    std::map<std::string, BacktestTally> tallies;
    std::map<std::string, int> draws, matches;
    for (auto& [country, files] : countries) {
        std::sort(files.begin(), files.end());
        DataOps db;
        bench::addPointsLeague(db, country);
        DivisionRecord division{};
        setText(division.name, "Top");
        db.saveDivision(division);
        for (std::size_t k = 0; k < files.size(); ++k) {
            if (k > 0) db.selectLeague(db.duplicateLeague(db.currentLeague()));
            DivisionRecord top;
            db.getDivision(0, top);
            ImportParameters parameters;
            parameters.fileName = groupedByRound(files[k]);
            parameters.flags = ImportAllDates;
            ImportOptions options;
            options.newTeamDivision = top.id;
            importExchange(db, parameters, options, progress, prompter, nullptr);
            // Every match a pools match.
            MatchDayRecord day;
            std::vector<PackedDate> dates;
            for (std::uint32_t i = 0; db.getMatchDay(i, day); ++i) dates.push_back(day.date);
            std::sort(dates.begin(), dates.end());
            int played = 0, teams = static_cast<int>(db.teamCount(top.teamsStack));
            PackedDate from = 0;
            for (PackedDate date : dates) {
                for (std::uint32_t f = 0; f < db.fixtureCount(date); ++f) {
                    FixtureRecord fixture;
                    db.getFixture(date, f, fixture);
                    fixture.flags |= FixtureOnCoupon;
                    db.putFixture(date, f, fixture);
                }
                if (from == 0 && played >= 3 * teams) from = date; // round 7 on
                played += static_cast<int>(db.fixtureCount(date));
            }
            recalculate(db, kResetWindowDate, kResetWindowDate, progress);
            if (k == 0) continue;
            const PoolsPoints points = {15, 20, 30, 30, 15};
            for (std::size_t first = 0; first < sets.size(); first += kPredictionAlgorithms) {
                for (int a = 0; a < kPredictionAlgorithms; ++a) {
                    const FactorSet& set = sets[std::min(first + a, sets.size() - 1)];
                    for (int s = 0; s < kPredictionFactors; ++s) db.putPredictionFactor(a, s, set.slots[s]);
                }
                // Each set is back-tested with its own window; its row of the result is taken.
                for (int a = 0; a < kPredictionAlgorithms && first + a < sets.size(); ++a) {
                    const FactorSet& set = sets[first + a];
                    db.setSetting32(SettingDrawLower, set.low);
                    db.setSetting32(SettingDrawUpper, set.high);
                    const BacktestResult r = backtest(db, from, dates.back(), points, 0, progress);
                    tallies[set.text].add(r.totals[a]);
                    tallies[set.text + "|" + country].add(r.totals[a]);
                    if (first == 0 && a == 0) {
                        tallies["always home"].add(r.totals[kAlwaysHome]);
                        tallies["always home|" + country].add(r.totals[kAlwaysHome]);
                        draws[country] += r.draws;
                        matches[country] += r.totals[kAlwaysHome].matches;
                        draws["all"] += r.draws;
                        matches["all"] += r.totals[kAlwaysHome].matches;
                    }
                }
            }
        }
    }
    std::printf("%-40s", "set");
    for (const auto& [country, files] : countries) std::printf(" %13s", country.c_str());
    std::printf(" %13s\n", "all");
    std::vector<std::string> names;
    names.push_back("always home");
    for (const FactorSet& set : sets) names.push_back(set.text);
    for (const std::string& name : names) {
        std::printf("%-40s", name.c_str());
        auto cell = [&](const BacktestTally& t) {
            std::printf("  %5.1f%% %4.1f%%", rightShare(t), t.nearPicks ? 100.0 * t.nearDraws / t.nearPicks : 0.0);
        };
        for (const auto& [country, files] : countries) cell(tallies.at(name + "|" + country));
        cell(tallies.at(name));
        std::printf("\n");
    }
    std::printf("%-40s", "matches / draw rate");
    for (const auto& [country, files] : countries)
        std::printf("  %5d  %4.1f%%", matches[country], 100.0 * draws[country] / matches[country]);
    std::printf("  %5d  %4.1f%%\n", matches["all"], 100.0 * draws["all"] / matches["all"]);
    return 0;
}
