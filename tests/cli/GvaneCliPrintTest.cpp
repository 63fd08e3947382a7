// gvane-cli print on the demo season: PDF files whose text, read back with pdftotext, holds the
// table rows and the cross-table cells; one page image of each report is kept for a person to
// look at (print-pages/ in the build folder).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "cli/DemoDatabaseTest.h"
#include "cli/PdfText.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "reports/SummaryPrint.h"
#include "store/DateClass.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::collapsedLines;
using test::popplerOutput;
using test::readFile;

// Compares whole lines, not parts of them: a row with one figure more or less is not found.
bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class GvaneCliPrint : public test::DemoDatabaseTest {
protected:
    void SetUp() override {
        // "command -v" prints the path of a program it finds and nothing otherwise. A fatal
        // failure in SetUp keeps the test body from running, so a missing tool is reported once
        // with its remedy and not as a series of missing lines.
        ASSERT_NE(popplerOutput("command -v pdftotext"), "") << "pdftotext is missing: run scripts/deps.sh";
        DemoDatabaseTest::SetUp();
    }
    // -layout keeps the columns side by side, so that a table row comes out as one line; the final
    // "-" sends the text to standard output. The quotes keep a path with spaces together.
    std::string pdfText(const std::string& name) {
        return popplerOutput("pdftotext -layout '" + dir.file(name) + "' -");
    }
    // Gives -1 when pdfinfo prints no page count, as for a file that is missing or is no PDF, so a
    // comparison with an expected count fails plainly. atoi skips the spaces after the label.
    int pdfPages(const std::string& name) {
        const std::string info = popplerOutput("pdfinfo '" + dir.file(name) + "'");
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
    }
    // Keeps a page of a PDF as an image in the build folder.
    void keepPageImage(const std::string& name, int page = 1, int dpi = 72) {
        std::filesystem::create_directories(GOALVANE_PRINT_PAGES_DIR);
        // The image takes the name of the PDF up to its first dot: division.pdf becomes
        // division.png.
        const std::string stem = std::string(GOALVANE_PRINT_PAGES_DIR) + "/" + name.substr(0, name.find('.'));
        // The same page is given as first and last, and -singlefile makes pdftoppm add no page
        // number to the name, which the check below depends on.
        popplerOutput("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile -f " + std::to_string(page) +
                      " -l " + std::to_string(page) + " '" + dir.file(name) + "' '" + stem + "'");
        EXPECT_TRUE(std::filesystem::exists(stem + ".png")) << stem;
    }
};

// The whole season, and the tables as of a date in its first half (--as-of on both).
TEST_F(GvaneCliPrint, DivisionReportHoldsEveryRowOfTheTables) {
    // The first pass adds no option and the second adds --as-of; both write division.pdf, so the
    // second replaces the first. The image is kept from the first pass alone.
    for (const std::vector<std::string>& asOf : {std::vector<std::string>{}, {"--as-of", "20241001"}}) {
        std::vector<std::string> args = {"print", "DEMO.STK", "division", "--pdf", "division.pdf"};
        args.insert(args.end(), asOf.begin(), asOf.end());
        const CliRun run = cli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(pdfPages("division.pdf"), 4); // a page a division
        if (asOf.empty()) keepPageImage("division.pdf");

        const std::vector<std::string> pdf = collapsedLines(pdfText("division.pdf"));
        // The same date options go to the tables command, whose rows then serve as the expected
        // text of the PDF.
        args = {"tables", "DEMO.STK"};
        args.insert(args.end(), asOf.begin(), asOf.end());
        const CliRun tables = cli(args);
        ASSERT_EQ(tables.exitCode, 0);
        int rows = 0;
        for (const std::string& line : collapsedLines(tables.out)) {
            // A collapsed line that starts with a digit starts with a rank, so headings and totals
            // are passed over. Collapsing is what lets the two layouts, with different column
            // spacing, be compared.
            if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
            EXPECT_TRUE(hasLine(pdf, line)) << line;
            ++rows;
        }
        // Without this count the loop would pass even if no row had been recognised.
        EXPECT_EQ(rows, 16 + 16 + 16 + 15);
        EXPECT_TRUE(hasLine(pdf, "Premier Division"));
        EXPECT_TRUE(hasLine(pdf, "Start Date: Sat 10 Aug 2024"));
        // The end date must appear just when --as-of was given. With 20241001 it is 30 September,
        // so the tables end on the day before the date given.
        EXPECT_EQ(hasLine(pdf, "End Date: Mon 30 Sep 2024"), !asOf.empty());
    }
}

TEST_F(GvaneCliPrint, SummaryHoldsTheCrossTableCells) {
    const CliRun run = cli({"print", "DEMO.STK", "summary", "--pdf", "summary.pdf", "--pages", "1-1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pdfPages("summary.pdf"), 1);
    keepPageImage("summary.pdf");

    DataOps data;
    ASSERT_TRUE(data.load(dir.file("DEMO.STK")));
    DivisionRecord division;
    ASSERT_TRUE(data.getDivision(0, division));
    // The expected cells come from summaryCrossTable on the same database, so this test checks
    // that they reach the page whole and in order, not how they are worked out.
    const SummaryCrossTable table = summaryCrossTable(data, division);
    ASSERT_EQ(table.names.size(), 16u);
    const std::vector<std::string> pdf = collapsedLines(pdfText("summary.pdf"));
    for (std::size_t row = 0; row < table.names.size(); ++row) {
        // Each team has two printed lines, one of scores and one of dates, and both begin with its
        // name.
        std::string scores = table.names[row], dates = table.names[row];
        // The row is the home team and k the away team. A team against itself is "+++" and an
        // unplayed match "-". A 2-1 win on 5 October adds "2-1" to the scores and "10.05", month
        // first, to the dates.
        for (std::size_t k = 0; k < table.names.size(); ++k) {
            const SummaryCrossTable::Match& m = table.at[row][k];
            char date[16];
            std::snprintf(date, sizeof date, "%02d.%02d", m.month, m.day);
            scores += " " + (k == row    ? "+++"
                             : !m.played ? "-"
                                         : std::to_string(m.homeGoals) + "-" + std::to_string(m.awayGoals));
            dates += " " + (k == row ? "+++" : !m.played ? "-" : std::string(date));
        }
        EXPECT_TRUE(hasLine(pdf, scores)) << scores;
        EXPECT_TRUE(hasLine(pdf, dates)) << dates;
    }
    EXPECT_TRUE(hasLine(pdf, "(Home Team On Left - Away Team Across Top)"));
}

TEST_F(GvaneCliPrint, FixtureListAndTeamReview) {
    CliRun run = cli({"print", "DEMO.STK", "fixtures", "20240810", "--pdf", "fixtures.pdf"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    keepPageImage("fixtures.pdf");
    const std::string fixtures = pdfText("fixtures.pdf");
    EXPECT_NE(fixtures.find("August 10, 2024"), std::string::npos) << fixtures;
    EXPECT_NE(fixtures.find("Home Team"), std::string::npos);

    DataOps data;
    ASSERT_TRUE(data.load(dir.file("DEMO.STK")));
    TeamRecord team;
    ASSERT_TRUE(data.getTeam(0, team));
    // The name is read from the database, so the test does not depend on which team the demo puts
    // first.
    const std::string name(textOf(team.name));
    run = cli({"print", "DEMO.STK", "team-review", name, "--pdf", "team-review.pdf"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    keepPageImage("team-review.pdf");
    const std::string review = pdfText("team-review.pdf");
    EXPECT_NE(review.find("Team Review"), std::string::npos);
    EXPECT_NE(review.find(name), std::string::npos);
}

TEST_F(GvaneCliPrint, BadRequestsFailClearlyAndWriteNothing) {
    // The file that the requests name as their target exists beforehand, so its unchanged content
    // at the end shows that a refused request neither empties nor replaces it.
    test::writeFile(dir.file("kept.pdf"), "old content");
    // Each message is a fragment looked for in the error output. The cases differ in how far a
    // request gets: 20240231 has the right shape but is no real day, 3-1 runs backwards, 0-2
    // starts before page 1, and 5-6 is well formed but lies beyond the four pages of this report.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"print", "DEMO.STK", "league-table", "--pdf", "kept.pdf"}, "unknown report \"league-table\""},
        {{"print", "DEMO.STK", "team-review", "Nobody FC", "--pdf", "kept.pdf"},
         "no team named \"Nobody FC\""},
        {{"print", "DEMO.STK", "fixtures", "20240231", "--pdf", "kept.pdf"}, "no date"},
        {{"print", "DEMO.STK", "fixtures", "--pdf", "kept.pdf"}, "needs YYYYMMDD"},
        {{"print", "DEMO.STK", "summary", "extra", "--pdf", "kept.pdf"}, "takes no argument"},
        {{"print", "DEMO.STK", "division", "--pdf", "kept.pdf", "--pages", "3-1"}, "--pages takes"},
        {{"print", "DEMO.STK", "division", "--pdf", "kept.pdf", "--pages", "0-2"}, "--pages takes"},
        {{"print", "DEMO.STK", "division", "--pdf", "kept.pdf", "--pages", "x"}, "--pages takes"},
        {{"print", "DEMO.STK", "division", "--pdf", "kept.pdf", "--pages", "5-6"}, "has 4 page(s)"},
        {{"print", "DEMO.STK", "division"}, "--pdf FILE is needed"},
        {{"print", "DEMO.STK", "division", "--pdf", "kept.pdf", "--as-of", "2024-09-01"}, "--as-of takes a date"},
        {{"print", "MISSING.STK", "division", "--pdf", "kept.pdf"}, "cannot read MISSING.STK: No such file or directory"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_NE(run.exitCode, 0) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_EQ(readFile(dir.file("kept.pdf")), "old content");
    // The request without --pdf names no file, so this checks that none was made under the
    // report's own name.
    EXPECT_FALSE(std::filesystem::exists(dir.file("division.pdf")));
}

// A gvane-cli copied away from its helper says where it looked and where the helper comes from.
TEST_F(GvaneCliPrint, ACopyWithoutItsHelperSaysWhereItLooked) {
    std::filesystem::create_directory(dir.file("alone"));
    std::filesystem::copy_file(GVANE_CLI, dir.file("alone/gvane-cli"));
    const std::string command = "cd '" + dir.path() + "' && alone/gvane-cli print DEMO.STK division --pdf out.pdf 2>err";
    EXPECT_NE(std::system(command.c_str()), 0);
    const std::string err = readFile(dir.file("err"));
    EXPECT_NE(err.find("cannot run "), std::string::npos) << err;
    EXPECT_NE(err.find("gvane-cli-print, which comes with the Goalvane package and is looked for beside gvane-cli (" +
                       dir.file("alone/gvane-cli-print") + ") and in "),
              std::string::npos)
        << err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.pdf")));
}

// --paper chooses the page size; without it the locale's paper does (Letter in the US and
// Canada), as the program's printer dialog starts from.
TEST_F(GvaneCliPrint, ThePaperIsChosenOrTheLocalesOwn) {
    const char* saved = std::getenv("LC_ALL");
    // The text is copied because setenv may change or free what getenv returned. The pointer is
    // still needed, as a mere flag, to tell an unset variable from one set to an empty string.
    const std::string savedLocale = saved ? saved : "";
    // Each --paper case runs under a locale whose own paper is another size, such as a4 under
    // en_US, so a pass shows that the option wins over the locale. Sizes are in points, 72 to the
    // inch: Letter, 8.5 by 11 inches, is 612 by 792.
    const struct {
        std::vector<std::string> options;
        const char* locale;
        std::string size;
    } cases[] = {
        {{"--paper", "letter"}, "de_DE.UTF-8", "612 x 792 pts (letter)"},
        {{"--paper", "legal"}, "de_DE.UTF-8", "612 x 1008 pts"},
        {{"--paper", "a4"}, "en_US.UTF-8", "595 x 842 pts (A4)"},
        {{}, "en_US.UTF-8", "612 x 792 pts (letter)"},
        {{}, "en_CA", "612 x 792 pts (letter)"},
        {{}, "en_GB.UTF-8", "595 x 842 pts (A4)"},
        {{}, "C", "595 x 842 pts (A4)"},
    };
    // LC_ALL takes precedence over LANG and the other LC_ variables, so the settings of the
    // machine do not affect the result. The checks in this loop are not fatal ones: an ASSERT
    // would return from the test before the variable is restored and leave it changed for later
    // tests in the same process.
    for (const auto& c : cases) {
        ::setenv("LC_ALL", c.locale, 1);
        std::vector<std::string> args = {"print", "DEMO.STK", "summary", "--pdf", "paper.pdf", "--pages", "1"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::string info = popplerOutput("pdfinfo '" + dir.file("paper.pdf") + "'");
        EXPECT_NE(info.find("Page size:       " + c.size), std::string::npos) << c.locale << "\n" << info;
    }
    if (saved)
        ::setenv("LC_ALL", savedLocale.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    const CliRun wrong = cli({"print", "DEMO.STK", "summary", "--pdf", "paper.pdf", "--paper", "b5"});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.err.find("--paper takes a4, letter or legal"), std::string::npos) << wrong.err;
    // On Linux /dev/full can be opened but refuses each write with "No space left on device", so
    // this reaches a failure during writing and not one on opening.
    const CliRun full = cli({"print", "DEMO.STK", "summary", "--pdf", "/dev/full", "--pages", "1"});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "gvane-cli: could not write /dev/full: No space left on device\n");
}

TEST_F(GvaneCliPrint, APageRangePrintsThosePagesNumberedAsInTheWholeReport) {
    // Unlike the refused requests above, a valid one must replace what the file held before.
    test::writeFile(dir.file("range.pdf"), "old content");
    const CliRun run = cli({"print", "DEMO.STK", "division", "--pdf", "range.pdf", "--pages", "2-2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The PDF has a single page, yet that page is numbered 2 and holds the second division; the
    // first division must not appear.
    EXPECT_EQ(pdfPages("range.pdf"), 1);
    const std::string text = pdfText("range.pdf");
    EXPECT_NE(text.find("Page: 2"), std::string::npos);
    EXPECT_NE(text.find("First Division"), std::string::npos);
    EXPECT_EQ(text.find("Premier Division"), std::string::npos);
}

// The printed schedules are those of the season gvane-cli schedule lists for the same options.
TEST_F(GvaneCliPrint, MatchAndTeamSchedulesOfTheSeasonScheduleMakes) {
    // These options, with their fixed seed, go to the listing and to the printed reports alike; a
    // different seed in one of them could give another season and make the comparison meaningless.
    const std::vector<std::string> season = {"--division", "Third Division", "--start",
                                             "20250104",   "--seed",         "5"};
    // Takes its arguments by value and returns them with the season options added at the end, so
    // the shared list is never changed.
    const auto with = [&season](std::vector<std::string> args) {
        args.insert(args.end(), season.begin(), season.end());
        return args;
    };
    const std::string before = readFile(dir.file("DEMO.STK"));
    const CliRun listing = cli(with({"schedule", "DEMO.STK"}));
    ASSERT_EQ(listing.exitCode, 0) << listing.err;

    CliRun run = cli(with({"print", "DEMO.STK", "match-schedule", "--pdf", "match-schedule.pdf"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pdfPages("match-schedule.pdf"), 1);
    keepPageImage("match-schedule.pdf");
    // "04.01" is the start date, 4 January, with the day first.
    const std::string matches = pdfText("match-schedule.pdf");
    for (const char* text :
         {"Match Schedule", "Third Division", "Week Number", "Fixture Date", "+++", "04.01"})
        EXPECT_NE(matches.find(text), std::string::npos) << text << "\n" << matches;

    run = cli(with({"print", "DEMO.STK", "team-schedule", "--pdf", "team-schedule.pdf"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pdfPages("team-schedule.pdf"), 15); // fifteen teams; the stand-in "---" has no page
    keepPageImage("team-schedule.pdf");
    const std::vector<std::string> pages = collapsedLines(pdfText("team-schedule.pdf"));
    // Each first-week match of the listing stands on its home team's page and on its away team's.
    int checked = 0;
    std::istringstream lines(listing.out);
    for (std::string line; std::getline(lines, line);) {
        // The week is printed two wide, so week 1 gives " 1 " while weeks 10 to 19 begin with the
        // digit 1 and do not match.
        if (line.rfind(" 1 ", 0) != 0) continue; // "%2d %s %-24s %s": week, date, home, away
        // Two characters of week, a space, eight of date and a space put the home name at 12; its
        // 24 columns and one more space put the away name at 37. collapsedLines strips the padding
        // from the home name.
        const std::string home = collapsedLines(line.substr(12, 24)).at(0), away = line.substr(37);
        if (home == "---" || away == "---") { // the other team's bye
            // The bye line does not name the team, as that stands in the page's heading, so the
            // line is looked for on any page.
            EXPECT_TRUE(hasLine(pages, "1 bye Sat 04 Jan 2025")) << line;
            continue;
        }
        // A team's page names the opponent: the home team's line ends with the away name and the
        // away team's with the home name.
        EXPECT_TRUE(hasLine(pages, "1 Home Sat 04 Jan 2025 " + away)) << line;
        EXPECT_TRUE(hasLine(pages, "1 Away Sat 04 Jan 2025 " + home)) << line;
        ++checked;
    }
    // Fifteen teams with one of them idle leave seven matches in a week. The count also fails if
    // no line of the listing was recognised.
    EXPECT_EQ(checked, 7);

    // The range picks one of the fifteen pages, which keeps its number from the whole report.
    run = cli(with({"print", "DEMO.STK", "team-schedule", "--pdf", "one-team.pdf", "--pages", "2-2"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pdfPages("one-team.pdf"), 1);
    EXPECT_NE(pdfText("one-team.pdf").find("Page: 2"), std::string::npos);
    EXPECT_EQ(readFile(dir.file("DEMO.STK")), before); // printing commits nothing

    test::writeFile(dir.file("kept.pdf"), "old content");
    // The first two cases each leave out one option that a schedule needs. The last two have the
    // season options added, so that the page range or the pattern file is the one thing wrong with
    // them.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"print", "DEMO.STK", "match-schedule", "--pdf", "kept.pdf", "--start", "20250104"},
         "--division NAME"},
        {{"print", "DEMO.STK", "team-schedule", "--pdf", "kept.pdf", "--division", "Third Division"},
         "--start"},
        {with({"print", "DEMO.STK", "team-schedule", "--pdf", "kept.pdf", "--pages", "16-17"}),
         "has 15 page(s)"},
        {with({"print", "DEMO.STK", "match-schedule", "--pdf", "kept.pdf", "--pattern", "MISSING.SCH"}),
         "cannot use the schedule pattern file"},
    };
    for (const auto& c : cases) {
        const CliRun bad = cli(c.args);
        EXPECT_NE(bad.exitCode, 0) << c.message;
        EXPECT_NE(bad.err.find(c.message), std::string::npos) << bad.err;
    }
    EXPECT_EQ(readFile(dir.file("kept.pdf")), "old content");
}

} // namespace
} // namespace goalvane

namespace goalvane {
namespace {

TEST_F(GvaneCliPrint, PredictionsOfACouponDateWithTheChosenAlgorithmAndPerm) {
    const std::string before = readFile(dir.file("DEMO.STK"));
    // An early coupon date whose matches have been played, so that the report has scores, points
    // and actual results to show beside the predictions.
    const CliRun run = cli({"print", "DEMO.STK", "predictions", "20241005", "--algorithm", "4", "--perm", "1",
                            "--pdf", "predictions.pdf"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pdfPages("predictions.pdf"), 1);
    const std::vector<std::string> lines = collapsedLines(pdfText("predictions.pdf"));
    EXPECT_TRUE(hasLine(lines, "October 5, 2024"));
    EXPECT_TRUE(hasLine(lines, "Cpn Status Home Team Score Away Team Points Actual Predict A B C D E F G H"));
    // Nine pools matches in coupon order, each with its points, its result and a prediction,
    // marked in column A (lines 1..8) and B (lines 2..9) of perm 1.
    const std::regex row(
        R"((\d) Played .+ \d+ ?- ?\d+ .+ (\d\.\d) (Home|Away|1-1|0-0|X-X) (Home|Draw|Away)( X)+)");
    int rows = 0;
    for (const std::string& line : lines) {
        // The counter goes up inside the comparison, so the coupon numbers must run 1, 2, 3 and on
        // without a gap or repeat. Lines that are not match rows are passed over, which is why the
        // total is checked afterwards.
        if (std::smatch m; std::regex_match(line, m, row)) { EXPECT_EQ(std::stoi(m[1]), ++rows) << line; }
    }
    EXPECT_EQ(rows, 9);
    EXPECT_EQ(cli({"print", "DEMO.STK", "predictions", "20241005", "--algorithm", "1", "--pdf", "one.pdf"})
                  .exitCode,
              0);
    EXPECT_NE(pdfText("one.pdf"), pdfText("predictions.pdf")) << "another algorithm predicts otherwise";
    keepPageImage("predictions.pdf");

    // Both refused requests name the same x.pdf, one for a perm out of range and one for an
    // incomplete date, so a single check shows that neither created it.
    EXPECT_EQ(cli({"print", "DEMO.STK", "predictions", "20241005", "--perm", "5", "--pdf", "x.pdf"}).exitCode,
              1);
    EXPECT_EQ(cli({"print", "DEMO.STK", "predictions", "2024", "--pdf", "x.pdf"}).exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.pdf")));
    EXPECT_EQ(readFile(dir.file("DEMO.STK")), before);
}

} // namespace
} // namespace goalvane

namespace goalvane {
namespace {

// A division of 30 teams with 24-character names, every pairing played: the cross tables and
// the team pages of the largest division the program schedules, whole on their pages. One page
// of each is kept as an image at a resolution where its 5-point cells can be read.
TEST_F(GvaneCliPrint, ThirtyTeamsWithLongNamesPrintWhole) {
    constexpr int kTeams = 30;
    test::TestLeague league;
    const std::uint32_t division = league.addDivision("Thirty", 0);
    std::vector<std::string> names;
    for (int k = 1; k <= kTeams; ++k) {
        char name[32];
        // The name is exactly 24 characters long: 20 for "Northamptonshire Utd", a space and three
        // digits. The digits that tell the teams apart come last, so a name cut short by even one
        // character is not found in the PDF.
        std::snprintf(name, sizeof name, "Northamptonshire Utd %03d", k);
        names.push_back(name);
        league.addTeam(division, name);
    }
    // Every ordered pair gets a day of its own, h * 30 + a days after 9 August 2025: h = 1 at home
    // to a = 0 falls 30 days later, on 8 September. That makes 30 * 29 = 870 matches, which fill
    // the cross table except for its diagonal.
    for (int h = 0; h < kTeams; ++h)
        for (int a = 0; a < kTeams; ++a)
            if (h != a)
                league.add(DateClass::addDays(packDate(2025, 8, 9), h * kTeams + a),
                           league.fixture(names[std::size_t(h)], names[std::size_t(a)], 0, h % 5, a % 4, 1));
    league.data.selectDivision(division);
    ASSERT_TRUE(league.data.save(dir.file("THIRTY.STK"), true));

    const std::vector<std::string> season = {"--division", "Thirty", "--start", "20250809", "--seed", "3"};
    for (const std::string report : {"summary", "match-schedule", "team-schedule"}) {
        SCOPED_TRACE(report);
        std::vector<std::string> args = {"print", "THIRTY.STK", report, "--pdf", report + "-30.pdf"};
        // The summary is made from the stored matches and gets a page range, while the two
        // schedule reports need the season options.
        if (report == "summary")
            args.insert(args.end(), {"--pages", "3-3"});
        else
            args.insert(args.end(), season.begin(), season.end());
        const CliRun run = cli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(pdfPages(report + "-30.pdf"), report == "team-schedule" ? kTeams : 1);
        // Page 1 here counts within the PDF, which for the summary holds just the one page asked
        // for.
        keepPageImage(report + "-30.pdf", 1, 150);
        const std::string text = pdfText(report + "-30.pdf");
        for (const std::string& name : names) EXPECT_NE(text.find(name), std::string::npos) << name;
    }
    // The first team's page lists all 58 weeks, the last one too.
    const std::vector<std::string> first = collapsedLines(
        popplerOutput("pdftotext -layout -f 1 -l 1 '" + dir.file("team-schedule-30.pdf") + "' -"));
    // Counts the lines that consist of a week number, then Home or Away, then the rest;
    // regex_match gives true or false, which adds 1 or 0.
    int weeks = 0;
    for (const std::string& line : first)
        weeks += std::regex_match(line, std::regex(R"(\d+ (Home|Away) .*)"));
    // Each of the 29 opponents is met twice, 2 * 30 - 2 = 58, with no bye among them; a page cut
    // off at the bottom would give fewer.
    EXPECT_EQ(weeks, 2 * kTeams - 2);
}

// Names of 24 characters, measured in the PDF's own font: each stays short of the next column's
// rule (the Division Report's at x 280, the Fixture List's at 390 and 760 of the grid).
TEST_F(GvaneCliPrint, TwentyFourCharacterNamesStayInTheirColumns) {
    const std::string widest(24, 'W');
    test::TestLeague league;
    for (const std::string& name : {widest, std::string("WOLVERHAMPTON WANDERERS")})
        league.addTeam(league.north, name);
    const PackedDate day = packDate(1997, 8, 16);
    league.add(day, league.fixture(widest, "WOLVERHAMPTON WANDERERS", 0, 2, 1, 1));
    league.add(day, league.fixture("WOLVERHAMPTON WANDERERS", widest, 1, 0, 0, 1));
    league.data.selectDivision(league.north);
    ASSERT_TRUE(league.data.save(dir.file("LONG.STK"), true));

    // The grid's x in points on A4: the area leaves a twentieth of the paper's width each side.
    const auto points = [](double x) { return 595.28 / 20 + x * 595.28 * 18 / 20 / 1000; };
    const struct {
        const char* report;
        std::vector<std::string> operands;
        double left, right; // the names' columns, in grid units
    } cases[] = {{"division", {}, 25, 280}, {"fixtures", {"19970816"}, 100, 760}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        std::vector<std::string> args = {"print", "LONG.STK", c.report};
        args.insert(args.end(), c.operands.begin(), c.operands.end());
        args.insert(args.end(), {"--paper", "a4", "--pdf", std::string(c.report) + "-long.pdf"});
        const CliRun run = cli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        keepPageImage(std::string(c.report) + "-long.pdf", 1, 150);
        const std::string boxes = popplerOutput("pdftotext -bbox '" + dir.file(std::string(c.report) + "-long.pdf") + "' -");
        const std::regex word(R"re(<word xMin="([-\d.]+)" yMin="[-\d.]+" xMax="([-\d.]+)" yMax="[-\d.]+">(W[A-Z]{3,})</word>)re");
        int names = 0;
        for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it) {
            ++names;
            const double xMin = std::stod((*it)[1]), xMax = std::stod((*it)[2]);
            EXPECT_GE(xMin, points(c.left)) << (*it)[3];
            EXPECT_LE(xMax, points(c.right)) << (*it)[3];
        }
        EXPECT_GE(names, 3) << boxes;
    }
}

} // namespace
} // namespace goalvane
