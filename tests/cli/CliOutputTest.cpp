// What gvane-cli says: standard output in UTF-8 with line feeds whatever the database keeps, the
// system's reason in every message about a file, and a coupon date without pools matches.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "cli/CliRun.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::TestLeague;

// Checks the text that gvane-cli emits, by running it on a database with Windows-1252 names. The
// fixture saves SOCCER.STK with a pools match on this Saturday and an ordinary match on the Sunday
// after it; the tests rely on that difference. They cover the encoding and line ends of standard
// output and exported files, the wording of file errors, and the refusal of a date that has
// matches but none for the pools.
constexpr PackedDate kSat = packDate(1997, 8, 16);

// Whether text is well-formed UTF-8 (no overlong forms checked: the test looks for cp1252 bytes).
bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 0xC3 gives 2, while the Windows-1252 byte 0xFC
        // gives 0 and is rejected at once. 0xF1 looks like the start of four bytes and 0xE9 of
        // three, so in these names they fail on the letter that follows, which is no continuation
        // byte.
        const std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        // The second condition catches a sequence cut off by the end of the text, before the loop
        // below reads past it.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

// A league whose teams have accented names (Windows-1252 in the file), one played pools match,
// and the database's Unix mode off: files would get CR LF.
class CliOutput : public test::CliTest {
protected:
    void SetUp() override {
        TestLeague league("Liga Espa\xF1ola");
        // The teams are created under plain names and renamed here; the fixtures below go on
        // asking for them by the old names.
        for (const auto& [old, name] : {std::pair{"Town A", "Bayern M\xFCnchen"}, std::pair{"Town B", "Atl\xE9tico"}}) {
            TeamRecord team;
            ASSERT_TRUE(league.data.findTeam(league.id(old), team));
            setText(team.name, name);
            ASSERT_TRUE(league.data.saveTeam(team));
        }
        FixtureRecord played = league.fixture("Town A", "Town B", 0, 2, 1, 1);
        played.couponNumber = 1;
        // The coupon number and this flag make it a pools match. The Sunday match added below gets
        // neither.
        played.flags = FixtureOnCoupon;
        league.add(kSat, played);
        league.add(packDate(1997, 8, 17), league.fixture("Rovers D", "United E"));
        // A precondition of the line-end checks: with Unix mode on, the export would give no CR LF
        // to look for.
        ASSERT_FALSE(league.data.hasOption(UnixMode));
        ASSERT_TRUE(league.data.save(dir.file("SOCCER.STK"), true));
    }
};

TEST_F(CliOutput, StandardOutputIsUtf8WithLineFeeds) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"tables", "SOCCER.STK"}, {"fixtures", "SOCCER.STK", "19970816"},
          {"predict", "SOCCER.STK", "19970816"}, {"info", "SOCCER.STK"}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 0) << args[0] << ": " << run.err;
        EXPECT_TRUE(validUtf8(run.out)) << args[0] << ": " << run.out;
        EXPECT_EQ(run.out.find('\r'), std::string::npos) << args[0];
        // The info command is checked for the league name, the other three for a team name.
        const std::string expected = args[0] == "info" ? "Liga Espa\xC3\xB1ola" : "Bayern M\xC3\xBC" "nchen";
        EXPECT_NE(run.out.find(expected), std::string::npos) << args[0] << ": " << run.out;
    }
    const CliRun dos = cli({"predict", "SOCCER.STK", "19970816", "--dos"});
    EXPECT_NE(dos.out.find("\r\n"), std::string::npos);
    // A doubled CR would mean that line ends had been converted twice.
    EXPECT_EQ(dos.out.find("\r\r"), std::string::npos);
    EXPECT_TRUE(validUtf8(dos.out));

    // Names typed in UTF-8 find the Windows-1252 records; messages echo them in UTF-8.
    EXPECT_EQ(cli({"tables", "SOCCER.STK", "--league", "Liga Espa\xC3\xB1ola"}).exitCode, 0);
    // The literal is split before the d because that letter is a hex digit and would be read as
    // part of the escape.
    const CliRun unknown = cli({"team", "SOCCER.STK", "move", "Bayern M\xC3\xBCnchen", "S\xC3\xBC" "d"});
    EXPECT_EQ(unknown.err, "gvane-cli: there is no division named \"S\xC3\xBC" "d\"\n");

    // A file keeps Windows-1252 and the database's CR LF.
    ASSERT_EQ(cli({"export", "SOCCER.STK", "out.lgx", "--from", "19970816", "--to", "19970816"}).exitCode, 0);
    const std::string exported = test::readFile(dir.file("out.lgx"));
    // The single byte 0xFC is the Windows-1252 form; in UTF-8 the letter would be the two bytes
    // 0xC3 0xBC.
    EXPECT_NE(exported.find("Bayern M\xFCnchen"), std::string::npos) << exported;
    EXPECT_NE(exported.find("\r\n"), std::string::npos);
}

TEST_F(CliOutput, MessagesAboutAFileGiveTheSystemsReason) {
    // A folder can be opened like a file on Linux and fails on reading, so the two cases that name
    // it expect a message of their own.
    std::filesystem::create_directory(dir.file("folder"));
    // Linux's /dev/full opens normally and fails on writing, so that case reaches the write error,
    // whereas nowhere/out.lgx already fails on opening.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"info", "MISSING.STK"}, "gvane-cli: cannot read MISSING.STK: No such file or directory\n"},
        {{"info", "folder"}, "gvane-cli: cannot read folder: it is a folder\n"},
        {{"tables", "folder/"}, "gvane-cli: cannot read folder/: it is a folder\n"},
        {{"import", "SOCCER.STK", "missing.lgx"}, "gvane-cli: cannot read missing.lgx: No such file or directory\n"},
        {{"export", "SOCCER.STK", "/dev/full", "--from", "19970816", "--to", "19970817"},
         "cannot write /dev/full: No space left on device\n"},
        {{"export", "SOCCER.STK", "nowhere/out.lgx", "--from", "19970816", "--to", "19970817"},
         "cannot write nowhere/out.lgx: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        // Compares the end of the message, as the two export cases leave out what comes before
        // "cannot write".
        EXPECT_TRUE(run.err.ends_with(c.message)) << run.err;
    }
    // Root reads every file whatever its permissions.
    if (::geteuid() != 0) {
        test::writeFile(dir.file("locked.stk"), "");
        // With no permission bits left, opening the file fails for an ordinary user, so its empty
        // contents do not matter.
        std::filesystem::permissions(dir.file("locked.stk"), std::filesystem::perms::none);
        EXPECT_EQ(cli({"info", "locked.stk"}).err, "gvane-cli: cannot read locked.stk: Permission denied\n");
    }
}

// The Sunday has a match, Rovers D against United E, but it is not on a coupon, so this differs
// from a date with no matches at all.
TEST_F(CliOutput, ADateWithoutPoolsMatchesIsRefused) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"predict", "SOCCER.STK", "19970817"},
          {"predict", "SOCCER.STK", "19970817", "--calculate"},
          {"print", "SOCCER.STK", "predictions", "19970817", "--pdf", "p.pdf"}}) {
        // Read anew for each command, so a change to the database is blamed on the command that
        // made it; --calculate is the case to watch.
        const std::string before = test::readFile(dir.file("SOCCER.STK"));
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 1) << args.back();
        EXPECT_EQ(run.err, "gvane-cli: no pools matches on Sun 17 Aug 1997\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(test::readFile(dir.file("SOCCER.STK")), before);
    }
    // The refusal has to come before the print command creates its output file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("p.pdf")));
}

} // namespace
} // namespace goalvane
