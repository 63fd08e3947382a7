#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "cli/DemoDatabaseTest.h"
#include "league/DataOps.h"
#include "predict/FactorPresets.h"
#include "predict/PredictionState.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::readFile;

constexpr auto npos = std::string::npos;

// Empty lines in the middle are kept, and a final newline adds no extra line ("a\nb\n" gives two),
// so the tests can rely on line counts and fixed indexes.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline leaves the '\r' of a CRLF ending in place; it would break the exact comparisons
        // and the whole-line regular expressions below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Cuts the padding on the right only. For text that is all blanks find_last_not_of gives npos, and
// npos + 1 wraps to 0, so the result is empty.
std::string trimmed(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

class GvaneCliDemo : public test::DemoDatabaseTest {
protected:
    // Reads the file anew at each call, so comparing two results shows whether a command in
    // between changed any byte of it.
    std::string database() const { return readFile(dir.file("DEMO.STK")); }
};

TEST_F(GvaneCliDemo, DemoCreatesTheDatabaseOnlyWhereNothingIsThere) {
    const std::string info = cli({"info", "DEMO.STK"}).out;
    // One search for all four lines together also fixes their order and that nothing stands
    // between them.
    EXPECT_NE(info.find("  Division: Premier Division, 16 teams\n  Division: First Division, 16 teams\n"
                        "  Division: Second Division, 16 teams\n  Division: Third Division, 15 teams\n"),
              npos)
        << info;

    namespace fs = std::filesystem;
    // Three kinds of occupied name: a file, a folder and a link whose target is missing. The last
    // is the subtle one, since an existence test that follows links reports that nothing is there.
    fs::create_directory(dir.file("folder"));
    fs::create_symlink(dir.file("nowhere"), dir.file("dangling"));
    const std::string before = database();
    for (const char* name : {"DEMO.STK", "folder", "dangling"}) {
        const CliRun refused = cli({"demo", name});
        EXPECT_EQ(refused.exitCode, 1) << name;
        EXPECT_NE(refused.err.find(std::string(name) + " already exists"), npos) << refused.err;
    }
    EXPECT_EQ(database(), before);
    EXPECT_TRUE(fs::is_directory(dir.file("folder")) && fs::is_empty(dir.file("folder")));
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling")));
    // Writing through the dangling link would have created its target, so the target must still be
    // missing.
    EXPECT_FALSE(fs::exists(dir.file("nowhere")));
}

// One division of the text copy of the tables: its name, and the first eight figures of each
// team's row and of its totals line (played, won, drawn, lost, for, against, difference, points).
struct DivisionTable {
    std::string name;
    std::vector<std::vector<int>> rows;
    std::vector<int> totals;
};

// The min keeps substr from throwing on a line shorter than 32 characters; such a line gives an
// empty list. Reading also stops at the first thing that is not a number, so callers check for
// eight figures before indexing.
std::vector<int> firstEightFigures(const std::string& line) {
    std::istringstream in(line.substr(std::min<std::size_t>(line.size(), 32))); // after the team name
    std::vector<int> figures;
    for (int n; figures.size() < 8 && in >> n;) figures.push_back(n);
    return figures;
}

// Each "Division: " line opens a new table, and the rows and totals after it go to the table
// opened last; lines before the first division are skipped. The rank is right-aligned in three
// columns, so "  1" and " 16" both have a digit at index 2, which tells a team's row from
// headings.
std::vector<DivisionTable> divisionTables(const std::string& text) {
    std::vector<DivisionTable> tables;
    for (const std::string& line : linesOf(text)) {
        // rfind with position 0 tests for a prefix without searching the rest of the line; the
        // prefix is ten characters long, hence substr(10).
        if (line.rfind("Division: ", 0) == 0)
            tables.push_back({line.substr(10), {}, {}});
        else if (tables.empty())
            continue;
        else if (line.rfind("Totals:", 0) == 0)
            tables.back().totals = firstEightFigures(line);
        else if (line.size() > 2 && std::isdigit(static_cast<unsigned char>(line[2]))) // "%3u  " rank
            tables.back().rows.push_back(firstEightFigures(line));
    }
    return tables;
}

TEST_F(GvaneCliDemo, TablesShowEveryDivisionWithFiguresThatAddUp) {
    const std::string before = database();
    const CliRun run = cli({"tables", "DEMO.STK", "--page", "1", "--unix"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(database(), before);

    const std::vector<DivisionTable> tables = divisionTables(run.out);
    // This must stop the test on a mismatch, because the loop below uses the index of a parsed
    // table to read the four expected entries.
    ASSERT_EQ(tables.size(), 4u) << run.out;
    // The first half of a double round robin is fifteen weeks; in the fifteen-team division every
    // team sits one of them out.
    const struct {
        const char* name;
        std::size_t teams;
        int played;
    } expected[] = {{"Premier Division", 16, 15},
                    {"First Division", 16, 15},
                    {"Second Division", 16, 15},
                    {"Third Division", 15, 14}};
    for (std::size_t d = 0; d < tables.size(); ++d) {
        const DivisionTable& table = tables[d];
        SCOPED_TRACE(table.name);
        EXPECT_EQ(table.name, expected[d].name);
        ASSERT_EQ(table.rows.size(), expected[d].teams) << run.out;
        // Adds up each of the eight columns over the teams, to be compared with the printed totals
        // line.
        std::vector<int> sums(8, 0);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const std::vector<int>& f = table.rows[r];
            ASSERT_EQ(f.size(), 8u) << "row " << r + 1;
            EXPECT_EQ(f[0], expected[d].played) << "row " << r + 1;
            // The row must agree with itself: 10 won, 3 drawn and 2 lost make 15 played and 3 * 10
            // + 3 = 33 points.
            EXPECT_EQ(f[1] + f[2] + f[3], f[0]) << "row " << r + 1;
            EXPECT_EQ(f[4] - f[5], f[6]) << "row " << r + 1;
            EXPECT_EQ(3 * f[1] + f[2], f[7]) << "row " << r + 1;
            if (r > 0) {
                // Equal points are allowed, as the order among level teams is not checked here.
                EXPECT_LE(f[7], table.rows[r - 1][7]) << "row " << r + 1 << " is below fewer points";
            }
            for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += f[i];
        }
        // A missing totals line fails here too, since an empty list never equals eight sums.
        EXPECT_EQ(table.totals, sums);
        EXPECT_EQ(sums[1], sums[3]) << "every win is a loss for the other side";
        EXPECT_EQ(sums[4], sums[5]);
    }
}

TEST_F(GvaneCliDemo, PredictPrintsACouponDateAndSavesOnlyWithCalculate) {
    const std::string before = database();
    // The last played week: a full coupon of thirty matches, each with its score, the pools points
    // that result scores and a prediction.
    const CliRun played = cli({"predict", "DEMO.STK", "20241116"});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::vector<std::string> lines = linesOf(played.out);
    // Three heading lines come before the matches, so the first match is at index 3.
    ASSERT_EQ(lines.size(), 3u + 30) << played.out;
    EXPECT_EQ(lines[0], "Fixture List For Sat 16 Nov 2024");
    // The groups are the coupon number, home goals, away goals, pools points and the prediction;
    // the eight leading characters are the marks, X or a dash.
    const std::regex entry(R"([X-]{8} +(\d+) Played +.+ (\d+)-(\d+) +.+ (\d+\.\d) (Home|Away|DRAW))");
    for (std::size_t i = 3; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, entry)) << lines[i];
        // Index 3 holds coupon number 1 and index 32 holds number 30.
        EXPECT_EQ(std::stoul(m[1]), i - 2) << "coupon order";
        const int home = std::stoi(m[2]), away = std::stoi(m[3]);
        // The test for home == 0 is reached only for a draw, so it parts 0-0 (2.0) from a score
        // draw such as 2-2 (3.0).
        const char* points = home > away ? "1.0" : home < away ? "1.5" : home == 0 ? "2.0" : "3.0";
        EXPECT_EQ(m[4], points) << lines[i];
    }
    const CliRun other = cli({"predict", "DEMO.STK", "20241116", "--algorithm", "2"});
    EXPECT_EQ(other.exitCode, 0) << other.err;
    EXPECT_NE(other.out, played.out) << "another algorithm predicts otherwise";
    EXPECT_EQ(cli({"predict", "DEMO.STK", "20241116"}).out, played.out) << "the current algorithm stays";
    EXPECT_EQ(cli({"predict", "DEMO.STK", "20241116", "--perm", "5"}).exitCode, 1);
    EXPECT_EQ(database(), before);

    // A coming coupon date with its predictions wiped shows them as stored until --calculate
    // calculates them again and saves them.
    const PackedDate coming = packDate(2024, 11, 23);
    // Taken before the wipe, as the output that the recalculation must reproduce.
    const std::string calculated = cli({"predict", "DEMO.STK", "20241123"}).out;
    {
        // The block ends the life of this DataOps before the tool opens the file again.
        DataOps data;
        ASSERT_TRUE(data.load(dir.file("DEMO.STK")));
        FixtureRecord fixture;
        // getFixture returns false past the last fixture of the date, which ends the loop. Each
        // record is read whole and put back, so just its four predictions change.
        for (std::uint32_t i = 0; data.getFixture(coming, i, fixture); ++i) {
            for (int algorithm = 0; algorithm < 4; ++algorithm) fixture.prediction[algorithm] = 0;
            ASSERT_TRUE(data.putFixture(coming, i, fixture));
        }
        ASSERT_TRUE(data.save(dir.file("DEMO.STK"), true));
    }
    // A second snapshot, because the wipe itself changed the file; showing the wiped date must not
    // alter it.
    const std::string wiped = database();
    EXPECT_NE(cli({"predict", "DEMO.STK", "20241123"}).out, calculated);
    EXPECT_EQ(database(), wiped);
    const CliRun again = cli({"predict", "DEMO.STK", "20241123", "--calculate"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, calculated);
    EXPECT_EQ(cli({"predict", "DEMO.STK", "20241123"}).out, calculated) << "the calculation was saved";
}

TEST_F(GvaneCliDemo, TheFactorPresetsAreItsAlgorithmsAndItsCouponsPredictHomeAndAwayWins) {
    DataOps data;
    ASSERT_TRUE(data.load(dir.file("DEMO.STK")));
    // Compares each stored factor slot with the preset at the same algorithm and slot, so a
    // swapped order fails as well as a wrong value.
    for (int algorithm = 0; algorithm < kPredictionAlgorithms; ++algorithm)
        for (int slot = 0; slot < kPredictionFactors; ++slot) {
            PredictionFactor stored{};
            ASSERT_TRUE(data.getPredictionFactor(algorithm, slot, stored));
            const PredictionFactor& preset = factorPresets()[algorithm].factors[slot];
            EXPECT_EQ(stored.kind, preset.kind) << algorithm << "/" << slot;
            EXPECT_EQ(stored.mul, preset.mul) << algorithm << "/" << slot;
            EXPECT_EQ(stored.off, preset.off) << algorithm << "/" << slot;
        }
    EXPECT_EQ(data.getSetting32(SettingDrawLower), factorPresets()[0].drawLow);
    EXPECT_EQ(data.getSetting32(SettingDrawUpper), factorPresets()[0].drawHigh);
    // The last played coupon and the next one: perm 1 is marked on them and algorithm 1 (the
    // "Rating" set, which calls a draw only on an exactly even match) predicts home and away wins.
    for (const PackedDate date : {packDate(2024, 11, 16), packDate(2024, 11, 23)}) {
        PredictionState prediction(data, PoolsPoints{10, 20, 30, 30, 15});
        // Algorithm and perm count from 0 here, so 0 stands for the first of each. All three
        // choices are made before rebuildCouponView, and the view, columns and statistics are read
        // after it.
        prediction.setDate(date);
        prediction.setCurrentAlgorithm(0);
        prediction.setCurrentPerm(0);
        prediction.rebuildCouponView();
        EXPECT_EQ(prediction.view().size(), 30u);
        EXPECT_EQ(prediction.columnCount(0), 8);
        EXPECT_EQ(prediction.columnCount(1), 8);
        const PredictionStatistics& s = prediction.statistics(0);
        EXPECT_GT(s.home, 0) << date;
        EXPECT_GT(s.away, 0) << date;
    }
}

// Gives -1 when the line is missing. The label with its spaces is 12 characters long, so the
// number starts at offset 12.
int fixtureCount(const std::string& info) {
    const std::size_t at = info.find("  Fixtures: ");
    return at == npos ? -1 : std::stoi(info.substr(at + 12));
}

TEST_F(GvaneCliDemo, ScheduleListsADoubleRoundRobinAndCommitsItOnlyWhenAsked) {
    const std::string before = database();
    std::vector<std::string> args = {"schedule", "DEMO.STK", "--division", "Third Division",
                                     "--start",  "20250809", "--seed",     "5"};
    const CliRun run = cli(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(database(), before);
    EXPECT_EQ(cli(args).out, run.out) << "the same seed, the same schedule";

    // Fifteen teams and the stand-in "---" of an odd count: thirty weeks of eight matches, every
    // pairing once each way round, every team once a week.
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 30u * 8 + 2) << run.out;
    const std::regex matchLine(R"(([ \d]\d) (\d{8}) (.{24}) (.+))");
    std::set<std::pair<std::string, std::string>> pairings;
    std::map<int, std::set<std::string>> weekTeams;
    std::vector<std::pair<std::string, std::string>> firstWeek;
    int committable = 0;
    for (std::size_t i = 0; i < 30 * 8; ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, matchLine)) << lines[i];
        const int week = std::stoi(m[1]);
        const std::string home = trimmed(m[3]), away = m[4];
        const PackedDate date = DateClass::addDays(packDate(2025, 8, 9), 7 * (week - 1));
        char expectedDate[16];
        std::snprintf(expectedDate, sizeof expectedDate, "%04d%02d%02d", DateClass::year(date),
                      DateClass::month(date), DateClass::day(date));
        EXPECT_EQ(m[2], expectedDate) << lines[i];
        EXPECT_NE(home, away) << lines[i];
        EXPECT_TRUE(pairings.insert({home, away}).second) << "again: " << lines[i];
        EXPECT_TRUE(weekTeams[week].insert(home).second) << "twice in a week: " << lines[i];
        EXPECT_TRUE(weekTeams[week].insert(away).second) << "twice in a week: " << lines[i];
        if (home == "---" || away == "---") continue;
        ++committable;
        if (week == 1) firstWeek.emplace_back(home, away);
    }
    EXPECT_EQ(weekTeams.size(), 30u);
    EXPECT_EQ(weekTeams[1].size(), 16u);
    EXPECT_TRUE(weekTeams[1].count("---"));
    const std::regex runsLine(R"(longest (home|away) run: \d+ weeks \(weeks \d+ to \d+\))");
    EXPECT_TRUE(std::regex_match(lines[240], runsLine)) << lines[240];
    EXPECT_TRUE(std::regex_match(lines[241], runsLine)) << lines[241];

    const CliRun unknown =
        cli({"schedule", "DEMO.STK", "--division", "Fourth Division", "--start", "20250809"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("Fourth Division"), npos) << unknown.err;
    EXPECT_EQ(database(), before);

    // A season that would run past the end of the calendar is refused whole, even its first weeks.
    const std::pair<const char*, const char*> late[] = {
        {"99991231", "--start 99991231: week 2 of 30 would fall after 31 Dec 9999"},
        {"99990701", "--start 99990701: week 28 of 30 would fall after 31 Dec 9999"},
    };
    for (const auto& [start, message] : late) {
        const CliRun refused =
            cli({"schedule", "DEMO.STK", "--division", "Third Division", "--start", start, "--commit"});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find(message), npos) << refused.err;
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(database(), before);
    }

    // --commit makes the matches fixtures, the stand-in's excepted, and saves them.
    const int fixturesBefore = fixtureCount(cli({"info", "DEMO.STK"}).out);
    args.push_back("--commit");
    const CliRun committed = cli(args);
    EXPECT_EQ(committed.exitCode, 0) << committed.err;
    EXPECT_EQ(committed.out, run.out);
    EXPECT_EQ(fixtureCount(cli({"info", "DEMO.STK"}).out), fixturesBefore + committable);
    const std::string list = cli({"fixtures", "DEMO.STK", "20250809", "--unix"}).out;
    std::size_t listed = 0;
    for (std::size_t at = list.find("   -   "); at != npos; at = list.find("   -   ", at + 1)) ++listed;
    EXPECT_EQ(listed, firstWeek.size()) << list;
    for (const auto& [home, away] : firstWeek)
        EXPECT_NE(list.find(home + "   -   " + away), npos) << home << " v " << away << "\n" << list;
}

} // namespace
} // namespace goalvane
