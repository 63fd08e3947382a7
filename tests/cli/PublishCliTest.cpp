#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>

#include "cli/DemoDatabaseTest.h"
#include "core/publish/CalendarReader.h"
#include "core/publish/PageRules.h"

namespace goalvane {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::readFile;

constexpr auto npos = std::string::npos;

using Row = std::vector<std::string>; // position, team, the twelve cells

// Text of blanks alone gives an empty string: the erase takes it all, then find_last_not_of
// returns npos and npos + 1 wraps to 0.
std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The text of HTML: tags dropped, the character references the pages use put back.
std::string textOf(std::string html) {
    html = std::regex_replace(html, std::regex("<[^>]*>"), "");
    for (const auto& [reference, character] : std::map<std::string, std::string>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&middot;", "\xc2\xb7"}, {"&amp;", "&"}})
        for (std::size_t at; (at = html.find(reference)) != npos;) html.replace(at, reference.size(), character);
    return html;
}

// The rows of the league table of a division page, without the signs of the promotion and
// demotion places, which the text tables do not have.
std::vector<Row> pageRows(const std::string& page) {
    const std::size_t body = page.find("<tbody>", page.find("<table class=\"league\">"));
    const std::string rows = std::regex_replace(page.substr(body, page.find("</tbody>", body) - body),
                                                std::regex(" <span class=\"band\"[^>]*>[^<]*</span>"), "");
    std::vector<Row> out;
    const std::regex row("<tr[^>]*>(.*?)</tr>"), cell("<t[dh][^>]*>(.*?)</t[dh]>");
    for (std::sregex_iterator r(rows.begin(), rows.end(), row), end; r != end; ++r) {
        const std::string cells = (*r)[1];
        Row& out_row = out.emplace_back();
        for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c) out_row.push_back(textOf((*c)[1]));
    }
    return out;
}

// The rows of every division in the text of gvane-cli tables, by division name.
std::map<std::string, std::vector<Row>> textTables(const std::string& text) {
    std::map<std::string, std::vector<Row>> out;
    std::istringstream in(text);
    // Points into the map, whose elements stay in place when further divisions are added. It is
    // null until the first heading, so lines before that are skipped.
    std::vector<Row>* rows = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("Division: ", 0) == 0) rows = &out[line.substr(10)];
        else if (rows && line.size() == 5 + 25 + 2 + 12 * 8 && std::isdigit(static_cast<unsigned char>(line[2]))) {
            Row& row = rows->emplace_back();
            row.push_back(trimmed(line.substr(0, 3)));
            row.push_back(trimmed(line.substr(5, 25)));
            for (int c = 0; c < 12; ++c) row.push_back(trimmed(line.substr(32 + 8 * c, 8)));
        }
    }
    return out;
}

// The pages' element structure: every element that is not void ends, in order.
void expectBalanced(const std::string& page, const std::string& name) {
    static const std::set<std::string> kVoid = {"meta", "link", "br"};
    std::vector<std::string> open;
    const std::regex tag("<(/?)([a-z0-9]+)[^>]*>");
    for (std::sregex_iterator t(page.begin(), page.end(), tag), end; t != end; ++t) {
        const std::string element = (*t)[2];
        if (kVoid.count(element)) continue;
        if ((*t)[1] == "") {
            open.push_back(element);
        } else {
            ASSERT_FALSE(open.empty()) << name << ": </" << element << ">";
            ASSERT_EQ(open.back(), element) << name;
            open.pop_back();
        }
    }
    EXPECT_TRUE(open.empty()) << name;
    // rfind with position 0 can match only at the start, so this asks whether the page begins with
    // that text.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">", 0), 0u) << name;
}

class PublishCli : public test::DemoDatabaseTest {
protected:
    std::string site(const std::string& name) const { return readFile(dir.file("site/" + name)); }
    std::vector<std::string> siteFiles() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.file("site")))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // The date of each <time> of a section of a page.
    std::set<std::string> datesIn(const std::string& page, const std::string& heading) const {
        // The section runs to the next h2; the search for it starts 4 characters on, past its own
        // opening tag. In the last section find gives npos and substr stops at the end of the
        // page. A set is returned, so ten matches on one day count as one date.
        const std::size_t from = page.find("<h2>" + heading + "</h2>");
        const std::string part = page.substr(from, page.find("<h2>", from + 4) - from);
        std::set<std::string> dates;
        const std::regex time("datetime=\"([0-9-]+)\"");
        for (std::sregex_iterator t(part.begin(), part.end(), time), end; t != end; ++t) dates.insert((*t)[1]);
        return dates;
    }
};

TEST_F(PublishCli, TheDemoSiteShowsTheTablesAndEveryLinkResolves) {
    const CliRun publish = cli({"publish", "DEMO.STK", "site"});
    ASSERT_EQ(publish.exitCode, 0) << publish.err;
    EXPECT_NE(publish.out.find("site published: 140 files written, 0 unchanged, 0 removed\n"), npos) << publish.out;

    const auto tables = textTables(cli({"tables", "DEMO.STK", "--page", "1"}).out);
    ASSERT_EQ(tables.size(), 4u);
    const std::string index = site("index.html");
    for (const auto& [division, rows] : tables) {
        const std::regex link("<a href=\"(division-[a-z0-9-]+\\.html)\">" + division + "</a>");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(index, found, link)) << division;
        EXPECT_EQ(pageRows(site(found[1])), rows) << division;
        // The CSV holds the same rows under its header.
        const std::string csv = site("table-" + std::string(found[1]).substr(9, found[1].length() - 14) + ".csv");
        std::istringstream lines(csv);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, "Position,Team,Ply,Won,Drw,Lst,For,Agt,GD,Pts,HPts,APts,P-1,C-0\r");
        for (const Row& row : rows) {
            std::getline(lines, line);
            std::string expected;
            for (const std::string& cell : row) expected += (expected.empty() ? "" : ",") + cell;
            EXPECT_EQ(line, expected + "\r");
        }
    }

    for (const std::string& name : siteFiles()) {
        const std::string bytes = site(name);
        if (name.size() > 5 && name.substr(name.size() - 5) == ".html") {
            expectBalanced(bytes, name);
            EXPECT_EQ(test::pageRuleFaults(bytes), std::vector<std::string>{}) << name;
            const std::regex href("href=\"([^\"]*)\"");
            for (std::sregex_iterator h(bytes.begin(), bytes.end(), href), end; h != end; ++h) {
                const std::string target = (*h)[1];
                EXPECT_EQ(target.find_first_of("/:\\"), npos) << name << ": " << target;
                EXPECT_TRUE(fs::is_regular_file(dir.file("site/" + target))) << name << ": " << target;
            }
        } else if (name.size() > 4 && name.substr(name.size() - 4) == ".ics") {
            const test::Calendar calendar = test::readCalendar(bytes, name);
            const std::size_t events = calendar.events.size(); // a double round robin of 16 or 15 teams
            EXPECT_TRUE(events == 30 || events == 28) << name << ": " << events;
        }
    }
}

TEST_F(PublishCli, AsOfShowsTheSeasonAsItStoodThatDay) {
    ASSERT_EQ(cli({"publish", "DEMO.STK", "site", "--as-of", "20241001"}).exitCode, 0);
    const std::string page = site("division-premier-division.html");
    // Dates written year first sort as text in the order of time, so plain string comparison will
    // do.
    for (const std::string& date : datesIn(page, "Latest results")) EXPECT_LT(date, "2024-10-01");
    for (const std::string& date : datesIn(page, "Next fixtures")) EXPECT_GE(date, "2024-10-01");
    // The loops above would also pass on empty sets; these sizes make sure that each section shows
    // exactly one match day.
    EXPECT_EQ(datesIn(page, "Latest results").size(), 1u);
    EXPECT_EQ(datesIn(page, "Next fixtures").size(), 1u);
    const auto tables = textTables(cli({"tables", "DEMO.STK", "--page", "1", "--as-of", "20241001"}).out);
    EXPECT_EQ(pageRows(page), tables.at("Premier Division"));

    // As of the first match day: its results do not count yet, its matches are the next.
    ASSERT_EQ(cli({"publish", "DEMO.STK", "site", "--as-of", "20240810"}).exitCode, 0);
    const std::string before = site("division-premier-division.html");
    EXPECT_NE(before.find("No results yet."), npos);
    EXPECT_EQ(datesIn(before, "Next fixtures"), (std::set<std::string>{"2024-08-10"}));
    // Cells 0 and 1 are position and team, so cell 2 is the first figure, Ply.
    for (const Row& row : pageRows(before)) EXPECT_EQ(row[2], "0") << row[1]; // nobody has played
}

TEST_F(PublishCli, WrongArgumentsAreRefusedAndNothingIsWritten) {
    test::writeFile(dir.file("file"), "x");
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"publish", "DEMO.STK", "site", "--as-of", "20240231"}, 1, "--as-of takes a date YYYYMMDD"},
        {{"publish", "DEMO.STK", "site", "--league", "Nowhere"}, 1, "Nowhere"},
        {{"publish", "MISSING.STK", "site"}, 1, "MISSING.STK"},
        {{"publish", "DEMO.STK", "file"}, 1, "file is not a folder"},
        {{"publish", "DEMO.STK", "file/site"}, 1, "cannot make the folder file/site: Not a directory"},
        {{"publish", "DEMO.STK"}, 2, "usage"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_NE(run.err.find(c.message), npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(dir.file("site")));
    EXPECT_EQ(readFile(dir.file("file")), "x");
}

// The folder holds the site of the league of DEMO.STK: a copy of the file published there is
// another data file's site, which is refused and leaves the folder as it was.
TEST_F(PublishCli, AnotherDataFilesSiteIsNotReplaced) {
    ASSERT_EQ(cli({"publish", "DEMO.STK", "site"}).exitCode, 0);
    const std::string index = site("index.html");
    fs::copy_file(dir.file("DEMO.STK"), dir.file("COPY.STK"));
    const CliRun run = cli({"publish", "COPY.STK", "site"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("holds the site of"), npos) << run.err;
    EXPECT_NE(run.err.find("DEMO.STK"), npos) << run.err;
    EXPECT_EQ(site("index.html"), index);
}

// The division page in a real browser at a phone's width and a desktop's, kept with the test
// output for a person to look at.
TEST_F(PublishCli, ChromiumRendersTheDivisionPageAtPhoneAndDesktopWidths) {
    ASSERT_EQ(cli({"publish", "DEMO.STK", "site"}).exitCode, 0);
    fs::create_directories(GOALVANE_PUBLISH_PAGES_DIR);
    for (const auto& [name, size] : std::map<std::string, std::string>{{"phone", "390,844"}, {"desktop", "1280,900"}}) {
        const std::string png = std::string(GOALVANE_PUBLISH_PAGES_DIR) + "/division-" + name + ".png";
        // A picture left by an earlier run must not pass for this one's if the browser writes
        // nothing.
        fs::remove(png);
        const test::TempDir profile;
        // Chromium does not start as root with its sandbox on, hence the extra switch for user id
        // 0. Each width gets a new profile folder, so the runs share no state.
        const std::string command = "chromium --headless --disable-gpu --no-first-run --disable-background-networking "
                                    "--disable-component-update --disable-sync --hide-scrollbars --user-data-dir='" +
                                    profile.path() + "'" + (::geteuid() == 0 ? " --no-sandbox" : "") +
                                    " --window-size=" + size + " --screenshot='" + png + "' 'file://" +
                                    dir.file("site/division-premier-division.html") + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        // A PNG of the window's size: the width is the big-endian number at offset 16.
        const std::string bytes = readFile(png);
        // The signature takes 8 bytes, the length and type of the first chunk 4 each, then width
        // and height 4 each: 24 bytes, which must be there before they are indexed.
        ASSERT_GT(bytes.size(), 24u) << png;
        EXPECT_EQ(bytes.substr(1, 3), "PNG");
        // The cast through unsigned char keeps bytes from 0x80 up from being sign-extended where
        // char is signed.
        const auto at = [&](int i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
        // A width of 390 is stored as 0, 0, 1, 134, and 1 * 256 + 134 = 390, compared as text with
        // the part of size before the comma.
        EXPECT_EQ(std::to_string(at(16) << 24 | at(17) << 16 | at(18) << 8 | at(19)), size.substr(0, size.find(',')));
    }
}

} // namespace
} // namespace goalvane
