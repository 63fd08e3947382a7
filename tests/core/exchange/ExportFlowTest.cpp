#include "exchange/ExportFlow.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/Progress.h"
#include "core/exchange/ExchangeFakes.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ImportFlow.h"
#include "league/FixedText.h"
#include "store/DateClass.h"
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

constexpr PackedDate kSat = packDate(1997, 8, 16);
constexpr PackedDate kSun = packDate(1997, 8, 17);

class ExportFlowTest : public ::testing::Test {
protected:
    // The two fixtures differ so that each filter can tell them apart: the first is on the coupon
    // with number 3, the second is not on it but has a referee and predictions. Both start as
    // changed since the last export.
    void SetUp() override {
        FixtureRecord first = league.fixture("Town A", "Town B", 0, 2, 1, 1);
        first.venue = league.id("Field 1");
        first.couponNumber = 3;
        first.flags = FixtureOnCoupon | FixtureChangedSinceExport;
        league.add(kSat, first);
        FixtureRecord second = league.fixture("Rovers D", "United E", 1);
        second.referee = league.id("Ref One");
        second.prediction[0] = -40;
        second.prediction[1] = 7;
        second.flags = FixtureChangedSinceExport;
        league.add(kSun, second);
    }

    // The default dates cover both fixtures. The header file is named in every run, but it is used
    // only with ExportUseHeader and need not exist.
    ExportResult run(std::uint16_t flags, PackedDate start = kSat, PackedDate end = kSun) {
        ExportParameters parameters;
        parameters.start = start;
        parameters.end = end;
        parameters.flags = flags;
        parameters.exportFile = dir.file("out.lgx");
        parameters.headerFile = dir.file("head.hdr");
        return exportFixtures(league.data, parameters, options, progress, prompter, &clipboard);
    }
    std::string output() const { return readFile(dir.file("out.lgx")); }

    TempDir dir;
    TestLeague league;
    ExportOptions options;
    NoProgress progress;
    FakePrompter prompter;
    FakeClipboard clipboard;
};

TEST_F(ExportFlowTest, WritesOneLinePerFixtureWithCrLfInDosMode) {
    const ExportResult result = run(0);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.lines, 2);
    // Values that were never set are written as 0 or as an empty field, so the Sunday line ends in
    // coupon number 0.
    EXPECT_EQ(output(), "1997.08.16.00:Town A:2:1:Town B:1:Field 1::::3\r\n"
                        "1997.08.17.01:Rovers D:0:0:United E:0::Ref One:::0\r\n");
}

TEST_F(ExportFlowTest, WritesLineFeedsInUnixModeWithTheSeparatorAndCalcValues) {
    options.unixMode = true;
    options.separator = ';';
    // Starting and ending on Sunday leaves out the first fixture. The two predictions that were
    // set come first among the four calc values.
    run(ExportCalcValues, kSun, kSun);
    EXPECT_EQ(output(), "1997.08.17.01;Rovers D;0;0;United E;0;;Ref One;;;0;-40;7;0;0\n");
}

TEST_F(ExportFlowTest, MarksShootOutWinsOnlyWithTheOption) {
    FixtureRecord f = league.fixture("Town A", "City C", 2, 1, 1, 1);
    f.flags = FixtureAwayWonShootOut;
    league.add(kSat, f);
    options.unixMode = true;
    run(0, kSat, kSat);
    // The away win is already stored in the fixture, but without the option the line shows a plain
    // 1:1. The search looks for part of the output because Saturday's first fixture is written
    // too.
    EXPECT_NE(output().find("1997.08.16.02:Town A:1:1:City C:1"), std::string::npos);
    league.setOption(ShootOut, true);
    run(0, kSat, kSat);
    EXPECT_NE(output().find("1997.08.16.02:Town A:1:1+:City C:1"), std::string::npos);
}

TEST_F(ExportFlowTest, CopiesTheHeaderTemplateWithItsPlaceholdersFirst) {
    writeFile(dir.file("head.hdr"), "FILE(%FileName%)\r\n"
                                    "SEPARATOR=%Separator% %Version% by %UserName%\r\n"
                                    "%Start% to %End%, %Date%\n");
    // Only the file name after the last slash goes into the header.
    options.dataFile = "/home/me/leagues/SOCCER.STK";
    options.userName = "Pat";
    options.unixMode = true;
    // ExportPoolsOnly leaves the Sunday fixture out of the lines, while the header still names the
    // whole period that was asked for. The separator appears as its code, 58 for the colon, which
    // is the form separatorSetBy reads.
    run(ExportUseHeader | ExportPoolsOnly);
    // In Unix mode the template is copied in binary: its CR LF lines stay CR LF.
    EXPECT_EQ(output(), "FILE(SOCCER.STK)\r\n"
                        "SEPARATOR=58 8.10.06 by Pat\r\n"
                        "Sat 16 Aug 1997 to Sun 17 Aug 1997, " +
                            DateClass::longText(0) +
                            "\n"
                            "1997.08.16.00:Town A:2:1:Town B:1:Field 1::::3\n");
}

TEST_F(ExportFlowTest, AMissingHeaderFileOrAnEndBeforeTheStartWritesNoHeaderOrNoLines) {
    options.unixMode = true;
    // A header file that is not there does not stop the export; the output simply begins with the
    // first fixture.
    EXPECT_TRUE(run(ExportUseHeader).written);
    EXPECT_EQ(output().substr(0, 5), "1997.");
    writeFile(dir.file("head.hdr"), "HEADER\n");
    // With the end before the start no fixture qualifies, but the file is still replaced and holds
    // the header alone.
    EXPECT_EQ(run(ExportUseHeader, kSun, kSat).lines, 0);
    EXPECT_EQ(output(), "HEADER\n");
}

TEST_F(ExportFlowTest, TheChangedFlagIsClearedSoASecondExportWritesNothing) {
    options.unixMode = true;
    const ExportResult first = run(ExportChangedOnly | ExportPoolsOnly);
    EXPECT_EQ(first.lines, 1);
    // Only the fixture that was written loses its changed flag.
    EXPECT_EQ(first.flagsCleared, 1);
    EXPECT_EQ(run(ExportChangedOnly | ExportPoolsOnly).lines, 0);
    // The fixture that is not a pools match kept its flag.
    const ExportResult rest = run(ExportChangedOnly);
    EXPECT_EQ(rest.lines, 1);
    EXPECT_EQ(output(), "1997.08.17.01:Rovers D:0:0:United E:0::Ref One:::0\n");
    EXPECT_EQ(run(ExportChangedOnly).lines, 0);
    // An export without lines still replaces the file, so the Sunday line of the run before is
    // gone.
    EXPECT_EQ(output(), "");
}

TEST_F(ExportFlowTest, AppendsOrReplaces) {
    options.unixMode = true;
    writeFile(dir.file("out.lgx"), "before\n");
    run(ExportAppend, kSat, kSat);
    EXPECT_EQ(output(), "before\n1997.08.16.00:Town A:2:1:Town B:1:Field 1::::3\n");
    run(0, kSat, kSat);
    EXPECT_EQ(output(), "1997.08.16.00:Town A:2:1:Town B:1:Field 1::::3\n");
}

TEST_F(ExportFlowTest, ExportsToTheClipboardWithoutAFile) {
    // The append flag brings no file into play here, although run() has set a file name.
    run(ExportToClipboard | ExportAppend, kSat, kSat);
    EXPECT_EQ(clipboard.content, "1997.08.16.00:Town A:2:1:Town B:1:Field 1::::3\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.lgx")));
}

TEST_F(ExportFlowTest, AnUnwritableFileShowsMessage3013AndKeepsTheChangedFlags) {
    ExportParameters parameters;
    parameters.start = kSat;
    parameters.end = kSun;
    parameters.flags = ExportChangedOnly;
    parameters.exportFile = dir.file("no/such/dir/out.lgx");
    const ExportResult result =
        exportFixtures(league.data, parameters, options, progress, prompter, &clipboard);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(prompter.numbers(), std::vector<int>{3013});
    clipboard.accepts = false;
    EXPECT_FALSE(run(ExportChangedOnly | ExportToClipboard).written);
    EXPECT_EQ(run(ExportChangedOnly).lines, 2);
}

TEST_F(ExportFlowTest, AFixtureWhoseTeamIsGoneIsWrittenWithQuestionMarksAndNotReadBack) {
    ASSERT_TRUE(league.data.deleteTeam(league.id("Town B")));
    options.unixMode = true;
    run(0, kSat, kSat);
    EXPECT_EQ(output(), "1997.08.16.00:Town A:2:1:???:1:Field 1::::3\n");
    ImportOptions importOptions;
    importOptions.errorFile = dir.file("IMPORT.ERR");
    const ImportSummary summary = importFile(league.data, {0, 0, ImportAllDates, dir.file("out.lgx")},
                                             importOptions, progress, prompter, nullptr);
    EXPECT_EQ(summary.rejected, 1);
}

TEST_F(ExportFlowTest, TheRecordLimitCountsSkippedFixturesAndEndsWithMessage516) {
    // After the two fixtures of the set-up, fixtures that no pools-only export writes, enough to
    // use up the limit with the two, and then a pools match that the limit keeps out.
    FixtureRecord skipped{};
    skipped.sequence = kSequenceLast;
    PackedDate date = kSun;
    for (int n = 0; n < kExchangeRecordLimit - 2; ++n) {
        if (n % 100 == 0) date = DateClass::addDays(date, 1);
        ASSERT_TRUE(league.add(date, skipped));
    }
    FixtureRecord late = league.fixture("Town A", "City C");
    late.flags = FixtureOnCoupon;
    late.couponNumber = 1;
    const PackedDate lateDate = DateClass::addDays(date, 1);
    league.add(lateDate, late);

    options.unixMode = true;
    const ExportResult result = run(ExportPoolsOnly, kSat, lateDate);
    EXPECT_TRUE(result.limitReached);
    EXPECT_EQ(result.leftOut, 1);
    EXPECT_EQ(prompter.numbers(), std::vector<int>{516});
    EXPECT_EQ(output(), "1997.08.16.00:Town A:2:1:Town B:1:Field 1::::3\n");
}

TEST_F(ExportFlowTest, ALimitUsedUpExactlyLeavesNothingOut) {
    FixtureRecord more{};
    more.sequence = kSequenceLast;
    for (int n = 0; n < kExchangeRecordLimit - 2; ++n) ASSERT_TRUE(league.add(DateClass::addDays(kSun, 1 + n / 100), more));
    const ExportResult result = run(ExportPoolsOnly, kSat, packDate(1998, 12, 31));
    EXPECT_FALSE(result.limitReached);
    EXPECT_EQ(result.leftOut, 0);
    EXPECT_TRUE(prompter.asked.empty());
}

// Names stored before they were checked (or by an older program): a line with one of them would
// read back as another team, a shortened name or two broken lines, so it stays out, with the
// count and the reason; the other fixtures go out, and the changed flag of the one left out stays.
TEST_F(ExportFlowTest, ANameTheReaderWouldReadAsSomethingElseKeepsItsFixtureOut) {
    const struct {
        const char* name;
        char separator;
        std::string refusal;
    } cases[] = {
        {"Alpha:Beta", ':', "the name \"Alpha:Beta\" holds \":\", the separator of exchange files"},
        {"Say \"Hi\" FC", ':', "the name \"Say \"Hi\" FC\" holds a double quote, which exchange files leave out"},
        {"Evil\r\nX", ':', "the name \"Evil??X\" holds a control character (CR, LF, TAB, ESC, ...)"},
        {"St; Mirren", ';', "the name \"St; Mirren\" holds \";\", the separator of exchange files"},
    };
    for (const auto& c : cases) {
        TeamRecord team;
        ASSERT_TRUE(league.data.findTeam(league.id("Town B"), team));
        setText(team.name, c.name);
        ASSERT_TRUE(league.data.saveTeam(team));
        options.separator = c.separator;
        prompter.asked.clear();
        const ExportResult result = run(ExportChangedOnly);
        EXPECT_EQ(result.lines, 1) << c.name;
        EXPECT_EQ(result.refused, 1);
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_EQ(prompter.numbers(), std::vector<int>{3018});
        EXPECT_EQ(output().find("Town A"), std::string::npos) << output();
        FixtureRecord kept;
        ASSERT_TRUE(league.data.getFixture(kSat, 0, kept));
        EXPECT_TRUE(kept.flags & FixtureChangedSinceExport);
        // Set again for the next case: the other fixture's flag was cleared.
        FixtureRecord other;
        ASSERT_TRUE(league.data.getFixture(kSun, 0, other));
        other.flags |= FixtureChangedSinceExport;
        ASSERT_TRUE(league.data.putFixture(kSun, 0, other));
    }
}

// A season written by one database and read by another with the same teams, fields and officials.
TEST(ExportImportRoundTrip, ReproducesEveryFixtureAndASecondImportAddsNothing) {
    TempDir dir;
    TestLeague source;
    source.setOption(ShootOut, true);
    const char* teams[] = {"Town A", "Town B", "City C", "Rovers D", "United E"};
    PackedDate date = packDate(1997, 8, 2);
    int n = 0;
    for (const char* home : teams) {
        for (const char* away : teams) {
            if (std::strcmp(home, away) == 0) continue;
            FixtureRecord f = source.fixture(home, away, n % 3, n % 4, n % 3, n % 5 == 4 ? 0 : 1 + n % 7);
            f.venue = n % 2 ? source.id("Park 2") : 0;
            f.referee = source.id("Ref One");
            f.linesman2 = n % 3 ? source.id("Line Three") : 0;
            f.couponNumber = static_cast<std::uint16_t>(n % 4 ? n : 0);
            f.flags = f.couponNumber ? FixtureOnCoupon : 0;
            if (f.homeGoals == f.awayGoals)
                f.flags |= n % 2 ? FixtureHomeWonShootOut : FixtureAwayWonShootOut;
            f.prediction[n % 4] = 100 - 17 * n;
            ASSERT_TRUE(source.add(date, f));
            if (++n % 3 == 0) date = DateClass::addDays(date, 7); // rounds 0, 1 and 2 of a day
        }
    }
    FakePrompter prompter;
    NoProgress progress;
    ExportParameters parameters{packDate(1997, 8, 1), packDate(1998, 6, 30), ExportCalcValues,
                                dir.file("season.lgx"), ""};
    ASSERT_EQ(exportFixtures(source.data, parameters, {}, progress, prompter, nullptr).lines, 20);

    TestLeague copy;
    copy.setOption(ShootOut, true);
    ImportOptions importOptions;
    importOptions.errorFile = dir.file("IMPORT.ERR");
    const ImportParameters importing{0, 0, ImportAllDates, dir.file("season.lgx")};
    EXPECT_EQ(summaryLine(importFile(copy.data, importing, importOptions, progress, prompter, nullptr)),
              "20 new, 0 updated, 0 rejected");
    const auto expected = test::allFixtures(source.data);
    const auto check = [&] {
        const auto actual = test::allFixtures(copy.data);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].date, expected[i].date);
            EXPECT_EQ(std::memcmp(&actual[i].fixture, &expected[i].fixture, sizeof(FixtureRecord)), 0) << i;
        }
    };
    check();
    EXPECT_EQ(summaryLine(importFile(copy.data, importing, importOptions, progress, prompter, nullptr)),
              "0 new, 20 updated, 0 rejected");
    check();
    EXPECT_TRUE(prompter.asked.empty());
}

} // namespace
} // namespace goalvane
