#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "base/Progress.h"
#include "core/base/SmallFileSizeLimit.h"
#include "core/publish/CalendarReader.h"
#include "core/publish/PageRules.h"
#include "league/Statistics.h"
#include "publish/PublishSite.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr std::time_t kMadeAt = 1735128000; // 25 December 2024, 12:00 UTC
constexpr PackedDate kFirstDay = packDate(2024, 8, 10);
constexpr PackedDate kSecondDay = packDate(2024, 8, 17);
constexpr const char* kMarkup = "<b>x</b> & Co";

// The test league with a team whose name is markup, a week of results (one at a venue) and a
// week to come, one of its matches in round 1, which starts at 15:00.
class PublishSiteTest : public ::testing::Test {
protected:
    // The numbers given to fixture are the round, the two scores and the status, 1 for played:
    // Town A beat Town B 2-1 in round 0. Only round 1 gets a start time, so the two kinds of
    // DTSTART both occur.
    void SetUp() override {
        league.addTeam(league.north, kMarkup);
        league.data.setRoundStart(1, 15, 0);
        FixtureRecord played = league.fixture("Town A", "Town B", 0, 2, 1, 1);
        played.venue = league.id("Field 1");
        league.add(kFirstDay, played);
        league.add(kFirstDay, league.fixture("Rovers D", "United E", 0, 0, 0, 1));
        league.add(kSecondDay, league.fixture("Town A", kMarkup, 1));
        league.add(kSecondDay, league.fixture("United E", "Rovers D"));
        recalc();
    }
    void recalc() {
        NoProgress progress;
        recalculate(league.data, kResetWindowDate, kResetWindowDate, progress);
    }
    // The time ends up in the calendars' DTSTAMP, so a test passes a later one to stand for a
    // publish made later.
    SiteWriteResult publish(std::time_t at = kMadeAt) { return publishSite(league.data, dir.path(), at); }
    std::string file(const std::string& name) const { return test::readFile(dir.file(name)); }

    // The files of the folder kept as they are now, by hard links in kept, so that a file later
    // replaced is told from one left alone (whose inode number cannot be reused meanwhile).
    void keepFiles() const {
        // Call this once in a test: making a hard link throws when the name is already there, and
        // kept has to start empty.
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.path()))
            fs::create_hard_link(entry.path(), kept.file(entry.path().filename().string()));
    }
    // Compares identity, not bytes, so a file rewritten with the same content counts as replaced.
    // It goes through the kept names only: a file that first appears after keepFiles is not
    // reported, and one changed in place would still be equivalent to its link.
    std::set<std::string> replacedFiles() const {
        std::set<std::string> out;
        for (const fs::directory_entry& entry : fs::directory_iterator(kept.path())) {
            const std::string name = entry.path().filename().string();
            if (!fs::equivalent(entry.path(), dir.file(name))) out.insert(name);
        }
        return out;
    }
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> out;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.path()))
            out[entry.path().filename().string()] = test::readFile(entry.path().string());
        return out;
    }
    // Scores each match that the home team has on the date and marks it played. Fixtures are
    // numbered from 0 within a date, and getFixture ends the loop by returning false. When nothing
    // matches, no score changes and no error is raised.
    void setScore(PackedDate date, const std::string& home, int homeGoals, int awayGoals) {
        FixtureRecord f;
        for (std::uint32_t i = 0; league.data.getFixture(date, i, f); ++i)
            if (f.homeTeam == league.id(home)) {
                f.homeGoals = static_cast<std::int16_t>(homeGoals);
                f.awayGoals = static_cast<std::int16_t>(awayGoals);
                f.status = 1;
                league.data.putFixture(date, i, f);
            }
        recalc();
    }

    test::TestLeague league;
    TempDir dir;
    TempDir kept;
};

TEST_F(PublishSiteTest, NamesAreEscapedInEveryPageAndFileNamesAreSafe) {
    ASSERT_TRUE(publish().ok);
    const std::string escaped = "&lt;b&gt;x&lt;/b&gt; &amp; Co";
    for (const auto& [name, bytes] : contents()) {
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-._"), std::string::npos) << name;
        // The size test comes first because size() - 5 would wrap round for a shorter name and
        // substr would throw.
        if (name.size() > 5 && name.substr(name.size() - 5) == ".html") {
            // This holds only as long as the pages' own markup has no plain b tag either.
            EXPECT_EQ(bytes.find("<b>"), std::string::npos) << name;
        }
    }
    // The stem keeps the name's letters and turns each run of other characters into one hyphen,
    // with none at the ends.
    EXPECT_NE(file("team-b-x-b-co.html").find("<h1>" + escaped + "</h1>"), std::string::npos);
    EXPECT_NE(file("division-north.html").find(">" + escaped + "</a>"), std::string::npos);
    EXPECT_NE(file("results-north.html").find(escaped), std::string::npos);
    // The CSV and the calendar carry the name as it is, quoted as their formats want.
    EXPECT_NE(file("table-north.csv").find("," + std::string(kMarkup) + ","), std::string::npos);
    // The name has no comma, semicolon or backslash, so TEXT escaping leaves it unchanged.
    EXPECT_NE(file("team-b-x-b-co.ics").find("SUMMARY:Town A v <b>x</b> & Co"), std::string::npos);
}

// Each rule the check knows, broken once.
TEST(PageRules, EachRuleBrokenIsFound) {
    const std::string head = "<!DOCTYPE html>\n<html lang=\"en\">\n<body>\n";
    const struct {
        std::string body;
        const char* fault;
    } cases[] = {
        {"<table><caption>T</caption><tr><th>Team</th></tr></table>", "no scope"},
        {"<table class=\"league\">\n<tr><th scope=\"col\">Team</th></tr></table>", "no caption"},
        {"<table><caption></caption></table>", "no caption"},
        {"<a href=\"a.html\"> </a>", "empty link"},
        {"<a href=\"a.html\">All results</a> <a href=\"b.html\">All results</a>", "\"All results\" goes to"},
        {"<table><caption>T</caption><tr class=\"promote\"><td>Town A</td></tr></table>", "colour alone"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> faults = test::pageRuleFaults(head + c.body + "</body></html>");
        ASSERT_EQ(faults.size(), 1u) << c.body;
        EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
    }
    EXPECT_EQ(test::pageRuleFaults("<html><body></body></html>"), std::vector<std::string>{"no lang"});
}

TEST_F(PublishSiteTest, EveryPageKeepsTheRulesForReadersWhoCannotSeeIt) {
    DivisionRecord north{};
    ASSERT_GE(league.data.findDivision(league.north, &north), 0);
    north.places = 1 << 8 | 1; // one promotion place, one demotion place
    ASSERT_GE(league.data.saveDivision(north), 0);
    recalc();
    ASSERT_TRUE(publish().ok);
    for (const auto& [name, bytes] : contents()) {
        if (name.size() > 5 && name.substr(name.size() - 5) == ".html") {
            EXPECT_EQ(test::pageRuleFaults(bytes), std::vector<std::string>{}) << name;
        }
    }
    const std::string table = file("division-north.html");
    EXPECT_NE(table.find("aria-label=\"promotion place\">&#9650;</span>"), std::string::npos);
    EXPECT_NE(table.find("aria-label=\"demotion place\">&#9660;</span>"), std::string::npos);
    EXPECT_NE(table.find("<caption>North</caption>"), std::string::npos);
    EXPECT_NE(file("index.html").find(">all results of North</a>"), std::string::npos);
}

TEST_F(PublishSiteTest, CalendarsFollowTheRulesAndTheirUidsStayPut) {
    ASSERT_TRUE(publish().ok);
    // readCalendar reports broken format rules itself; the checks below are about content only.
    const test::Calendar townA = test::readCalendar(file("team-town-a.ics"), "Town A");
    ASSERT_EQ(townA.events.size(), 2u);
    const test::CalendarProperties& played = townA.events[0];
    EXPECT_EQ(test::valueOf(played, "DTSTART;VALUE=DATE"), "20240810"); // round 0 has no start time
    EXPECT_EQ(test::unescapedText(test::valueOf(played, "SUMMARY")), "Town A v Town B");
    EXPECT_EQ(test::unescapedText(test::valueOf(played, "LOCATION")), "Field 1");
    EXPECT_EQ(test::unescapedText(test::valueOf(played, "DESCRIPTION")), "Town A 2-1 Town B");
    const test::CalendarProperties& toCome = townA.events[1];
    EXPECT_EQ(test::valueOf(toCome, "DTSTART"), "20240817T150000"); // local time: no zone
    EXPECT_EQ(test::valueOf(toCome, "DESCRIPTION"), "");
    EXPECT_EQ(toCome.count("LOCATION"), 0u);
    EXPECT_NE(test::valueOf(played, "UID"), test::valueOf(toCome, "UID"));

    // The same match in the other team's calendar is the same event, and stays so once played.
    const std::string uid = test::valueOf(toCome, "UID");
    // Scoring the match changes its description and the later publish its stamp, but the UID has
    // to stay the same, or subscribers would see a second event.
    setScore(kSecondDay, "Town A", 1, 1);
    ASSERT_TRUE(publish(kMadeAt + 3600).ok);
    const test::Calendar markup = test::readCalendar(file("team-b-x-b-co.ics"), kMarkup);
    ASSERT_EQ(markup.events.size(), 1u);
    EXPECT_EQ(test::valueOf(markup.events[0], "UID"), uid);
    EXPECT_EQ(test::unescapedText(test::valueOf(markup.events[0], "DESCRIPTION")), "Town A 1-1 <b>x</b> & Co");
    // 3600 seconds after 12:00 UTC.
    EXPECT_EQ(test::valueOf(markup.events[0], "DTSTAMP"), "20241225T130000Z");
}

TEST_F(PublishSiteTest, ARepublishReplacesOnlyTheFilesThatChanged) {
    ASSERT_TRUE(publish().ok);
    keepFiles();

    // Same league and same time, so nothing may differ. The count is what publishSite says of
    // itself; the links check it independently.
    const SiteWriteResult same = publish();
    EXPECT_TRUE(same.ok);
    EXPECT_EQ(same.written, 0u);
    EXPECT_EQ(replacedFiles(), std::set<std::string>{});

    setScore(kSecondDay, "United E", 3, 0);
    // The time is a minute later, yet no North file may be replaced: a new stamp alone is no
    // reason to write. Only the changed match's division, its two teams, the index and the site
    // list are expected.
    ASSERT_TRUE(publish(kMadeAt + 60).ok);
    EXPECT_EQ(replacedFiles(), (std::set<std::string>{kSiteListFile, "index.html", "division-south.html",
                                                       "results-south.html", "table-south.csv", "team-rovers-d.html",
                                                       "team-united-e.html", "team-rovers-d.ics", "team-united-e.ics"}));
}

TEST_F(PublishSiteTest, AFailedWriteLeavesThePreviousSiteWhole) {
    ASSERT_TRUE(publish().ok);
    const auto before = contents();
    // Gives several South files new content, so a publish that replaced files one by one as it
    // went would leave some of them changed when it fails.
    setScore(kSecondDay, "United E", 3, 0);
    for (int team = 0; team < 30; ++team) league.addTeam(league.south, "Extra " + std::to_string(team));
    recalc(); // the South page grows past the file size limit
    // Declared outside the lambda so that the error text can be checked once the limited run is
    // over.
    SiteWriteResult result;
    EXPECT_FALSE(test::writtenUnderSmallFileSizeLimit([&] {
        result = publish(kMadeAt + 60);
        return result.ok;
    }));
    EXPECT_NE(result.error.find("File too large"), std::string::npos) << result.error;
    // Compares the whole folder, so a temporary file left behind would fail this as surely as a
    // changed page.
    EXPECT_EQ(contents(), before);
    // The same publish without the limit succeeds, so the failed one left nothing that blocks the
    // next.
    EXPECT_TRUE(publish(kMadeAt + 60).ok);
}

// What a publish killed in its last steps leaves: its scratch folder, or the new list beside the
// old one. The next publish clears it even when it finds nothing else to do.
TEST_F(PublishSiteTest, APublishKilledBeforeItsLastRenameIsClearedByTheNext) {
    ASSERT_TRUE(publish().ok);
    test::writeFile(dir.file("notes.tmp123456"), "keep me");
    const auto before = contents();
    fs::copy_file(dir.file(kSiteListFile), dir.file(std::string(kSiteListFile) + ".tmp123456"));
    fs::create_directory(dir.file(".goalvane-publish-Ab12Cd"));
    test::writeFile(dir.file(".goalvane-publish-Ab12Cd/index.html"), "half a page");

    const SiteWriteResult again = publish();
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_EQ(again.written, 0u);
    EXPECT_EQ(contents(), before);
}

TEST_F(PublishSiteTest, AFolderThatCannotBeMadeIsRefusedWithTheReason) {
    test::writeFile(dir.file("file"), "a file");
    const struct {
        std::string folder;
        std::string error;
    } cases[] = {
        {dir.file("file"), dir.file("file") + " is not a folder"},
        {dir.file("file/site"), "cannot make the folder " + dir.file("file/site") + ": Not a directory"},
    };
    for (const auto& c : cases) {
        const SiteWriteResult result = publishSite(league.data, c.folder, kMadeAt);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
    }
}

TEST_F(PublishSiteTest, OnlyItsOwnFilesAreReplacedOrRemoved) {
    test::writeFile(dir.file("index.html"), "the club's own page");
    test::writeFile(dir.file("notes.txt"), "keep me");
    const SiteWriteResult refused = publish();
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("index.html was not made by an earlier publish"), std::string::npos);
    // The refusal comes before anything is written: not even files whose names were free have been
    // added.
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"index.html", "the club's own page"},
                                                             {"notes.txt", "keep me"}}));

    fs::remove(dir.file("index.html"));
    ASSERT_TRUE(publish().ok);
    // Makes sure the calendar was there, so that its absence later proves a removal. City C has
    // one although SetUp gives it no match.
    ASSERT_TRUE(fs::exists(dir.file("team-city-c.ics")));
    ASSERT_TRUE(league.data.deleteTeam(league.id("City C")));
    recalc();
    const SiteWriteResult again = publish();
    ASSERT_TRUE(again.ok) << again.error;
    // The team's page and its calendar; notes.txt is in no publish's list of files and stays.
    EXPECT_EQ(again.removed, 2u);
    EXPECT_FALSE(fs::exists(dir.file("team-city-c.html")));
    EXPECT_FALSE(fs::exists(dir.file("team-city-c.ics")));
    EXPECT_EQ(file("notes.txt"), "keep me");
}

// The statistics window runs on to the last match day; the index names the last result's day.
TEST_F(PublishSiteTest, TheIndexNamesTheDayOfTheLastResult) {
    ASSERT_TRUE(publish().ok);
    const std::string index = file("index.html");
    EXPECT_NE(index.find("Results from <time datetime=\"2024-08-10\">Sat 10 Aug 2024</time> to <time "
                         "datetime=\"2024-08-10\">Sat 10 Aug 2024</time>."),
              std::string::npos)
        << index;
    setScore(kSecondDay, "United E", 3, 0);
    ASSERT_TRUE(publish().ok);
    EXPECT_NE(file("index.html").find("to <time datetime=\"2024-08-17\">"), std::string::npos);
}

// A folder keeps the site of one league of one data file: another one's publish there is refused,
// with the owner named and nothing touched, unless it is told to replace it.
TEST_F(PublishSiteTest, AnotherLeaguesSiteIsReplacedOnlyWhenToldTo) {
    league.data.setDataFileName("/leagues/first.stk");
    ASSERT_TRUE(publish().ok);
    EXPECT_EQ(publish().otherOwner, ""); // the same league and file publish again
    const auto before = contents();

    league.data.setDataFileName("/leagues/second.stk");
    const SiteWriteResult refused = publish();
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.otherOwner, "Test League in /leagues/first.stk");
    EXPECT_NE(refused.error.find("holds the site of Test League in /leagues/first.stk"), std::string::npos)
        << refused.error;
    EXPECT_EQ(contents(), before);

    const SiteWriteResult replaced = publishSite(league.data, dir.path(), kMadeAt, true);
    ASSERT_TRUE(replaced.ok) << replaced.error;
    EXPECT_EQ(file(kSiteListFile).substr(0, file(kSiteListFile).find('\n')), "#Test League in /leagues/second.stk");
    EXPECT_TRUE(publish().ok); // its own from now on
}

} // namespace
} // namespace goalvane
