// What a results file's matches do to the fixtures already stored: a match the file moved to
// another date takes its unplayed fixture along, versions of one season imported night after
// night leave the fixtures of the last, a pairing met twice on one date keeps both results, the
// file's statuses become the records' own, and the range and the limit count the matches in range.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/Progress.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ImportFlow.h"
#include "league/Statistics.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::FakePrompter;
using test::readFile;
using test::TempDir;
using test::TestLeague;
using test::writeFile;

using Lines = std::vector<std::string>;

// An openfootball season file of matches written "YYYY-MM-DD Home-Away score", the score "h:a",
// "-" for none, or a status word.
std::string seasonJson(const Lines& matches) {
    std::string out = "{\"name\": \"Test League 1997/98\", \"matches\": [";
    for (const std::string& m : matches) {
        const std::size_t dash = m.find('-', 11), space = m.rfind(' ');
        out += std::string(out.back() == '[' ? "" : ",") + "\n{\"date\": \"" + m.substr(0, 10) + "\", \"team1\": \"" +
               m.substr(11, dash - 11) + "\", \"team2\": \"" + m.substr(dash + 1, space - dash - 1) + "\"";
        const std::string score = m.substr(space + 1);
        if (score.find(':') != std::string::npos)
            out += ", \"score\": {\"ft\": [" + score.substr(0, score.find(':')) + ", " + score.substr(score.find(':') + 1) + "]}";
        else if (score != "-")
            out += ", \"status\": \"" + score + "\"";
        out += "}";
    }
    return out + "]}";
}

class ResultsMergeRules : public ::testing::Test {
protected:
    ImportSummary import(TestLeague& into, const std::string& bytes, PackedDate from = 0, PackedDate to = 0) {
        writeFile(dir.file("season"), bytes);
        ImportParameters parameters{from, to, std::uint16_t(from == 0 ? ImportAllDates : 0), dir.file("season")};
        ImportOptions options;
        options.errorFile = dir.file("IMPORT.ERR");
        options.unixMode = true;
        options.newTeamDivision = into.north;
        options.markChanged = markChanged;
        return importFile(into.data, parameters, options, progress, prompter, nullptr);
    }
    ImportSummary import(const std::string& bytes, PackedDate from = 0, PackedDate to = 0) {
        return import(league, bytes, from, to);
    }

    // Every fixture as "YYYY-MM-DD round Home-Away h:a sN", sorted.
    static Lines fixturesOf(TestLeague& of) {
        Lines out;
        for (const test::DatedRecord& r : test::allFixtures(of.data)) {
            TeamRecord home, away;
            of.data.findTeam(r.fixture.homeTeam, home);
            of.data.findTeam(r.fixture.awayTeam, away);
            char date[16];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", r.date >> 16, (r.date >> 8) & 0xFF, r.date & 0xFF);
            out.push_back(std::string(date) + " " + std::to_string(r.fixture.round) + " " +
                          std::string(textOf(home.name)) + "-" + std::string(textOf(away.name)) + " " +
                          std::to_string(r.fixture.homeGoals) + ":" + std::to_string(r.fixture.awayGoals) + " s" +
                          std::to_string(r.fixture.status));
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // Each team's current statistics after a recalculation, as bytes.
    std::map<std::string, std::string> tableOf(TestLeague& of) {
        recalculate(of.data, kResetWindowDate, kResetWindowDate, progress);
        std::map<std::string, std::string> out;
        TeamRecord team;
        for (std::uint32_t i = 0; of.data.teamByIndexPosition(i, team); ++i)
            out[std::string(textOf(team.name))] =
                std::string(reinterpret_cast<const char*>(&team.current), sizeof team.current);
        return out;
    }

    static void nameStatuses(TestLeague& of, const Lines& names) {
        MainTableConfig config;
        of.data.getTableConfig(config);
        for (std::size_t k = 0; k < kStatusCount; ++k) setText(config.statusNames[k], k < names.size() ? names[k] : "");
        of.data.putTableConfig(config);
    }

    bool markChanged = false;
    TempDir dir;
    TestLeague league;
    NoProgress progress;
    FakePrompter prompter;
};

TEST_F(ResultsMergeRules, AMatchMovedToAnotherDateTakesItsUnplayedFixtureAlong) {
    league.add(packDate(1997, 8, 31), league.fixture("City C", "Town A", 0, 0, 0, 0));
    EXPECT_EQ(summaryLine(import(seasonJson({"1997-08-17 City C-Town B 1:1", "1997-08-24 Town A-Town B -",
                                             "1997-08-31 City C-Town A -", "1997-09-07 Town B-City C -"}))),
              "3 new, 1 updated, 0 rejected");
    const Lines second = {"1997-08-17 City C-Town B 1:1", "1997-08-25 Town A-Town B 1:1", "1997-08-31 City C-Town A 2:0",
                          "1997-09-07 Town B-City C -"};
    EXPECT_EQ(summaryLine(import(seasonJson(second))), "0 new, 4 updated, 0 rejected, 1 moved");
    EXPECT_EQ(fixturesOf(league), (Lines{"1997-08-17 0 City C-Town B 1:1 s1", "1997-08-25 0 Town A-Town B 1:1 s1",
                                         "1997-08-31 0 City C-Town A 2:0 s1", "1997-09-07 0 Town B-City C 0:0 s0"}));
    EXPECT_EQ(readFile(dir.file("IMPORT.ERR")),
              "This fixture, not played, is moved to Mon 25 Aug 1997, where the file has its match:\n"
              "1997.08.24.00:Town A:0:0:Town B:0:::::0\n");

    // Outside the file's first to last date, a played fixture or one the file has on its own date
    // stays where it is.
    league.add(packDate(1997, 9, 14), league.fixture("Town A", "Town B", 0, 0, 0, 0));
    league.add(packDate(1997, 8, 26), league.fixture("City C", "Town A", 1, 3, 1, 1));
    EXPECT_EQ(summaryLine(import(seasonJson(second))), "0 new, 4 updated, 0 rejected");
    EXPECT_EQ(fixturesOf(league).size(), 6u);
}

// Marked changed, the fixtures a results file adds, updates and moves are exported by an export
// of changed fixtures; a fixture the file does not name is not.
TEST_F(ResultsMergeRules, MarkedChangedAreTheFixturesTheFileAddsUpdatesAndMoves) {
    league.add(packDate(1997, 8, 24), league.fixture("Town A", "Town B", 0, 0, 0, 0));
    league.add(packDate(1997, 8, 31), league.fixture("Rovers D", "United E", 0, 0, 0, 0));
    markChanged = true;
    EXPECT_EQ(summaryLine(import(seasonJson({"1997-08-17 City C-Town B 1:1", "1997-08-25 Town A-Town B 1:1",
                                             "1997-09-07 Town B-City C -"}))),
              "2 new, 1 updated, 0 rejected, 1 moved");
    Lines marked;
    for (const test::DatedRecord& r : test::allFixtures(league.data)) {
        TeamRecord home;
        league.data.findTeam(r.fixture.homeTeam, home);
        marked.push_back(std::to_string(r.date & 0xFF) + " " + std::string(textOf(home.name)) +
                         ((r.fixture.flags & FixtureChangedSinceExport) ? " changed" : ""));
    }
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, (Lines{"17 City C changed", "25 Town A changed", "31 Rovers D", "7 Town B changed"}));
}

TEST_F(ResultsMergeRules, VersionsOfASeasonImportedInOrderLeaveTheFixturesAndTheTableOfTheLast) {
    const std::vector<Lines> versions = {
        {"1997-08-17 City C-Town B 1:1", "1997-08-24 Town A-Town B -", "1997-08-31 City C-Town A -", "1997-09-07 Town B-City C -",
         "1997-09-14 Town A-City C -", "1997-09-21 Town B-Town A -"},
        // A match moved a day on and played, one postponed.
        {"1997-08-17 City C-Town B 1:1", "1997-08-25 Town A-Town B 1:1", "1997-08-31 City C-Town A 2:0", "1997-09-07 Town B-City C postponed",
         "1997-09-14 Town A-City C -", "1997-09-21 Town B-Town A -"},
        // The postponed one given a new date, one moved again.
        {"1997-08-17 City C-Town B 1:1", "1997-08-25 Town A-Town B 1:1", "1997-08-31 City C-Town A 2:0", "1997-09-07 Town B-City C postponed",
         "1997-09-28 Town B-City C -", "1997-09-15 Town A-City C -", "1997-09-21 Town B-Town A -"},
        {"1997-08-17 City C-Town B 1:1", "1997-08-25 Town A-Town B 1:1", "1997-08-31 City C-Town A 2:0", "1997-09-07 Town B-City C postponed",
         "1997-09-28 Town B-City C 3:0", "1997-09-16 Town A-City C 0:2", "1997-09-21 Town B-Town A 1:0"},
    };
    nameStatuses(league, {"To Play", "Played", "Postponed"});
    for (const Lines& version : versions) EXPECT_EQ(import(seasonJson(version)).rejected, 0);
    const Lines last = {"1997-08-17 0 City C-Town B 1:1 s1", "1997-08-25 0 Town A-Town B 1:1 s1", "1997-08-31 0 City C-Town A 2:0 s1",
                        "1997-09-07 0 Town B-City C 0:0 s2", "1997-09-16 0 Town A-City C 0:2 s1",
                        "1997-09-21 0 Town B-Town A 1:0 s1", "1997-09-28 0 Town B-City C 3:0 s1"};
    EXPECT_EQ(fixturesOf(league), last);

    TestLeague fresh;
    nameStatuses(fresh, {"To Play", "Played", "Postponed"});
    EXPECT_EQ(summaryLine(import(fresh, seasonJson(versions.back()))), "7 new, 0 updated, 0 rejected");
    EXPECT_EQ(fixturesOf(fresh), last);
    EXPECT_EQ(tableOf(league), tableOf(fresh));
}

TEST_F(ResultsMergeRules, AMatchNeverUpdatesAFixtureWhoseSaveWouldRemoveAnotherOfItsRound) {
    // Entered by hand: two fixtures of Town A in round 0, the one the file gives second.
    league.add(packDate(1997, 8, 16), league.fixture("Town A", "City C", 0, 0, 0, 0));
    league.add(packDate(1997, 8, 16), league.fixture("Town A", "Town B", 1, 0, 0, 0));
    FixtureRecord second;
    ASSERT_TRUE(league.data.getFixture(packDate(1997, 8, 16), 1, second));
    second.round = 0;
    ASSERT_TRUE(league.data.putFixture(packDate(1997, 8, 16), 1, second));
    EXPECT_EQ(summaryLine(import(seasonJson({"1997-08-16 Town A-Town B 2:1"}))), "1 new, 0 updated, 0 rejected");
    EXPECT_EQ(fixturesOf(league), (Lines{"1997-08-16 0 Town A-City C 0:0 s0", "1997-08-16 0 Town A-Town B 0:0 s0",
                                         "1997-08-16 1 Town A-Town B 2:1 s1"}));
}

TEST_F(ResultsMergeRules, APairingMetTwiceOnADateKeepsBothResultsAndAReimportUpdatesThem) {
    const std::string file = "date,home_team,away_team,home_score,away_score,tournament,city,country,neutral\n"
                             "1974-02-17,Town A,Town B,2,1,Friendly,Papeete,Tahiti,FALSE\n"
                             "1974-02-17,Town A,Town B,1,2,Friendly,Papeete,Tahiti,FALSE\n";
    const ImportSummary first = import(file);
    EXPECT_EQ(summaryLine(first), "2 new, 0 updated, 0 rejected");
    EXPECT_NE(std::find(first.notes.begin(), first.notes.end(),
                        "1 matches repeat a pairing the file has on their date already and were added in a later "
                        "round of it"),
              first.notes.end());
    const Lines both = {"1974-02-17 0 Town A-Town B 2:1 s1", "1974-02-17 1 Town A-Town B 1:2 s1"};
    EXPECT_EQ(fixturesOf(league), both);
    EXPECT_EQ(summaryLine(import(file)), "0 new, 2 updated, 0 rejected");
    EXPECT_EQ(fixturesOf(league), both);
}

TEST_F(ResultsMergeRules, TheFilesStatusesBecomeTheRecordsOwnAndLeaveAStoredResultAlone) {
    struct Case {
        const char* what;
        Lines statusNames;
        Lines matches;
        Lines fixtures;
        Lines notes;
    };
    const Case cases[] = {
        {"statuses named as the file words them",
         {"To Play", "Played", "Postponed", "Abandoned", "Void", "Awarded", "Cancelled"},
         {"1997-08-16 Town A-Town B postponed", "1997-08-17 Town B-City C cancelled", "1997-08-18 City C-Town A abandoned"},
         {"1997-08-16 0 Town A-Town B 0:0 s2", "1997-08-17 0 Town B-City C 0:0 s6", "1997-08-18 0 City C-Town A 0:0 s3"},
         {}},
        {"names that start as the word does, in another case",
         {"", "", "POSTPONEMENT"},
         {"1997-08-16 Town A-Town B postponed"},
         {"1997-08-16 0 Town A-Town B 0:0 s2"},
         {}},
        {"no status of the name",
         {"To Play", "Played"},
         {"1997-08-16 Town A-Town B postponed", "1997-08-17 Town B-City C cancelled"},
         {"1997-08-16 0 Town A-Town B 0:0 s0", "1997-08-17 0 Town B-City C 0:0 s0"},
         {"1 matches the file marks postponed are imported as not played: no match status of the records is named so",
          "1 matches the file marks cancelled are imported as not played: no match status of the records is named so"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestLeague target;
        nameStatuses(target, c.statusNames);
        const ImportSummary summary = import(target, seasonJson(c.matches));
        EXPECT_EQ(fixturesOf(target), c.fixtures);
        EXPECT_EQ(summary.notes, c.notes);
    }
    // A played fixture that the file calls postponed keeps its result.
    nameStatuses(league, {"To Play", "Played", "Postponed"});
    league.add(packDate(1997, 8, 16), league.fixture("Town A", "Town B", 0, 3, 1, 1));
    EXPECT_EQ(summaryLine(import(seasonJson({"1997-08-16 Town A-Town B postponed"}))), "0 new, 1 updated, 0 rejected");
    EXPECT_EQ(fixturesOf(league), Lines{"1997-08-16 0 Town A-Town B 3:1 s1"});
}

TEST_F(ResultsMergeRules, MatchesOutsideTheRangeAreCountedApartAndTheLimitCountsThoseInRange) {
    std::string csv = "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\n";
    for (int i = 0; i < 3; ++i) csv += "E0,1997-08-09,Town A,Town B,1,0\n";
    csv += "E0,1997-08-16,Town A,Town B,2,0\n";
    for (int i = 0; i < kExchangeRecordLimit + 1; ++i) csv += "E0,1997-08-16,,Town B,1,0\n";
    const ImportSummary summary = import(csv, packDate(1997, 8, 16), packDate(1997, 8, 31));
    EXPECT_EQ(summary.added, 1);
    EXPECT_EQ(summary.rejected, kExchangeRecordLimit - 1);
    EXPECT_EQ(summary.unread, 2);
    EXPECT_EQ(summary.outsideRange, 3);
    EXPECT_EQ(readFile(dir.file("IMPORT.ERR")).find("line 2."), std::string::npos);
    EXPECT_EQ(fixturesOf(league), Lines{"1997-08-16 0 Town A-Town B 2:0 s1"});
}

} // namespace
} // namespace goalvane
