#include <gtest/gtest.h>

#include "cli/CliRun.h"
#include "league/Statistics.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::readFile;
using test::TempDir;
using test::TestLeague;
using test::writeFile;

constexpr PackedDate kSat = packDate(1997, 8, 16);
constexpr PackedDate kSun = packDate(1997, 8, 17);

// Saves a database of two leagues into dir/SOCCER.STK: "Test League" (current) with one played
// and one coming fixture, both marked changed, and "Second" with one division and one fixture.
void writeDatabase(const TempDir& dir) {
    TestLeague league;
    FixtureRecord played = league.fixture("Town A", "Town B", 0, 2, 1, 1);
    played.couponNumber = 3;
    played.flags = FixtureOnCoupon | FixtureChangedSinceExport;
    played.venue = league.id("Field 1");
    league.add(kSat, played);
    FixtureRecord coming = league.fixture("Rovers D", "United E", 1);
    coming.flags = FixtureChangedSinceExport;
    league.add(kSun, coming);

    test::addLeague(league.data, "Second");
    const std::uint32_t division = league.addDivision("Only", 0);
    league.addTeam(division, "Far X");
    league.addTeam(division, "Far Y");
    league.add(kSat, league.fixture("Far X", "Far Y", 0, 0, 0, 1));
    league.data.selectLeague(league.league);
    ASSERT_TRUE(league.data.save(dir.file("SOCCER.STK"), true));
}

// googletest builds a new fixture object for each test, so the database is written afresh every
// time and the tests can run in any order.
class GvaneCli : public test::CliTest {
protected:
    void SetUp() override { writeDatabase(dir); }
    // Returns the whole file as a string, so that comparing two calls shows a change in any byte
    // of it.
    std::string database() const { return readFile(dir.file("SOCCER.STK")); }
};

TEST_F(GvaneCli, NewCreatesAnEmptyDatabaseAndNeverReplacesAFile) {
    const CliRun created = cli({"new", "NEW.STK"});
    EXPECT_EQ(created.exitCode, 0) << created.err;
    // Without --league the new database holds no league at all, which is why the description ends
    // after the count.
    EXPECT_EQ(cli({"info", "NEW.STK"}).out, "Version: 810\nLeagues: 0\n");
    const std::string before = database();
    const CliRun refused = cli({"new", "SOCCER.STK"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("SOCCER.STK already exists"), std::string::npos);
    // The exit status alone would not show that the file was opened for writing and cut short
    // before the refusal.
    EXPECT_EQ(database(), before);
}

TEST_F(GvaneCli, InfoDescribesEveryLeagueAndSavesNothing) {
    const std::string before = database();
    const CliRun info = cli({"info", "SOCCER.STK"});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    // Second was saved after Test League and still comes first, so the listing does not follow the
    // order of creation. The windows are not set because writeDatabase stores fixtures without
    // recalculating.
    EXPECT_EQ(info.out, "Version: 810\n"
                        "Leagues: 2\n"
                        "\n"
                        "League: Second\n"
                        "  Statistics window: not set to not set\n"
                        "  Match days: 1\n"
                        "  Fixtures: 1\n"
                        "  Division: Only, 2 teams\n"
                        "\n"
                        "League: Test League (current)\n"
                        "  Statistics window: not set to not set\n"
                        "  Match days: 2\n"
                        "  Fixtures: 2\n"
                        "  Division: North, 3 teams\n"
                        "  Division: South, 2 teams\n");
    EXPECT_EQ(database(), before);
}

TEST_F(GvaneCli, EveryCommandRefusesAMissingOrDamagedDataFileAndLeavesItAsItIs) {
    // The first 100 bytes keep the start of a real database, so the damage is a file that ends too
    // early and not one of another kind.
    std::string damaged = database().substr(0, 100);
    writeFile(dir.file("BAD.STK"), damaged);
    // The file to import has to exist, or import could fail because of it and not because of the
    // data file.
    writeFile(dir.file("in.lgx"), "");
    const std::vector<std::vector<std::string>> commands = {
        {"info"},
        {"recalc"},
        {"import", "in.lgx"},
        {"export", "out.lgx", "--from", "19970816", "--to", "19970817"},
        {"tables"},
        {"fixtures", "19970816"},
        {"predict", "19970816"},
        {"schedule", "--division", "North", "--start", "19970816"},
    };
    for (const auto& command : commands) {
        for (const std::string file : {"BAD.STK", "MISSING.STK"}) {
            std::vector<std::string> args = command;
            // The data file goes right after the command name: {"export", "out.lgx", ...} becomes
            // {"export", "BAD.STK", "out.lgx", ...}. Each command works on its own copy, as it is
            // run with both files.
            args.insert(args.begin() + 1, file);
            const CliRun run = cli(args);
            EXPECT_EQ(run.exitCode, 1) << command[0] << " " << file;
            EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
            EXPECT_TRUE(run.out.empty()) << run.out;
        }
    }
    EXPECT_EQ(readFile(dir.file("BAD.STK")), damaged);
    // A failed load must not leave a new empty database under the missing name, nor may export
    // create its output before the data file has been read.
    EXPECT_FALSE(std::filesystem::exists(dir.file("MISSING.STK")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.lgx")));
}

TEST_F(GvaneCli, ImportMergesRecalculatesSavesAndListsRejectedLinesInImportErr) {
    writeFile(dir.file("in.lgx"), "FILE(SOCCER.STK)\r\n"
                                  "1997.08.17.01:Rovers D:3:0:United E:1:::::0\r\n"
                                  "1997.08.23.00:City C:1:1:Town A:1:Park 2::::5\r\n"
                                  "1997.08.23.00:Nobody:1:1:Town A:1:::::0\r\n"
                                  "1997.08.24.00:Town B:x:y:City C:1:::::0\r\n");
    const CliRun first = cli({"import", "SOCCER.STK", "in.lgx"});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "1 new, 1 updated, 2 rejected\n");
    EXPECT_EQ(readFile(dir.file("IMPORT.ERR")),
              "Bad data was identified at line 4. This data was ignored! (no team is named \"Nobody\")\r\n"
              "1997.08.23.00:Nobody:1:1:Town A:1:::::0\r\n"
              "Bad data was identified at line 5. This data was ignored! "
              "(the home score of a played fixture is not a number)\r\n"
              "1997.08.24.00:Town B:x:y:City C:1:::::0\r\n");
    const CliRun info = cli({"info", "SOCCER.STK"});
    // The window was not set before the import, so its dates show that the import recalculated.
    // The match days are the 16th, 17th and 23rd.
    EXPECT_NE(info.out.find("League: Test League (current)\n"
                            "  Statistics window: Sat 16 Aug 1997 to Sat 23 Aug 1997\n"
                            "  Match days: 3\n"
                            "  Fixtures: 3\n"),
              std::string::npos)
        << info.out;

    // The same file again finds both accepted fixtures in the database, so nothing is new. With
    // --unix the report has no carriage return, although the rejected rows end in CR LF in the
    // input.
    const CliRun again = cli({"import", "SOCCER.STK", "in.lgx", "--unix"});
    EXPECT_EQ(again.out, "0 new, 2 updated, 2 rejected\n");
    EXPECT_EQ(readFile(dir.file("IMPORT.ERR")).find('\r'), std::string::npos);
}

TEST_F(GvaneCli, ImportTakesADateRangeAndALeague) {
    writeFile(dir.file("in.lgx"), "1997.08.16.01:Far Y:1:0:Far X:1:::::0\n"
                                  "1997.08.30.00:Far X:2:2:Far Y:1:::::0\n");
    const CliRun run = cli({"import", "SOCCER.STK", "in.lgx", "--league", "Second", "--to", "19970820"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "1 new, 0 updated, 0 rejected, 1 outside the range\n");
    // The league named became the current one.
    EXPECT_NE(cli({"info", "SOCCER.STK"}).out.find("League: Second (current)"), std::string::npos);
    const CliRun unknown = cli({"import", "SOCCER.STK", "in.lgx", "--league", "Third"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("Third"), std::string::npos);
    EXPECT_EQ(cli({"import", "SOCCER.STK", "in.lgx", "--from", "19970231"}).exitCode, 1);
    EXPECT_EQ(cli({"import", "SOCCER.STK", "missing.lgx"}).exitCode, 1);
}

TEST_F(GvaneCli, ImportReadsResultsFilesAndAddsNewTeamsToTheDivisionNamed) {
    writeFile(dir.file("E0.csv"), "\xEF\xBB\xBF"
                                  "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR\r\n"
                                  "E0,23/08/97,Town A,Arsenal,1,2,A\r\n"
                                  "E0,30/08/97,Arsenal,Town B,,,\r\n");
    const CliRun without = cli({"import", "SOCCER.STK", "E0.csv"});
    // Every line rejected is a failure, told and with exit status 1.
    EXPECT_EQ(without.exitCode, 1);
    EXPECT_EQ(without.out, "0 new, 0 updated, 2 rejected\nthe import failed: nothing was imported: all 2 of its lines "
                           "were rejected\n");
    EXPECT_NE(without.err.find("the import failed"), std::string::npos) << without.err;
    const CliRun with = cli({"import", "SOCCER.STK", "E0.csv", "--division", "South"});
    EXPECT_EQ(with.exitCode, 0) << with.err;
    EXPECT_EQ(with.out, "2 new, 0 updated, 0 rejected\n");
    EXPECT_EQ(cli({"import", "SOCCER.STK", "E0.csv", "--division", "South"}).out, "0 new, 2 updated, 0 rejected\n");
    EXPECT_EQ(cli({"import", "SOCCER.STK", "E0.csv", "--division", "Nowhere"}).exitCode, 1);

    const std::string before = database();
    writeFile(dir.file("broken.json"), "{\"matches\": [{\"date\": \"1997-09-06\", \"team1\": \"Arse");
    const CliRun broken = cli({"import", "SOCCER.STK", "broken.json"});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("Nothing was imported from broken.json: it is not whole JSON text"), std::string::npos)
        << broken.err;
    EXPECT_EQ(database(), before);
}

TEST_F(GvaneCli, ExportWritesTheRangeAndSavesOnlyWhenChangedFlagsWereCleared) {
    const std::string before = database();
    // Without --changed the flags are left alone, so there is nothing to save and the data file
    // stays the same byte for byte.
    const CliRun plain = cli({"export", "SOCCER.STK", "out.lgx", "--from", "19970816", "--to", "19970817"});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.out, "2 fixtures exported\n");
    EXPECT_EQ(readFile(dir.file("out.lgx")), "1997.08.16.00:Town A:2:1:Town B:1:Field 1::::3\r\n"
                                             "1997.08.17.01:Rovers D:0:0:United E:0:::::0\r\n");
    EXPECT_EQ(database(), before);

    // %FileName% becomes the name of the data file and %Separator% the character code of the
    // separator in decimal, 59 for a semicolon.
    writeFile(dir.file("t.hdr"), "FILE(%FileName%)\nSEPARATOR=%Separator%\n");
    const CliRun changed =
        cli({"export", "SOCCER.STK", "out.lgx", "--from", "19970816", "--to", "19970817", "--changed",
             "--pools-only", "--calc", "--header", "t.hdr", "--separator", ";", "--unix"});
    EXPECT_EQ(changed.exitCode, 0) << changed.err;
    // --pools-only leaves Rovers D out, and --calc adds four more values after the coupon number
    // 3.
    EXPECT_EQ(readFile(dir.file("out.lgx")), "FILE(SOCCER.STK)\n"
                                             "SEPARATOR=59\n"
                                             "1997.08.16.00;Town A;2;1;Town B;1;Field 1;;;;3;0;0;0;0\n");
    // Exporting with --changed clears the flag of the fixture written, and that has to be saved.
    EXPECT_NE(database(), before);

    // Rovers D was not written by the run before and so kept its flag, while Town A lost it: one
    // fixture is left. --append keeps the earlier text, and the separator is a colon again because
    // the option holds for one run only.
    const CliRun rest = cli({"export", "SOCCER.STK", "out.lgx", "--from", "19970816", "--to", "19970817",
                             "--changed", "--append", "--unix"});
    EXPECT_EQ(rest.out, "1 fixtures exported\n");
    EXPECT_EQ(readFile(dir.file("out.lgx")), "FILE(SOCCER.STK)\n"
                                             "SEPARATOR=59\n"
                                             "1997.08.16.00;Town A;2;1;Town B;1;Field 1;;;;3;0;0;0;0\n"
                                             "1997.08.17.01:Rovers D:0:0:United E:0:::::0\n");
}

TEST_F(GvaneCli, ExportRefusesWrongArguments) {
    // A range needs both ends; --from alone is not taken as open-ended.
    EXPECT_EQ(cli({"export", "SOCCER.STK", "out.lgx", "--from", "19970816"}).exitCode, 1);
    EXPECT_EQ(cli({"export", "SOCCER.STK", "out.lgx", "--from", "19970816", "--to", "19970817", "--separator",
                   "::"})
                  .exitCode,
              1);
    // An option the command does not know gives exit status 2, while a wrong or absent value gives
    // 1.
    EXPECT_EQ(cli({"export", "SOCCER.STK", "out.lgx", "--bogus"}).exitCode, 2);
    // The folder no/dir does not exist, and export does not create it.
    EXPECT_EQ(
        cli({"export", "SOCCER.STK", "no/dir/out.lgx", "--from", "19970816", "--to", "19970817"}).exitCode,
        1);
}

TEST_F(GvaneCli, RecalcResetsEveryLeaguesWindowAndKeepsTheCurrentLeague) {
    const CliRun run = cli({"recalc", "SOCCER.STK"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string info = cli({"info", "SOCCER.STK"}).out;
    // The one match day of Second is both the start and the end of its window.
    EXPECT_NE(info.find("League: Second\n  Statistics window: Sat 16 Aug 1997 to Sat 16 Aug 1997\n"),
              std::string::npos)
        << info;
    // The window ends on the 17th although that fixture has not been played, so it spans the match
    // days and not just the results.
    EXPECT_NE(
        info.find("League: Test League (current)\n  Statistics window: Sat 16 Aug 1997 to Sun 17 Aug 1997\n"),
        std::string::npos)
        << info;
}

// Page 3 of the table shows the matches played, "Ply".
void addPlayedColumn(const TempDir& dir) {
    // Loads the saved database, changes its table configuration and saves it again. It has to run
    // before a test takes its copy of the bytes, or the comparison would report this change.
    DataOps data;
    ASSERT_TRUE(data.load(dir.file("SOCCER.STK")));
    MainTableConfig config;
    // The stored configuration is read first so that the other pages and columns are written back
    // as they were.
    data.getTableConfig(config);
    // Pages count from 0 here, so index 2 is what --page 3 prints, and index 0 is its first
    // column.
    setText(config.titles[2][0], "Ply");
    config.statistics[2][0] = 1;
    config.sides[2][0] = 3;
    data.putTableConfig(config);
    ASSERT_TRUE(data.save(dir.file("SOCCER.STK"), true));
}

TEST_F(GvaneCli, TablesPrintsTheRecalculatedTablesAndSavesNothing) {
    addPlayedColumn(dir);
    const std::string before = database();

    const CliRun run = cli({"tables", "SOCCER.STK", "--page", "3", "--unix"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The eleven columns after Ply have no content and are eight characters wide each, 88 blanks
    // in all.
    const std::string blank(11 * 8, ' ');
    // Each line has 22 characters and a line feed, so the two make 46. With CR LF, as checked
    // below, they make 48.
    EXPECT_EQ(run.out.substr(0, 46), "Start: Sat 16 Aug 1997\nEnd  : Sun 17 Aug 1997\n");
    EXPECT_NE(run.out.find("  1  Town A                            1" + blank + "\n"), std::string::npos)
        << run.out;
    // One match counts once for each side, so Town A and Town B bring the total to 2.
    EXPECT_NE(run.out.find("Totals:" + std::string(25, ' ') + "       2" + blank + "\n"), std::string::npos);
    EXPECT_EQ(database(), before);

    // Standard output has line feeds whatever the database's option; --dos asks for CR LF.
    EXPECT_EQ(cli({"tables", "SOCCER.STK", "--page", "3"}).out, run.out);
    const CliRun dos = cli({"tables", "SOCCER.STK", "--page", "3", "--dos"});
    EXPECT_EQ(dos.out.substr(0, 48), "Start: Sat 16 Aug 1997\r\nEnd  : Sun 17 Aug 1997\r\n");
    EXPECT_EQ(cli({"tables", "SOCCER.STK", "--page", "9"}).exitCode, 1);
}

TEST_F(GvaneCli, AsOfADateCountsOnlyTheResultsBeforeItAndSavesNothing) {
    addPlayedColumn(dir);
    const std::string before = database();
    // Town A played on the 16th: as of the 17th that counts, as of the 16th not yet.
    const std::string blank(11 * 8, ' ');
    // The end of the window is the day before the date given: the 17th counts results up to the
    // 16th, and the 16th only those up to the 15th.
    const CliRun later = cli({"tables", "SOCCER.STK", "--page", "3", "--as-of", "19970817"});
    EXPECT_EQ(later.exitCode, 0) << later.err;
    EXPECT_NE(later.out.find("End  : Sat 16 Aug 1997\n"), std::string::npos) << later.out;
    EXPECT_NE(later.out.find("Town A                            1" + blank + "\n"), std::string::npos);
    const CliRun earlier = cli({"tables", "SOCCER.STK", "--page", "3", "--as-of", "19970816"});
    EXPECT_NE(earlier.out.find("End  : Fri 15 Aug 1997\n"), std::string::npos) << earlier.out;
    // A count of zero is printed as a dash, not as 0.
    EXPECT_NE(earlier.out.find("Town A                            -" + blank + "\n"), std::string::npos)
        << earlier.out;
    // The four cases are a day that does not exist, a date with dashes, --as-of together with
    // --calculate, and text that is no date. The first list names its type so that the compiler
    // can deduce the element type for the others.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"tables", "SOCCER.STK", "--as-of", "19970230"},
          {"predict", "SOCCER.STK", "19970816", "--as-of", "1997-08-16"},
          {"predict", "SOCCER.STK", "19970816", "--as-of", "19970816", "--calculate"},
          {"stats", "SOCCER.STK", "19970801", "19970831", "--as-of", "x"}}) {
        const CliRun refused = cli(args);
        EXPECT_EQ(refused.exitCode, 1) << args.back();
        EXPECT_NE(refused.err.find("--as-of"), std::string::npos) << refused.err;
    }
    // The same command as the third refusal without --calculate, which shows that it is the
    // combination that is refused.
    EXPECT_EQ(cli({"predict", "SOCCER.STK", "19970816", "--as-of", "19970816"}).exitCode, 0);
    EXPECT_EQ(database(), before);
}

TEST_F(GvaneCli, FixturesPrintsTheFixtureListOfADate) {
    const CliRun run = cli({"fixtures", "SOCCER.STK", "19970816", "--divisions", "--unix"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The 3 under Cpn is the coupon number set in writeDatabase. --divisions adds the line with
    // each team's division below the fixture.
    EXPECT_EQ(run.out, "Fixture List For Sat 16 Aug 1997\n"
                       "\n"
                       "Cpn Status                   Home Team Score Away Team\n"
                       "  3                            Town A  2-1  Town B                   \n"
                       "                                North       North\n"
                       "\n");
    const CliRun second = cli({"fixtures", "SOCCER.STK", "19970816", "--league", "Second"});
    EXPECT_NE(second.out.find("Far X  0-0  Far Y"), std::string::npos) << second.out;
    // Without --unix or --dos the list still has plain line feeds.
    EXPECT_EQ(second.out.find('\r'), std::string::npos);
    const CliRun dos = cli({"fixtures", "SOCCER.STK", "19970816", "--league", "Second", "--dos"});
    EXPECT_NE(dos.out.find("\r\n"), std::string::npos);
    EXPECT_EQ(cli({"fixtures", "SOCCER.STK", "1997-08-16"}).exitCode, 1);
}

TEST_F(GvaneCli, EveryCommandExplainsItself) {
    for (const char* command :
         {"new", "info", "recalc", "import", "export", "tables", "fixtures", "predict", "schedule", "demo"}) {
        const CliRun help = cli({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        // rfind with position 0 can only match at the very start, so the result 0 means that the
        // help text begins with the usage line.
        EXPECT_EQ(help.out.rfind(std::string("usage: gvane-cli ") + command, 0), 0u) << help.out;
    }
    const CliRun help = cli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("fixtures"), std::string::npos);
    // A command that is unknown or absent is a usage error with status 2, unlike a request for
    // help, which gives 0.
    EXPECT_EQ(cli({"unknown"}).exitCode, 2);
    EXPECT_EQ(cli({}).exitCode, 2);
}

} // namespace
} // namespace goalvane
