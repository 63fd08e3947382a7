// Results files through the import: the same merge, range, replacements, error file and counts
// as exchange files, teams made in a chosen division, and a whole season's tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "base/MessageText.h"
#include "base/Progress.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ImportFlow.h"
#include "exchange/ResultsImport.h"
#include "league/Statistics.h"
#include "store/DateClass.h"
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

// Rows in these tests follow this column order, and adjoining commas leave a field empty:
// "E0,16/08/97,,Town A,Town B,2,1,H,," has no time and nothing in the last two columns.
constexpr const char* kCsvHeader = "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR,Referee,B365H\r\n";

class ResultsImportTest : public ::testing::Test {
protected:
    ImportSummary import(std::string_view bytes, std::uint32_t newTeamDivision = 0, std::uint16_t flags = ImportAllDates,
                         PackedDate start = 0, PackedDate end = 0) {
        writeFile(dir.file("season.csv"), bytes);
        ImportParameters parameters;
        parameters.fileName = dir.file("season.csv");
        parameters.flags = flags;
        parameters.start = start;
        parameters.end = end;
        ImportOptions options;
        options.errorFile = dir.file("IMPORT.ERR");
        options.unixMode = true;
        options.newTeamDivision = newTeamDivision;
        return importFile(league.data, parameters, options, progress, prompter, nullptr);
    }

    // Names of the teams of a division in stored order.
    std::vector<std::string> teamsOf(std::uint32_t division) {
        DivisionRecord record;
        std::vector<std::string> out;
        // A missing division gives an empty list; otherwise the walk runs from index 0 until
        // getTeam returns false.
        if (league.data.findDivision(division, &record) < 0) return out;
        TeamRecord team;
        for (std::uint32_t i = 0; league.data.getTeam(i, team, record.teamsStack); ++i)
            out.emplace_back(textOf(team.name));
        return out;
    }

    // "name P W D L F-A points" of each team of a division after a recalculation, by name.
    std::map<std::string, std::string> tableOf(std::uint32_t division) {
        // The table is read from the statistics kept in the team records, so these are brought up
        // to date before the loop reads them.
        recalculate(league.data, kResetWindowDate, kResetWindowDate, progress);
        DivisionRecord record;
        std::map<std::string, std::string> out;
        if (league.data.findDivision(division, &record) < 0) return out;
        TeamRecord team;
        for (std::uint32_t i = 0; league.data.getTeam(i, team, record.teamsStack); ++i) {
            const VenueStatistics& h = team.current.home;
            const VenueStatistics& a = team.current.away;
            // Draws sit in three counters a venue, so six go into the sum. Points are held in
            // tenths: a win and a draw give 30 + 10 = 40, shown as 4.
            out[std::string(textOf(team.name))] =
                line(h.played + a.played, h.won + a.won, h.drawn00 + h.drawn11 + h.drawnXX + a.drawn00 + a.drawn11 + a.drawnXX,
                     h.lost + a.lost, h.goalsFor + a.goalsFor, h.goalsAgainst + a.goalsAgainst,
                     (h.teamPoints + a.teamPoints) / 10);
        }
        return out;
    }

    // The same table computed from played matches as {home, away, home goals, away goals}.
    struct Played {
        std::string home, away;
        int homeGoals, awayGoals;
    };
    // A team gets an entry here through a match it played. A stored division with an idle team
    // would not compare equal, as its row "0 0 0 0 0-0 0" has no counterpart.
    static std::map<std::string, std::string> tableOf(const std::vector<Played>& matches) {
        struct Totals {
            int p = 0, w = 0, d = 0, l = 0, f = 0, a = 0;
        };
        std::map<std::string, Totals> totals;
        for (const Played& m : matches) {
            // The match is counted from both sides: a 2-0 is a win with goals 2-0 for the home
            // team and a loss with goals 0-2 for the away team.
            for (const bool home : {true, false}) {
                Totals& t = totals[home ? m.home : m.away];
                const int mine = home ? m.homeGoals : m.awayGoals, theirs = home ? m.awayGoals : m.homeGoals;
                ++t.p, t.f += mine, t.a += theirs;
                mine > theirs ? ++t.w : mine == theirs ? ++t.d : ++t.l;
            }
        }
        std::map<std::string, std::string> out;
        // Three points a win and one a draw must agree with the point values that TestLeague
        // saves. Besiktas, with a 2-0 win and a 2-3 defeat, becomes "2 1 0 1 4-3 3".
        for (const auto& [name, t] : totals) out[name] = line(t.p, t.w, t.d, t.l, t.f, t.a, 3 * t.w + t.d);
        return out;
    }

    static std::string line(int p, int w, int d, int l, int f, int a, int points) {
        return std::to_string(p) + " " + std::to_string(w) + " " + std::to_string(d) + " " + std::to_string(l) + " " +
               std::to_string(f) + "-" + std::to_string(a) + " " + std::to_string(points);
    }

    TempDir dir;
    TestLeague league;
    NoProgress progress;
    // Collects the numbers of the messages put to the user over the whole test, unless the test
    // clears the list.
    FakePrompter prompter;
};

TEST_F(ResultsImportTest, MatchesBecomeFixturesOfRoundZeroThroughTheReplacementsAndTheReferee) {
    // No team is called Towne, and no division for new teams is chosen, so without this
    // replacement the first row would be rejected like the third.
    TeamAliasRecord alias{};
    setText(alias.replaceName, "Towne");
    setText(alias.withName, "Town A");
    ASSERT_TRUE(league.data.saveAlias(alias));
    const ImportSummary summary = import(std::string(kCsvHeader) +
                                         "E0,16/08/97,15:00,Towne,Town B,2,1,H,Ref One,1.5\r\n"
                                         "E0,16/08/97,15:00,City C,Rovers D,,,,,\r\n"
                                         "E0,17/08/97,15:00,City C,Nobody FC,1,1,D,,\r\n");
    // The row without goals counts as new too: it becomes a fixture still to be played, with
    // status 0.
    EXPECT_EQ(summaryLine(summary), "2 new, 0 updated, 1 rejected");
    const auto all = test::allFixtures(league.data);
    ASSERT_EQ(all.size(), 2u);
    const FixtureRecord& played = all[0].fixture;
    EXPECT_EQ(all[0].date, packDate(1997, 8, 16));
    // Unary plus makes a temporary value of the field, so EXPECT_EQ, which takes its arguments by
    // reference, does not bind to the record member itself.
    EXPECT_EQ(+played.homeTeam, league.id("Town A"));
    EXPECT_EQ(+played.awayTeam, league.id("Town B"));
    EXPECT_EQ(+played.homeGoals, 2);
    EXPECT_EQ(+played.awayGoals, 1);
    EXPECT_EQ(+played.status, 1);
    EXPECT_EQ(+played.round, 0);
    EXPECT_EQ(+played.referee, league.id("Ref One"));
    const FixtureRecord& notPlayed = all[1].fixture;
    EXPECT_EQ(+notPlayed.status, 0);
    EXPECT_EQ(+notPlayed.homeGoals, 0);
    EXPECT_EQ(readFile(dir.file("IMPORT.ERR")),
              messageText(514, "4") + " (no team is named \"Nobody FC\")\nE0,17/08/97,15:00,City C,Nobody FC,1,1,D,,\n");
}

TEST_F(ResultsImportTest, UnknownTeamsAreMadeInTheChosenDivisionInTheOrderMetAndFoundAgainCut) {
    const std::uint32_t division = league.addDivision("New", 0);
    const std::string file = R"({"name": "Premier League", "matches": [
        {"date": "2020-09-12", "team1": "Brighton & Hove Albion FC", "team2": "Chelsea FC", "score": {"ft": [1, 3]}},
        {"date": "2020-09-19", "team1": "Arsenal FC", "team2": "Brighton & Hove Albion FC"},
        {"date": "2020-09-19", "team1": "Ashby\u0000Rovers", "team2": "Chelsea FC", "score": {"ft": [0, 0]}}]})";
    EXPECT_EQ(summaryLine(import(file, division)), "2 new, 0 updated, 1 rejected");
    // Teams of a new division sort by name; the order met shows in their ids.
    std::vector<std::pair<std::uint32_t, std::string>> made;
    DivisionRecord record;
    ASSERT_GE(league.data.findDivision(division, &record), 0);
    TeamRecord team;
    for (std::uint32_t i = 0; league.data.getTeam(i, team, record.teamsStack); ++i)
        made.emplace_back(+team.id, std::string(textOf(team.name)));
    // Pairs compare by id first, so sorting brings back the order in which the teams were made.
    std::sort(made.begin(), made.end());
    ASSERT_EQ(made.size(), 3u);
    // The name in the file has 25 characters and the record keeps 24, so the final C is lost. A
    // later import must cut the name in the same way to find this team.
    EXPECT_EQ(made[0].second, "Brighton & Hove Albion F");
    EXPECT_EQ(made[1].second, "Chelsea FC");
    EXPECT_EQ(made[2].second, "Arsenal FC");
    // A NUL inside a name would cut it short: the match is rejected, and makes no team.
    EXPECT_NE(readFile(dir.file("IMPORT.ERR")).find(std::string("(the name \"Ashby\0Rovers\" has a NUL character)", 45)),
              std::string::npos);

    // A second import finds the teams it made, the cut name too, and adds nothing new.
    EXPECT_EQ(summaryLine(import(file, division)), "0 new, 2 updated, 1 rejected");
    // Still three: no second Brighton under the uncut name, and no team from the rejected match.
    EXPECT_EQ(teamsOf(division).size(), 3u);
}

TEST_F(ResultsImportTest, WithoutADivisionUnknownTeamsRejectTheirMatches) {
    // Town B exists, but one unknown side is enough to reject the match.
    EXPECT_EQ(summaryLine(import(std::string(kCsvHeader) + "E0,16/08/97,,Arsenal,Town B,2,1,H,,\r\n")),
              "0 new, 0 updated, 1 rejected");
    EXPECT_TRUE(test::allFixtures(league.data).empty());
}

TEST_F(ResultsImportTest, ADamagedFileIsRefusedWithItsReasonAndNothingIsStored) {
    league.add(packDate(1997, 8, 16), league.fixture("Town A", "Town B"));
    const std::uint32_t division = league.addDivision("New", 0);
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"{\"matches\": [{\"date\": \"1997-08-16\", \"team1\": \"Town A\", \"team2\": \"Town B\", \"score\": {\"ft\": [1, 0]}},"
         "\n{\"date\": \"1997-08-23\", \"team1\": \"New Team\", \"team2\": \"Town B\", \"sco",
         "it is not whole JSON text (it breaks off or goes wrong at line 2)"},
        {"Div,Date,HomeTeam,AwayTeam,FTR\nE0,16/08/97,Town A,New Team,H\n",
         "its columns are not those of a results layout the import knows: it needs columns for the date, home, away, "
         "home-goals and away-goals (or one score column), which gvane-cli import --column ROLE=NAME names; its "
         "columns are Div, Date, HomeTeam, AwayTeam, FTR"},
    };
    for (const Case& c : cases) {
        prompter.asked.clear();
        const ImportSummary summary = import(c.text, division);
        EXPECT_FALSE(summary.read);
        EXPECT_EQ(summary.refusal, c.reason);
        EXPECT_EQ(prompter.numbers(), std::vector<int>{3017});
        const auto all = test::allFixtures(league.data);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(+all[0].fixture.status, 0);
        EXPECT_TRUE(teamsOf(division).empty());
    }
    EXPECT_EQ(messageText(3017, "season.csv", cases[0].reason),
              "Nothing was imported from season.csv: it is not whole JSON text (it breaks off or goes wrong at line 2).");
}

TEST_F(ResultsImportTest, TheDateRangeHoldsAndTheDivisionIsAskedOnlyForAWholeResultsFile) {
    int asked = 0;
    ImportOptions options;
    options.errorFile = dir.file("IMPORT.ERR");
    options.askNewTeamDivision = [&]() -> std::optional<std::uint32_t> {
        ++asked;
        return league.south;
    };
    ImportParameters parameters{packDate(1997, 8, 17), packDate(1997, 8, 31), 0, dir.file("in.csv")};
    writeFile(parameters.fileName, std::string(kCsvHeader) + "E0,16/08/97,,Town A,Town B,2,1,H,,\r\n"
                                                             "E0,17/08/97,,Arsenal,Town B,0,1,A,,\r\n");
    // A match outside the range is counted apart, not as an error.
    EXPECT_EQ(summaryLine(importFile(league.data, parameters, options, progress, prompter, nullptr)),
              "1 new, 0 updated, 0 rejected, 1 outside the range");
    EXPECT_FALSE(std::filesystem::exists(options.errorFile));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(teamsOf(league.south), (std::vector<std::string>{"Arsenal", "Rovers D", "United E"}));

    // Cancel ends the import before anything is stored; a file whose teams the league has all,
    // exchange files and damaged files ask nothing.
    options.askNewTeamDivision = [&]() -> std::optional<std::uint32_t> {
        ++asked;
        return std::nullopt;
    };
    writeFile(parameters.fileName, std::string(kCsvHeader) + "E0,18/08/97,,Town A,Chelsea,2,1,H,,\r\n");
    EXPECT_FALSE(importFile(league.data, parameters, options, progress, prompter, nullptr).read);
    writeFile(parameters.fileName, std::string(kCsvHeader) + "E0,18/08/97,,Town A,Arsenal,2,1,H,,\r\n");
    EXPECT_EQ(summaryLine(importFile(league.data, parameters, options, progress, prompter, nullptr)),
              "1 new, 0 updated, 0 rejected");
    writeFile(parameters.fileName, "1997.08.18.00:Town A:2:1:Town B:1:::::0\n");
    EXPECT_TRUE(importFile(league.data, parameters, options, progress, prompter, nullptr).read);
    writeFile(parameters.fileName, "{\"matches\": ");
    EXPECT_FALSE(importFile(league.data, parameters, options, progress, prompter, nullptr).read);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(test::allFixtures(league.data).size(), 2u);
}

TEST_F(ResultsImportTest, SeasonsInAnyAlphabetImportWholeWithTransliteratedNamesAndTheirTables) {
    struct Case {
        const char* what;
        std::string file;
        // Counts the listed matches, whereas table holds the played ones: 5 against 4 in the
        // Turkish case, whose last match has no score.
        int matches;
        std::vector<Played> table; // as the records name the teams
        std::vector<std::string> notes;
    };
    // Files and notes are UTF-8, but records hold Windows-1252 bytes. That code page has ç as
    // \xE7, so Fenerbahçe keeps its spelling and gets no note. Its literal is split after \xE7
    // because a hex escape runs on while hex digits follow, and would swallow the e.
    const Case cases[] = {
        {"Turkish",
         R"({"name": "Süper Lig 2023/24", "matches": [
             {"date": "2023-08-12", "team1": "Beşiktaş", "team2": "İstanbul Başakşehir", "score": {"ft": [2, 0]}},
             {"date": "2023-08-12", "team1": "Kasımpaşa", "team2": "Fenerbahçe", "score": {"ft": [1, 1]}},
             {"date": "2023-08-19", "team1": "Fenerbahçe", "team2": "Beşiktaş", "score": {"ft": [3, 2]}},
             {"date": "2023-08-19", "team1": "İstanbul Başakşehir", "team2": "Kasımpaşa", "score": {"ft": [0, 1]}},
             {"date": "2023-08-26", "team1": "Beşiktaş", "team2": "Kasımpaşa"}]})",
         5,
         {{"Besiktas", "Istanbul Basaksehir", 2, 0}, {"Kasimpasa", "Fenerbah\xE7" "e", 1, 1},
          {"Fenerbah\xE7" "e", "Besiktas", 3, 2}, {"Istanbul Basaksehir", "Kasimpasa", 0, 1}},
         {"the name \"Beşiktaş\" is imported as \"Besiktas\"",
          "the name \"İstanbul Başakşehir\" is imported as \"Istanbul Basaksehir\"",
          "the name \"Kasımpaşa\" is imported as \"Kasimpasa\""}},
        {"Chinese, in rounds",
         R"({"name": "中国足球协会超级联赛 2019", "rounds": [{"name": "1", "matches": [
             {"date": "2019-03-01", "team1": "Jiāngsū Sūníng", "team2": "北京国安", "score1": 2, "score2": 2},
             {"date": "2019-03-08", "team1": "北京国安", "team2": "Jiāngsū Sūníng", "score1": 1, "score2": 0}]}]})",
         2,
         {{"Jiangsu Sun\xEDng", "bei jing guo an", 2, 2}, {"bei jing guo an", "Jiangsu Sun\xEDng", 1, 0}},
         {"the name \"Jiāngsū Sūníng\" is imported as \"Jiangsu Suníng\"",
          "the name \"北京国安\" is imported as \"bei jing guo an\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A division for each case keeps teamsOf and tableOf to the teams of that case.
        const std::uint32_t division = league.addDivision(c.what, 3);
        const ImportSummary first = import(c.file, division);
        EXPECT_EQ(first.added, c.matches);
        EXPECT_EQ(first.rejected, 0);
        // Notes come once for each changed name, in the order the names are met: Beşiktaş stands
        // in three matches but has one note.
        EXPECT_EQ(first.notes, c.notes);
        const std::string errors = readFile(dir.file("IMPORT.ERR"));
        // The notes also go into the error file as lines of their own, even though no match was
        // rejected.
        for (const std::string& note : c.notes) EXPECT_NE(errors.find(note + "\n"), std::string::npos) << errors;
        EXPECT_EQ(tableOf(division), tableOf(c.table));

        // A second import finds every team again under its transliterated name.
        const ImportSummary again = import(c.file, division);
        EXPECT_EQ(again.added, 0);
        EXPECT_EQ(again.updated, first.added);
        // The number of teams stays at four in the Turkish case and two in the Chinese one; a
        // lookup by the unconverted name would miss them and make a second set.
        EXPECT_EQ(teamsOf(division).size(), tableOf(c.table).size());
    }
}

// A result is the score of a match; a team's postponed listing and its two meetings on one day
// are all kept, as the tables of the file show.
TEST_F(ResultsImportTest, TwoMatchesOfATeamOnADateKeepEveryResultAndAReimportAddsNothing) {
    struct Case {
        const char* what;
        std::string rows;
        PackedDate date;
        std::vector<std::string> fixtures; // "round home-away score status"
        std::vector<Played> table;
    };
    const Case cases[] = {
        {"a postponed listing beside both teams' played matches",
         "E0,14/03/25,,ES Setif,CS Constantine,,,,,\r\n"
         "E0,14/03/25,,ES Setif,MC Alger,2,1,H,,\r\n"
         "E0,14/03/25,,USM Alger,CS Constantine,0,0,D,,\r\n",
         packDate(2025, 3, 14),
         {"0 ES Setif-CS Constantine 0:0 s0", "1 ES Setif-MC Alger 2:1 s1", "1 USM Alger-CS Constantine 0:0 s1"},
         {{"ES Setif", "MC Alger", 2, 1}, {"USM Alger", "CS Constantine", 0, 0}}},
        {"both meetings of a pairing listed on one day",
         "E0,08/12/19,,Morelia,America,0,2,A,,\r\n"
         "E0,08/12/19,,America,Morelia,2,0,H,,\r\n",
         packDate(2019, 12, 8),
         {"0 Morelia-America 0:2 s1", "1 America-Morelia 2:0 s1"},
         {{"Morelia", "America", 0, 2}, {"America", "Morelia", 2, 0}}},
    };
    // The second match of a team goes into a later round: the tables count it with the rounds
    // combined, and the summary says so while they are not.
    const ImportSummary apart = import(std::string(kCsvHeader) + "E0,01/01/20,,Leon,Pachuca,1,0,H,,\r\n"
                                                                 "E0,01/01/20,,Pachuca,Leon,0,1,A,,\r\n",
                                       league.addDivision("Apart", 3));
    EXPECT_EQ(apart.notes, std::vector<std::string>{"1 matches share a team with another match of their date and went "
                                                    "into a later round of it: the tables count them with \"Combine "
                                                    "all rounds in one league table?\" on (System Options, or gvane-cli options)"});
    league.setOption(CombineRounds, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint32_t division = league.addDivision(c.what, 3);
        const int matches = static_cast<int>(c.fixtures.size());
        EXPECT_EQ(summaryLine(import(kCsvHeader + c.rows, division)), std::to_string(matches) + " new, 0 updated, 0 rejected");
        std::vector<std::string> stored;
        for (const test::DatedRecord& r : test::allFixtures(league.data)) {
            if (r.date != c.date) continue;
            TeamRecord home, away;
            league.data.findTeam(r.fixture.homeTeam, home);
            league.data.findTeam(r.fixture.awayTeam, away);
            stored.push_back(std::to_string(r.fixture.round) + " " + std::string(textOf(home.name)) + "-" +
                             std::string(textOf(away.name)) + " " + std::to_string(r.fixture.homeGoals) + ":" +
                             std::to_string(r.fixture.awayGoals) + " s" + std::to_string(r.fixture.status));
        }
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(stored, c.fixtures);
        EXPECT_EQ(tableOf(division), tableOf(c.table));
        EXPECT_EQ(summaryLine(import(kCsvHeader + c.rows, division)), "0 new, " + std::to_string(matches) + " updated, 0 rejected");
        EXPECT_EQ(tableOf(division), tableOf(c.table));
    }

    // A fixture of the pairing already stored in another round is that match.
    league.add(packDate(1997, 8, 16), league.fixture("Town A", "Town B", 3));
    EXPECT_EQ(summaryLine(import(std::string(kCsvHeader) + "E0,16/08/97,,Town A,Town B,2,1,H,,\r\n")),
              "0 new, 1 updated, 0 rejected");
    FixtureRecord stored;
    EXPECT_EQ(league.data.fixtureCount(packDate(1997, 8, 16)), 1u);
    ASSERT_TRUE(league.data.getFixture(packDate(1997, 8, 16), 0, stored));
    EXPECT_EQ(+stored.round, 3);
    EXPECT_EQ(+stored.status, 1);
}

TEST_F(ResultsImportTest, AWindows1252CsvIsReadAsWindows1252AndAUtf8OneAsUtf8) {
    const std::uint32_t division = league.addDivision("Non-League", 5);
    // Byte 0x92 is the right single quotation mark in Windows-1252. In UTF-8 it is a continuation
    // byte and cannot follow the letter g, so the text fails as UTF-8 and is read the other way.
    const ImportSummary cp1252 = import(std::string(kCsvHeader) + "E0,16/08/97,,King\x92s Lynn,Town B,2,1,H,,\r\n", division);
    EXPECT_EQ(summaryLine(cp1252), "1 new, 0 updated, 0 rejected");
    EXPECT_EQ(cp1252.notes, std::vector<std::string>{"the file is not UTF-8 text and was read as Windows-1252"});
    EXPECT_EQ(teamsOf(division), std::vector<std::string>{"King\x92s Lynn"});
    // The same name in UTF-8 is the same team.
    const ImportSummary utf8 = import(std::string(kCsvHeader) + "E0,16/08/97,,King\xE2\x80\x99s Lynn,Town B,2,1,H,,\r\n", division);
    EXPECT_EQ(summaryLine(utf8), "0 new, 1 updated, 0 rejected");
    // The three bytes E2 80 99 are the same quotation mark, which has a place in Windows-1252, so
    // the name converts to the stored bytes without a substitute and there is nothing to note.
    EXPECT_TRUE(utf8.notes.empty());
}

TEST_F(ResultsImportTest, RowsPastTheLimitAreCountedAsUnreadAndANulInANameRejectsItsRow) {
    std::string file = kCsvHeader;
    file += std::string("E0,16/08/97,,Ashby\0Rovers,Town B,2,1,H,,\r\n", 41);
    for (int i = 1; i < kExchangeRecordLimit + 7; ++i) file += "E0,16/08/97,,Nobody FC,Town B,2,1,H,,\r\n";
    const ImportSummary summary = import(file);
    EXPECT_EQ(summary.rejected, kExchangeRecordLimit);
    EXPECT_EQ(summary.unread, 7);
    EXPECT_EQ(prompter.numbers(), std::vector<int>{516});
    EXPECT_EQ(summary.failure, "nothing was imported: all 30000 of its lines were rejected");
    EXPECT_EQ(summary.notes, (std::vector<std::string>{"the import failed: " + summary.failure,
                                                       "7 matches after the first 30000 were left unread: nothing of "
                                                       "them was imported; import the file in parts, by date ranges "
                                                       "(--from, --to) or by rows picked (--where)"}));
    const std::string errors = readFile(dir.file("IMPORT.ERR"));
    const std::string head = summary.notes[0] + "\n" + summary.notes[1] + "\n";
    EXPECT_EQ(errors.substr(0, errors.find('\n', head.size()) + 1),
              head + messageText(514, "2") + " (the name \"Ashby" + std::string(1, '\0') + "Rovers\" has a NUL character)\n");
    EXPECT_TRUE(test::allFixtures(league.data).empty());
}

// A double round robin of twenty teams with scores from a fixed rule, as football-data writes it:
// the circle method, the second half with home and away turned round.
struct Season {
    std::vector<std::string> teams;
    std::vector<std::string> rows;
    struct Score {
        int home, away, homeGoals, awayGoals;
    };
    // Index i here and in rows is the same match: tests import the rows and work out the expected
    // tables from the scores. home and away are indexes into teams.
    std::vector<Score> scores;

    Season() {
        for (int t = 0; t < 20; ++t) teams.push_back("Team " + std::string(1, char('A' + t)) + " United");
        // 38 rounds of 10 matches make 380, a week apart. From round 19 on, r starts again at 0
        // and the pairings repeat. A team plays once on a date, so no match has to move to a later
        // round.
        for (int round = 0; round < 38; ++round) {
            const int r = round % 19;
            const PackedDate date = DateClass::addDays(packDate(2023, 8, 5), 7 * round);
            for (int k = 0; k < 10; ++k) {
                // Team 19 meets team r, and the others pair as r + k and r - k modulo 19; the
                // added 19 keeps the difference from going negative. Round 0 with k = 1 gives 1
                // and 18, the odd sum swaps them to 18 against 1, and round 19 swaps once more to
                // 1 against 18.
                int a = k == 0 ? 19 : (r + k) % 19;
                int b = k == 0 ? r : (r + 19 - k) % 19;
                if ((r + k) % 2 == 1) std::swap(a, b);
                if (round >= 19) std::swap(a, b);
                const int n = static_cast<int>(scores.size());
                // Home goals range from 0 to 4 and away goals from 0 to 3. Matches 0, 1 and 2 end
                // 3-1, 0-0 and 2-3, so wins, draws and defeats all occur.
                const Score score{a, b, (n * 7 + 3) % 5, (n * 3 + 1) % 4};
                char line[160];
                // The FTR field is X whatever the score, so the tables can come out right only if
                // results are taken from the goals.
                std::snprintf(line, sizeof line, "E0,%02d/%02d/%04d,15:00,%s,%s,%d,%d,X,,1.9\r\n",
                              DateClass::day(date), DateClass::month(date), DateClass::year(date), teams[a].c_str(),
                              teams[b].c_str(), score.homeGoals, score.awayGoals);
                rows.push_back(line);
                scores.push_back(score);
            }
        }
    }
    // Takes the rows from "from" up to but not including "to", which must not exceed the 380 rows.
    // The header goes in front, so a part of the season is a file of its own.
    std::string csv(std::size_t from = 0, std::size_t to = 380) const {
        std::string out = kCsvHeader;
        for (std::size_t i = from; i < to; ++i) out += rows[i];
        return out;
    }
};

TEST_F(ResultsImportTest, ASeasonsTablesAreThoseComputedFromItsResults) {
    const Season season;
    const std::uint32_t division = league.addDivision("Premier", 3);
    EXPECT_EQ(summaryLine(import(season.csv(), division)), "380 new, 0 updated, 0 rejected");
    recalculate(league.data, kResetWindowDate, kResetWindowDate, progress);

    struct Line {
        int played = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
    };
    std::map<std::string, Line> expected;
    // The expected figures come straight from the scores and use nothing that the import has
    // stored.
    for (const Season::Score& s : season.scores) {
        Line& home = expected[season.teams[s.home]];
        Line& away = expected[season.teams[s.away]];
        ++home.played, ++away.played;
        home.goalsFor += s.homeGoals, home.goalsAgainst += s.awayGoals;
        away.goalsFor += s.awayGoals, away.goalsAgainst += s.homeGoals;
        if (s.homeGoals > s.awayGoals) ++home.won, ++away.lost;
        else if (s.homeGoals < s.awayGoals) ++away.won, ++home.lost;
        else ++home.drawn, ++away.drawn;
    }
    DivisionRecord record;
    ASSERT_GE(league.data.findDivision(division, &record), 0);
    TeamRecord team;
    std::uint32_t count = 0;
    for (; league.data.getTeam(count, team, record.teamsStack); ++count) {
        // at() throws for a name the season does not have, so a team stored under another spelling
        // fails the test.
        const Line& want = expected.at(std::string(textOf(team.name)));
        const VenueStatistics& h = team.current.home;
        const VenueStatistics& a = team.current.away;
        SCOPED_TRACE(std::string(textOf(team.name)));
        EXPECT_EQ(h.played + a.played, want.played);
        // In a double round robin of 20 teams a team is at home to the other 19 once.
        EXPECT_EQ(+h.played, 19);
        EXPECT_EQ(h.won + a.won, want.won);
        EXPECT_EQ(h.drawn00 + h.drawn11 + h.drawnXX + a.drawn00 + a.drawn11 + a.drawnXX, want.drawn);
        EXPECT_EQ(h.lost + a.lost, want.lost);
        EXPECT_EQ(h.goalsFor + a.goalsFor, want.goalsFor);
        EXPECT_EQ(h.goalsAgainst + a.goalsAgainst, want.goalsAgainst);
        EXPECT_EQ(h.teamPoints + a.teamPoints, 10 * (3 * want.won + want.drawn));
    }
    // The counter outlives the loop for this check: a walk that ended early, or found no team,
    // would otherwise pass without comparing anything.
    EXPECT_EQ(count, 20u);
    EXPECT_EQ(summaryLine(import(season.csv(), division)), "0 new, 380 updated, 0 rejected");
}

TEST_F(ResultsImportTest, ASeasonImportedInTwoHalvesGivesTheTablesOfOneImport) {
    const Season season;
    const std::uint32_t division = league.addDivision("Premier", 3);
    EXPECT_EQ(import(season.csv(0, 190), division).added, 190);
    EXPECT_EQ(import(season.csv(190, 380), division).added, 190);
    recalculate(league.data, kResetWindowDate, kResetWindowDate, progress);

    TestLeague whole;
    const std::uint32_t wholeDivision = whole.addDivision("Premier", 3);
    writeFile(dir.file("whole.csv"), season.csv());
    ImportOptions options;
    options.errorFile = dir.file("IMPORT.ERR");
    options.newTeamDivision = wholeDivision;
    EXPECT_EQ(importFile(whole.data, {0, 0, ImportAllDates, dir.file("whole.csv")}, options, progress,
                         prompter, nullptr)
                  .added,
              380);
    recalculate(whole.data, kResetWindowDate, kResetWindowDate, progress);

    DivisionRecord halves, one;
    ASSERT_GE(league.data.findDivision(division, &halves), 0);
    ASSERT_GE(whole.data.findDivision(wholeDivision, &one), 0);
    TeamRecord a, b;
    for (std::uint32_t i = 0; i < 20; ++i) {
        ASSERT_TRUE(league.data.getTeam(i, a, halves.teamsStack));
        ASSERT_TRUE(whole.data.getTeam(i, b, one.teamsStack));
        EXPECT_EQ(textOf(a.name), textOf(b.name));
        EXPECT_EQ(std::memcmp(&a.current, &b.current, sizeof a.current), 0) << textOf(a.name);
    }
}

} // namespace
} // namespace goalvane
