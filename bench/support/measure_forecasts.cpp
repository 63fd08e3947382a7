// gv-measure-forecasts SEASONS_DIR [FACTORS...]
//
// Measures prediction factor sets on real seasons with the back-test. For each country it builds
// one league per season (openfootball JSON files SEASON-COUNTRY.1.json, or football-data CSV
// files DIV_YYZZ.csv with their odds), each season a copy of the one before it so that last
// season's statistics and the ratings carry over, with every match a pools match and each round's
// matches on one coupon (a match more than four days after its round's first one keeps its own
// date; CSV files have no rounds, so a round is the matches of four days). Every season after a
// country's first is back-tested from its seventh round on; its probabilities are fitted on the
// earlier seasons' back-tests of the same country, the first season's included. Each FACTORS argument is one algorithm: slots "kind:mul:off" or
// "kind:mul:off:last" joined by "+", with "@low..high" for the draw window (default 500..500).
// Prints the share of right 1X2 calls, the draws among the three matches per coupon nearest a
// draw and the log-loss, per country and overall, for each set, always-home and, with odds, the
// market.

#include "base/Progress.h"
#include "exchange/ImportFlow.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "predict/Backtest.h"
#include "predict/FactorPresets.h"
#include "store/DateClass.h"

#include "../league_builders.h"
#include "support/SilentPrompter.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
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

std::string withField(std::string line, std::size_t column, const std::string& value) {
    std::size_t start = 0;
    for (std::size_t c = 0; c < column; ++c) start = line.find(',', start) + 1;
    const std::size_t end = line.find(',', start);
    return line.replace(start, end - start, value);
}

// The field of a CSV line (football-data's have no quoted commas).
std::string fieldOf(const std::string& line, std::size_t column) {
    std::size_t start = 0;
    for (std::size_t c = 0; c < column; ++c) start = line.find(',', start) + 1;
    return line.substr(start, line.find(',', start) - start);
}

std::size_t columnOf(const std::string& header, const std::string& name) {
    for (std::size_t c = 0;; ++c)
        if (fieldOf(header, c) == name) return c;
}

// The CSV season with every match moved to the first date of its round: the matches of up to
// four days, until a team plays a second time.
std::string groupedByDays(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string header, line, out;
    std::getline(in, header);
    const std::size_t date = columnOf(header, "Date"), home = columnOf(header, "HomeTeam"),
                      away = columnOf(header, "AwayTeam"), homeGoals = columnOf(header, "FTHG"),
                      awayGoals = columnOf(header, "FTAG");
    out = header + "\n";
    PackedDate first = 0;
    std::string firstText;
    std::set<std::string> playing;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(",\r") == std::string::npos) continue;
        const std::string text = fieldOf(line, date);
        int d = 0, m = 0, y = 0;
        std::sscanf(text.c_str(), "%d/%d/%d", &d, &m, &y);
        const PackedDate day = packDate(y < 100 ? 2000 + y : y, m, d);
        const std::string h = fieldOf(line, home), a = fieldOf(line, away);
        // Some seasons give the goals as "2.0"; the import takes whole numbers.
        for (const std::size_t goals : {homeGoals, awayGoals}) {
            const std::string g = fieldOf(line, goals);
            if (g.size() > 2 && g.compare(g.size() - 2, 2, ".0") == 0) line = withField(line, goals, g.substr(0, g.size() - 2));
        }
        if (first == 0 || DateClass::daysBetween(first, day) > 3 || playing.count(h) || playing.count(a)) {
            first = day;
            firstText = text;
            playing.clear();
        }
        playing.insert({h, a});
        out += withField(line, date, firstText) + "\n";
    }
    const std::filesystem::path to = std::filesystem::temp_directory_path() / ("gv-measure-" + file.filename().string());
    std::ofstream(to) << out;
    return to.string();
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
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        const std::string name = entry.path().stem().string(); // 2011-12-en.1, or E0_1112
        if (entry.path().extension() == ".json")
            countries[name.substr(8, 2)].push_back(entry.path());
        else if (entry.path().extension() == ".csv")
            countries[name.substr(0, name.find('_'))].push_back(entry.path());
    }

    NoProgress progress;
    test::SilentPrompter prompter;
    // Per set (and always-home), overall and per country ("set|country").
    std::map<std::string, BacktestTally> tallies;
    std::map<std::string, int> draws, matches;
    // Per set and country, the called matches of the seasons back-tested so far.
    std::map<std::string, std::vector<CalledMatch>> called;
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
            parameters.fileName =
                files[k].extension() == ".csv" ? groupedByDays(files[k]) : groupedByRound(files[k]);
            parameters.flags = ImportAllDates;
            ImportOptions options;
            options.newTeamDivision = top.id;
            importFile(db, parameters, options, progress, prompter, nullptr);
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
            if (from == 0) continue; // nothing to test from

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
                    BacktestTally t = r.totals[a];
                    std::vector<CalledMatch>& earlier = called[set.text + "|" + country];
                    if (!earlier.empty()) {
                        const OrderedLogit logit = fitOrderedLogit(earlier, (set.low + set.high) / 2);
                        t.scored = 0;
                        t.logLoss = t.brier = 0;
                        for (const BacktestMatch& m : r.matches) {
                            ++t.scored;
                            t.logLoss += logLoss(logit.probabilities(m.calc[a]), m.outcome);
                            t.brier += brierScore(logit.probabilities(m.calc[a]), m.outcome);
                        }
                    }
                    for (const BacktestMatch& m : r.matches) earlier.push_back({m.calc[a], m.outcome});
                    if (k == 0) continue; // the first season only trains the probabilities
                    tallies[set.text].add(t);
                    tallies[set.text + "|" + country].add(t);
                    if (first == 0 && a == 0) {
                        tallies["always home"].add(r.totals[kAlwaysHome]);
                        tallies["always home|" + country].add(r.totals[kAlwaysHome]);
                        tallies["market"].add(r.totals[kMarket]);
                        tallies["market|" + country].add(r.totals[kMarket]);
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
    for (const auto& [country, files] : countries) std::printf(" %19s", country.c_str());
    std::printf(" %19s\n", "all");
    std::vector<std::string> names;
    names.push_back("always home");
    if (tallies["market"].matches > 0) names.push_back("market");
    for (const FactorSet& set : sets) names.push_back(set.text);
    for (const std::string& name : names) {
        std::printf("%-40s", name.c_str());
        auto cell = [&](const BacktestTally& t) {
            std::printf("  %5.1f%% %4.1f%% %5.3f", rightShare(t), t.nearPicks ? 100.0 * t.nearDraws / t.nearPicks : 0.0,
                        meanLogLoss(t));
        };
        for (const auto& [country, files] : countries) cell(tallies.at(name + "|" + country));
        cell(tallies.at(name));
        std::printf("\n");
    }
    std::printf("%-40s", "matches / draw rate");
    for (const auto& [country, files] : countries)
        std::printf("  %5d  %4.1f%%      ", matches[country], 100.0 * draws[country] / matches[country]);
    std::printf("  %5d  %4.1f%%\n", matches["all"], 100.0 * draws["all"] / matches["all"]);
    return 0;
}
