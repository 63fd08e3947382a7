// The cross tables (Summary, Match Schedule) and the Team Schedule at every division size: the
// pages of 24 teams and fewer are drawn call for call as they always were, and larger divisions
// fit the printable area with every cell, clear of each other, the titles and the footer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "PrintedReportSupport.h"
#include "print/PrintArea.h"
#include "reports/MatchSchedulePrint.h"
#include "reports/SummaryPrint.h"
#include "reports/TeamSchedulePrint.h"
#include "schedule/SchedulePattern.h"
#include "schedule/Scheduler.h"
#include "store/Clock.h"
#include "store/DateClass.h"
#include "support/TestLeague.h"

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

namespace goalvane {
namespace {

using test::printRecorded;
using test::RecordedCall;
using test::RecordingDevice;

constexpr PackedDate kFirstWeek = packDate(2025, 8, 9);

// Team k's name: 24 characters when long, else a short one.
std::string teamName(int k, bool long24) {
    char name[32];
    std::snprintf(name, sizeof name, long24 ? "Northamptonshire Utd %03d" : "Team %02d", k);
    return name;
}

// A season of n teams from the pattern table, week w dated w - 1 weeks after the first.
Scheduler season(int n, bool long24 = false) {
    std::vector<ScheduleEntrant> teams;
    for (int k = 1; k <= n; ++k) teams.push_back({std::uint32_t(100 + k), teamName(k, long24)});
    Scheduler scheduler;
    scheduler.setTeams(teams);
    scheduler.loadPattern(*readSchedulePattern(GOALVANE_SCHEDULE_PATTERN_FILE));
    for (int week = 1; week <= scheduler.weekCount(); ++week)
        scheduler.setWeekDate(week, DateClass::addDays(kFirstWeek, 7 * (week - 1)), 0);
    return scheduler;
}

// A league of one division of n teams whose every pairing was played, on a date of its own.
struct PlayedDivision {
    explicit PlayedDivision(int n, bool long24 = false) {
        const std::uint32_t division = league.addDivision("Division", 0);
        for (int k = 1; k <= n; ++k) league.addTeam(division, teamName(k, long24));
        for (int h = 1; h <= n; ++h)
            for (int a = 1; a <= n; ++a)
                if (h != a)
                    league.add(DateClass::addDays(kFirstWeek, (h - 1) * n + a),
                               league.fixture(teamName(h, long24), teamName(a, long24), 0, h % 5, a % 4, 1));
        league.data.selectDivision(division);
    }
    test::TestLeague league;
};

// The report's drawing calls without the page header (whose date is today's), one a line: the
// call, x1 y1 x2 y2 in grid units, the line width, the alignment (0 left, 1 right, 2 centre), the
// font's height in pixels, bold and escapement, then the text.
std::string drawingRecord(const RecordingDevice& device) {
    static const char* const kKinds[] = {"begin-document", "begin-page", "end-page", "end-document", "abort",
                                         "font",           "colours",    "text",     "line",         "fill"};
    std::string out;
    char line[160];
    for (const RecordedCall& c : device.calls()) {
        if ((c.kind == RecordedCall::Text || c.kind == RecordedCall::Line) && c.y1 < -31) continue;
        std::snprintf(line, sizeof line, "%s %d %d %d %d %d %d %d %d %d ", kKinds[c.kind], c.x1, c.y1, c.x2, c.y2,
                      c.width, int(c.align), c.font.heightPixels, int(c.font.bold), c.font.escapement);
        out += line + c.text + "\n";
    }
    return out;
}

// The recorded calls of a report, compared line by line with its golden record in the source tree
// (tests/core/reports/golden/NAME.txt). A difference names the lines that differ and leaves the
// new record beside the test (NAME.txt in the working folder), to diff or to take as the new
// golden record when a change of layout is meant.
void expectGolden(const PrintReport& report, const std::string& name) {
    RecordingDevice device;
    ASSERT_TRUE(printRecorded(report, device));
    const std::string actual = drawingRecord(device);
    const std::string path = std::string(GOALVANE_SOURCE_DIR) + "/tests/core/reports/golden/" + name + ".txt";
    std::ifstream in(path, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (actual == expected) return;
    std::ofstream(name + ".txt", std::ios::binary) << actual;
    ASSERT_TRUE(in) << "no golden record " << path << "; the drawn record is " << name << ".txt";
    std::istringstream want(expected), got(actual);
    std::string wanted, gotten;
    int line = 0, shown = 0;
    while (shown < 10 && (std::getline(want, wanted) ? 1 : 0) + (std::getline(got, gotten) ? 1 : 0) > 0) {
        ++line;
        if (wanted == gotten) continue;
        ADD_FAILURE() << name << " line " << line << ":\n  golden: " << wanted << "\n  drawn:  " << gotten;
        ++shown;
        wanted.clear();
        gotten.clear();
    }
    ADD_FAILURE() << name << " differs from " << path << "; the drawn record is " << name << ".txt";
}

// The pages of 24 teams as they were drawn before larger divisions were fitted, call for call.
// The Summary's footer prints the statistics window, whose dates of 0 are today: the clock is
// fixed.
TEST(DivisionSizePrint, PagesOfTwentyFourTeamsAreDrawnAsTheyAlwaysWere) {
    const FixedClock clock(FixedClock::localNoon(2026, 12, 25));
    PlayedDivision division(24, true);
    expectGolden(summaryPrint(division.league.data), "summary-24");
    expectGolden(matchSchedulePrint(season(24, true), "Division"), "match-schedule-24");
    expectGolden(teamSchedulePrint(season(24, true), 0, false), "team-schedule-24");
}

// A4 at 600 dots per inch, where the grid's units and the fonts' points meet as on paper.
constexpr DeviceMetrics kA4{4961, 7016, 600, 600};

// The box a text covers, in grid units, from an estimate of its face's widths (Arial's and
// Liberation Sans's: digits 0.556 em, letters at most about 0.6) and its cell, 1.15 em high.
struct Box {
    double left, top, right, bottom;
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};
Box boxOf(const RecordedCall& text) {
    const PrintArea area = PrintArea::of(kA4);
    double em = 0;
    for (const char c : text.text)
        em += c == '.'                             ? 0.278
              : c == '-'                           ? 0.333
              : (c >= '0' && c <= '9') || c == '?' ? 0.556
              : c == '+'                           ? 0.584
                                                   : 0.6;
    const double width = em * text.font.heightPixels / 1.15 * 1000 / (area.right - area.left);
    const double height = text.font.heightPixels * 1000.0 / (area.bottom - area.top);
    const double left = text.align == TextAlign::Left    ? text.x1
                        : text.align == TextAlign::Right ? text.x1 - width
                                                         : text.x1 - width / 2;
    return {left, double(text.y1), left + width, text.y1 + height};
}

// Every level text of the report's pages (the page header aside) lies across the printable
// width and above its bottom (the Summary's footer excepted, which sits on it), clear of every
// other, in 5 points or more; the texts of each page, without the header, are given back.
std::vector<std::vector<RecordedCall>> checkedPages(const PrintReport& report) {
    RecordingDevice device(kA4);
    EXPECT_TRUE(printRecorded(report, device));
    std::vector<std::vector<RecordedCall>> pages;
    for (int page = 1; page <= device.count(RecordedCall::BeginPage); ++page) {
        std::vector<RecordedCall> texts;
        for (const RecordedCall& t : device.texts(page))
            if (t.y1 >= -31) texts.push_back(t);
        std::vector<Box> level;
        for (const RecordedCall& t : texts) {
            EXPECT_GE(t.font.heightPixels, 600 * 5 / 72) << t.text;
            if (t.font.escapement != 0) continue;
            const Box box = boxOf(t);
            EXPECT_TRUE(box.left >= 0 && box.right <= 1000) << t.text << " at " << t.x1 << "," << t.y1;
            if (t.y1 < 970) {
                EXPECT_LE(box.bottom, 1000) << t.text << " at " << t.x1 << "," << t.y1;
            }
            for (std::size_t i = 0; i < level.size(); ++i)
                if (box.overlaps(level[i])) {
                    ADD_FAILURE() << "page " << page << ": " << t.text << " at " << t.x1 << "," << t.y1
                                  << " over " << texts[i].text << " at " << texts[i].x1 << "," << texts[i].y1;
                    return pages;
                }
            level.push_back(box);
        }
        pages.push_back(std::move(texts));
    }
    return pages;
}

// The cells of a cross table page: the level texts right of the names, at most 6 points (the
// recorder's grid points are within a unit on A4).
int cellsOf(const std::vector<RecordedCall>& page, const char* text = nullptr) {
    int cells = 0;
    for (const RecordedCall& t : page)
        cells += t.font.escapement == 0 && t.x1 >= 190 && t.font.heightPixels <= 600 * 6 / 72 &&
                 (!text || t.text == text);
    return cells;
}

TEST(DivisionSizePrint, CrossTablesOfLargerDivisionsFitThePage) {
    for (const int n : {24, 25, 27, 30}) {
        SCOPED_TRACE(n);
        PlayedDivision division(n, true);
        const auto summary = checkedPages(summaryPrint(division.league.data));
        ASSERT_EQ(summary.size(), 3u); // the test league's two divisions first
        // Scores and dates of every pairing, the diagonal "+++" in both.
        EXPECT_EQ(cellsOf(summary[2]), 2 * n * n);
        EXPECT_EQ(cellsOf(summary[2], "+++"), 2 * n);
        EXPECT_EQ(cellsOf(summary[2], "-"), 0);
    }
    // The Match Schedule of 24 teams keeps its last date rows just below the grid, on the paper,
    // as it always did; larger divisions fit.
    for (const int n : {25, 27, 30}) {
        SCOPED_TRACE(n);
        const auto page = checkedPages(matchSchedulePrint(season(n, true), "Division"));
        ASSERT_EQ(page.size(), 1u);
        EXPECT_EQ(cellsOf(page[0]), 2 * n * n);
        EXPECT_EQ(cellsOf(page[0], "+++"), 2 * n); // the diagonal: each team is at home to every other once
        EXPECT_EQ(cellsOf(page[0], "???"), 0);
    }
}

TEST(DivisionSizePrint, TeamSchedulesOfLargerDivisionsHoldEveryWeek) {
    for (const int n : {24, 25, 27, 30}) {
        SCOPED_TRACE(n);
        const Scheduler scheduler = season(n, true);
        const auto pages = checkedPages(teamSchedulePrint(scheduler, 0, true));
        ASSERT_EQ(int(pages.size()), n); // an odd division's stand-in has no page
        for (const auto& page : pages) {
            std::vector<int> weeks;
            for (const RecordedCall& t : page)
                if (t.align == TextAlign::Right && t.x1 >= 148 && t.x1 <= 150 && t.y1 > 50)
                    weeks.push_back(std::stoi(t.text));
            std::sort(weeks.begin(), weeks.end());
            std::vector<int> all(std::size_t(scheduler.weekCount()));
            std::iota(all.begin(), all.end(), 1);
            EXPECT_EQ(weeks, all);
        }
    }
}

} // namespace
} // namespace goalvane
