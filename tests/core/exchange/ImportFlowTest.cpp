#include "exchange/ImportFlow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <map>

#include "base/MessageText.h"
#include "base/Progress.h"
#include "core/exchange/ExchangeFakes.h"
#include "exchange/ExchangeReader.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::FakeClipboard;
using test::FakePrompter;
using test::readFile;
using test::TempDir;
using test::TestLeague;
using test::writeFile;

class ImportFlowTest : public ::testing::Test {
protected:
    ImportSummary importText(std::string_view bytes, std::uint16_t flags = ImportAllDates,
                             PackedDate start = 0, PackedDate end = 0) {
        return importInto(league, bytes, flags, start, end);
    }
    ImportSummary importInto(TestLeague& target, std::string_view bytes, std::uint16_t flags = ImportAllDates,
                             PackedDate start = 0, PackedDate end = 0) {
        writeFile(dir.file("in.lgx"), bytes);
        ImportParameters parameters;
        parameters.fileName = dir.file("in.lgx");
        parameters.flags = flags;
        parameters.start = start;
        parameters.end = end;
        return importFile(target.data, parameters, options(), progress, prompter, &clipboard);
    }
    ImportOptions options() const {
        ImportOptions o;
        o.errorFile = dir.file("IMPORT.ERR");
        o.unixMode = unixMode;
        return o;
    }
    std::vector<test::DatedRecord> fixtures() { return test::allFixtures(league.data); }

    // Every fixture as "date round #sequence home-away score status coupon", one per line.
    static std::string fixtureList(TestLeague& target) {
        // The league maps names to ids, so the map is turned round here to print names. An id that
        // has no name prints as an empty string and shows up as a difference in the comparison.
        std::map<std::uint32_t, std::string> names;
        for (const auto& [name, id] : target.ids) names[id] = name;
        std::string out;
        for (const test::DatedRecord& r : test::allFixtures(target.data)) {
            const FixtureRecord& f = r.fixture;
            // A packed date holds the year above bit 16, the month in the next byte and the day in
            // the lowest: 0x07CD0810 is 1997, 8, 16. It prints as 1997.8.16 without leading zeros,
            // unlike the dates in exchange lines. The unary plus passes the value of a field
            // instead of a reference to it.
            out += std::to_string(r.date >> 16) + "." + std::to_string((r.date >> 8) & 0xFF) + "." +
                   std::to_string(r.date & 0xFF) + " r" + std::to_string(+f.round) + " #" +
                   std::to_string(+f.sequence) + " " + names[+f.homeTeam] + "-" + names[+f.awayTeam] + " " +
                   std::to_string(+f.homeGoals) + ":" + std::to_string(+f.awayGoals) + " s" +
                   std::to_string(+f.status) + " c" + std::to_string(+f.couponNumber) + "\n";
        }
        return out;
    }

    // Binary reading is the default, so a CR stays part of its line unless a test sets this to
    // false before it imports.
    bool unixMode = true;

    TempDir dir;
    TestLeague league;
    NoProgress progress;
    FakePrompter prompter;
    FakeClipboard clipboard;
};

TEST_F(ImportFlowTest, AddsEveryFieldOfALine) {
    // The fields run: date and round, home team, both scores, away team, status, venue, referee,
    // two linesmen, coupon number, then four predictions. Distinct values in nearly every place
    // make a swap of two neighbouring fields show.
    const ImportSummary summary =
        importText("1997.08.16.02:Town A:2:1:City C:1:Field 1:Ref One:Line Two:Line Three:7:-5:0:12:99\n");
    EXPECT_TRUE(summary.read);
    EXPECT_EQ(summaryLine(summary), "1 new, 0 updated, 0 rejected");
    const auto all = fixtures();
    ASSERT_EQ(all.size(), 1u);
    const FixtureRecord& f = all[0].fixture;
    EXPECT_EQ(all[0].date, packDate(1997, 8, 16));
    EXPECT_EQ(+f.round, 2);
    EXPECT_EQ(+f.homeTeam, league.id("Town A"));
    EXPECT_EQ(+f.awayTeam, league.id("City C"));
    EXPECT_EQ(+f.homeGoals, 2);
    EXPECT_EQ(+f.awayGoals, 1);
    EXPECT_EQ(+f.status, 1);
    EXPECT_EQ(+f.venue, league.id("Field 1"));
    EXPECT_EQ(+f.referee, league.id("Ref One"));
    EXPECT_EQ(+f.linesman1, league.id("Line Two"));
    EXPECT_EQ(+f.linesman2, league.id("Line Three"));
    EXPECT_EQ(+f.couponNumber, 7);
    // The line has no field for flags; this one is set along with the coupon number 7.
    EXPECT_EQ(+f.flags, FixtureOnCoupon);
    EXPECT_EQ(+f.prediction[0], -5);
    EXPECT_EQ(+f.prediction[2], 12);
    EXPECT_EQ(+f.prediction[3], 99);
    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(ImportFlowTest, UnknownVenuesAndOfficialsAreLeftEmpty) {
    // Only a team must be known for a line to be accepted. A venue or referee that is not found is
    // stored as id 0, which stands for none, and the fixture is still added.
    importText("1997.08.16.00:Town A:2:1:City C:1:Nowhere:Nobody:::0\n");
    const auto all = fixtures();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(+all[0].fixture.venue, 0u);
    EXPECT_EQ(+all[0].fixture.referee, 0u);
}

TEST_F(ImportFlowTest, AResultUpdatesTheStoredFixtureAndKeepsAPlayedStatus) {
    const PackedDate date = packDate(1997, 8, 16);
    // The numbers after the teams are round, home goals, away goals and status. The first fixture
    // is thus not played yet, while the second stands at 1:1 with status 3.
    FixtureRecord stored = league.fixture("Town A", "Town B", 0, 0, 0, 0);
    stored.couponNumber = 4;
    stored.flags = FixtureOnCoupon;
    stored.venue = league.id("Park 2");
    league.add(date, stored);
    league.add(date, league.fixture("City C", "Rovers D", 0, 1, 1, 3));

    // Both lines leave the venue empty and give coupon number 0. An update must not take these as
    // new values, or it would wipe Park 2 and coupon 4 from the first fixture.
    const ImportSummary summary = importText("1997.08.16.00:Town A:2:1:Town B:1:::::0\n"
                                             "1997.08.16.00:City C:4:0:Rovers D:1:::::0\n");
    EXPECT_EQ(summaryLine(summary), "0 new, 2 updated, 0 rejected");
    const auto all = fixtures();
    ASSERT_EQ(all.size(), 2u);
    // The stored status was 0, so the status 1 of the line replaces it.
    EXPECT_EQ(+all[0].fixture.status, 1);
    EXPECT_EQ(+all[0].fixture.homeGoals, 2);
    EXPECT_EQ(+all[0].fixture.couponNumber, 4);
    EXPECT_EQ(+all[0].fixture.venue, league.id("Park 2"));
    EXPECT_EQ(+all[1].fixture.status, 3); // not 0, so kept
    EXPECT_EQ(+all[1].fixture.homeGoals, 4);
}

// A copy that receives next week's coupon as an exchange file: with the choice, a line that
// updates a stored fixture brings its coupon number and venue when it holds them; without it
// only the result, as peers expect. Marking changed marks what was added or updated, no other.
TEST_F(ImportFlowTest, ReimportedLinesBringTheirCouponWhenAskedAndAreMarkedChangedWhenAsked) {
    const PackedDate date = packDate(1997, 8, 23);
    const struct {
        bool takeCoupon, markChanged;
        std::uint16_t coupon, flags; // Town A-Town B afterwards
        const char* venue;
    } cases[] = {
        {false, false, 0, 0, "Park 2"},
        {true, false, 12, FixtureOnCoupon, "Field 1"},
        {false, true, 0, FixtureChangedSinceExport, "Park 2"},
        {true, true, 12, FixtureOnCoupon | FixtureChangedSinceExport, "Field 1"},
    };
    for (const auto& c : cases) {
        TestLeague target;
        FixtureRecord stored = target.fixture("Town A", "Town B", 0);
        stored.venue = target.id("Park 2");
        target.add(date, stored);
        FixtureRecord other = target.fixture("City C", "Rovers D", 0);
        other.couponNumber = 3;
        other.flags = FixtureOnCoupon;
        target.add(date, other);
        ImportOptions o = options();
        o.takeCoupon = c.takeCoupon;
        o.markChanged = c.markChanged;
        // The second line holds no coupon and no venue: the stored ones stay, either way.
        writeFile(dir.file("in.lgx"), "1997.08.23.00:Town A:0:0:Town B:0:Field 1::::12\n"
                                      "1997.08.23.00:City C:0:0:Rovers D:0:::::0\n");
        const ImportSummary summary = importFile(target.data, {0, 0, ImportAllDates, dir.file("in.lgx")}, o,
                                                 progress, prompter, nullptr);
        EXPECT_EQ(summaryLine(summary), "0 new, 2 updated, 0 rejected");
        const auto all = test::allFixtures(target.data);
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(+all[0].fixture.couponNumber, c.coupon) << c.takeCoupon;
        EXPECT_EQ(+all[0].fixture.flags, c.flags) << c.takeCoupon << c.markChanged;
        EXPECT_EQ(+all[0].fixture.venue, target.id(c.venue));
        EXPECT_EQ(+all[1].fixture.couponNumber, 3);
        EXPECT_EQ(+all[1].fixture.flags, FixtureOnCoupon | (c.markChanged ? FixtureChangedSinceExport : 0));
    }
}

TEST_F(ImportFlowTest, AddedFixturesAreMarkedChangedWhenAsked) {
    ImportOptions o = options();
    o.markChanged = true;
    writeFile(dir.file("in.lgx"), "1997.08.16.00:Town A:2:1:City C:1:::::7\n");
    importFile(league.data, {0, 0, ImportAllDates, dir.file("in.lgx")}, o, progress, prompter, nullptr);
    const auto all = fixtures();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(+all[0].fixture.flags, FixtureOnCoupon | FixtureChangedSinceExport);
}

TEST_F(ImportFlowTest, ATeamThroughAReplacementIsMergedOntoTheReplacementsTeam) {
    // The alias has to be saved before the import, because no team in the league is called Towne
    // Athletic and the line would otherwise be rejected for an unknown team.
    TeamAliasRecord alias{};
    setText(alias.replaceName, "Towne Athletic");
    setText(alias.withName, "Town A");
    ASSERT_TRUE(league.data.saveAlias(alias));
    const ImportSummary summary = importText("1997.08.16.00:Towne Athletic:2:1:Town B:1:::::0\n");
    EXPECT_EQ(summary.added, 1);
    ASSERT_EQ(fixtures().size(), 1u);
    EXPECT_EQ(+fixtures()[0].fixture.homeTeam, league.id("Town A"));
}

TEST_F(ImportFlowTest, ASeparatorLineChangesTheSeparatorFromThereOn) {
    // 59 is the character code of ';'. The third line is split at the new separator, while the
    // fourth still uses ':' and is passed over without counting as rejected, hence 2 new and 0
    // rejected from three fixture lines.
    const ImportSummary summary = importText("1997.08.16.00:Town A:2:1:Town B:1:::::0\n"
                                             "SEPARATOR=59\n"
                                             "1997.08.17.00;City C;0;0;Rovers D;1;;;;;0\n"
                                             "1997.08.18.00:City C:0:0:Rovers D:1:::::0\n");
    EXPECT_EQ(summaryLine(summary), "2 new, 0 updated, 0 rejected");
    const auto all = fixtures();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].date, packDate(1997, 8, 17));
}

TEST_F(ImportFlowTest, CrLfAndLfFilesImportAlike) {
    const std::string lines = "1997.08.16.00:Town A:2:1:Town B:1:::::0\n"
                              "1997.08.16.01:City C:0:3:Town A:1:::::0\n";
    std::string crlf;
    for (const char c : lines) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(importText(crlf).added, 2);

    TestLeague fromLf;
    writeFile(dir.file("lf.lgx"), lines);
    const ImportParameters parameters{0, 0, ImportAllDates, dir.file("lf.lgx")};
    EXPECT_EQ(importFile(fromLf.data, parameters, options(), progress, prompter, nullptr).added, 2);

    const auto a = fixtures();
    const auto b = test::allFixtures(fromLf.data);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].date, b[i].date);
        EXPECT_EQ(std::memcmp(&a[i].fixture, &b[i].fixture, sizeof(FixtureRecord)), 0);
    }
}

TEST_F(ImportFlowTest, TheShortestLineIsReadOnlyWithALineEnd) {
    const std::uint32_t division = league.addDivision("Short", 0);
    league.addTeam(division, "A");
    league.addTeam(division, "B");
    // This is 29 characters, and a line needs at least 30 with its line end counted. With LF it is
    // just long enough; without one it is passed over.
    const std::string shortest = "1997.08.16.00:A:1:0:B:1:::::0";
    EXPECT_EQ(importText(shortest + "\n").added, 1);
    // Round 01 keeps this line apart from the fixture just stored in round 00, so that 0 added can
    // only come from the length and not from an update.
    EXPECT_EQ(importText("1997.08.16.01:A:1:0:B:1:::::0").added, 0);
    EXPECT_EQ(importText("1997.08.16.01:A:1:0:B:1:::::0\r\n").added, 1);
}

TEST_F(ImportFlowTest, LinesAreReadAsTheirModeSaysAndNumbersMustFitTheirFields) {
    struct Case {
        const char* what;
        bool unixMode;
        bool seedThreeFixtures; // Town A-Town B, Town A-City C, Rovers D-United E in round 0 of 16.8.1997
        std::string text;
        const char* summary;
        const char* fixtures;
        const char* reason; // in IMPORT.ERR
    };
    const Case cases[] = {
        // 28 characters and CR LF: 30 as read in binary, 29 as text.
        {"a CR of a CR LF line counts in Unix mode", true, false, "2001.01.06.00:C:0:1:D:1:::::\r\n",
         "1 new, 0 updated, 0 rejected", "2001.1.6 r0 #2 C-D 0:1 s1 c0\n", nullptr},
        {"CR LF is one line end in DOS mode", false, false, "2001.01.06.00:C:0:1:D:1:::::\r\n",
         "0 new, 0 updated, 0 rejected", "", nullptr},
        {"a merge that removes a clash renumbers the date", true, true,
         "1997.08.16.00:Town A:3:0:City C:1:::::0\n", "0 new, 1 updated, 0 rejected, 1 removed",
         "1997.8.16 r0 #2 Town A-City C 3:0 s1 c0\n1997.8.16 r0 #4 Rovers D-United E 0:0 s0 c0\n", nullptr},
        {"a year past 9999", true, false, "10000+1.01.00:Town A:1:1:Town B:1:::::0\n",
         "0 new, 0 updated, 1 rejected", "", "the year must be 9999 or earlier"},
        {"a score too big for its field", true, false, "1997.08.16.00:Town A:40000:1:Town B:1:::::0\n",
         "0 new, 0 updated, 1 rejected", "", "the home score must be 0 to 32767"},
        {"a negative score", true, false, "1997.08.16.00:Town A:1:-2:Town B:1:::::0\n",
         "0 new, 0 updated, 1 rejected", "", "the away score must be 0 to 32767"},
        {"a negative coupon number", true, false, "1997.08.16.00:Town A:1:1:Town B:1:::::-3\n",
         "0 new, 0 updated, 1 rejected", "", "the coupon number must be 0 to 65535"},
        {"a played fixture's score that is not a number", true, false,
         "1997.08.16.00:Town A:x:y:Town B:1:::::0\n", "0 new, 0 updated, 1 rejected", "",
         "the home score of a played fixture is not a number"},
        {"a played fixture's empty score", true, false, "1997.08.16.00:Town A:2::Town B:1:::::0\n",
         "0 new, 0 updated, 1 rejected", "", "the away score of a played fixture is not a number"},
        {"a shoot-out mark without a score", true, false, "1997.08.16.00:Town A:+:1:Town B:1:::::0\n",
         "0 new, 0 updated, 1 rejected", "", "the home score of a played fixture is not a number"},
        {"an empty score of a fixture not played reads 0", true, false,
         "1997.08.16.00:Town A:::Town B:0:::::0\n", "1 new, 0 updated, 0 rejected",
         "1997.8.16 r0 #2 Town A-Town B 0:0 s0 c0\n", nullptr},
        {"a score with more than its number", true, false, "1997.08.16.00:Town A:2x:1:Town B:1:::::0\n",
         "0 new, 0 updated, 1 rejected", "", "the home score is not a number"},
        {"a coupon number with more than its number", true, false, "1997.08.16.00:Town A:1:1:Town B:1:::::7x\n",
         "0 new, 0 updated, 1 rejected", "", "the coupon number is not a number"},
        {"a CALC value with more than its number", true, false, "1997.08.16.00:Town A:1:1:Town B:1:::::0:12a\n",
         "0 new, 0 updated, 1 rejected", "", "a CALC value is not a number"},
        {"spaces around numbers and a shoot-out mark are taken", true, false,
         "1997.08.16.00:Town A: 2+ : 1 :Town B:1::::: 3 \n", "1 new, 0 updated, 0 rejected",
         "1997.8.16 r0 #2 Town A-Town B 2:1 s1 c3\n", nullptr},
        {"a CALC value beyond 32 bits", true, false, "1997.08.16.00:Town A:1:1:Town B:1:::::0:1:99999999999\n",
         "0 new, 0 updated, 1 rejected", "", "a CALC value must be -2147483648 to 2147483647"},
        {"a team against itself", true, false, "1997.08.16.00:Town A:3:1:Town A:1:::::0\n",
         "0 new, 0 updated, 1 rejected", "", "a team cannot play against itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestLeague target;
        const std::uint32_t shortNames = target.addDivision("Short", 0);
        target.addTeam(shortNames, "C");
        target.addTeam(shortNames, "D");
        unixMode = c.unixMode;
        if (c.seedThreeFixtures) {
            const PackedDate date = packDate(1997, 8, 16);
            target.add(date, target.fixture("Town A", "Town B"));
            target.add(date, target.fixture("Town A", "City C", 1));
            target.add(date, target.fixture("Rovers D", "United E"));
            // Town A twice in round 0, as a round changed by hand leaves it.
            FixtureRecord second;
            ASSERT_TRUE(target.data.getFixture(date, 1, second));
            second.round = 0;
            ASSERT_TRUE(target.data.putFixture(date, 1, second));
        }
        EXPECT_EQ(summaryLine(importInto(target, c.text)), c.summary);
        EXPECT_EQ(fixtureList(target), c.fixtures);
        if (c.reason) {
            const std::string errors = readFile(dir.file("IMPORT.ERR"));
            EXPECT_NE(errors.find(std::string("(") + c.reason + ")"), std::string::npos) << errors;
        }
    }
}

TEST_F(ImportFlowTest, RejectedLinesGoToTheErrorFileWithTheirNumbersAndReasons) {
    writeFile(dir.file("IMPORT.ERR"), "an old error file\n");
    const ImportSummary summary = importText("FILE(SOCCER.STK)\n"
                                             "1997.08.16.08:Town A:2:1:Town B:1:::::0\n"
                                             "1997.02.31.00:Town A:2:1:Town B:1:::::0\n"
                                             "1997.08.16.00:Town A:2:1:Town B:9:::::0\n"
                                             "1997.08.16.00:Town Q:2:1:Town B:1:::::0\n"
                                             "a line that is passed over\n"
                                             "1997.08.16.00:Town A:2:1:Town B:1:::::0\n");
    EXPECT_EQ(summaryLine(summary), "1 new, 0 updated, 4 rejected");
    EXPECT_EQ(summary.failure, "more than half of its lines were rejected (4 of 5)");
    EXPECT_EQ(readFile(dir.file("IMPORT.ERR")),
              "the import failed: more than half of its lines were rejected (4 of 5)\n" + messageText(514, "2") +
                  " (the round must be 0 to 7)\n1997.08.16.08:Town A:2:1:Town B:1:::::0\n" +
                  messageText(514, "3") +
                  " (the date is not a real date)\n1997.02.31.00:Town A:2:1:Town B:1:::::0\n" +
                  messageText(514, "4") +
                  " (the status must be 0 to 7)\n1997.08.16.00:Town A:2:1:Town B:9:::::0\n" +
                  messageText(514, "5") +
                  " (no team is named \"Town Q\")\n1997.08.16.00:Town Q:2:1:Town B:1:::::0\n");
}

TEST_F(ImportFlowTest, AnImportWithoutRejectionsLeavesNoErrorFile) {
    // An error file left by an earlier import would look like the result of this one, so it has to
    // be gone after an import that rejects nothing.
    writeFile(dir.file("IMPORT.ERR"), "an old error file\n");
    importText("1997.08.16.00:Town A:2:1:Town B:1:::::0\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("IMPORT.ERR")));
}

TEST_F(ImportFlowTest, ADateRangePassesOverTheLinesOutsideItAndTheLimitCountsThoseInside) {
    const ImportSummary summary = importText("1997.08.15.00:Town A:2:1:Town B:1:::::0\n"
                                             "1997.08.17.00:Town A:2:1:Town B:1:::::0\n"
                                             "1997.08.16.00:Town A:2:1:Town B:1:::::0\n"
                                             "1997.08.18.00:Town A:2:1:Town B:1:::::0\n",
                                             0, packDate(1997, 8, 16), packDate(1997, 8, 17));
    EXPECT_EQ(summaryLine(summary), "2 new, 0 updated, 0 rejected, 2 outside the range");
    EXPECT_FALSE(summary.errorFileWritten);
    EXPECT_EQ(summary.start, packDate(1997, 8, 16));
    EXPECT_EQ(summary.end, packDate(1997, 8, 17));
    EXPECT_EQ(summary.firstDate, packDate(1997, 8, 16)); // the earliest imported, not the first line's

    std::string text;
    for (int i = 0; i < 5; ++i) text += "1997.08.15.00:Town A:2:1:Town B:1:::::0\n";
    for (int i = 0; i < kExchangeRecordLimit; ++i) text += "1997.08.16.00:Town A:2:1:Town B:1:::::0\n";
    const ImportSummary full = importText(text, 0, packDate(1997, 8, 16), packDate(1997, 8, 17));
    EXPECT_EQ(full.outsideRange, 5);
    EXPECT_EQ(full.updated, kExchangeRecordLimit);
    EXPECT_EQ(full.unread, 0);
}

TEST_F(ImportFlowTest, ImportsTheClipboardsText) {
    clipboard.content = "1997.08.16.00:Town A:2:1:Town B:1:::::0\r\n";
    ImportParameters parameters;
    parameters.flags = ImportAllDates | ImportFromClipboard;
    const ImportSummary summary =
        importFile(league.data, parameters, options(), progress, prompter, &clipboard);
    EXPECT_TRUE(summary.read);
    EXPECT_EQ(summary.added, 1);
}

TEST_F(ImportFlowTest, AnUnreadableSourceShowsMessage3013AndImportsNothing) {
    ImportParameters parameters;
    parameters.fileName = dir.file("missing.lgx");
    EXPECT_FALSE(importFile(league.data, parameters, options(), progress, prompter, &clipboard).read);
    clipboard.content.reset();
    parameters.flags = ImportFromClipboard;
    EXPECT_FALSE(importFile(league.data, parameters, options(), progress, prompter, &clipboard).read);
    EXPECT_EQ(prompter.numbers(), (std::vector<int>{3013, 3013}));
    EXPECT_TRUE(fixtures().empty());
}

TEST_F(ImportFlowTest, StopsAfterThirtyThousandParsedLinesWithMessage516) {
    std::string text;
    for (int i = 0; i < kExchangeRecordLimit; ++i) text += "1997.08.16.08:Town A:2:1:Town B:1:::::0\n";
    text += "1997.08.16.00:Town A:2:1:Town B:1:::::0\n";
    const ImportSummary summary = importText(text);
    EXPECT_EQ(summary.rejected, kExchangeRecordLimit);
    EXPECT_EQ(summary.added, 0);
    EXPECT_EQ(summary.unread, 1);
    EXPECT_EQ(prompter.numbers(), std::vector<int>{516});
}

TEST_F(ImportFlowTest, FixturesThatALineRemovesAreCountedAndNamedInTheErrorFile) {
    // Neither stored fixture has the same two teams as the incoming line, so nothing can be
    // updated. Each shares one team with it, Town A or Town B, in the same round and must make
    // way, which gives 1 new and 2 removed.
    league.add(packDate(1997, 8, 16), league.fixture("Town A", "City C", 0, 1, 1, 1));
    league.add(packDate(1997, 8, 16), league.fixture("Rovers D", "Town B", 0));
    const ImportSummary summary = importText("1997.08.16.00:Town A:2:1:Town B:1:::::0\n");
    EXPECT_EQ(summaryLine(summary), "1 new, 0 updated, 0 rejected, 2 removed");
    // The error file is written for removals too, although no line was rejected. The removed
    // fixtures appear as exchange lines, so their old scores and status can still be read there.
    EXPECT_TRUE(summary.errorFileWritten);
    EXPECT_EQ(readFile(dir.file("IMPORT.ERR")),
              "The fixture of line 1 removed this one of its date and round, which shared a team with it:\n"
              "1997.08.16.00:Town A:1:1:City C:1:::::0\n"
              "The fixture of line 1 removed this one of its date and round, which shared a team with it:\n"
              "1997.08.16.00:Rovers D:0:0:Town B:0:::::0\n");
}

TEST_F(ImportFlowTest, ARejectedLineMakesNoTeam) {
    const std::uint32_t division = league.addDivision("New", 0);
    ImportOptions o = options();
    o.newTeamDivision = division;
    writeFile(dir.file("in.lgx"), "2024.09.01.00:Brand New Team:2:1::1:::::1\n"
                                  "2024.09.01.00:Other New Team:2:1:Town B:9:::::0\n");
    const ImportSummary summary =
        importFile(league.data, {0, 0, ImportAllDates, dir.file("in.lgx")}, o, progress, prompter, nullptr);
    EXPECT_EQ(summaryLine(summary), "0 new, 0 updated, 2 rejected");
    DivisionRecord record;
    ASSERT_GE(league.data.findDivision(division, &record), 0);
    EXPECT_EQ(league.data.teamCount(record.teamsStack), 0u);
    EXPECT_EQ(league.data.findTeamByName("Brand New Team"), 0u);
}

// What is no file, or no file of fixtures, is refused before anything is stored; the forms of
// results files that are not the usual ones are read.
TEST_F(ImportFlowTest, WhatIsNoResultsOrExchangeFileIsRefusedAndTheUnusualFormsAreRead) {
    struct Case {
        const char* what;
        std::string text;
        const char* refusal; // nullptr: read, with the summary
        const char* summary;
    };
    const Case cases[] = {
        {"a CSV of players", "Name,Club,Position,Goals\nKane,Bayern,FW,36\n",
         "its columns are not those of a results layout the import knows: it needs columns for the date, home, away, "
         "home-goals and away-goals (or one score column), which gvane-cli import --column ROLE=NAME names; its "
         "columns are Name, Club, Position, Goals", nullptr},
        {"a picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR", "it is neither a results file nor an exchange file (no line of "
         "it is a fixture)", nullptr},
        {"a JSON array of players", "[{\"name\": \"Kane\", \"goals\": 36}]", "it is an array of something other than matches",
         nullptr},
        {"a CSV whose first line is blank", "\r\nDiv,Date,HomeTeam,AwayTeam,FTHG,FTAG\r\nE0,16/08/97,Town A,Town B,2,1\r\n",
         nullptr, "1 new, 0 updated, 0 rejected"},
        {"a CSV with CR-only line ends", "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\rE0,16/08/97,Town A,Town B,2,1\r"
         "E0,17/08/97,City C,Town A,0,0\r", nullptr, "2 new, 0 updated, 0 rejected"},
        {"a JSON array of matches",
         R"([{"date": "1997-08-16", "team1": "Town A", "team2": "Town B", "score": {"ft": [2, 1]}}])", nullptr,
         "1 new, 0 updated, 0 rejected"},
        {"an exchange file with only a header and its separator", "FILE(SOCCER.STK)\nSEPARATOR=58\n", nullptr,
         "0 new, 0 updated, 0 rejected"},
        {"an empty file", "", "it is empty", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestLeague target;
        prompter.asked.clear();
        const ImportSummary summary = importInto(target, c.text);
        if (c.refusal) {
            EXPECT_FALSE(summary.read);
            EXPECT_EQ(summary.refusal, c.refusal);
            EXPECT_EQ(prompter.numbers(), std::vector<int>{3017});
            EXPECT_TRUE(test::allFixtures(target.data).empty());
        } else {
            EXPECT_TRUE(summary.read);
            EXPECT_EQ(summaryLine(summary), c.summary);
            EXPECT_TRUE(prompter.asked.empty());
        }
    }
}

// A folder cannot be read, a FIFO without a writer would wait for ever and a device never end:
// each is refused at once.
TEST_F(ImportFlowTest, AFolderAFifoAndADeviceAreRefusedBeforeReading) {
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    for (const std::string& path : {dir.path(), dir.file("fifo"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        prompter.asked.clear();
        ImportParameters parameters;
        parameters.fileName = path;
        parameters.flags = ImportAllDates;
        const ImportSummary summary =
            importFile(league.data, parameters, options(), progress, prompter, nullptr);
        EXPECT_FALSE(summary.read);
        EXPECT_EQ(summary.refusal, "it is not a regular file (a folder, a FIFO or a device)");
        EXPECT_EQ(prompter.numbers(), std::vector<int>{3017});
    }
}

TEST_F(ImportFlowTest, AnErrorFileThatCannotBeWrittenIsSaid) {
    ImportOptions o = options();
    o.errorFile = dir.file("no such folder/IMPORT.ERR");
    writeFile(dir.file("in.lgx"), "1997.08.16.00:Town Q:2:1:Town B:1:::::0\n");
    const ImportSummary summary =
        importFile(league.data, {0, 0, ImportAllDates, dir.file("in.lgx")}, o, progress, prompter, nullptr);
    EXPECT_EQ(summary.rejected, 1);
    EXPECT_FALSE(summary.errorFileWritten);
    EXPECT_EQ(summary.errorFileProblem, o.errorFile + " could not be written: No such file or directory");
}

} // namespace
} // namespace goalvane
